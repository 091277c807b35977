#pragma once
// Names looked up once for each line of a payroll file, with a value each. The lines of an item come
// in date order, so every pay date walks through the employees in the same order: the name after the
// one found last is tried first, from a list kept in the order the names were first met, and only a
// name out of that order goes through the hash. A hash lookup for every line reads one entry of a
// table spread over all the employees; once the company's table no longer fits the processor's
// caches, each line waits for memory, and a large company's lines cost more each than a small one's.
// Walking the list in order reads memory in order, so a line costs the same at any size.
//
// Names are compared exactly (letter case included).

#include <QtCore/QHash>
#include <QtCore/QString>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace payroll {

template <typename Value>
class SweptNames {
 public:
  // The name's value, or nullptr when the name is not there. The pointer holds until the next insert.
  Value* find(const QString& name) {
    if (next_ < entries_.size() && is(entries_[next_], name)) return &entries_[next_++].value;
    const auto it = index_.constFind(name);
    if (it == index_.cend()) return nullptr;
    next_ = it.value() + 1;
    return &entries_[it.value()].value;
  }

  // Adds a name that is not there yet; the pointer holds until the next insert.
  Value* insert(const QString& name, Value value) {
    index_.insert(name, entries_.size());
    entries_.push_back({characters_.size(), name.size(), std::move(value)});
    characters_.insert(characters_.end(), name.utf16(), name.utf16() + name.size());
    next_ = entries_.size();
    return &entries_.back().value;
  }

 private:
  struct Entry {
    std::size_t from;  // the name's characters in characters_
    qsizetype size;
    Value value;
  };
  // The names' characters lie one after the other in the order they were met (a name's own text
  // would lie wherever the line that brought it was read), so trying them in turn reads memory in
  // order too.
  bool is(const Entry& entry, const QString& name) const {
    return entry.size == name.size() &&
           std::equal(name.utf16(), name.utf16() + name.size(),
                      characters_.begin() + static_cast<std::ptrdiff_t>(entry.from));
  }

  std::vector<Entry> entries_;  // in the order the names were first met
  std::vector<char16_t> characters_;
  QHash<QString, std::size_t> index_;
  std::size_t next_ = 0;  // the entry tried first
};

}  // namespace payroll
