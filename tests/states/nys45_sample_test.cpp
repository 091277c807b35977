// The sample company's New York quarterly combined return for the first quarter of 2025 through the
// main window: "Get Payroll Data", employees typed into the NYS-45 grid (the sample has too few New
// York employees for the attachment pages), "View Details", "View Form" with the return and its
// attachment pages read back, and "Create Web Upload File" with the file read back by the state's
// layout, its totals those of the return.

#include "base/format.h"
#include "base/forms.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "dispatch/grids/grideditor.h"
#include "payroll/totals.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "states/ny/frmnys45.h"
#include "support/test_env.h"
#include "wagefile_reader.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <functional>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;

class SampleNys45 : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }
  struct Employee {
    QString ss, last, first, middle;
    Currency ui;
  };
  // The employees with UI wages in last-name order.
  static std::vector<Employee> listed() {
    std::vector<Employee> out;
    for (const QVariantList& r :
         hoursWages(u"EmpSS, EmpLastName, EmpFirstName, EmpMiddle, EmpTotalWages"_s,
                    u"WHERE EmpTotalWages <> 0 ORDER BY EmpLastName COLLATE NOCASE, ID"_s))
      out.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                     Currency::fromRaw(r[4].toLongLong())});
    return out;
  }
  // Edit Employee Details: `count` employees typed into the grid, wages of 1,000.00 plus n cents.
  void typeEmployees(int count) {
    StateGathering::typeEmployees(u"frmNYS45Wages"_s, count, [](int n) {
      const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
      return ColumnTexts{{"EmpSS", u"899-10-00"_s + nn},     {"EmpLastName", u"Typed"_s + nn},
                         {"EmpFirstName", u"Tess"_s},        {"EmpMiddle", u"Q"_s},
                         {"EmpTotalWages", u"1000."_s + nn}, {"EmpTaxable", u"1000."_s + nn},
                         {"EmpYTDWages", u"40.00"_s}};
    });
  }
  static QString split(platform::pdfkit::PdfKit& pdf, const QString& dollars, const QString& cents) {
    return pdf.GetFormFieldValueByTitle(dollars) + u'.' + pdf.GetFormFieldValueByTitle(cents);
  }
  static QString plain(Currency amount) { return base::formatPattern(amount, u"###########0.00"_s); }
  // "Create Web Upload File": the transmitter copied from the employer with an EIN of its own and the
  // contact, `first` run in the dialog, then "Create File" saving at `path` and "Exit"; the file
  // read back.
  statestest::StateFile uploadFile(const QString& path,
                                   const std::function<void(states::common::frmALMag&)>& first = {}) {
    port->onModal(u"frmALMag"_s, [&](QWidget* form) {
      auto& d = *static_cast<states::common::frmALMag*>(form);
      d.findChild<QCheckBox*>(u"Check1"_s)->setChecked(true);
      d.box("Text13")->setText(u"98-7654321"_s);
      d.box("Text9")->setText(u"Dana Lee"_s);
      d.box("Text14")->setText(u"518-555-0172"_s);
      if (first) first(d);
      port->expectSaveFile(path);
      port->expectMessage(u"File Successfully Created.\n\n"_s + path);
      d.findChild<QPushButton*>(u"Command1"_s)->click();
      d.findChild<QPushButton*>(u"Command3"_s)->click();
    });
    w->findChild<QPushButton*>(u"Command16"_s)->click();
    EXPECT_TRUE(port->allUsed());
    return statestest::readNewYork(test::readFile(path));
  }
};

TEST_F(SampleNys45, TheFirstQuarterOf2025WithAttachmentPagesAndItsUploadFile) {
  choose(10, 2025, 1);
  pressGetPayrollData();
  EXPECT_TRUE(w->findChild<QPushButton*>(u"Command8"_s)->isEnabled());
  const std::size_t gathered = listed().size();
  ASSERT_GT(gathered, 0u) << "the sample company's New York employees";
  const int typed = 16;
  typeEmployees(typed);
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";

  const std::vector<Employee> employees = listed();
  ASSERT_EQ(employees.size(), gathered + typed);
  Currency total;
  for (const Employee& e : employees) total += e.ui;
  EXPECT_EQ(payroll::PeriodTotalWages, total) << "the grid's rows are in the totals";

  // View Details: the totals of those rows; the signer typed.
  port->onModal(u"frmNYS45"_s, [&](QWidget* form) {
    auto* d = static_cast<states::ny::frmNYS45*>(form);
    EXPECT_EQ(d->box("Text1")->text(), base::formatPattern(total, u"###,###,###,##0"_s));
    d->box("Text25")->setText(u"Pat Doe"_s);
    d->box("Text26")->setText(u"Owner"_s);
    d->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->findChild<QPushButton*>(u"Command8"_s)->click();
  ASSERT_TRUE(port->allUsed());
  const states::ny::frmNYS45& details = base::Form<states::ny::frmNYS45>::get();

  box("Text1")->setText(u"48573015"_s);
  box("Text11")->setText(u"94-3176582"_s);
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  const QString built = shell::WorkDir + u"FilledInNYS45.pdf"_s;
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  const int attachmentPages = int(employees.size() + 15) / 16;
  ASSERT_EQ(attachmentPages, 2);
  ASSERT_EQ(pdf.PageCount(), 1 + attachmentPages);

  // The return page: the dialog's lines, no employee line.
  const auto onReturn = [&pdf](const char* title) {
    return pdf.GetFormFieldValueByTitle(QString::fromLatin1(title) + u"-1");
  };
  EXPECT_EQ(onReturn("employer legal name"), box("Text3")->text().trimmed());
  EXPECT_EQ(onReturn("ui emp reg number 1"), u"4857301");
  EXPECT_EQ(onReturn("ui emp reg number 2"), u"5");
  EXPECT_EQ(onReturn("period"), u"Jan");
  EXPECT_EQ(onReturn("year"), u"25");
  EXPECT_EQ(onReturn("signers name"), u"Pat Doe");
  EXPECT_EQ(onReturn("line 1"), base::formatPattern(total, u"###########0"_s));
  EXPECT_EQ(split(pdf, u"line 7-1"_s, u"ling 7c-1"_s),
            plain(states::ny::lineAmount(details.box("Text7")->text())));
  EXPECT_EQ(split(pdf, u"line 15-1"_s, u"ling 15c-1"_s),
            plain(states::ny::lineAmount(details.box("Text14")->text())));
  EXPECT_EQ(onReturn("ssn1"), u"") << "the employees are on the attachment pages";
  EXPECT_EQ(onReturn("totals"), u"");

  // The attachment pages: every employee in last-name order, sixteen a page.
  for (std::size_t i = 0; i < employees.size(); ++i) {
    const Employee& e = employees[i];
    SCOPED_TRACE(e.ss.toStdString());
    const QString page = QString::number(int(i / 16) + 2);
    const int line = int(i % 16) + 1;
    const QString label = line <= 7 ? QString::number(line) : line == 8 ? u"8a"_s : QString::number(line - 1);
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"ssn "_s + label + u'-' + page), e.ss);
    QString name = e.last + u", "_s + e.first;
    if (!e.middle.trimmed().isEmpty()) name += u' ' + e.middle.trimmed().left(1);  // its initial
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"name "_s + label + u'-' + page), name.trimmed());
    EXPECT_EQ(split(pdf, u"UI dollars "_s + label + u'-' + page, u"UI cents "_s + label + u'-' + page),
              plain(e.ui));
  }
  for (int k = 1; k <= attachmentPages; ++k) {
    const QString page = QString::number(k + 1);
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"page no1-"_s + page), QString::number(k));
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"page no 2-"_s + page), u"2");
    EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"check applicable box-"_s + page), u"Original");
  }
  EXPECT_EQ(split(pdf, u"UI dollars 17-2"_s, u"UI cents 17-2"_s), plain(total));
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"UI dollars 17-3"_s), u"") << "the grand totals on the first only";
  dispatchtest::keepRendering(built, u"SampleNYS45-2025Q1-page1"_s);

  // Create Web Upload File: the file of the same rows.
  QTemporaryDir out;
  const QString file = out.filePath(u"NYS45-2025-1.txt"_s);
  const statestest::StateFile f = uploadFile(file, [](states::common::frmALMag& d) {
    EXPECT_EQ(d.windowTitle(), u"NY - NYS-45 Web Upload File Creation");
  });
  const base::FileDialogRequest& save = port->fileDialogs().back();
  EXPECT_EQ(save.title, u"Create NY NYS-45 Web Upload File");
  EXPECT_EQ(save.fileName, u"NYS45-2025-1.txt");

  EXPECT_EQ(f.faults, QStringList());
  ASSERT_EQ(f.employees.size(), employees.size());
  for (std::size_t i = 0; i < employees.size(); ++i) {
    EXPECT_EQ(f.employees[i].ssn, QString(employees[i].ss).remove(u'-'));
    EXPECT_EQ(f.employees[i].wages, employees[i].ui);
  }
  EXPECT_EQ(plain(Currency::fromCents(f.first(u"1T"_s).at(45, 58).toLongLong())),
            split(pdf, u"UI dollars 17-2"_s, u"UI cents 17-2"_s))
      << "the file's total is the return's";
  EXPECT_EQ(f.first(u"1E"_s).at(3, 6), u"2503");
  EXPECT_EQ(f.first(u"1E"_s).at(7, 15), u"943176582");
}

// "Amended" chosen: New York's upload file has no mark for an amended return, so the clerk is told
// before the file is written that it will be an original one, and may stop there.
TEST_F(SampleNys45, TheAmendedChoiceIsToldBeforeTheFileIsWritten) {
  choose(10, 2025, 1);
  pressGetPayrollData();
  box("Text11")->setText(u"94-3176582"_s);
  auto* amended = w->findChild<QRadioButton*>(u"Option14"_s);
  ASSERT_TRUE(amended->isVisibleTo(w) && amended->isEnabled());
  amended->click();

  QTemporaryDir out;
  const QString file = out.filePath(u"NYS45-2025-1.txt"_s);
  const QString told =
      u"\"Amended\" is chosen in NYS 45 Details, but the upload file has no mark for an amended return: the "
      "file will be an original return. Make the file all the same?"_s;
  const statestest::StateFile f = uploadFile(file, [&](states::common::frmALMag& d) {
    port->expectMessage(told, base::Answer::No);
    d.findChild<QPushButton*>(u"Command1"_s)->click();
    EXPECT_TRUE(port->fileDialogs().empty()) << "No: no file is offered to be saved";
    EXPECT_EQ(port->messages().back().buttons, base::Buttons::YesNo);
    EXPECT_EQ(port->messages().back().defaultAnswer, base::Answer::No) << "Return makes no file";
    port->expectMessage(told, base::Answer::Yes);
  });
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(f.first(u"1E"_s).at(127, 127), u"O") << "an original return, as the clerk was told";
  EXPECT_EQ(f.employees.size(), qsizetype(listed().size()));
}

}  // namespace
