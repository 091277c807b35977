// A state's reports are known in its own folder and in the report table only: the shared steps below
// the states (dispatch) and the shell take what the state modules register, so no source there names
// a state report. Naming one there is how a report list beside the report table begins.

#include "shell/catalogue.h"

#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>

namespace {

const QString kSources = QStringLiteral(QM_SOURCE_DIR);

QString readSource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The enumerators of ReportCode that name a state's report ("TxC3"), read from the enumeration
// itself, so a state report added to the table is covered at once.
QStringList stateReportNames() {
  const QString header = readSource(kSources + QStringLiteral("/shell/catalogue.h"));
  const qsizetype start = header.indexOf(QStringLiteral("enum class ReportCode"));
  const qsizetype end = header.indexOf(u'}', start);
  QStringList names;
  static const QRegularExpression enumerator(QStringLiteral(R"(\b(\w+) = (\d+),)"));
  auto it = enumerator.globalMatch(header.mid(start, end - start));
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    const shell::Report* report = shell::findReport(shell::reportCodeOf(m.captured(2).toInt()));
    if (report && report->stateText() != u"All") names << m.captured(1);
  }
  return names;
}

TEST(StateKnowledge, NoSourceOfTheSharedStepsOrTheShellNamesAStateReport) {
  const QStringList stateReports = stateReportNames();
  // The table has state reports of many states; an empty list means the enumeration was not read.
  ASSERT_GT(stateReports.size(), 30);
  const QRegularExpression named(
      QStringLiteral(R"(\b(?:ReportCode|C)::(%1)\b)").arg(stateReports.join(u'|')));

  QMap<QString, QStringList> found;  // source -> the state reports it names
  for (const QString& folder : {QStringLiteral("dispatch"), QStringLiteral("shell")}) {
    QDirIterator files(kSources + u'/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      // The report table is where a state report is named.
      if (path.endsWith(QStringLiteral("/shell/catalogue.h")) ||
          path.endsWith(QStringLiteral("/shell/catalogue.cpp")))
        continue;
      auto it = named.globalMatch(readSource(path));
      while (it.hasNext()) found[path.mid(kSources.size() + 1)] << it.next().captured(1);
    }
  }
  for (auto it = found.cbegin(); it != found.cend(); ++it) {
    ADD_FAILURE() << it.key().toStdString() << " names "
                  << it.value().join(QStringLiteral(", ")).toStdString();
  }
}

}  // namespace
