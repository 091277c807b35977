#include "shell/gatheringwarnings.h"

#include "base/cutnotes.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

namespace shell {
namespace {

struct Kind {
  NoteKind kind;
  NoteSort sort;
  QStringList items;
  QSet<QString> named;  // the items, each once: a gathering of thousands of names looks each up at once
};

std::vector<Kind>& kinds() {
  static std::vector<Kind> notes;
  return notes;
}

QStringList& standalone() {
  static QStringList notes;
  return notes;
}

void note(const NoteKind& kind, NoteSort sort, const QString& item) {
  for (Kind& k : kinds()) {
    if (k.kind.many == kind.many && k.sort == sort) {
      if (!k.named.contains(item)) {
        k.named.insert(item);
        k.items << item;
      }
      return;
    }
  }
  kinds().push_back({kind, sort, {item}, {item}});
}

QString text(std::optional<NoteSort> sort) {
  QStringList lines;
  for (const Kind& k : kinds()) {
    if (sort && k.sort != *sort) continue;
    // The count, then a screenful of the items at most, however many a large company gives.
    lines << base::countText(k.items.size()) + u' ' + (k.items.size() == 1 ? k.kind.one : k.kind.many) +
                 QStringLiteral(": ") + base::listedNotes(k.items);
  }
  if (!sort || *sort == NoteSort::LeftOut) lines << standalone();
  return lines.join(u'\n');
}
}  // namespace

void noteSkipped(const NoteKind& kind, const QString& item) { note(kind, NoteSort::LeftOut, item); }

void noteChanged(const NoteKind& kind, const QString& item) { note(kind, NoteSort::Changed, item); }

void noteGatheringWarning(const QString& text) {
  if (!standalone().contains(text)) standalone() << text;
}

QString gatheringWarningsText() { return text(std::nullopt); }

QString gatheringWarningsText(NoteSort sort) { return text(sort); }

void resetGatheringWarnings() {
  kinds().clear();
  standalone().clear();
}

}  // namespace shell
