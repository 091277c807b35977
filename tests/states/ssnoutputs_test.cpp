// Every output an agency receives that carries social security numbers, made as the user makes it
// through the main window on a copy of the sample company with one employee changed: a number
// stored in another shape than the form's prints in the form's own shape, and a number of seven
// digits, a number given to two employees, an employee without a name (or whose name is only
// characters that print nothing), an employee without a last name (every output prints one, a whole
// name in one field too) or, where the output has a field for it, without a first name, and on a
// return printed in the forms' Windows-1252 fonts a name they can print only as "?" stop the output
// with a message naming the employee, with nothing written.

#include "base/forms.h"
#include "base/spelling.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "dispatch/report_fixture.h"
#include "payroll/wagetotals.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/settings.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "support/case_name.h"
#include "support/test_env.h"
#include "zip_entries.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <functional>
#include <optional>

namespace {

using namespace Qt::StringLiterals;
namespace qb = platform::qbsdk;

class OutputRoads;

// How an output shows a number, once it is made.
enum class Shape {
  FieldHyphenated,  // one form field, 999-99-9999
  FieldParts,       // three form fields side by side: 999, 99, 9999
  FieldDigits,      // one form field, nine digits
  FieldDigitBoxes,  // nine form fields, a digit each
  TextHyphenated,   // printed text, 999-99-9999
  TextBlanks,       // printed text, 999 99 9999
  FileDigits,       // the file's bytes, nine digits
  ZipDigits,        // the file zipped, nine digits in its entry
};

// One output and the road to it: the report chosen, what the user enters once the data is
// gathered, and the press that makes it. `make` is told the refusal the press must show instead
// of making the output (nothing when it must be made); it returns the output's path.
struct Output {
  int report;
  int year;
  int quarter;
  std::function<void(OutputRoads&)> enter;
  std::function<QString(OutputRoads&, const std::optional<QString>& refusal)> make;
  Shape shape;
  bool hires = false;       // a report of the period's hires: the employee changed is hired in it
  bool upperNames = false;  // the output lists its employees' names in capitals, and names them so
  bool keepsOlder = false;  // a refusal leaves an earlier output of the name as it was
  int yearsBack = 0;        // the company's payroll moved that many years back, for a form of those years
  bool firstName = false;   // the layout has a first-name field (a first initial's box counts)
};

// What the case changes in the company before it is gathered.
enum class Change {
  WithoutHyphens,  // the employee's own number stored in another shape than the output prints:
                   // with blanks ("412 08 3216"), or as nine digits where the output prints blanks
  SevenDigits,     // the first seven digits of it
  Shared,          // the number of `other`
  Nameless,        // first and last name removed
  ZeroWidth,       // first and last name only characters that print nothing
  NoLastName,      // the last name removed
  FillerLastName,  // the last name a Hangul filler, a letter that shows nothing
  NoFirstName,     // the first name removed
  Unspellable,     // a Cyrillic first name and a last name of letters that have no Latin spelling
  LongName,        // "Daniel R Fitzwilliam-Papadopoulos", a name some boxes cannot hold whole
  TwoFirstNames,   // the first name "Maria Guadalupe"
  Renamed,         // the first, middle and last names of the case's `name`
};

// The names QuickBooks keeps for an employee renamed by a case.
struct GivenName {
  const char16_t* first;
  const char16_t* middle;
  const char16_t* last;
};

struct Case {
  const char* text;
  const Output* output;
  Change change;
  const char* employee;          // the QuickBooks name of the employee changed
  const char* other = nullptr;   // Shared: whose number is given
  const char* moveTo = nullptr;  // his unemployment lines moved to that state
  bool otherNamedFirst = false;  // Shared: the output lists `other` first
  // LongName: the value the output shows of the name, in a field or printed (empty: the output lists
  // the employee by initials or not at all), and the notice told before it is shown (empty: none).
  const char16_t* shown = u"";
  const char16_t* notice = u"";
  const GivenName* name = nullptr;  // Renamed: the employee's names
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.text; }

// The company with the employee's state unemployment lines on that state's unemployment item, so
// his wages are reported to that state.
std::shared_ptr<qb::Company> withUnemploymentMoved(const qb::Company& from, const QString& employee,
                                                   const QString& state) {
  const int moved = from.employeeIndex(employee);
  EXPECT_GE(moved, 0) << employee.toStdString();
  return std::make_shared<qb::Company>(samplecompany::withUnemploymentMoved(from, state, moved));
}

// The road to each output through the main window, and what the case changes in the company first.
class OutputRoads : public statestest::StateGathering {
 public:
  using Gathering::box;
  using Gathering::port;

  QString chosen(const char* name) const { return out.filePath(QString::fromLatin1(name)); }

  QLineEdit* boxOf(QWidget* form, const char* name) const {
    auto* b = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  static void press(QWidget* form, const char* name) {
    auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisibleTo(form) && button->isEnabled()) << name << " is not offered";
    button->click();
  }
  void pressMain(const char* name) { press(w, name); }
  void setBoxes(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    for (const auto& [name, text] : boxes) box(name)->setText(QString::fromLatin1(text));
  }
  void tick(const char* name, bool on) {
    auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->setChecked(on);
  }

  // A details dialog opened from the main window with `action` run in it.
  void inDetails(const char* button, const char* form, std::function<void(QWidget*)> action) {
    port->onModal(QString::fromLatin1(form), std::move(action));
    pressMain(button);
  }

  // View Form: the return shown, or the refusal said and nothing shown. An output of an earlier run
  // lies under the name beforehand.
  QString viewForm(const char* name, const std::optional<QString>& refusal) {
    const QString path = shell::WorkDir + QString::fromLatin1(name);
    test::writeFile(path, "an output of an earlier run");
    if (refusal) port->expectMessage(*refusal);
    if (!notice.isEmpty())
      port->expectMessage(kNoticeHeading + notice, base::Answer::Ok, u"Cut to fit the form"_s);
    StateGathering::viewForm();
    return path;
  }

  // "Create File" in a wage-file dialog, saving at `path`: the file made, or the refusal said and
  // nothing written; `notes` are what the program says after a file made.
  void createFile(QWidget* dialog, const QString& path, const std::optional<QString>& refusal,
                  const QString& refusalEnd, const QStringList& notes = {}) {
    port->expectSaveFile(path);
    if (refusal) {
      port->expectMessage(*refusal + refusalEnd);
    } else {
      port->expectMessage(u"File Successfully Created.\n\n"_s + path);
      for (const QString& note : fileNotes.value_or(notes)) port->expectMessage(note);
    }
    press(dialog, "Command1");
  }
  // The transmitter of the shared wage-file dialog copied from the employer, with its own EIN.
  void fillTransmitter(QWidget* d) {
    d->findChild<QCheckBox*>(u"Check1"_s)->setChecked(true);
    boxOf(d, "Text13")->setText(u"98-7654321"_s);
    boxOf(d, "Text9")->setText(u"Dana Lee"_s);
    boxOf(d, "Text14")->setText(u"617-555-0172"_s);
  }
  // The shared wage-file dialog, opened modal by `open`, filled by `fill`, file made and dialog left.
  QString wageFile(const char* name, const std::optional<QString>& refusal, const std::function<void()>& open,
                   const std::function<void(QWidget*)>& fill = {}, const QStringList& notes = {}) {
    const QString path = chosen(name);
    port->onModal(u"frmALMag"_s, [=, this](QWidget* d) {
      fillTransmitter(d);
      if (fill) fill(d);
      createFile(d, path, refusal, u"\n\nThe file was not written."_s, notes);
      press(d, "Command3");
    });
    open();
    return path;
  }

  // What a wage file's dialog tells once the file is made, in place of what the output's road expects.
  std::optional<QStringList> fileNotes;

 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::registerPrintedReports();
    dispatch::installEditEmployeeDetails();
    payroll::registerWageTotalsStep();
  }

  // The company of the case, and the refusal its output must show (nothing for a sound number).
  std::optional<QString> prepareCompany(const Case& c) {
    auto company = std::make_shared<qb::Company>(*qbtest::sampleCompany());
    if (c.output->yearsBack) company = qbtest::movedBack(*company, c.output->yearsBack);
    if (c.moveTo)
      company =
          withUnemploymentMoved(*company, QString::fromLatin1(c.employee), QString::fromLatin1(c.moveTo));
    const auto find = [&company](const char* name) -> qb::Employee* {
      const int i = company->employeeIndex(QString::fromLatin1(name));
      return i < 0 ? nullptr : &company->employees[std::size_t(i)];
    };
    qb::Employee* e = find(c.employee);
    if (!e) {
      ADD_FAILURE() << "no employee " << c.employee;
      return std::nullopt;
    }
    const auto named = [&c](const qb::Employee& who) {
      const QString name = who.firstName + u' ' + who.lastName;
      return c.output->upperNames ? name.toUpper() : name;
    };
    QString name = named(*e), number = e->ssn;
    if (c.output->hires) e->hiredDate = QDate(2025, 2, 3);
    switch (c.change) {
      case Change::WithoutHyphens:
        e->ssn = c.output->shape == Shape::TextBlanks ? QString(e->ssn).remove(u'-')
                                                      : QString(e->ssn).replace(u'-', u' ');
        break;
      case Change::SevenDigits:
        e->ssn = QString(e->ssn).remove(u'-').left(7);
        break;
      case Change::Shared:
        e->ssn = find(c.other)->ssn;
        number = e->ssn;
        break;
      case Change::Nameless:
        e->firstName.clear();
        e->middleName.clear();
        e->lastName.clear();
        break;
      case Change::ZeroWidth:
        e->firstName = u"\u200B"_s;
        e->middleName.clear();
        e->lastName = u"\u200B\u00AD"_s;
        break;
      case Change::NoLastName:
        e->lastName.clear();
        break;
      case Change::FillerLastName:
        e->lastName = u"\u3164"_s;
        break;
      case Change::NoFirstName:
        e->firstName.clear();
        break;
      case Change::TwoFirstNames:
        e->firstName = u"Maria Guadalupe"_s;
        break;
      case Change::LongName:
        e->firstName = u"Daniel"_s;
        e->middleName = u"R"_s;
        e->lastName = u"Fitzwilliam-Papadopoulos"_s;
        break;
      case Change::Unspellable:
        e->firstName = u"Даниил"_s;
        e->middleName.clear();
        e->lastName = u"ᏣᎳᎩ"_s;  // Cherokee letters
        break;
      case Change::Renamed:
        e->firstName = QString::fromUtf16(c.name->first);
        e->middleName = QString::fromUtf16(c.name->middle);
        e->lastName = QString::fromUtf16(c.name->last);
        break;
    }
    printedNumber = number;
    storedNumber = e->ssn;
    useCompany(company);
    const QString end = u" Please correct it in QuickBooks and gather the data again."_s;
    switch (c.change) {
      case Change::WithoutHyphens:
      case Change::LongName:
      case Change::TwoFirstNames:
      case Change::Renamed:
        return std::nullopt;
      case Change::SevenDigits:
        return u"The social security number of %1 (\"%2\") is not 9 digits."_s.arg(
                   name, QString(number).remove(u'-').left(7)) +
               end;
      case Change::Shared: {
        // The other employee is named as the output lists them, or as the company keeps them.
        const qb::Employee& o = *find(c.other);
        const QString other = c.otherNamedFirst ? named(o) : o.firstName + u' ' + o.lastName;
        return u"%1 and %2 have the same social security number %3."_s.arg(
                   c.otherNamedFirst ? other : name, c.otherNamedFirst ? name : other, number) +
               end;
      }
      case Change::Nameless:
      case Change::ZeroWidth:
        return u"The employee with social security number %1 has no name."_s.arg(number) + end;
      case Change::NoLastName:
      case Change::FillerLastName:
      case Change::NoFirstName:
        if (c.change == Change::NoFirstName && !c.output->firstName) return std::nullopt;
        return u"The employee listed in QuickBooks as \"%1\" has no %2 name."_s.arg(
                   QString::fromLatin1(c.employee),
                   c.change == Change::NoFirstName ? u"first"_s : u"last"_s) +
               end;
      case Change::Unspellable:
        // Only the returns are given this case. The Cyrillic letters have a Latin spelling, which the
        // return prints and tells; the last name has none, so it would print as question marks.
        return u"The employee listed in QuickBooks as \"%1\" has a last name the form cannot print: its font "
               u"has the Latin letters of Western Europe only, and \"ᏣᎳᎩ\" has letters without a spelling in "
               u"them."_s.arg(QString::fromLatin1(c.employee)) +
               end;
    }
    return std::nullopt;
  }

  // Every value of the form's fields, in the form's order.
  static QStringList fieldValues(const QString& path) {
    platform::pdfkit::PdfKit pdf;
    EXPECT_TRUE(pdf.LoadFromFile(path)) << path.toStdString();
    QStringList values;
    for (int i = 1; i <= pdf.FormFieldCount(); ++i) values << pdf.GetFormFieldValue(i);
    return values;
  }
  // Whether `values` holds `run` as consecutive values.
  static bool holdsRun(const QStringList& values, const QStringList& run) {
    for (qsizetype i = 0; i + run.size() <= values.size(); ++i) {
      if (values.mid(i, run.size()) == run) return true;
    }
    return false;
  }

  // Whether the output holds the number as the company stored it.
  bool holdsAsStored(const QString& path, Shape shape) const {
    switch (shape) {
      case Shape::FileDigits:
        return test::readFile(path).contains(storedNumber.toLatin1());
      case Shape::ZipDigits: {
        const auto entries = statestest::unzip(path);
        return !entries.empty() && entries[0].second.contains(storedNumber.toLatin1());
      }
      case Shape::TextHyphenated:
      case Shape::TextBlanks:
        return dispatchtest::pdfText(path).contains(storedNumber);
      case Shape::FieldHyphenated:
      case Shape::FieldParts:
      case Shape::FieldDigits:
      case Shape::FieldDigitBoxes:
        return fieldValues(path).contains(storedNumber);
    }
    return false;
  }

  // The output holds the number in its shape, and not as stored.
  void expectPrinted(const QString& path, Shape shape) {
    const QString hyphenated = printedNumber;  // 999-99-9999 as the sample company keeps it
    const QString digits = QString(hyphenated).remove(u'-');
    ASSERT_EQ(digits.size(), 9);
    if (storedNumber != hyphenated) {
      EXPECT_FALSE(holdsAsStored(path, shape)) << "printed as stored: " << storedNumber.toStdString();
    }
    switch (shape) {
      case Shape::FieldHyphenated:
        EXPECT_TRUE(fieldValues(path).contains(hyphenated)) << hyphenated.toStdString();
        break;
      case Shape::FieldParts:
        EXPECT_TRUE(holdsRun(fieldValues(path), hyphenated.split(u'-'))) << hyphenated.toStdString();
        break;
      case Shape::FieldDigits:
        EXPECT_TRUE(fieldValues(path).contains(digits)) << digits.toStdString();
        break;
      case Shape::FieldDigitBoxes: {
        QStringList boxes;
        for (const QChar d : digits) boxes << QString(d);
        EXPECT_TRUE(holdsRun(fieldValues(path), boxes)) << digits.toStdString();
        break;
      }
      case Shape::TextHyphenated:
      case Shape::TextBlanks: {
        const QString text = dispatchtest::pdfText(path);
        const QString shown =
            shape == Shape::TextBlanks ? QString(hyphenated).replace(u'-', u' ') : hyphenated;
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in\n" << text.toStdString();
        break;
      }
      case Shape::FileDigits:
        EXPECT_TRUE(test::readFile(path).contains(digits.toLatin1())) << digits.toStdString();
        break;
      case Shape::ZipDigits: {
        const auto entries = statestest::unzip(path);
        ASSERT_EQ(entries.size(), 1);
        EXPECT_TRUE(entries[0].second.contains(digits.toLatin1())) << digits.toStdString();
        break;
      }
    }
  }

  static inline const QString kNoticeHeading =
      u"These values are shown on the form otherwise than they were typed: cut at a word's end or shortened "
      u"to fit their boxes, or spelt in the form's letters.\n\n"_s;
  QString notice;  // the notice a View Form tells before the form is shown
  QTemporaryDir out;
  QString printedNumber;
  QString storedNumber;
};

class SsnOutputs : public OutputRoads, public ::testing::WithParamInterface<Case> {};

TEST_P(SsnOutputs, TheNumberPrintsInTheFormsShapeOrTheOutputIsRefusedNamingTheEmployee) {
  const Case& c = GetParam();
  const Output& o = *c.output;
  const std::optional<QString> refusal = prepareCompany(c);
  choose(o.report, o.year, o.quarter);
  pressGetPayrollData();
  ASSERT_TRUE(port->allUsed());
  if (o.enter) o.enter(*this);
  ASSERT_TRUE(port->allUsed()) << "no message before the output is made";

  const QString path = o.make(*this, refusal);
  EXPECT_TRUE(port->allUsed()) << "the messages of the press";
  if (!refusal) {
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    expectPrinted(path, o.shape);
    return;
  }
  EXPECT_TRUE(reader.starts.empty()) << "nothing shown";
  if (o.keepsOlder) {
    EXPECT_EQ(test::readFile(path), "an output of an earlier run");
  } else {
    EXPECT_FALSE(QFile::exists(path))
        << path.toStdString() << ": an output of this run, or of an earlier one";
  }
}

// A whole name on every return that lists employees: the box keeps it whole where it has the room,
// else the last name stays whole and the rest is shortened or cut at a word's end, and the notice
// shown before the form says so, naming the employee as QuickBooks lists them.
using LongNames = SsnOutputs;

TEST_P(LongNames, AWholeNameIsShownWholeOrShortenedAndTold) {
  const Case& c = GetParam();
  const Output& o = *c.output;
  ASSERT_EQ(prepareCompany(c), std::nullopt);
  choose(o.report, o.year, o.quarter);
  pressGetPayrollData();
  ASSERT_TRUE(port->allUsed());
  if (o.enter) o.enter(*this);
  notice = QString::fromUtf16(c.notice);
  const QString path = o.make(*this, std::nullopt);
  EXPECT_TRUE(port->allUsed()) << "the notice, and no refusal";
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  const QString shown = QString::fromUtf16(c.shown);
  const QStringList values = fieldValues(path);
  const QString text = dispatchtest::pdfText(path);
  // In a field of its own, in boxes a letter each ("F|i|t|z"), or printed on a report's line.
  EXPECT_TRUE(values.contains(shown) || (shown.contains(u'|') && holdsRun(values, shown.split(u'|'))) ||
              text.contains(shown))
      << shown.toStdString() << " in\n"
      << text.toStdString();
}

// ---- The outputs ---------------------------------------------------------------------------------

// View Form of a return or printed report named `name` in the work folder.
std::function<QString(OutputRoads&, const std::optional<QString>&)> viewed(const char* name) {
  return [name](OutputRoads& t, const std::optional<QString>& refusal) { return t.viewForm(name, refusal); };
}

const Output kAlaska{35,
                     2025,
                     1,
                     [](OutputRoads& t) {
                       t.setBoxes({{"Text1", "123456"}});
                     },
                     viewed("FilledIn1004.pdf"),
                     Shape::FieldHyphenated};
const Output kArizona{
    22,
    2025,
    1,
    [](OutputRoads& t) {
      t.setBoxes(
          {{"Text1", "1234567"}, {"Text11", "86-1234567"}, {"Text39", "2.7"}, {"Text46", "(415) 555-0142"}});
    },
    viewed("FilledInUC018.pdf"),
    Shape::FieldParts};
const Output kDe9{.report = 52,
                  .year = 2025,
                  .quarter = 1,
                  .enter =
                      [](OutputRoads& t) {
                        t.setBoxes({{"Text1", "123-4567-8"}});
                      },
                  .make = viewed("FilledInDE9.pdf"),
                  .shape = Shape::FieldDigits,
                  .upperNames = true};
// The DE-6 ended with 2010: the sample company's payroll is moved back fifteen years for it.
const Output kDe6Pdf{.report = 1,
                     .year = 2010,
                     .quarter = 1,
                     .enter =
                         [](OutputRoads& t) {
                           t.setBoxes({{"Text1", "123-4567-8"}});
                           t.tick("Check7", true);  // Use Acrobat Reader
                         },
                     .make = viewed("FilledInDE6.pdf"),
                     .shape = Shape::FieldDigits,
                     .upperNames = true,
                     .yearsBack = 15};
const Output kDe6Printed{.report = 1,
                         .year = 2010,
                         .quarter = 1,
                         .enter =
                             [](OutputRoads& t) {
                               t.setBoxes({{"Text1", "123-4567-8"}});
                               t.tick("Check7", false);
                             },
                         .make = viewed("PayDE6.pdf"),
                         .shape = Shape::TextHyphenated,
                         .upperNames = true,
                         .keepsOlder = true,
                         .yearsBack = 15};
const Output kDe3bhw{.report = 43,
                     .year = 2025,
                     .quarter = 1,
                     .enter = {},
                     .make = viewed("FilledInDE3BHW.pdf"),
                     .shape = Shape::FieldHyphenated,
                     .upperNames = true};
const Output kDe34{.report = 24,
                   .year = 2025,
                   .quarter = 1,
                   .enter =
                       [](OutputRoads& t) {
                         t.setBoxes({{"Text1", "123-4567-8"}});
                         shell::De34Contact = u"Dana Lee"_s;
                       },
                   .make = viewed("FilledInDE34.pdf"),
                   .shape = Shape::FieldDigits,
                   .hires = true,
                   .keepsOlder = true};
// "Create XML for Electronic Filing", as XML or as the wage CSV.
QString de9cFile(OutputRoads& t, const std::optional<QString>& refusal, bool csv) {
  const QString path = t.chosen(csv ? "DE9Wages.csv" : "WageReport-DE9C.xml");
  t.port->onModal(u"frmDE6Mag"_s, [&](QWidget* d) {
    if (csv) d->findChild<QRadioButton*>(u"Option2"_s)->setChecked(true);
    t.port->expectSaveFile(path);
    if (refusal) {
      t.port->expectMessage(*refusal + u"\n\nThe file was not written."_s);
    } else if (csv) {
      t.port->expectMessage(u"File Successfully Created.\n\n"_s + path);
    } else {
      t.port->expectMessage(u"File Successfully Created.\n\n%1\n%2"_s.arg(t.chosen("WageReport-DE9C.zip"),
                                                                          t.chosen("TaxReturn-DE9.zip")));
    }
    if (!refusal) {
      for (const QString& note : t.fileNotes.value_or(QStringList()))
        t.port->expectMessage(note, base::Answer::Ok, u"Employee Names"_s);
    }
    OutputRoads::press(d, "Command1");
    OutputRoads::press(d, "Command3");
  });
  t.pressMain("Command11");
  return csv ? path : t.chosen("WageReport-DE9C.zip");
}
const Output kDe9cXml{
    .report = 52,
    .year = 2025,
    .quarter = 1,
    .enter =
        [](OutputRoads& t) {
          t.setBoxes({{"Text1", "123-4567-8"}});
        },
    .make = [](OutputRoads& t, const std::optional<QString>& r) { return de9cFile(t, r, false); },
    .shape = Shape::ZipDigits,
    .firstName = true};
const Output kDe9cCsv{
    .report = 52,
    .year = 2025,
    .quarter = 1,
    .enter =
        [](OutputRoads& t) {
          t.setBoxes({{"Text1", "123-4567-8"}});
        },
    .make = [](OutputRoads& t, const std::optional<QString>& r) { return de9cFile(t, r, true); },
    .shape = Shape::FileDigits,
    .firstName = true};
const Output kColorado{3, 2025, 1, {}, viewed("COPay1.pdf"), Shape::TextBlanks};
const Output kFloridaPdf{4,
                         2025,
                         1,
                         [](OutputRoads& t) {
                           t.setBoxes({{"Text1", "2718436"}, {"Text11", "94-3176582"}});
                         },
                         viewed("FilledInUCT6.pdf"),
                         Shape::FieldDigitBoxes};
// "Create Upload File" shows its dialog beside the main window.
const Output kFloridaFile{.report = 4,
                          .year = 2025,
                          .quarter = 1,
                          .enter =
                              [](OutputRoads& t) {
                                t.setBoxes({{"Text1", "2718436"}, {"Text11", "94-3176582"}});
                              },
                          .make =
                              [](OutputRoads& t, const std::optional<QString>& refusal) {
                                const QString path = t.chosen("UCT62501.txt");
                                t.pressMain("Command15");
                                QWidget* d = base::Form<states::common::frmALMag>::peek();
                                EXPECT_TRUE(d && d->isVisible());
                                if (!d) return path;
                                t.fillTransmitter(d);
                                t.boxOf(d, "Text10")->setText(u"7654321"_s);
                                t.boxOf(d, "Text2")->setText(u"1450 Mission Street"_s);
                                t.createFile(d, path, refusal, u"\n\nThe file was not written."_s);
                                OutputRoads::press(d, "Command3");
                                return path;
                              },
                          .shape = Shape::FileDigits,
                          .firstName = true};
const Output kGeorgia{5, 2025, 1, {}, viewed("GAPay1.pdf"), Shape::TextHyphenated};
const Output kIowa{.report = 7,
                   .year = 2025,
                   .quarter = 1,
                   .enter =
                       [](OutputRoads& t) {
                         t.setBoxes({{"Text1", "418273"}});
                       },
                   .make = viewed("FilledInIowa.pdf"),
                   .shape = Shape::FieldHyphenated,
                   .firstName = true};
const Output kIllinois{6,
                       2025,
                       1,
                       [](OutputRoads& t) {
                         t.setBoxes({{"Text1", "1234567-8"},
                                     {"Text11", "36-1234567"},
                                     {"Text39", "2.7"},
                                     {"Text46", "(312) 555-0100"}});
                       },
                       viewed("FilledInUI340.pdf"),
                       Shape::FieldParts};
const Output kIllinoisNewHire{.report = 49,
                              .year = 2025,
                              .quarter = 1,
                              .enter =
                                  [](OutputRoads& t) {
                                    t.setBoxes({{"Text11", "94-3176582"}});
                                  },
                              .make = viewed("FilledInILNH.pdf"),
                              .shape = Shape::FieldHyphenated,
                              .hires = true};
// The D.E.T. Form 1 details answered in View Details.
void answerDet1(OutputRoads& t) {
  t.setBoxes({{"Text1", "12345678"}, {"Text11", "94-3176582"}});
  t.inDetails("Command10", "frmDET1", [&t](QWidget* d) {
    t.boxOf(d, "Text13")->setText(u"Treasurer"_s);
    t.boxOf(d, "Text14")->setText(u"617-555-0123"_s);
    d->findChild<QRadioButton*>(u"Option2"_s)->setChecked(true);
    OutputRoads::press(d, "Command1");
  });
}
const Output kMassachusetts{28, 2025, 1, &answerDet1, viewed("FilledInDET1.pdf"), Shape::FieldParts};
const Output kMassachusettsFile{.report = 28,
                                .year = 2025,
                                .quarter = 1,
                                .enter = {},
                                .make =
                                    [](OutputRoads& t, const std::optional<QString>& refusal) {
                                      // View Details, then the details dialog's "Create WR-1 Diskette".
                                      t.port->onModal(u"frmDET1"_s,
                                                      [](QWidget* d) { OutputRoads::press(d, "Command2"); });
                                      return t.wageFile(
                                          "QTRWAGE.TXT", refusal, [&t] { t.pressMain("Command10"); },
                                          [](QWidget* d) { d->findChild<QLineEdit*>(u"Text10"_s)->clear(); });
                                    },
                                .shape = Shape::FileDigits,
                                .firstName = true};
const Output kMichigan{8, 2025, 1, {}, viewed("MIPay1.pdf"), Shape::TextHyphenated};
const Output kNewMexico{9, 2025, 1, {}, viewed("NMPay1.pdf"), Shape::TextHyphenated};
const Output kNorthCarolina{42,
                            2025,
                            1,
                            [](OutputRoads& t) {
                              t.inDetails("Command10", "frmUI", [&t](QWidget* d) {
                                t.boxOf(d, "Text13")->setText(u"Owner"_s);
                                t.boxOf(d, "Text14")->setText(u"919-555-0100"_s);
                                OutputRoads::press(d, "Command1");
                              });
                              t.setBoxes({{"Text1", "7164382"}, {"Text11", "94-3176582"}});
                            },
                            viewed("FilledInUI101.pdf"),
                            Shape::FieldHyphenated};
const Output kNewJerseyFile{41,
                            2025,
                            1,
                            [](OutputRoads& t) {
                              t.setBoxes({{"Text11", "12-3456789"}});
                              // The weeks worked, as the user enters them for every employee.
                              shell::OpenWorkDb();
                              QSqlQuery update(shell::WorkDb.qtDatabase());
                              EXPECT_TRUE(update.exec(u"UPDATE HoursWages SET EmpTotalHours = 13"_s));
                              shell::WorkDb.close();
                            },
                            [](OutputRoads& t, const std::optional<QString>& refusal) {
                              const QString path = t.chosen("WR1234.TXT");
                              t.port->onModal(u"frmNJWR30"_s, [&](QWidget* d) {
                                t.boxOf(d, "Text10")->setText(u"001"_s);
                                t.boxOf(d, "Text17")->setText(u"1234"_s);
                                t.createFile(d, path, refusal, u"\n\nThe file was not written."_s);
                              });
                              t.pressMain("Command10");
                              return path;
                            },
                            Shape::FileDigits};
// The NYS-45 details answered in View Details.
void answerNys45(OutputRoads& t) {
  t.inDetails("Command8", "frmNYS45", [&t](QWidget* d) {
    t.boxOf(d, "Text25")->setText(u"Pat Doe"_s);
    t.boxOf(d, "Text26")->setText(u"Owner"_s);
    OutputRoads::press(d, "Command1");
  });
  t.setBoxes({{"Text1", "48573015"}, {"Text11", "94-3176582"}});
}
const Output kNewYork{10, 2025, 1, &answerNys45, viewed("FilledInNYS45.pdf"), Shape::FieldHyphenated};
const Output kNewYorkFile{10,
                          2025,
                          1,
                          &answerNys45,
                          [](OutputRoads& t, const std::optional<QString>& refusal) {
                            return t.wageFile("NYS45.txt", refusal, [&t] { t.pressMain("Command16"); });
                          },
                          Shape::FileDigits};
const Output kPennsylvania{.report = 29,
                           .year = 2025,
                           .quarter = 1,
                           .enter =
                               [](OutputRoads& t) {
                                 t.setBoxes({{"Text1", "1234567"}, {"Text11", "12-3456789"}});
                               },
                           .make = viewed("FilledInUC2A.pdf"),
                           .shape = Shape::FieldHyphenated,
                           .firstName = true};
void enterTexas(OutputRoads& t) {
  t.setBoxes({{"Text1", "18-462097-3"},
              {"Text11", "12-3456789"},
              {"Text21", "7"},
              {"Text20", "227"},
              {"Text19", "1"}});
}
const Output kTexasC3{12,
                      2025,
                      1,
                      [](OutputRoads& t) {
                        enterTexas(t);
                        t.tick("Option8", true);  // white paper
                      },
                      viewed("TXPay2.pdf"),
                      Shape::TextHyphenated};
const Output kTexasC3File{.report = 12,
                          .year = 2025,
                          .quarter = 1,
                          .enter = &enterTexas,
                          .make =
                              [](OutputRoads& t, const std::optional<QString>& refusal) {
                                return t.wageFile("TX-UTAX.txt", refusal, [&t] { t.pressMain("Command4"); });
                              },
                          .shape = Shape::FileDigits,
                          .firstName = true};
const Output kTexasC4{13,
                      2025,
                      1,
                      [](OutputRoads& t) { t.tick("Option6", true); },
                      viewed("TXPay1P.pdf"),
                      Shape::TextHyphenated};
const Output kVirginia{11, 2025, 1, {}, viewed("VAPay1.pdf"), Shape::TextHyphenated};
const Output kAlabamaFile{
    31,
    2025,
    1,
    [](OutputRoads& t) {
      t.setBoxes({{"Text1", "R009437216"}});
    },
    [](OutputRoads& t, const std::optional<QString>& refusal) {
      return t.wageFile(
          "ALAWAGES.TXT", refusal, [&t] { t.pressMain("Command10"); },
          [](QWidget* d) { d->findChild<QLineEdit*>(u"Text10"_s)->setText(u"603184"_s); },
          {u"Cut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & Pine "
           u"Outfitters\" (left out: \"Inc.\")"_s});
    },
    Shape::FileDigits};

using C = Change;
const Case kCases[] = {
    // Daniel Whitaker's wages reported to Arizona and to Massachusetts.
    {"AZ UC-020 Whitaker moved to Arizona", &kArizona, C::WithoutHyphens, "Daniel Whitaker", nullptr, "AZ"},
    {"MA WR-1 Whitaker moved to Massachusetts", &kMassachusetts, C::WithoutHyphens, "Daniel Whitaker",
     nullptr, "MA"},
    {"AK 1004", &kAlaska, C::WithoutHyphens, "Nora Lindqvist"},
    {"AK 1004 seven digits", &kAlaska, C::SevenDigits, "Nora Lindqvist"},
    {"AZ UC-020 shared with California", &kArizona, C::Shared, "Marcus Johnson", "Maria Gonzalez"},
    {"AZ UC-020 nameless", &kArizona, C::Nameless, "Marcus Johnson"},
    {"DE 9C page", &kDe9, C::WithoutHyphens, "Maria Gonzalez"},
    {"DE 9C page shared in California", &kDe9, C::Shared, "Kevin Tran", "Maria Gonzalez", nullptr, true},
    {"DE 9C page nameless", &kDe9, C::Nameless, "Kevin Tran"},
    {"DE 9C page seven digits", &kDe9, C::SevenDigits, "Kevin Tran"},
    {"DE 9C XML", &kDe9cXml, C::WithoutHyphens, "Maria Gonzalez"},
    {"DE 9C XML shared with New York", &kDe9cXml, C::Shared, "Kevin Tran", "Michael Chen"},
    {"DE 9C XML nameless", &kDe9cXml, C::Nameless, "Kevin Tran"},
    {"DE 9C CSV", &kDe9cCsv, C::WithoutHyphens, "Maria Gonzalez"},
    {"DE 9C CSV shared in California", &kDe9cCsv, C::Shared, "Kevin Tran", "Maria Gonzalez", nullptr, true},
    {"DE 9C CSV nameless", &kDe9cCsv, C::Nameless, "Kevin Tran"},
    {"DE-6 PDF", &kDe6Pdf, C::WithoutHyphens, "Maria Gonzalez"},
    {"DE-6 PDF seven digits", &kDe6Pdf, C::SevenDigits, "Kevin Tran"},
    {"DE-6 printed", &kDe6Printed, C::WithoutHyphens, "Maria Gonzalez"},
    {"DE-6 printed nameless", &kDe6Printed, C::Nameless, "Kevin Tran"},
    {"DE-3BHW", &kDe3bhw, C::WithoutHyphens, "Maria Gonzalez"},
    {"DE-3BHW shared with Texas", &kDe3bhw, C::Shared, "Kevin Tran", "Carlos Mendoza"},
    {"DE-34", &kDe34, C::WithoutHyphens, "Hannah Kim"},
    {"DE-34 shared with Illinois", &kDe34, C::Shared, "Hannah Kim", "Rachel Goldberg"},
    {"CO UITR-1A", &kColorado, C::WithoutHyphens, "Jordan Reyes"},
    {"CO UITR-1A nameless", &kColorado, C::Nameless, "Jordan Reyes"},
    {"FL UCT-6 PDF", &kFloridaPdf, C::WithoutHyphens, "Brian Sullivan"},
    {"FL UCT-6 PDF shared in Florida", &kFloridaPdf, C::Shared, "Gabriela Santos", "Brian Sullivan"},
    {"FL UCT-6 PDF nameless", &kFloridaPdf, C::Nameless, "Gabriela Santos"},
    {"FL UCT-6 file", &kFloridaFile, C::WithoutHyphens, "Brian Sullivan"},
    {"FL UCT-6 file seven digits", &kFloridaFile, C::SevenDigits, "Gabriela Santos"},
    {"GA DOL-4 Whitaker moved to Georgia", &kGeorgia, C::WithoutHyphens, "Daniel Whitaker", nullptr, "GA"},
    // The list prints every employee, those without Georgia wages too: Maria Gonzalez is on it, first.
    {"GA DOL-4 shared with California", &kGeorgia, C::Shared, "Daniel Whitaker", "Maria Gonzalez", "GA",
     true},
    {"GA DOL-4 seven digits without Georgia wages", &kGeorgia, C::SevenDigits, "Maria Gonzalez"},
    {"IA continuation", &kIowa, C::WithoutHyphens, "Dale Peterson"},
    {"IA continuation shared with Michigan", &kIowa, C::Shared, "Dale Peterson", "Stephanie Wojcik"},
    {"IL UI-3/40", &kIllinois, C::WithoutHyphens, "Rachel Goldberg"},
    {"IL UI-3/40 seven digits", &kIllinois, C::SevenDigits, "Tyrone Jackson"},
    {"IL new hire", &kIllinoisNewHire, C::WithoutHyphens, "Tyrone Jackson"},
    {"IL new hire nameless", &kIllinoisNewHire, C::Nameless, "Tyrone Jackson"},
    {"MA WR-1 page nameless", &kMassachusetts, C::Nameless, "Katherine Murphy"},
    {"MA WR-1 file", &kMassachusettsFile, C::WithoutHyphens, "Katherine Murphy"},
    {"MA WR-1 file shared in Massachusetts", &kMassachusettsFile, C::Shared, "Patrick Doyle",
     "Katherine Murphy"},
    {"MI UA 1017", &kMichigan, C::WithoutHyphens, "Stephanie Wojcik"},
    {"MI UA 1017 seven digits", &kMichigan, C::SevenDigits, "Stephanie Wojcik"},
    {"NM DOL-903B Whitaker moved to New Mexico", &kNewMexico, C::WithoutHyphens, "Daniel Whitaker", nullptr,
     "NM"},
    {"NM DOL-903B nameless", &kNewMexico, C::Nameless, "Daniel Whitaker", nullptr, "NM"},
    {"NM DOL-903B seven digits without New Mexico wages", &kNewMexico, C::SevenDigits, "Maria Gonzalez"},
    {"NC UI-101", &kNorthCarolina, C::WithoutHyphens, "Megan Harris"},
    {"NC UI-101 shared with Pennsylvania", &kNorthCarolina, C::Shared, "Megan Harris", "Emily Kowalski"},
    {"NJ WR-30 file", &kNewJerseyFile, C::WithoutHyphens, "Olivia Bennett"},
    {"NJ WR-30 file nameless", &kNewJerseyFile, C::Nameless, "Olivia Bennett"},
    {"NYS-45", &kNewYork, C::WithoutHyphens, "Michael Chen"},
    {"NYS-45 seven digits", &kNewYork, C::SevenDigits, "Samantha Cruz"},
    {"NYS-45 file", &kNewYorkFile, C::WithoutHyphens, "Michael Chen"},
    {"NYS-45 file shared with California", &kNewYorkFile, C::Shared, "Samantha Cruz", "Daniel Whitaker"},
    {"PA UC-2A", &kPennsylvania, C::WithoutHyphens, "Emily Kowalski"},
    {"PA UC-2A nameless", &kPennsylvania, C::Nameless, "Thomas Reilly"},
    {"TX C-3 printed", &kTexasC3, C::WithoutHyphens, "Carlos Mendoza"},
    {"TX C-3 printed seven digits", &kTexasC3, C::SevenDigits, "Ashley Turner"},
    {"TX C-3 file", &kTexasC3File, C::WithoutHyphens, "Carlos Mendoza"},
    {"TX C-3 file shared in Texas", &kTexasC3File, C::Shared, "Ashley Turner", "Carlos Mendoza", nullptr,
     true},
    {"TX C-4", &kTexasC4, C::WithoutHyphens, "Ashley Turner"},
    {"TX C-4 nameless", &kTexasC4, C::Nameless, "Ashley Turner"},
    {"VA VEC-21 Whitaker moved to Virginia", &kVirginia, C::WithoutHyphens, "Daniel Whitaker", nullptr, "VA"},
    {"VA VEC-21 seven digits", &kVirginia, C::SevenDigits, "Daniel Whitaker", nullptr, "VA"},
    {"VA VEC-21 seven digits without Virginia wages", &kVirginia, C::SevenDigits, "Maria Gonzalez"},
    {"AL UC file", &kAlabamaFile, C::WithoutHyphens, "William Davis"},
    {"AL UC file shared with New Jersey", &kAlabamaFile, C::Shared, "William Davis", "Olivia Bennett"},
    // Names: only characters that print nothing are no name; a missing last name stops every output,
    // those that write the whole name in one field too, and a missing first name an output with a
    // field for it.
    {"TX C-3 file Whitaker moved to Texas zero-width names", &kTexasC3File, C::ZeroWidth, "Daniel Whitaker",
     nullptr, "TX"},
    {"TX C-3 file Whitaker moved to Texas no last name", &kTexasC3File, C::NoLastName, "Daniel Whitaker",
     nullptr, "TX"},
    {"FL UCT-6 file no first name", &kFloridaFile, C::NoFirstName, "Gabriela Santos"},
    {"MA WR-1 file no last name", &kMassachusettsFile, C::NoLastName, "Patrick Doyle"},
    {"DE 9C XML no last name", &kDe9cXml, C::NoLastName, "Kevin Tran"},
    {"DE 9C CSV zero-width names", &kDe9cCsv, C::ZeroWidth, "Kevin Tran"},
    {"NYS-45 file no first name, one name field", &kNewYorkFile, C::NoFirstName, "Michael Chen"},
    {"AL UC file zero-width names", &kAlabamaFile, C::ZeroWidth, "William Davis"},
    {"FL UCT-6 PDF Whitaker moved to Florida no last name", &kFloridaPdf, C::NoLastName, "Daniel Whitaker",
     nullptr, "FL"},
    {"NYS-45 file Whitaker moved to New York no last name", &kNewYorkFile, C::NoLastName, "Daniel Whitaker",
     nullptr, "NY"},
    {"NJ WR-30 file Whitaker moved to New Jersey no last name", &kNewJerseyFile, C::NoLastName,
     "Daniel Whitaker", nullptr, "NJ"},
    {"AL UC file Whitaker moved to Alabama no last name", &kAlabamaFile, C::NoLastName, "Daniel Whitaker",
     nullptr, "AL"},
    {"NYS-45 Whitaker moved to New York no last name", &kNewYork, C::NoLastName, "Daniel Whitaker", nullptr,
     "NY"},
    {"AZ UC-020 filler last name", &kArizona, C::FillerLastName, "Marcus Johnson"},
    {"PA UC-2A no first name, a first initial's box", &kPennsylvania, C::NoFirstName, "Thomas Reilly"},
    {"DE 9C page no last name", &kDe9, C::NoLastName, "Kevin Tran"},
    {"TX C-4 no last name", &kTexasC4, C::NoLastName, "Ashley Turner"},
    {"MA WR-1 page no last name", &kMassachusetts, C::NoLastName, "Katherine Murphy"},
    {"IA continuation no first name", &kIowa, C::NoFirstName, "Dale Peterson"},
    // A return printed in Windows-1252 fonts cannot print a last name of which no letter has a Latin
    // spelling.
    {"NYS-45 Whitaker moved to New York unspellable last name", &kNewYork, C::Unspellable, "Daniel Whitaker",
     nullptr, "NY"},
    {"IL UI-3/40 unspellable last name", &kIllinois, C::Unspellable, "Tyrone Jackson"},
};

INSTANTIATE_TEST_SUITE_P(EveryOutput, SsnOutputs, ::testing::ValuesIn(kCases), test::NameByFirstField{});

// Whole names some boxes cannot show whole.
// The middle name is kept as its initial.
const GivenName kBartholomew{u"Bartholomew", u"Wolfgang", u"Fitzwilliams-Papadopoulos"};
const GivenName kChristopherAlexander{u"Christopher-Alexander", u"R", u"Vanderbilt-Rothschild"};
const GivenName kWolfgangAmadeus{u"Wolfgang", u"Amadeus", u"Montgomery-Fitzwilliams-Papadopoulos"};
const GivenName kWolfgang{u"Wolfgang", u"", u"Fitzwilliam-Papadopoulos-Vanderbilt-Rothschild"};

// The twenty characters of the CO, MI and TX wage lists and the UCT-6's eleven last-name boxes are
// the agencies' own room: the cut there is told. Every other box holds the name whole.
const Case kLongNameCases[] = {
    {"AK 1004", &kAlaska, C::LongName, "Nora Lindqvist", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos Daniel R"},
    {"AZ UC-020", &kArizona, C::LongName, "Marcus Johnson", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos, Daniel R"},
    {"CA DE 9C", &kDe9, C::LongName, "Kevin Tran", nullptr, nullptr, false, u"FITZWILLIAM-PAPADOPOULOS"},
    {"CA DE 6", &kDe6Pdf, C::LongName, "Kevin Tran", nullptr, nullptr, false, u"FITZWILLIAM-PAPADOPOULOS"},
    {"CA DE-3BHW", &kDe3bhw, C::LongName, "Kevin Tran", nullptr, nullptr, false,
     u"DANIEL R FITZWILLIAM-PAPADOPOULOS"},
    {"CA DE-34", &kDe34, C::LongName, "Hannah Kim", nullptr, nullptr, false, u"Fitzwilliam-Papadopoulos"},
    {"CO UITR-1A", &kColorado, C::LongName, "Jordan Reyes", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopo, D R",
     u"Page 1, Line 1, last name (Jordan Reyes): \"Fitzwilliam-Papadopo\" (left out: \"ulos\")"},
    // The eleven boxes of the last name, and the initials' box after them.
    {"FL UCT-6", &kFloridaPdf, C::LongName, "Gabriela Santos", nullptr, nullptr, false,
     u"F|i|t|z|w|i|l|l|i|a|m|D|R",
     u"Page 1, Employee 1: last name (Gabriela Santos): \"Fitzwilliam\" (left out: \"-Papadopoulos\")"},
    {"GA DOL-4", &kGeorgia, C::LongName, "Daniel Whitaker", nullptr, "GA", false,
     u"Fitzwilliam-Papadopoulos, Daniel R"},
    {"IA continuation", &kIowa, C::LongName, "Dale Peterson", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos"},
    {"IL UI-3/40", &kIllinois, C::LongName, "Tyrone Jackson", nullptr, nullptr, false,
     u"Daniel R Fitzwilliam-Papadopoulos"},
    // Each step of the shortening of a whole name the box cannot show, told in words with the whole
    // name as typed: the middle name goes, then the first name becomes its initial, then the last
    // name stands alone, and only a last name the box cannot hold alone is cut at a word's end.
    {"IL UI-3/40 middle name left out", &kIllinois, C::Renamed, "Tyrone Jackson", nullptr, nullptr, false,
     u"Bartholomew Fitzwilliams-Papadopoulos",
     u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Bartholomew W Fitzwilliams-Papadopoulos\" as "
     u"\"Bartholomew Fitzwilliams-Papadopoulos\": middle name left out",
     &kBartholomew},
    {"IL UI-3/40 first name written as its initial", &kIllinois, C::Renamed, "Tyrone Jackson", nullptr,
     nullptr, false, u"C Vanderbilt-Rothschild",
     u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Christopher-Alexander R Vanderbilt-Rothschild\" "
     u"as \"C Vanderbilt-Rothschild\": middle name left out, first name written as its initial",
     &kChristopherAlexander},
    {"IL UI-3/40 last name alone", &kIllinois, C::Renamed, "Tyrone Jackson", nullptr, nullptr, false,
     u"Montgomery-Fitzwilliams-Papadopoulos",
     u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Wolfgang A "
     u"Montgomery-Fitzwilliams-Papadopoulos\" as \"Montgomery-Fitzwilliams-Papadopoulos\": first and middle "
     u"names left out",
     &kWolfgangAmadeus},
    {"IL UI-3/40 last name cut", &kIllinois, C::Renamed, "Tyrone Jackson", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos-Vanderbilt",
     u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Wolfgang "
     u"Fitzwilliam-Papadopoulos-Vanderbilt-Rothschild\" as \"Fitzwilliam-Papadopoulos-Vanderbilt\": first "
     u"name "
     u"left out, last name cut at a word's end (left out: \"Rothschild\")",
     &kWolfgang},
    {"IL new hire", &kIllinoisNewHire, C::LongName, "Tyrone Jackson", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos"},
    {"MA WR-1", &kMassachusetts, C::LongName, "Katherine Murphy", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos Daniel R"},
    {"MI UA 1017", &kMichigan, C::LongName, "Stephanie Wojcik", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopo, Daniel R",
     u"Page 1, Line 1, last name (Stephanie Wojcik): \"Fitzwilliam-Papadopo\" (left out: \"ulos\")"},
    {"NM DOL-903B", &kNewMexico, C::LongName, "Daniel Whitaker", nullptr, "NM", false,
     u"Fitzwilliam-Papadopoulos, Daniel R"},
    {"NC UI-101", &kNorthCarolina, C::LongName, "Megan Harris", nullptr, nullptr, false,
     u"D R Fitzwilliam-Papadopoulos"},
    {"NYS-45", &kNewYork, C::LongName, "Michael Chen", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos, Daniel R"},
    {"PA UC-2A", &kPennsylvania, C::LongName, "Thomas Reilly", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos"},
    {"TX C-4", &kTexasC4, C::LongName, "Ashley Turner", nullptr, nullptr, false, u"Fitzwilliam-Papadopo, D R",
     u"Page 1, Line 1, last name (Ashley Turner): \"Fitzwilliam-Papadopo\" (left out: \"ulos\")"},
    {"VA VEC-21", &kVirginia, C::LongName, "Daniel Whitaker", nullptr, "VA", false,
     u"Fitzwilliam-Papadopoulos, Daniel R"},
    // A new hire's first name of two words, whole in the first-name box of each new-hire report.
    {"CA DE-34 two first names", &kDe34, C::TwoFirstNames, "Hannah Kim", nullptr, nullptr, false,
     u"Maria Guadalupe"},
    {"IL new hire two first names", &kIllinoisNewHire, C::TwoFirstNames, "Tyrone Jackson", nullptr, nullptr,
     false, u"Maria Guadalupe"},
};

INSTANTIATE_TEST_SUITE_P(EveryReturn, LongNames, ::testing::ValuesIn(kLongNameCases),
                         test::NameByFirstField{});

// ---- IDs in boxes --------------------------------------------------------------------------------

// An employer ID a return writes a character to a box is shown whole or not at all: a hyphen or
// blank typed before its check digit is passed over, and an ID longer than its boxes is refused
// before the return is made, naming them, as an ID longer than its box is.
struct IdCase {
  const char* text;
  const Output* output;
  const char16_t* typed;
  const char16_t* shown;    // the boxes' values, "|" between ("2|7|1"); empty: refused
  const char16_t* refusal;  // the message of a refusal
};
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.text; }

class BoxedIds : public OutputRoads, public ::testing::WithParamInterface<IdCase> {};

TEST_P(BoxedIds, AnIdLongerThanItsBoxesIsRefusedNamingThem) {
  const IdCase& c = GetParam();
  const Output& o = *c.output;
  useCompany(std::make_shared<qb::Company>(*qbtest::sampleCompany()));
  choose(o.report, o.year, o.quarter);
  pressGetPayrollData();
  ASSERT_TRUE(port->allUsed());
  if (o.enter) o.enter(*this);
  box("Text1")->setText(QString::fromUtf16(c.typed));
  const std::optional<QString> refusal =
      *c.shown ? std::nullopt : std::optional<QString>(QString::fromUtf16(c.refusal));
  const QString path = o.make(*this, refusal);
  EXPECT_TRUE(port->allUsed()) << "the refusal, or nothing";
  if (refusal) {
    EXPECT_FALSE(QFile::exists(path)) << "no return, of this run or an earlier one";
    return;
  }
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  const QString shown = QString::fromUtf16(c.shown);
  EXPECT_TRUE(holdsRun(fieldValues(path), shown.split(u'|'))) << shown.toStdString();
}

const IdCase kIdCases[] = {
    {"FL UCT-6 an ID with a location", &kFloridaPdf, u"2718436 LOC 0002", u"",
     u"FilledInUCT6.pdf was not made. The box \"State employer ID\" of the form holds 8 characters, and "
     u"\"2718436 LOC 0002\" has 16. Please shorten it where it is typed and try again."},
    {"FL UCT-6 a check digit after a hyphen", &kFloridaPdf, u"2718436-5", u"2|7|1|8|4|3|6|5", u""},
    {"NYS-45 an ID with a location", &kNewYork, u"4857301 LOC 0002", u"",
     u"FilledInNYS45.pdf was not made. The box \"UI employer registration number\" of the form holds 8 "
     u"characters, and \"4857301 LOC 0002\" has 16. Please shorten it where it is typed and try again."},
    {"NYS-45 a check digit after a hyphen", &kNewYork, u"4857301-5", u"4857301|5", u""},
    {"AZ UC-018 an ID with a location", &kArizona, u"2718436 LOC 0002", u"",
     u"FilledInUC018.pdf was not made. The box \"Arizona employer account number\" of the form holds 10 "
     u"characters, and \"2718436 LOC 0002\" has 16. Please shorten it where it is typed and try again."},
};

INSTANTIATE_TEST_SUITE_P(EveryBoxedId, BoxedIds, ::testing::ValuesIn(kIdCases), test::NameByFirstField{});

// ---- Names in other letters ----------------------------------------------------------------------

// Names in letters the agencies do not read, on every return and wage file that lists the employee:
// each spelt once, whole, in the output's letters (the forms' Windows-1252, a file's plain ASCII), so
// that the return and the file of one run name the employee alike; upper-cased after that where the
// layout writes capitals; with no "?" and, in a file, no quote mark; told once. A name holding a
// character that does not print as it shows, or a letter without a spelling, stops every output,
// naming the employee, the part and the character.
const GivenName kZhukova{u"Ольга", u"", u"Жукова"};
const GivenName kObyedkova{u"Ольга", u"", u"Объедкова"};  // the hard sign
const GivenName kWang{u"小明", u"", u"王"};
const GivenName kAbbas{u"علي", u"R", u"عباس"};  // an ayin at the start of each
const GivenName kHaile{u"ኃይሌ", u"", u"ገብረሥላሴ"};
const GivenName kJose{u"Jose\u0301", u"", u"Nun\u0303ez"};  // accents typed apart from their letters
const GivenName kOverride{u"Daniel", u"", u"\u202Enhoj"};   // shows as "john"
const GivenName kTab{u"Mary\tAnn", u"", u"Lee"};
const GivenName kCherokee{u"Daniel", u"", u"ᏣᎳᎩ"};
// Middle names in other letters: the initial is the first letter of the whole name as spelt.
const GivenName kYurievna{u"Ольга", u"Юрьевна", u"Жукова"};
const GivenName kXiaoMingMiddle{u"Wei", u"小明", u"Wang"};
const GivenName kAliMiddle{u"Omar", u"علي", u"Haddad"};
// Marks that show nothing and change nothing shown, pasted with a name or spelt in it: left out, told.
const GivenName kSoftHyphen{u"Grace", u"", u"Whit\u00ADaker"};
const GivenName kZeroWidthSpace{u"Mary\u200B", u"", u"Lee"};
// At the end: one at the start of a value is not carried by the QuickBooks answer's UTF-8.
const GivenName kByteOrderMark{u"Rosa", u"", u"Martinez\uFEFF"};
const GivenName kPersian{u"مریم", u"", u"نیک\u200Cنام"};  // spelt with a zero-width non-joiner
const GivenName kIsolate{u"Daniel", u"", u"\u2067Whitaker\u2069"};
const GivenName kAccentsOnly{u"\u0301\u0308\u0303", u"E", u"Gonzalez"};  // a first name of accents alone

// What an output holds of a name and tells of it. `values`: a field's whole value (blanks around it
// aside), a run of boxes a letter each ("Z|h|u"), or a text of the file. `told`: the notice before a
// return is shown (without its heading), or the note after a file is made; empty: nothing is told.
struct Shown {
  std::vector<const char16_t*> values;
  const char16_t* told = u"";
};
// An output and what it makes of each name that can be spelt, in the order of kSpelt.
struct NamesRow {
  const char* output;
  const Output* road;
  const char* employee;
  std::array<Shown, 13> spelt;
  const char* moveTo = nullptr;  // the employee's unemployment lines moved to that state first
};
struct SpeltName {
  const char* what;
  const GivenName* name;
};
const SpeltName kSpelt[] = {{"Olga Zhukova", &kZhukova},
                            {"Olga Obyedkova", &kObyedkova},
                            {"Wang Xiaoming", &kWang},
                            {"Ali R Abbas", &kAbbas},
                            {"Haile Gebrselassie", &kHaile},
                            {"Jose Nunez decomposed", &kJose},
                            {"middle name Yurievna", &kYurievna},
                            {"middle name Xiaoming", &kXiaoMingMiddle},
                            {"middle name Ali", &kAliMiddle},
                            {"soft hyphen", &kSoftHyphen},
                            {"zero-width space", &kZeroWidthSpace},
                            {"byte-order mark", &kByteOrderMark},
                            {"Persian zero-width non-joiner", &kPersian}};

struct NameCase {
  std::string text;
  const Output* output;
  const char* employee;
  const GivenName* name;
  Shown shown;                     // nothing for a name refused
  std::optional<QString> refusal;  // without the closing sentence
  const char* moveTo = nullptr;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.text; }

class NamesInOtherLetters : public OutputRoads, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamesInOtherLetters, AreSpeltOnceInTheOutputsLettersOrRefused) {
  const NameCase& c = GetParam();
  const Output& o = *c.output;
  Case renamed{c.text.c_str(), &o, Change::Renamed, c.employee};
  renamed.name = c.name;
  renamed.moveTo = c.moveTo;
  ASSERT_EQ(prepareCompany(renamed), std::nullopt);
  choose(o.report, o.year, o.quarter);
  pressGetPayrollData();
  ASSERT_TRUE(port->allUsed());
  if (o.enter) o.enter(*this);
  ASSERT_TRUE(port->allUsed()) << "no message before the output is made";

  // The reports of the period's hires name an employee by number: they read no QuickBooks name.
  const QString who = o.hires ? u"The employee with social security number %1"_s.arg(printedNumber)
                              : u"The employee listed in QuickBooks as \"%1\""_s.arg(c.employee);
  std::optional<QString> refusal;
  if (c.refusal)
    refusal = c.refusal->arg(who) + u" Please correct it in QuickBooks and gather the data again."_s;
  const bool file = o.shape == Shape::FileDigits || o.shape == Shape::ZipDigits;
  const bool printed = o.shape == Shape::TextHyphenated || o.shape == Shape::TextBlanks;
  const QString told = QString::fromUtf16(c.shown.told);
  if (file) {
    fileNotes = told.isEmpty() ? QStringList() : QStringList{told};
  } else {
    notice = told;
  }
  const QString path = o.make(*this, refusal);
  EXPECT_TRUE(port->allUsed()) << "what the press tells";
  if (refusal) {
    EXPECT_TRUE(reader.starts.empty()) << "nothing shown";
    if (!o.keepsOlder) {
      EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    }
    return;
  }
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  QByteArray bytes;
  QStringList values;
  if (o.shape == Shape::ZipDigits) {
    const auto entries = statestest::unzip(path);
    ASSERT_EQ(entries.size(), 1);
    bytes = entries[0].second;
  } else if (file) {
    bytes = test::readFile(path);
  } else if (printed) {
    values = dispatchtest::pdfText(path).split(u'\n');
  } else {
    for (const QString& v : fieldValues(path)) values << v.trimmed();
  }
  for (const char16_t* v : c.shown.values) {
    const QString expected = QString::fromUtf16(v);
    if (file) {
      EXPECT_TRUE(bytes.contains(expected.toLatin1())) << expected.toStdString() << " in\n"
                                                       << bytes.toStdString();
    } else if (printed) {
      EXPECT_TRUE(values.join(u'\n').contains(expected)) << expected.toStdString() << " in\n"
                                                         << values.join(u'\n').toStdString();
    } else if (expected.contains(u'|')) {
      EXPECT_TRUE(holdsRun(values, expected.split(u'|'))) << expected.toStdString() << " in\n"
                                                          << values.join(u'|').toStdString();
    } else {
      EXPECT_TRUE(values.contains(expected)) << expected.toStdString() << " in\n"
                                             << values.join(u'|').toStdString();
    }
  }
  // No "?" stands for a letter, and a file's names hold no quote mark (its XML aside).
  if (file) {
    QByteArray text = bytes;
    text.replace("<?xml", "").replace("?>", "");
    EXPECT_FALSE(text.contains('?')) << bytes.toStdString();
    if (o.shape == Shape::FileDigits) {
      EXPECT_FALSE(bytes.contains('"')) << bytes.toStdString();
    }
  } else {
    // Nor a replacement character, nor an empty box where a font has no letter.
    for (const QString& v : values) {
      EXPECT_FALSE(v.contains(u'?') || v.contains(QChar::ReplacementCharacter)) << v.toStdString();
    }
  }
}

const char16_t* const kOverrideRefusal =
    u"%1 has a character that does not print as it shows in the last name \"<U+202E>nhoj\": U+202E "
    u"RIGHT-TO-LEFT OVERRIDE.";
const char16_t* const kTabRefusal =
    u"%1 has a character that does not print as it shows in the first name \"Mary<U+0009>Ann\": U+0009 "
    u"CHARACTER TABULATION.";
// The same named in capitals, as the California wage lists keep the names.
const char16_t* const kOverrideRefusalInCapitals =
    u"%1 has a character that does not print as it shows in the last name \"<U+202E>NHOJ\": U+202E "
    u"RIGHT-TO-LEFT OVERRIDE.";
const char16_t* const kTabRefusalInCapitals =
    u"%1 has a character that does not print as it shows in the first name \"MARY<U+0009>ANN\": U+0009 "
    u"CHARACTER TABULATION.";
const char16_t* const kIsolateRefusal =
    u"%1 has a character that does not print as it shows in the last name \"<U+2067>Whitaker<U+2069>\": "
    u"U+2067 "
    u"RIGHT-TO-LEFT ISOLATE.";
const char16_t* const kIsolateRefusalInCapitals =
    u"%1 has a character that does not print as it shows in the last name \"<U+2067>WHITAKER<U+2069>\": "
    u"U+2067 "
    u"RIGHT-TO-LEFT ISOLATE.";
const char16_t* const kNoFirstName = u"%1 has no first name.";
const char16_t* const kCherokeeOnAForm =
    u"%1 has a last name the form cannot print: its font has the Latin letters of Western Europe only, and "
    u"\"ᏣᎳᎩ\" has letters without a spelling in them.";
const char16_t* const kCherokeeInAFile =
    u"%1 has a last name the file cannot carry: it takes plain ASCII letters only, and \"ᏣᎳᎩ\" has letters "
    u"without a spelling in them.";

// The ICESA wage record of the Massachusetts and Texas files: last name (20), first name (12), middle
// initial.
const std::array<Shown, 13> kIcesaNames = {
    {{{u"ZHUKOVA             OL'GA        "},
      u"Written in plain letters, as the state's files take them: \"Жукова\" as \"ZHUKOVA\", \"Ольга\" as "
      u"\"OL'GA\""},
     {{u"OB'YEDKOVA          OL'GA        "},
      u"Written in plain letters, as the state's files take them: \"Объедкова\" as \"OB'YEDKOVA\", "
      u"\"Ольга\" as \"OL'GA\""},
     {{u"WANG                XIAO MING    "},
      u"Written in plain letters, as the state's files take them: \"王\" as \"WANG\", \"小明\" as \"XIAO "
      u"MING\""},
     {{u"'BAS                'LY         R"},
      u"Written in plain letters, as the state's files take them: \"عباس\" as \"'BAS\", \"علي\" as "
      u"\"'LY\""},
     {{u"GABERASELASE        HAYELE       "},
      u"Written in plain letters, as the state's files take them: \"ገብረሥላሴ\" as \"GABERASELASE\", \"ኃይሌ\" "
      u"as \"HAYELE\""},
     {{u"NUNEZ               JOSE         "},
      u"Written in plain letters, as the state's files take them: \"Nuñez\" as \"NUNEZ\", \"José\" as "
      u"\"JOSE\""},
     {{u"ZHUKOVA             OL'GA       Y"},
      u"Written in plain letters, as the state's files take them: \"Жукова\" as \"ZHUKOVA\", \"Ольга\" as "
      u"\"OL'GA\""},
     {{u"WANG                WEI         X"}, u""},
     {{u"HADDAD              OMAR        L"}, u""},
     {{u"WHITAKER            GRACE        "},
      u"Written in plain letters, as the state's files take them: \"Whit<U+00AD>aker\" as \"WHITAKER\""},
     {{u"LEE                 MARY         "},
      u"Written in plain letters, as the state's files take them: \"Mary<U+200B>\" as \"MARY\""},
     {{u"MARTINEZ            ROSA         "},
      u"Written in plain letters, as the state's files take them: \"Martinez<U+FEFF>\" as \"MARTINEZ\""},
     {{u"NYKNAM              MRYM         "},
      u"Written in plain letters, as the state's files take them: \"نیک<U+200C>نام\" as \"NYKNAM\", \"مریم\" "
      u"as \"MRYM\""}}};
// The whole name in one field of 30, last name first, of the New Jersey and New York files.
const std::array<Shown, 13> kLastNameFirstNames = {
    {{{u"ZHUKOVA OL'GA                 "},
      u"Written in plain letters, as the state's files take them: \"Жукова Ольга\" as \"ZHUKOVA OL'GA\""},
     {{u"OB'YEDKOVA OL'GA              "},
      u"Written in plain letters, as the state's files take them: \"Объедкова Ольга\" as \"OB'YEDKOVA "
      u"OL'GA\""},
     {{u"WANG XIAO MING                "},
      u"Written in plain letters, as the state's files take them: \"王 小明\" as \"WANG XIAO MING\""},
     {{u"'BAS 'LY R                    "},
      u"Written in plain letters, as the state's files take them: \"عباس علي R\" as \"'BAS 'LY R\""},
     {{u"GABERASELASE HAYELE           "},
      u"Written in plain letters, as the state's files take them: \"ገብረሥላሴ ኃይሌ\" as \"GABERASELASE "
      u"HAYELE\""},
     {{u"NUNEZ JOSE                    "},
      u"Written in plain letters, as the state's files take them: \"Nuñez José\" as \"NUNEZ JOSE\""},
     {{u"ZHUKOVA OL'GA Y               "},
      u"Written in plain letters, as the state's files take them: \"Жукова Ольга Юрьевна\" as \"ZHUKOVA "
      u"OL'GA Y\""},
     {{u"WANG WEI X                    "}, u""},
     {{u"HADDAD OMAR L                 "}, u""},
     {{u"WHITAKER GRACE                "},
      u"Written in plain letters, as the state's files take them: \"Whit<U+00AD>aker Grace\" as \"WHITAKER "
      u"GRACE\""},
     {{u"LEE MARY                      "},
      u"Written in plain letters, as the state's files take them: \"Lee Mary<U+200B>\" as \"LEE MARY\""},
     {{u"MARTINEZ ROSA                 "},
      u"Written in plain letters, as the state's files take them: \"Martinez<U+FEFF> Rosa\" as \"MARTINEZ "
      u"ROSA\""},
     {{u"NYKNAM MRYM                   "},
      u"Written in plain letters, as the state's files take them: \"نیک<U+200C>نام مریم\" as \"NYKNAM "
      u"MRYM\""}}};

// The lists the report engine draws from the wage rows: "Last, First M", each part spelt in the forms'
// letters and the middle initial taken from the whole middle name, told by the list's column.
const std::array<Shown, 13> kEngineListNames = {
    {{{u"Zhukova, Ol'ga"}, u"Page 1, Employee: \"Жукова, Ольга\" as \"Zhukova, Ol'ga\""},
     {{u"Ob'yedkova, Ol'ga"}, u"Page 1, Employee: \"Объедкова, Ольга\" as \"Ob'yedkova, Ol'ga\""},
     {{u"wang, xiao ming"}, u"Page 1, Employee: \"王, 小明\" as \"wang, xiao ming\""},
     {{u"'bas, 'ly R"}, u"Page 1, Employee: \"عباس, علي R\" as \"'bas, 'ly R\""},
     {{u"gaberaselase, hayele"}, u"Page 1, Employee: \"ገብረሥላሴ, ኃይሌ\" as \"gaberaselase, hayele\""},
     {{u"Nuñez, José"}, u""},
     {{u"Zhukova, Ol'ga Y"}, u"Page 1, Employee: \"Жукова, Ольга Юрьевна\" as \"Zhukova, Ol'ga Y\""},
     {{u"Wang, Wei X"}, u""},
     {{u"Haddad, Omar L"}, u""},
     {{u"Whitaker, Grace"}, u"Page 1, Employee: \"Whit<U+00AD>aker, Grace\" as \"Whitaker, Grace\""},
     {{u"Lee, Mary"}, u"Page 1, Employee: \"Lee, Mary<U+200B>\" as \"Lee, Mary\""},
     {{u"Martinez, Rosa"}, u"Page 1, Employee: \"Martinez<U+FEFF>, Rosa\" as \"Martinez, Rosa\""},
     {{u"nyknam, mrym"}, u"Page 1, Employee: \"نیک<U+200C>نام, مریم\" as \"nyknam, mrym\""}}};

const NamesRow kNamesRows[] = {
    {"AK 1004",
     &kAlaska,
     "Nora Lindqvist",
     {{{{u"Zhukova Ol'ga"},
        u"Page 1, Employee 1: name (last, first, middle): \"Жукова Ольга\" as \"Zhukova Ol'ga\""},
       {{u"Ob'yedkova Ol'ga"},
        u"Page 1, Employee 1: name (last, first, middle): \"Объедкова Ольга\" as \"Ob'yedkova Ol'ga\""},
       {{u"wang xiao ming"},
        u"Page 1, Employee 1: name (last, first, middle): \"王 小明\" as \"wang xiao ming\""},
       {{u"'bas 'ly R"}, u"Page 1, Employee 1: name (last, first, middle): \"عباس علي R\" as \"'bas 'ly R\""},
       {{u"gaberaselase hayele"},
        u"Page 1, Employee 1: name (last, first, middle): \"ገብረሥላሴ ኃይሌ\" as \"gaberaselase hayele\""},
       {{u"Nuñez José"}, u""},
       {{u"Zhukova Ol'ga Y"},
        u"Page 1, Employee 1: name (last, first, middle): \"Жукова Ольга Юрьевна\" as \"Zhukova Ol'ga Y\""},
       {{u"Wang Wei X"}, u""},
       {{u"Haddad Omar L"}, u""},
       {{u"Whitaker Grace"},
        u"Page 1, Employee 1: name (last, first, middle): \"Whit<U+00AD>aker Grace\" as \"Whitaker Grace\""},
       {{u"Lee Mary"},
        u"Page 1, Employee 1: name (last, first, middle): \"Lee Mary<U+200B>\" as \"Lee Mary\""},
       {{u"Martinez Rosa"},
        u"Page 1, Employee 1: name (last, first, middle): \"Martinez<U+FEFF> Rosa\" as \"Martinez Rosa\""},
       {{u"nyknam mrym"},
        u"Page 1, Employee 1: name (last, first, middle): \"نیک<U+200C>نام مریم\" as \"nyknam mrym\""}}}},
    {"AZ UC-020",
     &kArizona,
     "Marcus Johnson",
     {{{{u"Zhukova, Ol'ga"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"Жукова, Ольга\" as \"Zhukova, Ol'ga\""},
       {{u"Ob'yedkova, Ol'ga"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"Объедкова, Ольга\" as \"Ob'yedkova, Ol'ga\""},
       {{u"wang, xiao ming"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"王, 小明\" as \"wang, xiao ming\""},
       {{u"'bas, 'ly R"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"عباس, علي R\" as \"'bas, 'ly R\""},
       {{u"gaberaselase, hayele"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"ገብረሥላሴ, ኃይሌ\" as \"gaberaselase, hayele\""},
       {{u"Nuñez, José"}, u""},
       {{u"Zhukova, Ol'ga Y"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"Жукова, Ольга Юрьевна\" as \"Zhukova, Ol'ga "
        u"Y\""},
       {{u"Wang, Wei X"}, u""},
       {{u"Haddad, Omar L"}, u""},
       {{u"Whitaker, Grace"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"Whit<U+00AD>aker, Grace\" as \"Whitaker, "
        u"Grace\""},
       {{u"Lee, Mary"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"Lee, Mary<U+200B>\" as \"Lee, Mary\""},
       {{u"Martinez, Rosa"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"Martinez<U+FEFF>, Rosa\" as \"Martinez, "
        u"Rosa\""},
       {{u"nyknam, mrym"},
        u"Page 2, Line 1: employee's name (Marcus Johnson): \"نیک<U+200C>نام, مریم\" as \"nyknam, mrym\""}}}},
    {"CA DE 9C page",
     &kDe9,
     "Kevin Tran",
     {{{{u"OL'GA", u"ZHUKOVA"},
        u"Page 2, Employee 7: first name (Kevin Tran): \"ОЛЬГА\" as \"OL'GA\"\nPage 2, Employee 7: last name "
        u"(Kevin Tran): \"ЖУКОВА\" as \"ZHUKOVA\""},
       {{u"OL'GA", u"OB'YEDKOVA"},
        u"Page 2, Employee 7: first name (Kevin Tran): \"ОЛЬГА\" as \"OL'GA\"\nPage 2, Employee 7: last name "
        u"(Kevin Tran): \"ОБЪЕДКОВА\" as \"OB'YEDKOVA\""},
       {{u"XIAO MING", u"WANG"},
        u"Page 2, Employee 7: first name (Kevin Tran): \"小明\" as \"XIAO MING\"\nPage 2, Employee 7: last "
        u"name (Kevin Tran): \"王\" as \"WANG\""},
       {{u"'LY", u"R", u"'BAS"},
        u"Page 2, Employee 7: first name (Kevin Tran): \"علي\" as \"'LY\"\nPage 2, Employee 7: last name "
        u"(Kevin Tran): \"عباس\" as \"'BAS\""},
       {{u"HAYELE", u"GABERASELASE"},
        u"Page 2, Employee 7: first name (Kevin Tran): \"ኃይሌ\" as \"HAYELE\"\nPage 2, Employee 7: last name "
        u"(Kevin Tran): \"ገብረሥላሴ\" as \"GABERASELASE\""},
       {{u"JOSÉ", u"NUÑEZ"}, u""},
       {{u"OL'GA", u"Y", u"ZHUKOVA"},
        u"Page 2, Employee 7: first name (Kevin Tran): \"ОЛЬГА\" as \"OL'GA\"\nPage 2, Employee 7: last name "
        u"(Kevin Tran): \"ЖУКОВА\" as \"ZHUKOVA\""},
       {{u"WEI", u"X", u"WANG"}, u""},
       {{u"OMAR", u"L", u"HADDAD"}, u""},
       {{u"GRACE", u"WHITAKER"},
        u"Page 2, Employee 7: last name (Kevin Tran): \"WHIT<U+00AD>AKER\" as \"WHITAKER\""},
       {{u"MARY", u"LEE"}, u"Page 2, Employee 3: first name (Kevin Tran): \"MARY<U+200B>\" as \"MARY\""},
       {{u"ROSA", u"MARTINEZ"},
        u"Page 2, Employee 3: last name (Kevin Tran): \"MARTINEZ<U+FEFF>\" as \"MARTINEZ\""},
       {{u"MRYM", u"NYKNAM"},
        u"Page 2, Employee 7: first name (Kevin Tran): \"مریم\" as \"MRYM\"\nPage 2, Employee 7: last name "
        u"(Kevin Tran): \"نیک<U+200C>نام\" as \"NYKNAM\""}}}},
    {"CA DE 6",
     &kDe6Pdf,
     "Kevin Tran",
     {{{{u"OL'GA", u"ZHUKOVA"},
        u"Page 1, Employee 7: first name (Kevin Tran): \"ОЛЬГА\" as \"OL'GA\"\nPage 1, Employee 7: last name "
        u"(Kevin Tran): \"ЖУКОВА\" as \"ZHUKOVA\""},
       {{u"OL'GA", u"OB'YEDKOVA"},
        u"Page 1, Employee 7: first name (Kevin Tran): \"ОЛЬГА\" as \"OL'GA\"\nPage 1, Employee 7: last name "
        u"(Kevin Tran): \"ОБЪЕДКОВА\" as \"OB'YEDKOVA\""},
       {{u"XIAO MING", u"WANG"},
        u"Page 1, Employee 7: first name (Kevin Tran): \"小明\" as \"XIAO MING\"\nPage 1, Employee 7: last "
        u"name (Kevin Tran): \"王\" as \"WANG\""},
       {{u"'LY", u"R", u"'BAS"},
        u"Page 1, Employee 7: first name (Kevin Tran): \"علي\" as \"'LY\"\nPage 1, Employee 7: last name "
        u"(Kevin Tran): \"عباس\" as \"'BAS\""},
       {{u"HAYELE", u"GABERASELASE"},
        u"Page 1, Employee 7: first name (Kevin Tran): \"ኃይሌ\" as \"HAYELE\"\nPage 1, Employee 7: last name "
        u"(Kevin Tran): \"ገብረሥላሴ\" as \"GABERASELASE\""},
       {{u"JOSÉ", u"NUÑEZ"}, u""},
       {{u"OL'GA", u"Y", u"ZHUKOVA"},
        u"Page 1, Employee 7: first name (Kevin Tran): \"ОЛЬГА\" as \"OL'GA\"\nPage 1, Employee 7: last name "
        u"(Kevin Tran): \"ЖУКОВА\" as \"ZHUKOVA\""},
       {{u"WEI", u"X", u"WANG"}, u""},
       {{u"OMAR", u"L", u"HADDAD"}, u""},
       {{u"GRACE", u"WHITAKER"},
        u"Page 1, Employee 7: last name (Kevin Tran): \"WHIT<U+00AD>AKER\" as \"WHITAKER\""},
       {{u"MARY", u"LEE"}, u"Page 1, Employee 3: first name (Kevin Tran): \"MARY<U+200B>\" as \"MARY\""},
       {{u"ROSA", u"MARTINEZ"},
        u"Page 1, Employee 3: last name (Kevin Tran): \"MARTINEZ<U+FEFF>\" as \"MARTINEZ\""},
       {{u"MRYM", u"NYKNAM"},
        u"Page 1, Employee 7: first name (Kevin Tran): \"مریم\" as \"MRYM\"\nPage 1, Employee 7: last name "
        u"(Kevin Tran): \"نیک<U+200C>نام\" as \"NYKNAM\""}}}},
    {"CA DE-3BHW",
     &kDe3bhw,
     "Kevin Tran",
     {{{{u"OL'GA ZHUKOVA"}, u"Page 2, Employee 3: name (Kevin Tran): \"ОЛЬГА ЖУКОВА\" as \"OL'GA ZHUKOVA\""},
       {{u"OL'GA OB'YEDKOVA"},
        u"Page 2, Employee 3: name (Kevin Tran): \"ОЛЬГА ОБЪЕДКОВА\" as \"OL'GA OB'YEDKOVA\""},
       {{u"XIAO MING WANG"}, u"Page 2, Employee 3: name (Kevin Tran): \"小明 王\" as \"XIAO MING WANG\""},
       {{u"'LY R 'BAS"}, u"Page 2, Employee 3: name (Kevin Tran): \"علي R عباس\" as \"'LY R 'BAS\""},
       {{u"HAYELE GABERASELASE"},
        u"Page 2, Employee 3: name (Kevin Tran): \"ኃይሌ ገብረሥላሴ\" as \"HAYELE GABERASELASE\""},
       {{u"JOSÉ NUÑEZ"}, u""},
       {{u"OL'GA Y ZHUKOVA"},
        u"Page 2, Employee 3: name (Kevin Tran): \"ОЛЬГА ЮРЬЕВНА ЖУКОВА\" as \"OL'GA Y ZHUKOVA\""},
       {{u"WEI X WANG"}, u""},
       {{u"OMAR L HADDAD"}, u""},
       {{u"GRACE WHITAKER"},
        u"Page 2, Employee 3: name (Kevin Tran): \"GRACE WHIT<U+00AD>AKER\" as \"GRACE WHITAKER\""},
       {{u"MARY LEE"}, u"Page 1, Employee 3: name (Kevin Tran): \"MARY<U+200B> LEE\" as \"MARY LEE\""},
       {{u"ROSA MARTINEZ"},
        u"Page 1, Employee 3: name (Kevin Tran): \"ROSA MARTINEZ<U+FEFF>\" as \"ROSA MARTINEZ\""},
       {{u"MRYM NYKNAM"},
        u"Page 2, Employee 3: name (Kevin Tran): \"مریم نیک<U+200C>نام\" as \"MRYM NYKNAM\""}}}},
    {"CA DE-34",
     &kDe34,
     "Hannah Kim",
     {{{{u"Ol'ga", u"Zhukova"},
        u"Page 1, Employee 1: first name: \"Ольга\" as \"Ol'ga\"\nPage 1, Employee 1: last name: \"Жукова\" "
        u"as \"Zhukova\""},
       {{u"Ol'ga", u"Ob'yedkova"},
        u"Page 1, Employee 1: first name: \"Ольга\" as \"Ol'ga\"\nPage 1, Employee 1: last name: "
        u"\"Объедкова\" as \"Ob'yedkova\""},
       {{u"xiao ming", u"wang"},
        u"Page 1, Employee 1: first name: \"小明\" as \"xiao ming\"\nPage 1, Employee 1: last name: \"王\" "
        u"as \"wang\""},
       {{u"'ly", u"R", u"'bas"},
        u"Page 1, Employee 1: first name: \"علي\" as \"'ly\"\nPage 1, Employee 1: last name: \"عباس\" as "
        u"\"'bas\""},
       {{u"hayele", u"gaberaselase"},
        u"Page 1, Employee 1: first name: \"ኃይሌ\" as \"hayele\"\nPage 1, Employee 1: last name: \"ገብረሥላሴ\" "
        u"as \"gaberaselase\""},
       {{u"José", u"Nuñez"}, u""},
       {{u"Ol'ga", u"Y", u"Zhukova"},
        u"Page 1, Employee 1: first name: \"Ольга\" as \"Ol'ga\"\nPage 1, Employee 1: last name: \"Жукова\" "
        u"as \"Zhukova\""},
       {{u"Wei", u"X", u"Wang"}, u""},
       {{u"Omar", u"L", u"Haddad"}, u""},
       {{u"Grace", u"Whitaker"}, u"Page 1, Employee 1: last name: \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"Mary", u"Lee"}, u"Page 1, Employee 1: first name: \"Mary<U+200B>\" as \"Mary\""},
       {{u"Rosa", u"Martinez"}, u"Page 1, Employee 1: last name: \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"mrym", u"nyknam"},
        u"Page 1, Employee 1: first name: \"مریم\" as \"mrym\"\nPage 1, Employee 1: last name: "
        u"\"نیک<U+200C>نام\" as \"nyknam\""}}}},
    // The eleven boxes of the last name, then the initials' two.
    {"FL UCT-6",
     &kFloridaPdf,
     "Gabriela Santos",
     {{{{u"Z|h|u|k|o|v|a|||||O|"},
        u"Page 1, Employee 2: last name (Gabriela Santos): \"Жукова\" as \"Zhukova\""},
       {{u"O|b|'|y|e|d|k|o|v|a||O|"},
        u"Page 1, Employee 2: last name (Gabriela Santos): \"Объедкова\" as \"Ob'yedkova\""},
       {{u"w|a|n|g||||||||X|"}, u"Page 1, Employee 2: last name (Gabriela Santos): \"王\" as \"wang\""},
       {{u"'|b|a|s||||||||L|R"}, u"Page 1, Employee 2: last name (Gabriela Santos): \"عباس\" as \"'bas\""},
       {{u"g|a|b|e|r|a|s|e|l|a|s|H|"},
        u"Page 1, Employee 2: last name (Gabriela Santos): \"ገብረሥላሴ\" as \"gaberaselas\" (left out: \"e\")"},
       {{u"N|u|ñ|e|z|||||||J|"}, u""},
       {{u"Z|h|u|k|o|v|a|||||O|Y"},
        u"Page 1, Employee 2: last name (Gabriela Santos): \"Жукова\" as \"Zhukova\""},
       {{u"W|a|n|g||||||||W|X"}, u""},
       {{u"H|a|d|d|a|d||||||O|L"}, u""},
       {{u"W|h|i|t|a|k|e|r||||G|"},
        u"Page 1, Employee 2: last name (Gabriela Santos): \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"L|e|e|||||||||M|"}, u""},
       {{u"M|a|r|t|i|n|e|z||||R|"},
        u"Page 1, Employee 1: last name (Gabriela Santos): \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"n|y|k|n|a|m||||||M|"},
        u"Page 1, Employee 2: last name (Gabriela Santos): \"نیک<U+200C>نام\" as \"nyknam\""}}}},
    {"IA continuation",
     &kIowa,
     "Dale Peterson",
     {{{{u"Zhukova", u"Ol'ga"},
        u"Page 1, Line 1: last name (Dale Peterson): \"Жукова\" as \"Zhukova\"\nPage 1, Line 1: first name "
        u"(Dale Peterson): \"Ольга\" as \"Ol'ga\""},
       {{u"Ob'yedkova", u"Ol'ga"},
        u"Page 1, Line 1: last name (Dale Peterson): \"Объедкова\" as \"Ob'yedkova\"\nPage 1, Line 1: first "
        u"name (Dale Peterson): \"Ольга\" as \"Ol'ga\""},
       {{u"wang", u"xiao ming"},
        u"Page 1, Line 1: last name (Dale Peterson): \"王\" as \"wang\"\nPage 1, Line 1: first name (Dale "
        u"Peterson): \"小明\" as \"xiao ming\""},
       {{u"'bas", u"'ly", u"R"},
        u"Page 1, Line 1: last name (Dale Peterson): \"عباس\" as \"'bas\"\nPage 1, Line 1: first name (Dale "
        u"Peterson): \"علي\" as \"'ly\""},
       {{u"gaberaselase", u"hayele"},
        u"Page 1, Line 1: last name (Dale Peterson): \"ገብረሥላሴ\" as \"gaberaselase\"\nPage 1, Line 1: first "
        u"name (Dale Peterson): \"ኃይሌ\" as \"hayele\""},
       {{u"Nuñez", u"José"}, u""},
       {{u"Zhukova", u"Ol'ga", u"Y"},
        u"Page 1, Line 1: last name (Dale Peterson): \"Жукова\" as \"Zhukova\"\nPage 1, Line 1: first name "
        u"(Dale Peterson): \"Ольга\" as \"Ol'ga\""},
       {{u"Wang", u"Wei", u"X"}, u""},
       {{u"Haddad", u"Omar", u"L"}, u""},
       {{u"Whitaker", u"Grace"},
        u"Page 1, Line 1: last name (Dale Peterson): \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"Lee", u"Mary"}, u"Page 1, Line 1: first name (Dale Peterson): \"Mary<U+200B>\" as \"Mary\""},
       {{u"Martinez", u"Rosa"},
        u"Page 1, Line 1: last name (Dale Peterson): \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"nyknam", u"mrym"},
        u"Page 1, Line 1: last name (Dale Peterson): \"نیک<U+200C>نام\" as \"nyknam\"\nPage 1, Line 1: first "
        u"name (Dale Peterson): \"مریم\" as \"mrym\""}}}},
    {"IL UI-3/40",
     &kIllinois,
     "Tyrone Jackson",
     {{{{u"Ol'ga Zhukova"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Ольга Жукова\" as \"Ol'ga Zhukova\""},
       {{u"Ol'ga Ob'yedkova"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Ольга Объедкова\" as \"Ol'ga Ob'yedkova\""},
       {{u"xiao ming wang"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"小明 王\" as \"xiao ming wang\""},
       {{u"'ly R 'bas"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"علي R عباس\" as \"'ly R 'bas\""},
       {{u"hayele gaberaselase"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"ኃይሌ ገብረሥላሴ\" as \"hayele gaberaselase\""},
       {{u"José Nuñez"}, u""},
       {{u"Ol'ga Y Zhukova"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Ольга Юрьевна Жукова\" as \"Ol'ga Y Zhukova\""},
       {{u"Wei X Wang"}, u""},
       {{u"Omar L Haddad"}, u""},
       {{u"Grace Whitaker"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Grace Whit<U+00AD>aker\" as \"Grace "
        u"Whitaker\""},
       {{u"Mary Lee"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Mary<U+200B> Lee\" as \"Mary Lee\""},
       {{u"Rosa Martinez"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"Rosa Martinez<U+FEFF>\" as \"Rosa Martinez\""},
       {{u"mrym nyknam"},
        u"Page 1, Line 1: employee's name (Tyrone Jackson): \"مریم نیک<U+200C>نام\" as \"mrym nyknam\""}}}},
    {"IL new hire",
     &kIllinoisNewHire,
     "Tyrone Jackson",
     {{{{u"Ol'ga", u"Zhukova"},
        u"Page 1, Employee 1: first name: \"Ольга\" as \"Ol'ga\"\nPage 1, Employee 1: last name: \"Жукова\" "
        u"as \"Zhukova\""},
       {{u"Ol'ga", u"Ob'yedkova"},
        u"Page 1, Employee 1: first name: \"Ольга\" as \"Ol'ga\"\nPage 1, Employee 1: last name: "
        u"\"Объедкова\" as \"Ob'yedkova\""},
       {{u"xiao ming", u"wang"},
        u"Page 1, Employee 1: first name: \"小明\" as \"xiao ming\"\nPage 1, Employee 1: last name: \"王\" "
        u"as \"wang\""},
       {{u"'ly", u"R", u"'bas"},
        u"Page 1, Employee 1: first name: \"علي\" as \"'ly\"\nPage 1, Employee 1: last name: \"عباس\" as "
        u"\"'bas\""},
       {{u"hayele", u"gaberaselase"},
        u"Page 1, Employee 1: first name: \"ኃይሌ\" as \"hayele\"\nPage 1, Employee 1: last name: \"ገብረሥላሴ\" "
        u"as \"gaberaselase\""},
       {{u"José", u"Nuñez"}, u""},
       {{u"Ol'ga", u"Y", u"Zhukova"},
        u"Page 1, Employee 1: first name: \"Ольга\" as \"Ol'ga\"\nPage 1, Employee 1: last name: \"Жукова\" "
        u"as \"Zhukova\""},
       {{u"Wei", u"X", u"Wang"}, u""},
       {{u"Omar", u"L", u"Haddad"}, u""},
       {{u"Grace", u"Whitaker"}, u"Page 1, Employee 1: last name: \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"Mary", u"Lee"}, u"Page 1, Employee 1: first name: \"Mary<U+200B>\" as \"Mary\""},
       {{u"Rosa", u"Martinez"}, u"Page 1, Employee 1: last name: \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"mrym", u"nyknam"},
        u"Page 1, Employee 1: first name: \"مریم\" as \"mrym\"\nPage 1, Employee 1: last name: "
        u"\"نیک<U+200C>نام\" as \"nyknam\""}}}},
    {"MA WR-1",
     &kMassachusetts,
     "Katherine Murphy",
     {{{{u"Zhukova Ol'ga"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"Жукова Ольга\" as \"Zhukova "
        u"Ol'ga\""},
       {{u"Ob'yedkova Ol'ga"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"Объедкова Ольга\" as \"Ob'yedkova "
        u"Ol'ga\""},
       {{u"wang xiao ming"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"王 小明\" as \"wang xiao ming\""},
       {{u"'bas 'ly R"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"عباس علي R\" as \"'bas 'ly R\""},
       {{u"gaberaselase hayele"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"ገብረሥላሴ ኃይሌ\" as \"gaberaselase "
        u"hayele\""},
       {{u"Nuñez José"}, u""},
       {{u"Zhukova Ol'ga Y"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"Жукова Ольга Юрьевна\" as "
        u"\"Zhukova Ol'ga Y\""},
       {{u"Wang Wei X"}, u""},
       {{u"Haddad Omar L"}, u""},
       {{u"Whitaker Grace"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"Whit<U+00AD>aker Grace\" as "
        u"\"Whitaker Grace\""},
       {{u"Lee Mary"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"Lee Mary<U+200B>\" as \"Lee "
        u"Mary\""},
       {{u"Martinez Rosa"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"Martinez<U+FEFF> Rosa\" as "
        u"\"Martinez Rosa\""},
       {{u"nyknam mrym"},
        u"Page 2, Employee 2: name (last, first, MI) (Katherine Murphy): \"نیک<U+200C>نام مریم\" as \"nyknam "
        u"mrym\""}}}},
    {"NC UI-101",
     &kNorthCarolina,
     "Megan Harris",
     {{{{u"O Zhukova"}, u"Page 1, Line 1: name: \"Ольга Жукова\" as \"O Zhukova\""},
       {{u"O Ob'yedkova"}, u"Page 1, Line 1: name: \"Ольга Объедкова\" as \"O Ob'yedkova\""},
       {{u"X wang"}, u"Page 1, Line 1: name: \"小明 王\" as \"X wang\""},
       {{u"L R 'bas"}, u"Page 1, Line 1: name: \"علي R عباس\" as \"L R 'bas\""},
       {{u"H gaberaselase"}, u"Page 1, Line 1: name: \"ኃይሌ ገብረሥላሴ\" as \"H gaberaselase\""},
       {{u"J Nuñez"}, u""},
       {{u"O Y Zhukova"}, u"Page 1, Line 1: name: \"Ольга Юрьевна Жукова\" as \"O Y Zhukova\""},
       {{u"W X Wang"}, u""},
       {{u"O L Haddad"}, u""},
       {{u"G Whitaker"}, u"Page 1, Line 1: name: \"Grace Whit<U+00AD>aker\" as \"G Whitaker\""},
       {{u"M Lee"}, u""},
       {{u"R Martinez"}, u"Page 1, Line 1: name: \"Rosa Martinez<U+FEFF>\" as \"R Martinez\""},
       {{u"M nyknam"}, u"Page 1, Line 1: name: \"مریم نیک<U+200C>نام\" as \"M nyknam\""}}}},
    {"NYS-45",
     &kNewYork,
     "Michael Chen",
     {{{{u"Zhukova, Ol'ga"}, u"Page 1, Employee 3: name: \"Жукова, Ольга\" as \"Zhukova, Ol'ga\""},
       {{u"Ob'yedkova, Ol'ga"}, u"Page 1, Employee 3: name: \"Объедкова, Ольга\" as \"Ob'yedkova, Ol'ga\""},
       {{u"wang, xiao ming"}, u"Page 1, Employee 3: name: \"王, 小明\" as \"wang, xiao ming\""},
       {{u"'bas, 'ly R"}, u"Page 1, Employee 3: name: \"عباس, علي R\" as \"'bas, 'ly R\""},
       {{u"gaberaselase, hayele"}, u"Page 1, Employee 3: name: \"ገብረሥላሴ, ኃይሌ\" as \"gaberaselase, hayele\""},
       {{u"Nuñez, José"}, u""},
       {{u"Zhukova, Ol'ga Y"},
        u"Page 1, Employee 3: name: \"Жукова, Ольга Юрьевна\" as \"Zhukova, Ol'ga Y\""},
       {{u"Wang, Wei X"}, u""},
       {{u"Haddad, Omar L"}, u""},
       {{u"Whitaker, Grace"},
        u"Page 1, Employee 3: name: \"Whit<U+00AD>aker, Grace\" as \"Whitaker, Grace\""},
       {{u"Lee, Mary"}, u"Page 1, Employee 2: name: \"Lee, Mary<U+200B>\" as \"Lee, Mary\""},
       {{u"Martinez, Rosa"}, u"Page 1, Employee 2: name: \"Martinez<U+FEFF>, Rosa\" as \"Martinez, Rosa\""},
       {{u"nyknam, mrym"}, u"Page 1, Employee 3: name: \"نیک<U+200C>نام, مریم\" as \"nyknam, mrym\""}}}},
    {"PA UC-2A",
     &kPennsylvania,
     "Thomas Reilly",
     {{{{u"Zhukova", u"O"}, u"Page 1, Line 1: last name (Thomas Reilly): \"Жукова\" as \"Zhukova\""},
       {{u"Ob'yedkova", u"O"}, u"Page 1, Line 1: last name (Thomas Reilly): \"Объедкова\" as \"Ob'yedkova\""},
       {{u"wang", u"X"}, u"Page 1, Line 1: last name (Thomas Reilly): \"王\" as \"wang\""},
       {{u"'bas", u"L", u"R"}, u"Page 1, Line 1: last name (Thomas Reilly): \"عباس\" as \"'bas\""},
       {{u"gaberaselase", u"H"},
        u"Page 1, Line 1: last name (Thomas Reilly): \"ገብረሥላሴ\" as \"gaberaselase\""},
       {{u"Nuñez", u"J"}, u""},
       {{u"Zhukova", u"O", u"Y"}, u"Page 1, Line 1: last name (Thomas Reilly): \"Жукова\" as \"Zhukova\""},
       {{u"Wang", u"W", u"X"}, u""},
       {{u"Haddad", u"O", u"L"}, u""},
       {{u"Whitaker", u"G"},
        u"Page 1, Line 1: last name (Thomas Reilly): \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"Lee", u"M"}, u""},
       {{u"Martinez", u"R"},
        u"Page 1, Line 1: last name (Thomas Reilly): \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"nyknam", u"M"}, u"Page 1, Line 1: last name (Thomas Reilly): \"نیک<U+200C>نام\" as \"nyknam\""}}}},
    // The wage files: each name's fields as the record lays them out, blanks to their length.
    {"CA DE 9C XML",
     &kDe9cXml,
     "Kevin Tran",
     {{{{u"<FirstName>OL'GA</FirstName>", u"<LastName>ZHUKOVA</LastName>"},
        u"2 employee names were written in plain letters, as the state's files take them: \"Ольга\" as "
        u"\"OL'GA\", \"Жукова\" as \"ZHUKOVA\""},
       {{u"<FirstName>OL'GA</FirstName>", u"<LastName>OB'YEDKOVA</LastName>"},
        u"2 employee names were written in plain letters, as the state's files take them: \"Ольга\" as "
        u"\"OL'GA\", \"Объедкова\" as \"OB'YEDKOVA\""},
       {{u"<FirstName>XIAO MING</FirstName>", u"<LastName>WANG</LastName>"},
        u"2 employee names were written in plain letters, as the state's files take them: \"小明\" as \"XIAO "
        u"MING\", \"王\" as \"WANG\""},
       {{u"<FirstName>'LY</FirstName><MiddleName>R</MiddleName><LastName>'BAS</LastName>"},
        u"2 employee names were written in plain letters, as the state's files take them: \"علي\" as "
        u"\"'LY\", \"عباس\" as \"'BAS\""},
       {{u"<FirstName>HAYELE</FirstName>", u"<LastName>GABERASELASE</LastName>"},
        u"2 employee names were written in plain letters, as the state's files take them: \"ኃይሌ\" as "
        u"\"HAYELE\", \"ገብረሥላሴ\" as \"GABERASELASE\""},
       {{u"<FirstName>JOSE</FirstName>", u"<LastName>NUNEZ</LastName>"},
        u"2 employee names were written in plain letters, as the state's files take them: \"José\" as "
        u"\"JOSE\", \"Nuñez\" as \"NUNEZ\""},
       {{u"<FirstName>OL'GA</FirstName><MiddleName>Y</MiddleName><LastName>ZHUKOVA</LastName>"},
        u"2 employee names were written in plain letters, as the state's files take them: \"Ольга\" as "
        u"\"OL'GA\", \"Жукова\" as \"ZHUKOVA\""},
       {{u"<FirstName>WEI</FirstName><MiddleName>X</MiddleName><LastName>WANG</LastName>"}, u""},
       {{u"<FirstName>OMAR</FirstName><MiddleName>L</MiddleName><LastName>HADDAD</LastName>"}, u""},
       {{u"<FirstName>GRACE</FirstName><LastName>WHITAKER</LastName>"},
        u"1 employee name was written in plain letters, as the state's files take them: \"Whit<U+00AD>aker\" "
        u"as \"WHITAKER\""},
       {{u"<FirstName>MARY</FirstName><LastName>LEE</LastName>"},
        u"1 employee name was written in plain letters, as the state's files take them: \"Mary<U+200B>\" as "
        u"\"MARY\""},
       {{u"<FirstName>ROSA</FirstName><LastName>MARTINEZ</LastName>"},
        u"1 employee name was written in plain letters, as the state's files take them: \"Martinez<U+FEFF>\" "
        u"as \"MARTINEZ\""},
       {{u"<FirstName>MRYM</FirstName><LastName>NYKNAM</LastName>"},
        u"2 employee names were written in plain letters, as the state's files take them: \"مریم\" as "
        u"\"MRYM\", \"نیک<U+200C>نام\" as \"NYKNAM\""}}}},
    {"CA DE 9C CSV",
     &kDe9cCsv,
     "Kevin Tran",
     {{{{u",OL'GA,,ZHUKOVA,"},
        u"2 employee names were written in plain letters, as the state's files take them: \"Ольга\" as "
        u"\"OL'GA\", \"Жукова\" as \"ZHUKOVA\""},
       {{u",OL'GA,,OB'YEDKOVA,"},
        u"2 employee names were written in plain letters, as the state's files take them: \"Ольга\" as "
        u"\"OL'GA\", \"Объедкова\" as \"OB'YEDKOVA\""},
       {{u",XIAO MING,,WANG,"},
        u"2 employee names were written in plain letters, as the state's files take them: \"小明\" as \"XIAO "
        u"MING\", \"王\" as \"WANG\""},
       {{u",'LY,R,'BAS,"},
        u"2 employee names were written in plain letters, as the state's files take them: \"علي\" as "
        u"\"'LY\", \"عباس\" as \"'BAS\""},
       {{u",HAYELE,,GABERASELASE,"},
        u"2 employee names were written in plain letters, as the state's files take them: \"ኃይሌ\" as "
        u"\"HAYELE\", \"ገብረሥላሴ\" as \"GABERASELASE\""},
       {{u",JOSE,,NUNEZ,"},
        u"2 employee names were written in plain letters, as the state's files take them: \"José\" as "
        u"\"JOSE\", \"Nuñez\" as \"NUNEZ\""},
       {{u",OL'GA,Y,ZHUKOVA,"},
        u"2 employee names were written in plain letters, as the state's files take them: \"Ольга\" as "
        u"\"OL'GA\", \"Жукова\" as \"ZHUKOVA\""},
       {{u",WEI,X,WANG,"}, u""},
       {{u",OMAR,L,HADDAD,"}, u""},
       {{u",GRACE,,WHITAKER,"},
        u"1 employee name was written in plain letters, as the state's files take them: \"Whit<U+00AD>aker\" "
        u"as \"WHITAKER\""},
       {{u",MARY,,LEE,"},
        u"1 employee name was written in plain letters, as the state's files take them: \"Mary<U+200B>\" as "
        u"\"MARY\""},
       {{u",ROSA,,MARTINEZ,"},
        u"1 employee name was written in plain letters, as the state's files take them: \"Martinez<U+FEFF>\" "
        u"as \"MARTINEZ\""},
       {{u",MRYM,,NYKNAM,"},
        u"2 employee names were written in plain letters, as the state's files take them: \"مریم\" as "
        u"\"MRYM\", \"نیک<U+200C>نام\" as \"NYKNAM\""}}}},
    // First name (15), middle initial, last name (20).
    {"FL UCT-6 file",
     &kFloridaFile,
     "Gabriela Santos",
     {{{{u"OL'GA           ZHUKOVA             "},
        u"Written in plain letters, as the state's files take them: \"Ольга\" as \"OL'GA\", \"Жукова\" as "
        u"\"ZHUKOVA\""},
       {{u"OL'GA           OB'YEDKOVA          "},
        u"Written in plain letters, as the state's files take them: \"Ольга\" as \"OL'GA\", \"Объедкова\" as "
        u"\"OB'YEDKOVA\""},
       {{u"XIAO MING       WANG                "},
        u"Written in plain letters, as the state's files take them: \"小明\" as \"XIAO MING\", \"王\" as "
        u"\"WANG\""},
       {{u"'LY            R'BAS                "},
        u"Written in plain letters, as the state's files take them: \"علي\" as \"'LY\", \"عباس\" as "
        u"\"'BAS\""},
       {{u"HAYELE          GABERASELASE        "},
        u"Written in plain letters, as the state's files take them: \"ኃይሌ\" as \"HAYELE\", \"ገብረሥላሴ\" as "
        u"\"GABERASELASE\""},
       {{u"JOSE            NUNEZ               "},
        u"Written in plain letters, as the state's files take them: \"José\" as \"JOSE\", \"Nuñez\" as "
        u"\"NUNEZ\""},
       {{u"OL'GA          YZHUKOVA             "},
        u"Written in plain letters, as the state's files take them: \"Ольга\" as \"OL'GA\", \"Жукова\" as "
        u"\"ZHUKOVA\""},
       {{u"WEI            XWANG                "}, u""},
       {{u"OMAR           LHADDAD              "}, u""},
       {{u"GRACE           WHITAKER            "},
        u"Written in plain letters, as the state's files take them: \"Whit<U+00AD>aker\" as \"WHITAKER\""},
       {{u"MARY            LEE                 "},
        u"Written in plain letters, as the state's files take them: \"Mary<U+200B>\" as \"MARY\""},
       {{u"ROSA            MARTINEZ            "},
        u"Written in plain letters, as the state's files take them: \"Martinez<U+FEFF>\" as \"MARTINEZ\""},
       {{u"MRYM            NYKNAM              "},
        u"Written in plain letters, as the state's files take them: \"مریم\" as \"MRYM\", \"نیک<U+200C>نام\" "
        u"as \"NYKNAM\""}}}},
    {"MA WR-1 file", &kMassachusettsFile, "Katherine Murphy", kIcesaNames},
    {"NJ WR-30 file", &kNewJerseyFile, "Olivia Bennett", kLastNameFirstNames},
    {"NYS-45 file", &kNewYorkFile, "Michael Chen", kLastNameFirstNames},
    {"TX C-3 file", &kTexasC3File, "Carlos Mendoza", kIcesaNames},
    // The whole name in one field of 27, first name first.
    {"AL UC file",
     &kAlabamaFile,
     "William Davis",
     {{{{u"OL'GA ZHUKOVA              "},
        u"Written in plain letters, as the state's files take them: \"Ольга Жукова\" as \"OL'GA "
        u"ZHUKOVA\"\n\nCut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & "
        u"Pine Outfitters\" (left out: \"Inc.\")"},
       {{u"OL'GA OB'YEDKOVA           "},
        u"Written in plain letters, as the state's files take them: \"Ольга Объедкова\" as \"OL'GA "
        u"OB'YEDKOVA\"\n\nCut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor "
        u"& Pine Outfitters\" (left out: \"Inc.\")"},
       {{u"XIAO MING WANG             "},
        u"Written in plain letters, as the state's files take them: \"小明 王\" as \"XIAO MING WANG\"\n\nCut "
        u"to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & Pine Outfitters\" "
        u"(left out: \"Inc.\")"},
       {{u"'LY R 'BAS                 "},
        u"Written in plain letters, as the state's files take them: \"علي R عباس\" as \"'LY R 'BAS\"\n\nCut "
        u"to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & Pine Outfitters\" "
        u"(left out: \"Inc.\")"},
       {{u"HAYELE GABERASELASE        "},
        u"Written in plain letters, as the state's files take them: \"ኃይሌ ገብረሥላሴ\" as \"HAYELE "
        u"GABERASELASE\"\n\nCut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as "
        u"\"Harbor & Pine Outfitters\" (left out: \"Inc.\")"},
       {{u"JOSE NUNEZ                 "},
        u"Written in plain letters, as the state's files take them: \"José Nuñez\" as \"JOSE NUNEZ\"\n\nCut "
        u"to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & Pine Outfitters\" "
        u"(left out: \"Inc.\")"},
       {{u"OL'GA Y ZHUKOVA            "},
        u"Written in plain letters, as the state's files take them: \"Ольга Юрьевна Жукова\" as \"OL'GA Y "
        u"ZHUKOVA\"\n\nCut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & "
        u"Pine Outfitters\" (left out: \"Inc.\")"},
       {{u"WEI X WANG                 "},
        u"Cut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & Pine "
        u"Outfitters\" (left out: \"Inc.\")"},
       {{u"OMAR L HADDAD              "},
        u"Cut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & Pine "
        u"Outfitters\" (left out: \"Inc.\")"},
       {{u"GRACE WHITAKER             "},
        u"Written in plain letters, as the state's files take them: \"Grace Whit<U+00AD>aker\" as \"GRACE "
        u"WHITAKER\"\n\nCut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & "
        u"Pine Outfitters\" (left out: \"Inc.\")"},
       {{u"MARY LEE                   "},
        u"Written in plain letters, as the state's files take them: \"Mary<U+200B> Lee\" as \"MARY "
        u"LEE\"\n\nCut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & Pine "
        u"Outfitters\" (left out: \"Inc.\")"},
       {{u"ROSA MARTINEZ              "},
        u"Written in plain letters, as the state's files take them: \"Rosa Martinez<U+FEFF>\" as \"ROSA "
        u"MARTINEZ\"\n\nCut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & "
        u"Pine Outfitters\" (left out: \"Inc.\")"},
       {{u"MRYM NYKNAM                "},
        u"Written in plain letters, as the state's files take them: \"مریم نیک<U+200C>نام\" as \"MRYM "
        u"NYKNAM\"\n\nCut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as \"Harbor & "
        u"Pine Outfitters\" (left out: \"Inc.\")"}}}},
    // The wage lists the report engine draws, which the agency receives on paper: each name as the
    // returns print it, in the forms' letters; the lists of page tables by initials, cut to 20.
    {"CO UITR-1A",
     &kColorado,
     "Jordan Reyes",
     {{{{u"Zhukova, O"}, u"Page 1, Line 1, last name (Jordan Reyes): \"Жукова\" as \"Zhukova\""},
       {{u"Ob'yedkova, O"}, u"Page 1, Line 1, last name (Jordan Reyes): \"Объедкова\" as \"Ob'yedkova\""},
       {{u"wang, X"}, u"Page 1, Line 1, last name (Jordan Reyes): \"王\" as \"wang\""},
       {{u"'bas, L R"}, u"Page 1, Line 1, last name (Jordan Reyes): \"عباس\" as \"'bas\""},
       {{u"gaberaselase, H"}, u"Page 1, Line 1, last name (Jordan Reyes): \"ገብረሥላሴ\" as \"gaberaselase\""},
       {{u"Nuñez, J"}, u""},
       {{u"Zhukova, O Y"}, u"Page 1, Line 1, last name (Jordan Reyes): \"Жукова\" as \"Zhukova\""},
       {{u"Wang, W X"}, u""},
       {{u"Haddad, O L"}, u""},
       {{u"Whitaker, G"}, u"Page 1, Line 1, last name (Jordan Reyes): \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"Lee, M"}, u""},
       {{u"Martinez, R"}, u"Page 1, Line 1, last name (Jordan Reyes): \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"nyknam, M"}, u"Page 1, Line 1, last name (Jordan Reyes): \"نیک<U+200C>نام\" as \"nyknam\""}}}},
    {"GA DOL-4", &kGeorgia, "Daniel Whitaker", kEngineListNames, "GA"},
    {"MI UA 1017",
     &kMichigan,
     "Stephanie Wojcik",
     {{{{u"Zhukova, Ol'ga"},
        u"Page 1, Line 1, first name (Stephanie Wojcik): \"Ольга\" as \"Ol'ga\"\nPage 1, Line 1, last name "
        u"(Stephanie Wojcik): \"Жукова\" as \"Zhukova\""},
       {{u"Ob'yedkova, Ol'ga"},
        u"Page 1, Line 1, first name (Stephanie Wojcik): \"Ольга\" as \"Ol'ga\"\nPage 1, Line 1, last name "
        u"(Stephanie Wojcik): \"Объедкова\" as \"Ob'yedkova\""},
       {{u"wang, xiao ming"},
        u"Page 1, Line 1, first name (Stephanie Wojcik): \"小明\" as \"xiao ming\"\nPage 1, Line 1, last "
        u"name (Stephanie Wojcik): \"王\" as \"wang\""},
       {{u"'bas, 'ly R"},
        u"Page 1, Line 1, first name (Stephanie Wojcik): \"علي\" as \"'ly\"\nPage 1, Line 1, last name "
        u"(Stephanie Wojcik): \"عباس\" as \"'bas\""},
       {{u"gaberaselase, hayele"},
        u"Page 1, Line 1, first name (Stephanie Wojcik): \"ኃይሌ\" as \"hayele\"\nPage 1, Line 1, last name "
        u"(Stephanie Wojcik): \"ገብረሥላሴ\" as \"gaberaselase\""},
       {{u"Nuñez, José"}, u""},
       {{u"Zhukova, Ol'ga Y"},
        u"Page 1, Line 1, first name (Stephanie Wojcik): \"Ольга\" as \"Ol'ga\"\nPage 1, Line 1, last name "
        u"(Stephanie Wojcik): \"Жукова\" as \"Zhukova\""},
       {{u"Wang, Wei X"}, u""},
       {{u"Haddad, Omar L"}, u""},
       {{u"Whitaker, Grace"},
        u"Page 1, Line 1, last name (Stephanie Wojcik): \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"Lee, Mary"}, u"Page 1, Line 1, first name (Stephanie Wojcik): \"Mary<U+200B>\" as \"Mary\""},
       {{u"Martinez, Rosa"},
        u"Page 1, Line 1, last name (Stephanie Wojcik): \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"nyknam, mrym"},
        u"Page 1, Line 1, first name (Stephanie Wojcik): \"مریم\" as \"mrym\"\nPage 1, Line 1, last name "
        u"(Stephanie Wojcik): \"نیک<U+200C>نام\" as \"nyknam\""}}}},
    {"NM DOL 903-B", &kNewMexico, "Daniel Whitaker", kEngineListNames, "NM"},
    {"TX C-3 page",
     &kTexasC3,
     "Carlos Mendoza",
     {{{{u"Zhukova, O"}, u"Page 1, Line 2, last name (Carlos Mendoza): \"Жукова\" as \"Zhukova\""},
       {{u"Ob'yedkova, O"}, u"Page 1, Line 2, last name (Carlos Mendoza): \"Объедкова\" as \"Ob'yedkova\""},
       {{u"wang, X"}, u"Page 1, Line 2, last name (Carlos Mendoza): \"王\" as \"wang\""},
       {{u"'bas, L R"}, u"Page 1, Line 2, last name (Carlos Mendoza): \"عباس\" as \"'bas\""},
       {{u"gaberaselase, H"}, u"Page 1, Line 2, last name (Carlos Mendoza): \"ገብረሥላሴ\" as \"gaberaselase\""},
       {{u"Nuñez, J"}, u""},
       {{u"Zhukova, O Y"}, u"Page 1, Line 2, last name (Carlos Mendoza): \"Жукова\" as \"Zhukova\""},
       {{u"Wang, W X"}, u""},
       {{u"Haddad, O L"}, u""},
       {{u"Whitaker, G"},
        u"Page 1, Line 2, last name (Carlos Mendoza): \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"Lee, M"}, u""},
       {{u"Martinez, R"},
        u"Page 1, Line 1, last name (Carlos Mendoza): \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"nyknam, M"}, u"Page 1, Line 2, last name (Carlos Mendoza): \"نیک<U+200C>نام\" as \"nyknam\""}}}},
    {"TX C-4",
     &kTexasC4,
     "Ashley Turner",
     {{{{u"Zhukova, O"}, u"Page 1, Line 2, last name (Ashley Turner): \"Жукова\" as \"Zhukova\""},
       {{u"Ob'yedkova, O"}, u"Page 1, Line 2, last name (Ashley Turner): \"Объедкова\" as \"Ob'yedkova\""},
       {{u"wang, X"}, u"Page 1, Line 2, last name (Ashley Turner): \"王\" as \"wang\""},
       {{u"'bas, L R"}, u"Page 1, Line 2, last name (Ashley Turner): \"عباس\" as \"'bas\""},
       {{u"gaberaselase, H"}, u"Page 1, Line 2, last name (Ashley Turner): \"ገብረሥላሴ\" as \"gaberaselase\""},
       {{u"Nuñez, J"}, u""},
       {{u"Zhukova, O Y"}, u"Page 1, Line 2, last name (Ashley Turner): \"Жукова\" as \"Zhukova\""},
       {{u"Wang, W X"}, u""},
       {{u"Haddad, O L"}, u""},
       {{u"Whitaker, G"}, u"Page 1, Line 2, last name (Ashley Turner): \"Whit<U+00AD>aker\" as \"Whitaker\""},
       {{u"Lee, M"}, u""},
       {{u"Martinez, R"}, u"Page 1, Line 1, last name (Ashley Turner): \"Martinez<U+FEFF>\" as \"Martinez\""},
       {{u"nyknam, M"}, u"Page 1, Line 2, last name (Ashley Turner): \"نیک<U+200C>نام\" as \"nyknam\""}}}},
    {"VA VEC-21", &kVirginia, "Daniel Whitaker", kEngineListNames, "VA"},
};

std::vector<NameCase> nameCases() {
  std::vector<NameCase> cases;
  for (const NamesRow& row : kNamesRows) {
    const Output& road = *row.road;
    const auto named = [&row](const char* what) { return std::string(row.output) + " " + what; };
    const auto refused = [&](const char* what, const GivenName& name, const char16_t* refusal) {
      cases.push_back({named(what), &road, row.employee, &name, {}, QString::fromUtf16(refusal), row.moveTo});
    };
    for (std::size_t i = 0; i < std::size(kSpelt); ++i) {
      cases.push_back(
          {named(kSpelt[i].what), &road, row.employee, kSpelt[i].name, row.spelt[i], {}, row.moveTo});
    }
    const bool file = road.shape == Shape::FileDigits || road.shape == Shape::ZipDigits;
    refused("right-to-left override", kOverride,
            road.upperNames ? kOverrideRefusalInCapitals : kOverrideRefusal);
    refused("tab", kTab, road.upperNames ? kTabRefusalInCapitals : kTabRefusal);
    refused("right-to-left isolate", kIsolate, road.upperNames ? kIsolateRefusalInCapitals : kIsolateRefusal);
    refused("first name of accents only", kAccentsOnly, kNoFirstName);
    refused("Cherokee last name", kCherokee, file ? kCherokeeInAFile : kCherokeeOnAForm);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryReturnAndWageFile, NamesInOtherLetters, ::testing::ValuesIn(nameCases()),
                         test::NameByFirstField{});

// A company whose employees' names are kept in other letters, or pasted with marks that show nothing:
// each output made as a user makes it, every employee's name written whole in the output's letters.
struct Renaming {
  const char* employee;  // as QuickBooks lists them
  GivenName name;
};
struct CompanyCase {
  const char* text;
  const Output* output;
  const char* state;  // the employees' unemployment lines moved there first; nothing: left where they are
  std::vector<Renaming> renamed;
  std::vector<const char16_t*> written;  // each renamed employee's name as the output writes it
  const char16_t* told;                  // what is told before the output is shown, or after the file
};
void PrintTo(const CompanyCase& c, std::ostream* os) { *os << c.text; }

class CompaniesOfSuchNames : public OutputRoads, public ::testing::WithParamInterface<CompanyCase> {};

TEST_P(CompaniesOfSuchNames, EveryNameIsWrittenInTheOutputsLetters) {
  const CompanyCase& c = GetParam();
  const Output& o = *c.output;
  auto company = std::make_shared<qb::Company>(*qbtest::sampleCompany());
  for (const Renaming& r : c.renamed) {
    if (c.state)
      company =
          withUnemploymentMoved(*company, QString::fromLatin1(r.employee), QString::fromLatin1(c.state));
    qb::Employee& e =
        company->employees[std::size_t(company->employeeIndex(QString::fromLatin1(r.employee)))];
    e.firstName = QString::fromUtf16(r.name.first);
    e.middleName = QString::fromUtf16(r.name.middle);
    e.lastName = QString::fromUtf16(r.name.last);
  }
  useCompany(company);
  choose(o.report, o.year, o.quarter);
  pressGetPayrollData();
  if (o.enter) o.enter(*this);
  const bool file = o.shape == Shape::FileDigits || o.shape == Shape::ZipDigits;
  const QString told = QString::fromUtf16(c.told);
  if (file) {
    fileNotes = told.isEmpty() ? QStringList() : QStringList{told};
  } else {
    notice = told;
  }
  const QString path = o.make(*this, std::nullopt);
  EXPECT_TRUE(port->allUsed()) << "what the press tells";
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  QString text;
  if (o.shape == Shape::ZipDigits) {
    text = QString::fromLatin1(statestest::unzip(path).at(0).second);
  } else if (file) {
    text = QString::fromLatin1(test::readFile(path));
  } else if (o.shape == Shape::TextHyphenated || o.shape == Shape::TextBlanks) {
    text = dispatchtest::pdfText(path);
  } else {
    text = fieldValues(path).join(u'|');
  }
  for (const char16_t* name : c.written) {
    EXPECT_TRUE(text.contains(QString::fromUtf16(name))) << QString::fromUtf16(name).toStdString() << " in\n"
                                                         << text.toStdString();
  }
  // Nothing left in letters the output does not write, no "?" for a letter, no replacement character.
  for (const QChar ch : text) {
    ASSERT_TRUE(base::holds(base::Charset::Windows1252, QString(ch)) && ch != u'?' &&
                ch != QChar::ReplacementCharacter)
        << base::codePointText(ch.unicode()).toStdString() << " in\n"
        << text.toStdString();
  }
}

// Names in five scripts, and one a wrong decoding left replacement characters and a non-character in.
const std::vector<Renaming> kScripts = {
    {"Daniel Whitaker", {u"Ольга", u"Юрьевна", u"Жукова"}},
    {"Maria Gonzalez", {u"علي", u"", u"عباس"}},
    {"Kevin Tran", {u"עמוס", u"", u"כהן"}},
    {"Priya Natarajan", {u"ኃይሌ", u"", u"ገብረሥላሴ"}},
    {"Luis Ramirez", {u"小明", u"", u"王"}},
    {"Jessica Park", {u"Kevin\uFDD0", u"", u"Tr\uFFFD\uFFFD\uFFFDan"}},
};
// Every one of a company's middle names in other letters.
const std::vector<Renaming> kMiddleNames = {
    {"Daniel Whitaker", {u"Daniel", u"Юрьевич", u"Whitaker"}},
    {"Maria Gonzalez", {u"Maria", u"小明", u"Gonzalez"}},
    {"Kevin Tran", {u"Kevin", u"علي", u"Tran"}},
    {"Priya Natarajan", {u"Priya", u"Щедрин", u"Natarajan"}},
    {"Luis Ramirez", {u"Luis", u"ኃይሌ", u"Ramirez"}},
    {"Jessica Park", {u"Jessica", u"Жанна", u"Park"}},
};
// Names pasted with marks that show nothing, or spelt with one.
const std::vector<Renaming> kMarks = {
    {"Daniel Whitaker", {u"Daniel", u"", u"Whit\u00ADaker"}},
    {"Maria Gonzalez", {u"Mary\u200B", u"", u"Lee"}},
    {"Kevin Tran", {u"Rosa", u"", u"Martinez\uFEFF"}},
    {"Priya Natarajan", {u"\u200EPriya", u"", u"Natarajan\u200F"}},
    {"Luis Ramirez", {u"مریم", u"", u"نیک\u200Cنام"}},
};

const CompanyCase kCompanyCases[] = {
    {"GA DOL-4 of five scripts",
     &kGeorgia,
     "GA",
     kScripts,
     {u"Zhukova, Ol'ga Y", u"'bas, 'ly", u"khn, 'mws", u"gaberaselase, hayele", u"wang, xiao ming",
      u"Tran, Kevin"},
     u"Page 1, Employee: \"Tr���an, Kevin<U+FDD0>\" as \"Tran, Kevin\"\n"
     u"Page 1, Employee: \"Жукова, Ольга Юрьевна\" as \"Zhukova, Ol'ga Y\"\n"
     u"Page 1, Employee: \"כהן, עמוס\" as \"khn, 'mws\"\n"
     u"Page 1, Employee: \"عباس, علي\" as \"'bas, 'ly\"\n"
     u"Page 1, Employee: \"ገብረሥላሴ, ኃይሌ\" as \"gaberaselase, hayele\"\n"
     u"Page 1, Employee: \"王, 小明\" as \"wang, xiao ming\""},
    {"TX C-4 of five scripts",
     &kTexasC4,
     "TX",
     kScripts,
     {u"Zhukova, O Y", u"'bas, L", u"khn, M", u"gaberaselase, H", u"wang, X", u"Tran, K"},
     u"Page 1, Line 2, last name (Jessica Park): \"Tr���an\" as \"Tran\"\n"
     u"Page 1, Line 4, last name (Daniel Whitaker): \"Жукова\" as \"Zhukova\"\n"
     u"Page 1, Line 5, last name (Kevin Tran): \"כהן\" as \"khn\"\n"
     u"Page 1, Line 6, last name (Maria Gonzalez): \"عباس\" as \"'bas\"\n"
     u"Page 1, Line 7, last name (Priya Natarajan): \"ገብረሥላሴ\" as \"gaberaselase\"\n"
     u"Page 1, Line 8, last name (Luis Ramirez): \"王\" as \"wang\""},
    {"CA DE 9C of middle names in other letters",
     &kDe9,
     nullptr,
     kMiddleNames,
     {u"DANIEL|Y|WHITAKER", u"MARIA|X|GONZALEZ", u"KEVIN|L|TRAN", u"PRIYA|S|NATARAJAN", u"LUIS|H|RAMIREZ",
      u"JESSICA|Z|PARK"},
     u""},
    {"CA DE 9C CSV of middle names in other letters",
     &kDe9cCsv,
     nullptr,
     kMiddleNames,
     {u",DANIEL,Y,WHITAKER,", u",MARIA,X,GONZALEZ,", u",KEVIN,L,TRAN,", u",PRIYA,S,NATARAJAN,",
      u",LUIS,H,RAMIREZ,", u",JESSICA,Z,PARK,"},
     u""},
    {"IL UI-3/40 of pasted names",
     &kIllinois,
     "IL",
     kMarks,
     {u"Daniel Whitaker", u"Mary Lee", u"Rosa Martinez", u"Priya Natarajan", u"mrym nyknam"},
     u"Page 1, Line 1: employee's name (Maria Gonzalez): \"Mary<U+200B> Lee\" as \"Mary Lee\"\n"
     u"Page 1, Line 3: employee's name (Luis Ramirez): \"مریم نیک<U+200C>نام\" as \"mrym nyknam\"\n"
     u"Page 1, Line 4: employee's name (Priya Natarajan): \"<U+200E>Priya Natarajan<U+200F>\" as \"Priya "
     u"Natarajan\"\n"
     u"Page 1, Line 5: employee's name (Daniel Whitaker): \"Daniel Whit<U+00AD>aker\" as \"Daniel "
     u"Whitaker\"\n"
     u"Page 1, Line 7: employee's name (Kevin Tran): \"Rosa Martinez<U+FEFF>\" as \"Rosa Martinez\""},
    {"FL UCT-6 file of pasted names",
     &kFloridaFile,
     "FL",
     kMarks,
     {u"DANIEL          WHITAKER            ", u"MARY            LEE                 ",
      u"ROSA            MARTINEZ            ", u"PRIYA           NATARAJAN           ",
      u"MRYM            NYKNAM              "},
     u"Written in plain letters, as the state's files take them: \"Mary<U+200B>\" as \"MARY\", "
     u"\"Martinez<U+FEFF>\" as \"MARTINEZ\", \"<U+200E>Priya\" as \"PRIYA\", \"Natarajan<U+200F>\" as "
     u"\"NATARAJAN\", \"Whit<U+00AD>aker\" as \"WHITAKER\", \"مریم\" as \"MRYM\", \"نیک<U+200C>نام\" as "
     u"\"NYKNAM\""},
    // Five employees, the C-3's own: the two of Texas and three moved there.
    {"TX C-3 file of pasted names",
     &kTexasC3File,
     "TX",
     {kMarks.begin(), kMarks.begin() + 3},
     {u"WHITAKER            DANIEL", u"LEE                 MARY", u"MARTINEZ            ROSA"},
     u"Written in plain letters, as the state's files take them: \"Mary<U+200B>\" as \"MARY\", "
     u"\"Martinez<U+FEFF>\" as \"MARTINEZ\", \"Whit<U+00AD>aker\" as \"WHITAKER\""},
};

INSTANTIATE_TEST_SUITE_P(EveryScript, CompaniesOfSuchNames, ::testing::ValuesIn(kCompanyCases),
                         test::NameByFirstField{});

// The gathering writes the employee's QuickBooks name to the payroll file without the soft hyphen
// pasted into it and tells so; the return writes the name without it and tells so in the same words,
// the mark quoted by its code where it stood.
class GatheringAndReturn : public OutputRoads {};

TEST_F(GatheringAndReturn, TellANameWithoutItsSoftHyphenAlike) {
  auto company = std::make_shared<qb::Company>(*qbtest::sampleCompany());
  qb::Employee& e = company->employees[std::size_t(company->employeeIndex(u"Tyrone Jackson"_s))];
  e.name = u"Grace Whit\u00ADaker"_s;
  e.firstName = u"Grace"_s;
  e.lastName = u"Whit\u00ADaker"_s;
  company->finish();
  useCompany(company);
  choose(kIllinois.report, kIllinois.year, kIllinois.quarter);
  port->expectMessage(
      u"The program has gathered all the data. Click the Edit Details button, or the View button to verify "
      u"Total Amounts."_s);
  port->expectMessage(
      u"1 employee name was written to payroll.txt in another spelling (the wages stay with "
      u"it): \"Grace Whit<U+00AD>aker\" as \"Grace Whitaker\""_s,
      base::Answer::Ok, u"Warning"_s);
  w->Command3->click();
  ASSERT_TRUE(port->allUsed());
  kIllinois.enter(*this);
  notice =
      u"Page 1, Line 1: employee's name (Grace Whit\u00ADaker): \"Grace Whit<U+00AD>aker\" as \"Grace "
      u"Whitaker\""_s;
  const QString path = kIllinois.make(*this, std::nullopt);
  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(fieldValues(path).contains(u"Grace Whitaker"_s)) << fieldValues(path).join(u'|').toStdString();
}

}  // namespace
