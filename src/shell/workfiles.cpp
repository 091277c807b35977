#include "shell/workfiles.h"

#include <QtCore/QRegularExpression>

#include <array>

namespace shell {

namespace {

struct WorkFile {
  const char16_t* pattern;  // the whole name, as a regular expression
  WorkFileRule rule;
};

// MadeAtStart names stand in the order they are copied.
constexpr std::array<WorkFile, 12> kWorkFiles = {{
    {u"Quillmate\\.mdb", WorkFileRule::MadeAtStart},
    {u"BWK\\.mdb", WorkFileRule::MadeAtStart},
    {u"PayItems\\.xls", WorkFileRule::MadeAtStart},
    {u"PayItems\\.xlsx", WorkFileRule::MadeAtStart},
    {u"de8300\\.pdf", WorkFileRule::MadeAtStart},
    {u"webdisk\\.pdf", WorkFileRule::MadeAtStart},
    // A rollback journal (or a write-ahead log and its index) SQLite would take for the fresh copy's
    // own and play back onto it.
    {u"(BWK|Quillmate)\\.mdb-(journal|wal|shm)", WorkFileRule::RemovedAtStart},
    {u"Quillmate\\.lock", WorkFileRule::Lock},
    {u"BWK\\.Ini", WorkFileRule::Settings},
    // The payroll file, the payroll-item lists QuickBooks printed (the fresh one and those kept per
    // employer ID), and the filled returns with their page files.
    {u"payroll\\.txt|BWKPayItem\\.txt", WorkFileRule::MadeAgain},
    {u"PI[0-9]+(-[0-9]+)?\\.txt", WorkFileRule::MadeAgain},
    {u"FilledIn.*\\.pdf", WorkFileRule::MadeAgain},
}};

const QString kSetAside = QStringLiteral(" (not yours alone)");

const std::array<QRegularExpression, kWorkFiles.size()>& patterns() {
  static const auto compiled = [] {
    std::array<QRegularExpression, kWorkFiles.size()> all;
    for (size_t i = 0; i < kWorkFiles.size(); ++i)
      all[i] =
          QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf16(kWorkFiles[i].pattern)),
                             QRegularExpression::CaseInsensitiveOption);
    return all;
  }();
  return compiled;
}

}  // namespace

std::optional<WorkFileRule> workFileRule(const QString& name) {
  if (name.contains(kSetAside, Qt::CaseInsensitive)) return std::nullopt;
  for (size_t i = 0; i < kWorkFiles.size(); ++i) {
    if (patterns()[i].match(name).hasMatch()) return kWorkFiles[i].rule;
  }
  return std::nullopt;
}

QStringList filesMadeAtStart() {
  QStringList names;
  for (const WorkFile& file : kWorkFiles) {
    if (file.rule == WorkFileRule::MadeAtStart) names << QString::fromUtf16(file.pattern).remove(u'\\');
  }
  return names;
}

bool keptAcrossRuns(const QString& name) {
  const std::optional<WorkFileRule> rule = workFileRule(name);
  return rule == WorkFileRule::MadeAtStart || rule == WorkFileRule::Settings ||
         rule == WorkFileRule::MadeAgain;
}

QString setAsideName(const QString& name, int n) {
  const qsizetype dot = name.indexOf(u'.');
  const QString stem = dot < 0 ? name : name.left(dot);
  const QString rest = dot < 0 ? QString() : name.mid(dot);
  return stem + kSetAside + (n > 1 ? QStringLiteral(" %1").arg(n) : QString()) + rest;
}

}  // namespace shell
