// A state's reports are known in its own folder and in the report table only: the layers below the
// states (dispatch, federal, quickbooks, payroll, the shell, ...) take what the state modules
// register, so no source there names a state report, a state, one of its forms ("DE-7", "NYS 45"),
// or the detail frame of one state's forms. Naming one there is how a report list beside the report
// table begins.
//
// What is still known below the states today is listed in kKnownBelowTheStates with the reason; an
// entry that no longer names anything must go, so the list only shrinks.

#include "shell/catalogue.h"

#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

namespace {

const QString kSources = QStringLiteral(QM_SOURCE_DIR);

// Every folder of src/ but the states.
const QStringList kBelowTheStates = {
    QStringLiteral("app"),      QStringLiteral("base"),       QStringLiteral("dispatch"),
    QStringLiteral("efile"),    QStringLiteral("federal"),    QStringLiteral("payroll"),
    QStringLiteral("platform"), QStringLiteral("quickbooks"), QStringLiteral("shell"),
    QStringLiteral("updater"),
};

// The report table is where a state report, its state and its frame are named.
const QStringList kReportTable = {QStringLiteral("shell/catalogue.h"), QStringLiteral("shell/catalogue.cpp")};

struct Known {
  const char* source;
  const char* why;
};

const Known kKnownBelowTheStates[] = {
    {"dispatch/companyinfo.cpp",
     "the data-time builders' tables, the Alaska one and the DE-6 pages among them"},
    {"dispatch/companyinfo.h", "the data-time builders' tables, the Alaska one among them"},
    {"payroll/totals.cpp", "the reset of the totals takes the 1700-HI's traits for its month wages"},
    {"payroll/wagetotals.cpp", "the Iowa continuation's wage totals are registered by the payroll"},
    {"payroll/itemclass.cpp", "the New York payroll items are classed as the payroll reads them"},
    {"payroll/itemclass.h", "the New York payroll items are classed as the payroll reads them"},
    {"payroll/taxitemimport.cpp", "the New York and California tax lines are read into their totals"},
    {"quickbooks/californiaroad.cpp", "the California gathering road"},
    {"quickbooks/getpayrolldata.cpp", "Get Payroll Data takes the California road"},
    {"quickbooks/payitems.cpp", "the California payroll items are read for that road"},
    {"quickbooks/payments.cpp", "the California and New York payments are read apart"},
    {"quickbooks/payments.h", "the California payments are read apart"},
    {"shell/form1bwr.cpp", "the main window's detail frames are captioned with their state forms"},
    {"shell/form1bwr_details.cpp", "the main window holds each state form family's detail frame"},
    {"shell/frmqbopt.cpp", "the options dialog offers the DE-88 and NYS 45 payment choices"},
    {"shell/workdatabase.cpp", "the working database's Alaska table"},
    {"shell/workdatabase.h", "the working database's Alaska table"},
};

QString readSource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The code of a source: a comment may say which state a rule came from.
QString withoutComments(const QString& text) {
  static const QRegularExpression comment(QStringLiteral(R"(//[^\n]*|/\*.*?\*/)"),
                                          QRegularExpression::DotMatchesEverythingOption);
  return QString(text).remove(comment);
}

// The enumerators of an enumeration of shell/catalogue.h in order, each with its value: the one
// written ("TxC3 = 42") or the one after the last.
QList<std::pair<QString, int>> enumerators(const QString& enumName) {
  const QString header = withoutComments(readSource(kSources + QStringLiteral("/shell/catalogue.h")));
  const qsizetype start = header.indexOf(QStringLiteral("enum class ") + enumName);
  const qsizetype open = header.indexOf(u'{', start);
  const qsizetype end = header.indexOf(u'}', open);
  QList<std::pair<QString, int>> out;
  if (start < 0 || open < 0 || end < 0) return out;
  static const QRegularExpression enumerator(QStringLiteral(R"(\b(\w+)\s*(?:=\s*(\d+))?\s*,)"));
  int next = 0;
  auto it = enumerator.globalMatch(header.mid(open + 1, end - open - 1) + u',');
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    const int value = m.captured(2).isEmpty() ? next : m.captured(2).toInt();
    out.append({m.captured(1), value});
    next = value + 1;
  }
  return out;
}

// The ReportCode enumerators that name a state's report ("TxC3"), read from the enumeration itself,
// so a state report added to the table is covered at once.
QStringList stateReportNames() {
  QStringList names;
  for (const auto& [name, value] : enumerators(QStringLiteral("ReportCode"))) {
    const shell::Report* report = shell::findReport(shell::reportCodeOf(value));
    if (report && report->stateText() != u"All") names << name;
  }
  return names;
}

// The DetailFrame enumerators of frames only state reports show ("Nys45").
QStringList stateFrameNames() {
  QSet<int> ofStates, ofOthers;
  for (const shell::Report& report : shell::reportCatalogue())
    (report.stateText() == u"All" ? ofOthers : ofStates).insert(static_cast<int>(report.frame));
  QStringList names;
  for (const auto& [name, value] : enumerators(QStringLiteral("DetailFrame"))) {
    if (ofStates.contains(value) && !ofOthers.contains(value)) names << name;
  }
  return names;
}

// A state's name as a word of the text or of an identifier: "New York", "newYork", "NEW_YORK",
// "readCaliforniaRoad"; not "Kansas" within "Arkansas".
QString stateNamePattern() {
  static const char* const kStates[] = {
      "Alabama",        "Alaska",        "Arizona",
      "Arkansas",       "California",    "Colorado",
      "Connecticut",    "Delaware",      "Florida",
      "Georgia",        "Hawaii",        "Idaho",
      "Illinois",       "Indiana",       "Iowa",
      "Kansas",         "Kentucky",      "Louisiana",
      "Maine",          "Maryland",      "Massachusetts",
      "Michigan",       "Minnesota",     "Mississippi",
      "Missouri",       "Montana",       "Nebraska",
      "Nevada",         "New Hampshire", "New Jersey",
      "New Mexico",     "New York",      "North Carolina",
      "North Dakota",   "Ohio",          "Oklahoma",
      "Oregon",         "Pennsylvania",  "Rhode Island",
      "South Carolina", "South Dakota",  "Tennessee",
      "Texas",          "Utah",          "Vermont",
      "Virginia",       "Washington",    "West Virginia",
      "Wisconsin",      "Wyoming",       "District of Columbia",
  };
  QStringList alternatives;
  for (const char* state : kStates) {
    const QStringList words = QString::fromLatin1(state).split(u' ');
    alternatives << QStringLiteral("(?<![A-Za-z])(?i:%1)").arg(words.join(QStringLiteral("[ _]?")))
                 << QStringLiteral("(?<=[a-z])%1").arg(words.join(QStringLiteral("_?")));
  }
  return QStringLiteral("(?:%1)(?![a-z])").arg(alternatives.join(u'|'));
}

// A state's form as its report's title names it ("DE-7", "NYS-45", "C-3"): written with its hyphen
// or space, in a text or a table name, or as the name of a dialog for it ("frmNYS45Wages").
QString stateFormPattern() {
  static const QRegularExpression form(
      QStringLiteral(R"((?<![A-Za-z0-9])([A-Z]{1,4})[- ]?(\d{1,3}[A-Z]?)(?![A-Za-z0-9]))"));
  QStringList alternatives;
  for (const shell::Report& report : shell::reportCatalogue()) {
    if (report.stateText() == u"All") continue;
    auto it = form.globalMatch(report.titleText());
    while (it.hasNext()) {
      const QRegularExpressionMatch m = it.next();
      const QString letters = m.captured(1);
      const QString number = m.captured(2);
      if (letters.size() == 1) {
        // "C3" or "A1" run together is any identifier's; only the written form is the state's.
        alternatives << QStringLiteral("(?<![A-Za-z0-9])%1-%2(?![A-Za-z0-9])").arg(letters, number);
        continue;
      }
      const QString camel = letters.left(1) + letters.mid(1).toLower();
      alternatives << QStringLiteral("(?<![A-Za-z0-9])%1[- ]%2(?![A-Za-z0-9])").arg(letters, number)
                   << QStringLiteral("frm(?:%1|%2)%3(?![0-9])").arg(letters, camel, number);
    }
  }
  alternatives.removeDuplicates();
  return alternatives.join(u'|');
}

// source -> what it names, over every source below the states but the report table.
QMap<QString, QStringList> namedBelowTheStates(const QRegularExpression& named) {
  QMap<QString, QStringList> found;
  for (const QString& folder : kBelowTheStates) {
    QDirIterator files(kSources + u'/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString source = files.next().mid(kSources.size() + 1);
      if (kReportTable.contains(source)) continue;
      auto it = named.globalMatch(withoutComments(readSource(kSources + u'/' + source)));
      while (it.hasNext()) {
        const QString name = it.next().captured(0);
        if (!found[source].contains(name)) found[source] << name;
      }
    }
  }
  return found;
}

TEST(StateKnowledge, NoSourceBelowTheStatesNamesAStateItsReportsOrTheirFrames) {
  const QStringList stateReports = stateReportNames();
  const QStringList stateFrames = stateFrameNames();
  // The table has state reports of many states and frames for several; short lists mean the
  // enumerations were not read.
  ASSERT_GT(stateReports.size(), 30);
  ASSERT_GT(stateFrames.size(), 8);
  ASSERT_FALSE(stateFrames.contains(QStringLiteral("Generic"))) << "federal reports show it too";
  const QRegularExpression named(
      QStringLiteral(R"(\b(?:ReportCode|C)::(?:%1)\b|\b(?:DetailFrame|F)::(?:%2)\b|%3|%4)")
          .arg(stateReports.join(u'|'), stateFrames.join(u'|'), stateNamePattern(), stateFormPattern()));
  ASSERT_TRUE(named.isValid()) << named.errorString().toStdString();

  QMap<QString, QStringList> found = namedBelowTheStates(named);
  for (const Known& known : kKnownBelowTheStates) {
    const QString source = QString::fromLatin1(known.source);
    EXPECT_TRUE(found.remove(source))
        << known.source << " names nothing of a state any more: take it off the list";
  }
  for (auto it = found.cbegin(); it != found.cend(); ++it) {
    ADD_FAILURE() << it.key().toStdString() << " names "
                  << it.value().join(QStringLiteral(", ")).toStdString();
  }
}

// The pattern finds a state in each of the ways a source writes one, and nothing else.
TEST(StateKnowledge, AStateIsFoundAsAWordOrAnIdentifiersWord) {
  const QRegularExpression state(stateNamePattern());
  for (const char* text :
       {"\"New York\"", "newYork", "NEW_YORK", "readCaliforniaRoad", "texas_rate", "Iowa::"})
    EXPECT_TRUE(state.match(QString::fromLatin1(text)).hasMatch()) << text;
  for (const char* text : {"Arkansasx", "remained", "kMainEntry", "utahx", "ohios"})
    EXPECT_FALSE(state.match(QString::fromLatin1(text)).hasMatch()) << text;
}

// The forms are read from the report titles, and found in each of the ways a source writes one.
TEST(StateKnowledge, AStatesFormIsFoundWrittenOrAsItsDialog) {
  const QRegularExpression form(stateFormPattern());
  ASSERT_TRUE(form.isValid()) << form.errorString().toStdString();
  for (const char* text : {"\"DE-7\"", "u\"DE-6_Page\"", "\"NYS 45\"", "frmNYS45Wages", "frmDE6Mag",
                           "\"C-3\"", "\"UCT-6 Details\"", "\"IL-W-3\""})
    EXPECT_TRUE(form.match(QString::fromLatin1(text)).hasMatch()) << text;
  for (const char* text :
       {"Text3", "TxC3", "De88Boxes", "Command12", "\"W-2\"", "\"941\"", "\"DE-77\"", "MADE-7", "frmDE77"})
    EXPECT_FALSE(form.match(QString::fromLatin1(text)).hasMatch()) << text;
}

}  // namespace
