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
constexpr std::array<WorkFile, 13> kWorkFiles = {{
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
    {u"Quillmate\\.id", WorkFileRule::Id},
    // The payroll file, the payroll-item lists QuickBooks printed (the fresh one and those kept per
    // employer ID), and the filled returns with their page files.
    {u"payroll\\.txt|BWKPayItem\\.txt", WorkFileRule::MadeAgain},
    {u"PI[0-9]+(-[0-9]+)?\\.txt", WorkFileRule::MadeAgain},
    {u"FilledIn.*\\.pdf", WorkFileRule::MadeAgain},
}};

const QString kSetAside = QStringLiteral(" (not yours alone)");
const QString kKeptAside = QStringLiteral(" (yours, set aside by Quillmate)");
const QString kFolderAside = QStringLiteral(" (your folder, set aside by Quillmate");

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
  if (name.contains(kSetAside, Qt::CaseInsensitive) || name.contains(kKeptAside, Qt::CaseInsensitive) ||
      name.contains(kFolderAside, Qt::CaseInsensitive))
    return std::nullopt;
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
  return rule == WorkFileRule::MadeAtStart || rule == WorkFileRule::Settings || rule == WorkFileRule::Id ||
         rule == WorkFileRule::MadeAgain;
}

namespace {

// What a name set aside carries: a file's before its first dot, a folder's at its end.
QString asideMark(int n, Aside why) {
  const QString number = n > 1 ? QStringLiteral(" %1").arg(n) : QString();
  if (why == Aside::YourFolder) return kFolderAside + number + u')';
  return (why == Aside::YoursKept ? kKeptAside : kSetAside) + number;
}

}  // namespace

QString setAsideName(const QString& name, int n, Aside why) {
  const qsizetype dot = why == Aside::YourFolder ? -1 : name.indexOf(u'.');
  return dot < 0 ? QString(name + asideMark(n, why))
                 : QString(name.left(dot) + asideMark(n, why) + name.mid(dot));
}

QByteArray setAsideName(const QByteArray& name, int n, Aside why) {
  const qsizetype dot = why == Aside::YourFolder ? -1 : name.indexOf('.');
  const QByteArray mark = asideMark(n, why).toUtf8();
  return dot < 0 ? QByteArray(name + mark) : QByteArray(name.left(dot) + mark + name.mid(dot));
}

}  // namespace shell
