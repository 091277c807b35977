// Every output an agency receives that carries social security numbers, made as the user makes it
// through the main window on a copy of the sample company with one employee changed: a number
// stored in another shape than the form's prints in the form's own shape, and a number of seven
// digits, a number given to two employees, an employee without a name (or whose name is only
// characters that print nothing), an employee without a last name (every output prints one, a whole
// name in one field too) or, where the output has a field for it, without a first name, and on a
// return printed in the forms' Windows-1252 fonts a name they can print only as "?" stop the output
// with a message naming the employee, with nothing written.

#include "base/forms.h"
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

class SsnOutputs;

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
  std::function<void(SsnOutputs&)> enter;
  std::function<QString(SsnOutputs&, const std::optional<QString>& refusal)> make;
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

// The company with every date `years` years earlier.
std::shared_ptr<qb::Company> movedBack(const qb::Company& from, int years) {
  return qbtest::editedCompany(from, [years](qb::Company&, qb::Transaction& t, std::vector<qb::TxnLine>&) {
    t.date = t.date.addYears(-years);
    if (t.paidThrough.isValid()) t.paidThrough = t.paidThrough.addYears(-years);
  });
}

class SsnOutputs : public statestest::StateGathering, public ::testing::WithParamInterface<Case> {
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
      for (const QString& note : notes) port->expectMessage(note);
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
    if (c.output->yearsBack) company = movedBack(*company, c.output->yearsBack);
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
    }
    printedNumber = number;
    storedNumber = e->ssn;
    useCompany(company);
    const QString end = u" Please correct it in QuickBooks and gather the data again."_s;
    switch (c.change) {
      case Change::WithoutHyphens:
      case Change::LongName:
      case Change::TwoFirstNames:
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
    for (int i = 0; i < pdf.FormFieldCount(); ++i) values << pdf.GetFormFieldValue(i);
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
  // In a field of its own, or printed on a report's line.
  EXPECT_TRUE(values.contains(shown) || text.contains(shown)) << shown.toStdString() << " in\n"
                                                              << text.toStdString();
}

// ---- The outputs ---------------------------------------------------------------------------------

// View Form of a return or printed report named `name` in the work folder.
std::function<QString(SsnOutputs&, const std::optional<QString>&)> viewed(const char* name) {
  return [name](SsnOutputs& t, const std::optional<QString>& refusal) { return t.viewForm(name, refusal); };
}

const Output kAlaska{35,
                     2025,
                     1,
                     [](SsnOutputs& t) {
                       t.setBoxes({{"Text1", "123456"}});
                     },
                     viewed("FilledIn1004.pdf"),
                     Shape::FieldHyphenated};
const Output kArizona{
    22,
    2025,
    1,
    [](SsnOutputs& t) {
      t.setBoxes(
          {{"Text1", "1234567"}, {"Text11", "86-1234567"}, {"Text39", "2.7"}, {"Text46", "(415) 555-0142"}});
    },
    viewed("FilledInUC018.pdf"),
    Shape::FieldParts};
const Output kDe9{.report = 52,
                  .year = 2025,
                  .quarter = 1,
                  .enter =
                      [](SsnOutputs& t) {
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
                         [](SsnOutputs& t) {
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
                             [](SsnOutputs& t) {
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
                       [](SsnOutputs& t) {
                         t.setBoxes({{"Text1", "123-4567-8"}});
                         shell::De34Contact = u"Dana Lee"_s;
                       },
                   .make = viewed("FilledInDE34.pdf"),
                   .shape = Shape::FieldDigits,
                   .hires = true,
                   .keepsOlder = true};
// "Create XML for Electronic Filing", as XML or as the wage CSV.
QString de9cFile(SsnOutputs& t, const std::optional<QString>& refusal, bool csv) {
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
    SsnOutputs::press(d, "Command1");
    SsnOutputs::press(d, "Command3");
  });
  t.pressMain("Command11");
  return csv ? path : t.chosen("WageReport-DE9C.zip");
}
const Output kDe9cXml{
    .report = 52,
    .year = 2025,
    .quarter = 1,
    .enter =
        [](SsnOutputs& t) {
          t.setBoxes({{"Text1", "123-4567-8"}});
        },
    .make = [](SsnOutputs& t, const std::optional<QString>& r) { return de9cFile(t, r, false); },
    .shape = Shape::ZipDigits,
    .firstName = true};
const Output kDe9cCsv{
    .report = 52,
    .year = 2025,
    .quarter = 1,
    .enter =
        [](SsnOutputs& t) {
          t.setBoxes({{"Text1", "123-4567-8"}});
        },
    .make = [](SsnOutputs& t, const std::optional<QString>& r) { return de9cFile(t, r, true); },
    .shape = Shape::FileDigits,
    .firstName = true};
const Output kColorado{3, 2025, 1, {}, viewed("COPay1.pdf"), Shape::TextBlanks};
const Output kFloridaPdf{4,
                         2025,
                         1,
                         [](SsnOutputs& t) {
                           t.setBoxes({{"Text1", "2718436"}, {"Text11", "94-3176582"}});
                         },
                         viewed("FilledInUCT6.pdf"),
                         Shape::FieldDigitBoxes};
// "Create Upload File" shows its dialog beside the main window.
const Output kFloridaFile{.report = 4,
                          .year = 2025,
                          .quarter = 1,
                          .enter =
                              [](SsnOutputs& t) {
                                t.setBoxes({{"Text1", "2718436"}, {"Text11", "94-3176582"}});
                              },
                          .make =
                              [](SsnOutputs& t, const std::optional<QString>& refusal) {
                                const QString path = t.chosen("UCT62501.txt");
                                t.pressMain("Command15");
                                QWidget* d = base::Form<states::common::frmALMag>::peek();
                                EXPECT_TRUE(d && d->isVisible());
                                if (!d) return path;
                                t.fillTransmitter(d);
                                t.boxOf(d, "Text10")->setText(u"7654321"_s);
                                t.boxOf(d, "Text2")->setText(u"1450 Mission Street"_s);
                                t.createFile(d, path, refusal, u"\n\nThe file was not written."_s);
                                SsnOutputs::press(d, "Command3");
                                return path;
                              },
                          .shape = Shape::FileDigits,
                          .firstName = true};
const Output kGeorgia{5, 2025, 1, {}, viewed("GAPay1.pdf"), Shape::TextHyphenated};
const Output kIowa{.report = 7,
                   .year = 2025,
                   .quarter = 1,
                   .enter =
                       [](SsnOutputs& t) {
                         t.setBoxes({{"Text1", "418273"}});
                       },
                   .make = viewed("FilledInIowa.pdf"),
                   .shape = Shape::FieldHyphenated,
                   .firstName = true};
const Output kIllinois{6,
                       2025,
                       1,
                       [](SsnOutputs& t) {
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
                                  [](SsnOutputs& t) {
                                    t.setBoxes({{"Text11", "94-3176582"}});
                                  },
                              .make = viewed("FilledInILNH.pdf"),
                              .shape = Shape::FieldHyphenated,
                              .hires = true};
// The D.E.T. Form 1 details answered in View Details.
void answerDet1(SsnOutputs& t) {
  t.setBoxes({{"Text1", "12345678"}, {"Text11", "94-3176582"}});
  t.inDetails("Command10", "frmDET1", [&t](QWidget* d) {
    t.boxOf(d, "Text13")->setText(u"Treasurer"_s);
    t.boxOf(d, "Text14")->setText(u"617-555-0123"_s);
    d->findChild<QRadioButton*>(u"Option2"_s)->setChecked(true);
    SsnOutputs::press(d, "Command1");
  });
}
const Output kMassachusetts{28, 2025, 1, &answerDet1, viewed("FilledInDET1.pdf"), Shape::FieldParts};
const Output kMassachusettsFile{.report = 28,
                                .year = 2025,
                                .quarter = 1,
                                .enter = {},
                                .make =
                                    [](SsnOutputs& t, const std::optional<QString>& refusal) {
                                      // View Details, then the details dialog's "Create WR-1 Diskette".
                                      t.port->onModal(u"frmDET1"_s,
                                                      [](QWidget* d) { SsnOutputs::press(d, "Command2"); });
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
                            [](SsnOutputs& t) {
                              t.inDetails("Command10", "frmUI", [&t](QWidget* d) {
                                t.boxOf(d, "Text13")->setText(u"Owner"_s);
                                t.boxOf(d, "Text14")->setText(u"919-555-0100"_s);
                                SsnOutputs::press(d, "Command1");
                              });
                              t.setBoxes({{"Text1", "7164382"}, {"Text11", "94-3176582"}});
                            },
                            viewed("FilledInUI101.pdf"),
                            Shape::FieldHyphenated};
const Output kNewJerseyFile{41,
                            2025,
                            1,
                            [](SsnOutputs& t) {
                              t.setBoxes({{"Text11", "12-3456789"}});
                              // The weeks worked, as the user enters them for every employee.
                              shell::OpenWorkDb();
                              QSqlQuery update(shell::WorkDb.qtDatabase());
                              EXPECT_TRUE(update.exec(u"UPDATE HoursWages SET EmpTotalHours = 13"_s));
                              shell::WorkDb.close();
                            },
                            [](SsnOutputs& t, const std::optional<QString>& refusal) {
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
void answerNys45(SsnOutputs& t) {
  t.inDetails("Command8", "frmNYS45", [&t](QWidget* d) {
    t.boxOf(d, "Text25")->setText(u"Pat Doe"_s);
    t.boxOf(d, "Text26")->setText(u"Owner"_s);
    SsnOutputs::press(d, "Command1");
  });
  t.setBoxes({{"Text1", "48573015"}, {"Text11", "94-3176582"}});
}
const Output kNewYork{10, 2025, 1, &answerNys45, viewed("FilledInNYS45.pdf"), Shape::FieldHyphenated};
const Output kNewYorkFile{10,
                          2025,
                          1,
                          &answerNys45,
                          [](SsnOutputs& t, const std::optional<QString>& refusal) {
                            return t.wageFile("NYS45.txt", refusal, [&t] { t.pressMain("Command16"); });
                          },
                          Shape::FileDigits};
const Output kPennsylvania{.report = 29,
                           .year = 2025,
                           .quarter = 1,
                           .enter =
                               [](SsnOutputs& t) {
                                 t.setBoxes({{"Text1", "1234567"}, {"Text11", "12-3456789"}});
                               },
                           .make = viewed("FilledInUC2A.pdf"),
                           .shape = Shape::FieldHyphenated,
                           .firstName = true};
void enterTexas(SsnOutputs& t) {
  t.setBoxes({{"Text1", "18-462097-3"},
              {"Text11", "12-3456789"},
              {"Text21", "7"},
              {"Text20", "227"},
              {"Text19", "1"}});
}
const Output kTexasC3{12,
                      2025,
                      1,
                      [](SsnOutputs& t) {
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
                              [](SsnOutputs& t, const std::optional<QString>& refusal) {
                                return t.wageFile("TX-UTAX.txt", refusal, [&t] { t.pressMain("Command4"); });
                              },
                          .shape = Shape::FileDigits,
                          .firstName = true};
const Output kTexasC4{13,
                      2025,
                      1,
                      [](SsnOutputs& t) { t.tick("Option6", true); },
                      viewed("TXPay1P.pdf"),
                      Shape::TextHyphenated};
const Output kVirginia{11, 2025, 1, {}, viewed("VAPay1.pdf"), Shape::TextHyphenated};
const Output kAlabamaFile{
    31,
    2025,
    1,
    [](SsnOutputs& t) {
      t.setBoxes({{"Text1", "R009437216"}});
    },
    [](SsnOutputs& t, const std::optional<QString>& refusal) {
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
    {"FL UCT-6", &kFloridaPdf, C::LongName, "Gabriela Santos", nullptr, nullptr, false, u"",
     u"Page 1, Employee 1: last name (Gabriela Santos): \"Fitzwilliam\" (left out: \"-Papadopoulos\")"},
    {"GA DOL-4", &kGeorgia, C::LongName, "Daniel Whitaker", nullptr, "GA", false,
     u"Fitzwilliam-Papadopoulos, Daniel R"},
    {"IA continuation", &kIowa, C::LongName, "Dale Peterson", nullptr, nullptr, false,
     u"Fitzwilliam-Papadopoulos"},
    {"IL UI-3/40", &kIllinois, C::LongName, "Tyrone Jackson", nullptr, nullptr, false,
     u"Daniel R Fitzwilliam-Papadopoulos"},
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

}  // namespace
