// Every report of the report table, reached as a user reaches it: with the program's own
// registrations, the report chosen in the main window and Get Payroll Data pressed on the sample
// company, then the buttons the user finds for that report pressed in turn, each question answered
// and each dialog it opens closed again.
//
// The table below says, per report, which buttons the user must find shown and enabled after the
// gathering, by their captions, and what each gives on the sample company: the PDF made and handed
// to the reader (it must be there, new, and a PDF), the dialog or window it opens, or the message it
// must tell. A listed button that is hidden or disabled, a shown button the table does not list, an
// outcome other than the listed one, any message the table does not list (an error, "not available
// in this version") and a routine run for another report each fail it. What a file dialog makes of
// its boxes is each report's own end-to-end test.

#include "app/program.h"
#include "base/maskeddatebox.h"
#include "dispatch/report_fixture.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/reportregistry.h"
#include "shell/settings.h"
#include "states/common/ssns.h"
#include "states/state_gathering.h"
#include "support/typing.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using shell::ReportCode;
using shell::ReportHook;

// Answers whatever the program asks as a user who goes along with it: OK and Yes to messages
// (Cancel where the choice is to try again), a file name in the test's folder for a file to save,
// nothing for a file to open; a modal form is closed again at once, a window is shown. Everything is
// recorded.
class AnsweringPort : public base::MessagePort {
 public:
  explicit AnsweringPort(QString saveFolder) : saveFolder_(std::move(saveFolder)) { base::setPort(this); }
  ~AnsweringPort() override { base::setPort(nullptr); }
  AnsweringPort(const AnsweringPort&) = delete;
  AnsweringPort& operator=(const AnsweringPort&) = delete;

  base::Answer showMessage(const base::Message& message) override {
    shown.push_back(QStringLiteral("message: ") + message.text);
    switch (message.buttons) {
      case base::Buttons::Ok:
      case base::Buttons::OkCancel:
        return base::Answer::Ok;
      case base::Buttons::YesNo:
      case base::Buttons::YesNoCancel:
        return base::Answer::Yes;
      case base::Buttons::RetryCancel:
        return base::Answer::Cancel;
      case base::Buttons::AbortRetryIgnore:
        return base::Answer::Abort;
    }
    return base::Answer::Ok;
  }
  std::optional<QString> openFileName(const base::FileDialogRequest& request) override {
    shown.push_back(QStringLiteral("open file: ") + request.title);
    return std::nullopt;
  }
  std::optional<QString> saveFileName(const base::FileDialogRequest& request) override {
    shown.push_back(QStringLiteral("save file: ") + request.title);
    const QString name =
        request.fileName.isEmpty() ? QStringLiteral("saved") : QFileInfo(request.fileName).fileName();
    return saveFolder_ + u'/' + name;
  }
  void showModal(QWidget* form) override {
    shown.push_back(QStringLiteral("form: ") + form->objectName());
    if (inModal && form->objectName() == modalName) return inModal(form);
    form->hide();
  }
  void showModeless(QWidget* form) override {
    shown.push_back(QStringLiteral("window: ") + form->objectName());
    form->show();
  }

  std::vector<QString> shown;
  // What a user does in the modal form of that name instead of closing it at once.
  QString modalName;
  std::function<void(QWidget*)> inModal;

 private:
  QString saveFolder_;
};

// The main window's buttons that work on the chosen report: the detail frame's buttons, the
// employee details, the form, then the frame's file buttons.
constexpr const char* kReportButtons[] = {"Command10", "Command8",  "Command12", "Command17", "Command13",
                                          "Command1",  "Command16", "Command15", "Command4",  "Command11"};

// What pressing a button gives.
struct Outcome {
  enum class Kind { Pdf, Form, Window, Told, Nothing };
  Kind kind;
  QString what;  // the PDF's file name in the work folder, the form's name, the message, or why nothing
};
Outcome pdf(const char* fileName) { return {Outcome::Kind::Pdf, QString::fromLatin1(fileName)}; }
Outcome form(const char* name) { return {Outcome::Kind::Form, QString::fromLatin1(name)}; }
Outcome window(const char* name) { return {Outcome::Kind::Window, QString::fromLatin1(name)}; }
Outcome told(const QString& message) { return {Outcome::Kind::Told, message}; }
// A button the window shows that answers with nothing, and the reason it may.
Outcome nothing(const char* reason) { return {Outcome::Kind::Nothing, QString::fromLatin1(reason)}; }

struct Press {
  const char* caption;
  Outcome outcome;
};

struct Expected {
  ReportCode code;
  std::vector<Press> presses;
  // What Get Payroll Data asks or tells before "The program has gathered all the data...".
  std::vector<QString> gatheringTells = {};
};

QString kNoFormToView(const char* report) {
  return QStringLiteral(
             "\"%1\" has no form to view: its file is made with the \"Create File\" button of its "
             "details frame.")
      .arg(QString::fromLatin1(report));
}
QString kLastYearsForm(int form) {
  return QStringLiteral(
             "The %1 Form for the year you have selected is not available yet. Click OK to continue and use "
             "a previous years Form.")
      .arg(form);
}
const std::vector<QString> kVerifyDe7 = {
    QStringLiteral("Please verify Total Previous Payments."),
    QStringLiteral("Please verify that your SUI and ETT Rates are correct for the Period")};
constexpr const char* kNoEmployeeList =
    "a withholding return or payment coupon lists no employees, so it has no grid";
constexpr const char* kPaGridIsItsDetails = "its wage grid is its View Details";
constexpr const char* kPrintedAsGathered = "a printed report of the payroll as gathered";
// The reports whose numbers the SSN rule does not judge: the general reports, which show the
// payroll as it was gathered for the employer to verify and keep (a number the rule would refuse
// is what the employer looks there to find), and the DE-542, whose rows are contractors listed by
// their taxpayer numbers, an SSN or an employer ID.
constexpr ReportCode kNotJudged[] = {
    ReportCode::UnemploymentWithTaxable, ReportCode::UnemploymentWithoutTaxable,
    ReportCode::UnemploymentWithExcess,  ReportCode::QuarterlyFuta,
    ReportCode::JournalLandscape,        ReportCode::JournalPortrait,
    ReportCode::JournalSummary,          ReportCode::CaDe542};
const QString kGathered = QStringLiteral(
    "The program has gathered all the data. Click the Edit Details button, or the View button to verify "
    "Total Amounts.");

const std::vector<Expected>& expectedTable() {
  static const std::vector<Expected> table = {
      {ReportCode::CaDe6,
       {{"Edit Employee Details", form("frmDE6Wages")}, {"View Form", pdf("FilledInDE6.pdf")}}},
      {ReportCode::CaDe7,
       {{"Edit Rates", form("frmDE7Details")},
        {"Edit Employee Details", form("frmDE7Details")},
        {"View Form", pdf("FilledInDE71999.pdf")}},
       kVerifyDe7},
      {ReportCode::CoUitr1a,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("COPay1.pdf")}}},
      {ReportCode::FlUct6,
       {{"Edit Employee Details", form("frmGrossTaxable")},
        {"View Form", pdf("FilledInUCT6.pdf")},
        {"Create Upload File", window("frmALMag")}}},
      {ReportCode::GaDol4,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("GAPay1.pdf")}}},
      {ReportCode::IlUi340,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("FilledInUI340.pdf")}}},
      {ReportCode::IaContinuation,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("FilledInIowa.pdf")}}},
      {ReportCode::MiUa1017,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("MIPay1.pdf")}}},
      {ReportCode::NmDol903b,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("NMPay1.pdf")}}},
      {ReportCode::NyNys45,
       {{"View Details", form("frmNYS45")},
        {"Edit Employee Details", form("frmNYS45Wages")},
        {"View Form", pdf("FilledInNYS45.pdf")},
        {"Create Web Upload File", form("frmALMag")}}},
      {ReportCode::VaVec21,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("VAPay1.pdf")}}},
      {ReportCode::TxC3,
       {{"Edit Employee Details", form("frmGrossTaxable")},
        {"View Form", pdf("TXPay2.pdf")},
        {"Create E-File", form("frmALMag")}}},
      {ReportCode::TxC4,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("TXPay1.pdf")}}},
      {ReportCode::UnemploymentWithTaxable, {{"View Form", pdf("USPay2.pdf")}}},
      {ReportCode::UnemploymentWithoutTaxable, {{"View Form", pdf("USPay1.pdf")}}},
      {ReportCode::UnemploymentWithExcess, {{"View Form", pdf("USPay3.pdf")}}},
      {ReportCode::JournalLandscape, {{"View Form", pdf("PayJDL.pdf")}}},
      {ReportCode::JournalPortrait, {{"View Form", pdf("PayJDP.pdf")}}},
      {ReportCode::JournalSummary, {{"View Form", pdf("PayJSN.pdf")}}},
      {ReportCode::Federal941,
       {{"View Details", form("frm941New")}, {"View Form", pdf("FilledIn941.pdf")}},
       {"Do you need a 941 Schedule B?"}},
      {ReportCode::Federal943, {{"View Form", pdf("FilledIn943.pdf")}}, {kLastYearsForm(943)}},
      {ReportCode::AzUc018,
       {{"Edit Employee Details", form("frmGrossTaxable")}, {"View Form", pdf("FilledInUC018.pdf")}}},
      {ReportCode::CaDe88, {{"View Form", pdf("FilledInDE88.pdf")}}},
      {ReportCode::CaDe34,
       {{"Edit Employee Details", form("frmEmployees")}, {"View Form", pdf("FilledInDE34.pdf")}}},
      {ReportCode::Federal940EZ,
       {{"View Details", form("frmFUTADetails")}, {"View Form", pdf("FilledIn940EZ.pdf")}}},
      {ReportCode::NyNys1,
       {{"View Details", form("frmNYS1")},
        {"Edit Employee Details", nothing(kNoEmployeeList)},
        {"View Form", pdf("FilledInNYS1.pdf")}}},
      {ReportCode::IlIl941,
       {{"View Details", window("frmIL941New")}, {"View Form", pdf("FilledInIL941.pdf")}}},
      {ReportCode::MaForm1,
       {{"View Details", form("frmDET1")},
        {"Edit Employee Details", form("frmGrossTaxable")},
        {"View Form", pdf("FilledInDET1.pdf")}}},
      {ReportCode::PaUc2a,
       {{"View Details", form("frmHoursWages")},
        {"Edit Employee Details", nothing(kPaGridIsItsDetails)},
        {"View Form", pdf("FilledInUC2A.pdf")}}},
      {ReportCode::Ma1700Hi, {{"View Details", form("frm1700HI")}, {"View Form", pdf("FilledIn1700HI.pdf")}}},
      {ReportCode::AlUcWageFile,
       {{"Create File", form("frmALMag")},
        {"Edit Employee Details", form("frmGrossTaxable")},
        {"View Form", told(kNoFormToView("Alabama UC Quarterly Wage Mag Media"))}}},
      {ReportCode::AlA1, {{"View Details", form("frmALA1")}, {"View Form", pdf("FilledInA1.pdf")}}},
      {ReportCode::AlA3, {{"View Details", form("frmALA3")}, {"View Form", pdf("FilledInA3.pdf")}}},
      {ReportCode::AlA6, {{"View Details", form("frmALA1")}, {"View Form", pdf("FilledInA6.pdf")}}},
      {ReportCode::AkContribution,
       {{"View Details", form("frm1004")},
        {"Edit Employee Details", form("frmAlaska")},
        {"View Form", pdf("FilledIn1004.pdf")}}},
      {ReportCode::AzA1Wp,
       {{"View Details", form("frmA1WP")},
        {"Edit Employee Details", nothing(kNoEmployeeList)},
        {"View Form", pdf("FilledInA1WP.pdf")}}},
      {ReportCode::AzA1Qrt,
       {{"View Details", form("frmA1QRT")},
        {"Edit Employee Details", nothing(kNoEmployeeList)},
        {"View Form", pdf("FilledInA1QRT.pdf")}}},
      {ReportCode::NjWr30,
       {{"Create File", form("frmNJWR30")},
        {"Edit Employee Details", form("frmHoursWages")},
        {"View Form", told(kNoFormToView("New Jersey WR-30"))}}},
      {ReportCode::NcNcui101,
       {{"View Details", form("frmUI")},
        {"Edit Employee Details", form("frmGrossTaxable")},
        {"View Form", pdf("FilledInUI101.pdf")}}},
      {ReportCode::CaDe3Quarterly,
       {{"Edit Employee Details", form("frmDE6Wages")},
        {"View Form", pdf("FilledInDE3BHW.pdf")},
        {"Create XML for Electronic Filing", form("frmDE6Mag")}}},
      {ReportCode::CaDe3Annual,
       {{"Edit Rates", form("frmDE7Details")},
        {"Edit Employee Details", form("frmDE7Details")},
        {"View Form", pdf("FilledInDE3HW.pdf")}},
       kVerifyDe7},
      {ReportCode::CaDe542,
       {{"Edit Vendor Details", form("frmEmployees1")}, {"View Form", pdf("FilledInDE542.pdf")}}},
      {ReportCode::QuarterlyFuta,
       {{"Edit Employee Details", nothing(kPrintedAsGathered)}, {"View Form", pdf("FUTA.pdf")}}},
      {ReportCode::IlIl501,
       {{"View Details", form("frmA1WP")},
        {"Edit Employee Details", nothing(kNoEmployeeList)},
        {"View Form", pdf("FilledInIL501.pdf")}}},
      {ReportCode::IlW3,
       {{"View Details", form("frmILW3")},
        {"Edit Employee Details", nothing(kNoEmployeeList)},
        {"View Form", pdf("FilledInILW3.pdf")}}},
      {ReportCode::IlNewHire,
       {{"Edit Employee Details", form("frmEmployees")}, {"View Form", pdf("FilledInILNH.pdf")}}},
      {ReportCode::Federal944,
       {{"View Details", form("frm944New")}, {"View Form", pdf("FilledIn944.pdf")}},
       {kLastYearsForm(944)}},
      {ReportCode::Federal940,
       {{"View Details", form("frmFUTADetails")}, {"View Form", pdf("FilledIn940.pdf")}},
       {kLastYearsForm(940)}},
      {ReportCode::CaDe9,
       {{"Edit Rates", form("frmDE7Details")},
        {"Edit Employee Details", form("frmDE6Wages")},
        {"View Form", pdf("FilledInDE9.pdf")},
        {"Create XML for Electronic Filing", form("frmDE6Mag")}}},
  };
  return table;
}

const Expected& expectedOf(ReportCode code) {
  const auto& table = expectedTable();
  const auto it =
      std::find_if(table.begin(), table.end(), [code](const Expected& e) { return e.code == code; });
  if (it == table.end()) throw std::logic_error("a report missing from the table");
  return *it;
}

std::filesystem::path fsPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The tax year a report is walked in: the sample company's 2025 where the report takes it, else the
// nearest year it does take.
int yearFor(const shell::Report& report) { return std::clamp(2025, report.firstYear, report.lastYear); }

class ReportTable : public statestest::StateGathering, public ::testing::WithParamInterface<ReportCode> {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    app::registerModules();
    // The scripted port stays installed for the fixture; this one answers in front of it.
    answers = std::make_unique<AnsweringPort>(dir.filePath(QStringLiteral("work")));
    shell::setReportHookListener([this](ReportCode code, ReportHook kind) {
      hooks.push_back({code, kind, step});
    });
    states::common::setSsnCheckListener(
        [this](const QList<states::common::SsnHolder>& listed, states::common::NameFields names) {
          for (const states::common::SsnHolder& h : listed) {
            const QString digits = states::common::ssnDigits(h.ssn);
            checked.insert(digits);
            if (names.last) checkedWithLastName.insert(digits);
          }
        });
  }
  void TearDown() override {
    states::common::setSsnCheckListener({});
    shell::setReportHookListener({});
    answers.reset();
    StateGathering::TearDown();
    shell::resetReportRegistry();
  }

  // The report, its year and its period chosen as a user chooses them.
  void chooseReport(const shell::Report& report) {
    choose(shell::codeNumber(report.code), yearFor(report), report.period == shell::Period::Year ? 0 : 1);
    if (report.period == shell::Period::Month) {
      test::typeAndLeave(w->MaskedEdit1->editor(), QStringLiteral("01012025"), w->MaskedEdit2->editor());
      test::typeAndLeave(w->MaskedEdit2->editor(), QStringLiteral("01312025"), w->Combo2);
    }
  }

  // The report buttons the main window shows, by caption.
  std::vector<QPushButton*> shownButtons() const {
    std::vector<QPushButton*> shown;
    for (const char* name : kReportButtons) {
      auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
      if (button && button->isVisible()) shown.push_back(button);
    }
    return shown;
  }

  // Presses the button; what it showed: messages, forms, windows and the reader's starts.
  std::vector<QString> press(QPushButton* button) {
    step = button->objectName() + QStringLiteral(" \"") + button->text() + u'"';
    answers->shown.push_back(QStringLiteral("pressed ") + step);
    const std::size_t before = answers->shown.size();
    const std::size_t started = reader.starts.size();
    checked.clear();
    checkedWithLastName.clear();
    button->click();
    for (std::size_t i = started; i < reader.starts.size(); ++i)
      answers->shown.push_back(QStringLiteral("viewer: ") + reader.starts[i].arguments.join(u' '));
    return {answers->shown.begin() + std::ptrdiff_t(before), answers->shown.end()};
  }

  // Whether the press gave the outcome, as a failure naming what it gave instead.
  void expectOutcome(const Press& p, const std::vector<QString>& gave,
                     std::optional<std::filesystem::file_time_type> pdfBefore) {
    const QString what = p.outcome.what;
    std::vector<QString> expected;
    switch (p.outcome.kind) {
      case Outcome::Kind::Pdf:
        expected = {QStringLiteral("viewer: ") + shell::WorkDir + what};
        break;
      case Outcome::Kind::Form:
        expected = {QStringLiteral("form: ") + what};
        break;
      case Outcome::Kind::Window:
        expected = {QStringLiteral("window: ") + what};
        break;
      case Outcome::Kind::Told:
        expected = {QStringLiteral("message: ") + what};
        break;
      case Outcome::Kind::Nothing:
        break;
    }
    EXPECT_EQ(gave, expected) << step.toStdString() << " gave another outcome";
    if (p.outcome.kind != Outcome::Kind::Pdf) return;
    // The PDF handed to the reader is there, a PDF, and made by this press: one left by an earlier
    // step is written anew.
    const QString path = shell::WorkDir + what;
    QFile made(path);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly)) << step.toStdString() << " made no " << what.toStdString();
    EXPECT_TRUE(made.read(5) == "%PDF-") << what.toStdString() << " is no PDF";
    std::error_code ec;
    EXPECT_TRUE(!pdfBefore || std::filesystem::last_write_time(fsPath(path), ec) > *pdfBefore)
        << what.toStdString() << " was not written anew";
    expectNumbersChecked(path);
  }

  // Every number of the Employees table that the PDF carries, in any shape (999-99-9999, blanks
  // between its parts, nine digits, three fields or nine boxes side by side), was handed to the SSN
  // rule by the press that made it, with the last-name rule: no agency output lists a person the
  // rule did not see or prints a name without a surname, and a new report is held to it as soon as
  // it has its line in the table.
  void expectNumbersChecked(const QString& path) {
    if (std::find(std::begin(kNotJudged), std::end(kNotJudged), GetParam()) != std::end(kNotJudged)) return;
    platform::pdfkit::PdfKit pdf;
    ASSERT_TRUE(pdf.LoadFromFile(path)) << path.toStdString();
    QString fields;
    for (int i = 0; i < pdf.FormFieldCount(); ++i) fields += pdf.GetFormFieldValue(i);
    const auto digitsRun = [](QString text) { return text.remove(u'-').remove(u' '); };
    const QString carried = digitsRun(fields) + u'|' + digitsRun(dispatchtest::pdfText(path));
    for (const QString& number : companyNumbers()) {
      EXPECT_TRUE(!carried.contains(number) || checked.contains(number))
          << step.toStdString() << ": " << path.toStdString() << " carries " << number.toStdString()
          << ", a number the SSN rule did not see";
      EXPECT_TRUE(!carried.contains(number) || !checked.contains(number) ||
                  checkedWithLastName.contains(number))
          << step.toStdString() << ": " << path.toStdString() << " carries " << number.toStdString()
          << " without the last-name rule";
    }
  }

  // The nine digits of every number in the working database's Employees table.
  static QSet<QString> companyNumbers() {
    QSet<QString> numbers;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("numbers"));
    db.setDatabaseName(shell::WorkDbPath());
    if (db.open()) {
      QSqlQuery q(QStringLiteral("SELECT \"SS#\" FROM Employees"), db);
      while (q.next()) {
        const QString digits = states::common::ssnDigits(q.value(0).toString());
        if (digits.size() == 9) numbers.insert(digits);
      }
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("numbers"));
    EXPECT_FALSE(numbers.isEmpty()) << "the sample company's numbers";
    return numbers;
  }

  struct HookRun {
    ReportCode code;
    ReportHook kind;
    QString step;
  };
  std::unique_ptr<AnsweringPort> answers;
  std::vector<HookRun> hooks;
  QString step;
  QSet<QString> checked;  // the nine digits of each number handed to the SSN rule by the press
  // Of them, those handed with the last-name rule: every output that lists people prints a surname.
  QSet<QString> checkedWithLastName;
};

TEST_P(ReportTable, EveryButtonTheUserFindsGivesItsOutcome) {
  const shell::Report& report = shell::reportOf(GetParam());
  const Expected& expected = expectedOf(GetParam());
  ASSERT_NO_FATAL_FAILURE(chooseReport(report));

  // Get Payroll Data: the windows of the gathering, and only the messages the table lists.
  ASSERT_TRUE(w->Command3->isVisible() && w->Command3->isEnabled())
      << "Get Payroll Data is offered once the report and period are chosen";
  std::vector<QString> told;
  for (const QString& s : press(w->Command3)) {
    if (s.startsWith(QStringLiteral("message: "))) told.push_back(s.mid(9));
  }
  std::vector<QString> gatheringTells = expected.gatheringTells;
  gatheringTells.push_back(kGathered);
  EXPECT_EQ(told, gatheringTells) << "what Get Payroll Data told";
  // A report that takes the state employer ID at a fixed length gets it so, as its check asks.
  if (report.stateIdLength > 0)
    box("Text1")->setText(QStringLiteral("6031840000").left(report.stateIdLength));

  // Every button that can be pressed is one the table lists, and every listed one is shown and can
  // be pressed.
  const std::vector<QPushButton*> shown = shownButtons();
  for (QPushButton* b : shown) {
    EXPECT_TRUE(!b->isEnabled() ||
                std::any_of(expected.presses.begin(), expected.presses.end(),
                            [b](const Press& p) { return b->text() == QLatin1String(p.caption); }))
        << b->objectName().toStdString() << " \"" << b->text().toStdString()
        << "\" can be pressed but is not listed";
  }
  for (const Press& p : expected.presses) {
    SCOPED_TRACE(p.caption);
    std::vector<QPushButton*> named;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(named),
                 [&p](QPushButton* b) { return b->text() == QLatin1String(p.caption); });
    ASSERT_EQ(named.size(), 1u) << "\"" << p.caption << "\" is not shown once";
    ASSERT_TRUE(named.front()->isEnabled()) << "\"" << p.caption << "\" cannot be pressed";
    // The PDF as it stood before the press, to the nanosecond.
    std::optional<std::filesystem::file_time_type> pdfBefore;
    std::error_code ec;
    const auto before = std::filesystem::last_write_time(fsPath(shell::WorkDir + p.outcome.what), ec);
    if (p.outcome.kind == Outcome::Kind::Pdf && !ec) pdfBefore = before;
    const std::vector<QString> gave = press(named.front());
    expectOutcome(p, gave, pdfBefore);
  }

  for (const HookRun& h : hooks) {
    EXPECT_EQ(h.code, report.code) << h.step.toStdString() << " ran a routine of another report";
  }
  if (HasFailure()) {
    std::string everything;
    for (const QString& s : answers->shown) everything += "\n  " + s.toStdString();
    ADD_FAILURE() << "what the program showed:" << everything;
  }
}

// ---- Ordinary long values on every return -------------------------------------------------------

// Values people type, long as they are in life, each on every return of the catalogue that prints
// it, made as a user makes it: typed where the user types it (the main window, the Options dialog),
// Get Payroll Data and View Form pressed. The return shows each whole where its box has the room
// (every box had at 1c0526c), or cut at a word's end and told before the form is shown; none is
// refused or changed without a word.
enum class LongValue { CompanyName, SignerTitle, MainPhone, Preparer };

const QString kLongCompany = QStringLiteral("Harbor & Pine Outdoor Outfitters of the Greater Bay Area LLC");
const QString kLongTitle = QStringLiteral("Vice President of Finance and Administration");
const QString kPreparer = QStringLiteral("Jennifer Rodriguez-Whitfield");
const QString kFirm = QStringLiteral("Rodriguez-Whitfield Payroll Services");
const QString kStreet = QStringLiteral("4410 North Scottsdale Road, Suite 1200");

class LongValues : public ReportTable {
 protected:
  // The paid preparer typed in Options, as the user does before choosing a report.
  void typePreparer() {
    answers->modalName = QStringLiteral("frmQBOpt");
    answers->inModal = [](QWidget* options) {
      const auto set = [options](const char* name, const QString& typed) {
        auto* b = options->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->setText(typed);
      };
      set("Text3", kPreparer);
      set("Text9", kFirm);
      set("Text4", kStreet);
      set("Text10", u"Phoenix"_s);
      set("Text13", u"AZ"_s);
      set("Text14", u"85251"_s);
      set("MaskEdBox1", u"(602) 555-0100"_s);
      options->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    };
    press(w->findChild<QPushButton*>(QStringLiteral("Command6")));
    answers->inModal = {};
  }

  // The report gathered with the value typed, then View Form: what it told, and the PDF it made.
  void walk(LongValue value) {
    const shell::Report& report = shell::reportOf(GetParam());
    if (value == LongValue::Preparer) {
      ASSERT_NO_FATAL_FAILURE(typePreparer());
    }
    ASSERT_NO_FATAL_FAILURE(chooseReport(report));
    press(w->Command3);
    if (report.stateIdLength > 0)
      box("Text1")->setText(QStringLiteral("6031840000").left(report.stateIdLength));
    const auto typeIf = [this](const char* name, const QString& typed) {
      QLineEdit* b = box(name);
      if (b && b->isVisible()) b->setText(typed);
    };
    switch (value) {
      case LongValue::CompanyName:
        typeIf("Text3", kLongCompany);
        break;
      case LongValue::SignerTitle:
        typeIf("MaskEdBox2", kLongTitle);
        break;
      case LongValue::MainPhone:
        typeIf("Text46", QStringLiteral("1-312-555-0100"));
        break;
      case LongValue::Preparer:
        break;
    }
    QPushButton* view = nullptr;
    for (QPushButton* b : shownButtons())
      if (b->text() == u"View Form") view = b;
    ASSERT_NE(view, nullptr);
    told.clear();
    made.clear();
    for (const QString& s : press(view)) {
      if (s.startsWith(QStringLiteral("message: "))) told.push_back(s.mid(9));
      if (s.startsWith(QStringLiteral("viewer: "))) made = s.mid(8);
    }
    ASSERT_FALSE(made.isEmpty()) << "no return shown";
    platform::pdfkit::PdfKit pdf;
    ASSERT_TRUE(pdf.LoadFromFile(made));
    values.clear();
    for (int i = 0; i < pdf.FormFieldCount(); ++i) values << pdf.GetFormFieldValue(i);
    text = dispatchtest::pdfText(made);
    EXPECT_EQ(told, std::vector<QString>{}) << "nothing refused, cut or shortened";
  }

  // Each value is a field's whole value, a line of a field of several lines, or a line of the
  // printed page.
  void expectShown(const std::vector<QString>& expected) {
    QStringList lines;
    for (const QString& v : values) lines << v.split(QRegularExpression(QStringLiteral("[\r\n]+")));
    const QStringList printed = text.split(u'\n');
    for (const QString& e : expected) {
      const bool inField = values.contains(e) || lines.contains(e);
      const bool onPage = std::any_of(printed.begin(), printed.end(),
                                      [&e](const QString& line) { return line.simplified().contains(e); });
      EXPECT_TRUE(inField || onPage) << "\"" << e.toStdString() << "\" is not shown whole on "
                                     << made.toStdString() << ":\n"
                                     << text.toStdString();
    }
  }
  std::vector<QString> told;
  QString made;
  QStringList values;
  QString text;
};

// What a return shows of a value, where it shows it.
using ShownOn = std::map<ReportCode, std::vector<QString>>;

// Every return names the employer whole, in a box of its own or on a line of the printed report. A
// printed report on a portrait page gives the name half the page's width beside its title, and
// goes on on the next line; the DE-88 deposit coupon has no name.
const std::vector<QString> kCompanyTwoLines = {u"Harbor & Pine Outdoor Outfitters of the Greater"_s,
                                               u"Bay Area LLC"_s};
const ShownOn kCompanyOtherwise = {
    {ReportCode::CoUitr1a, kCompanyTwoLines},
    {ReportCode::GaDol4, kCompanyTwoLines},
    {ReportCode::MiUa1017, kCompanyTwoLines},
    {ReportCode::NmDol903b, kCompanyTwoLines},
    {ReportCode::VaVec21, kCompanyTwoLines},
    {ReportCode::TxC3, kCompanyTwoLines},
    {ReportCode::TxC4, kCompanyTwoLines},
    {ReportCode::UnemploymentWithTaxable, kCompanyTwoLines},
    {ReportCode::UnemploymentWithoutTaxable, kCompanyTwoLines},
    {ReportCode::UnemploymentWithExcess, kCompanyTwoLines},
    {ReportCode::JournalPortrait, kCompanyTwoLines},
    {ReportCode::JournalSummary, kCompanyTwoLines},
    {ReportCode::QuarterlyFuta, kCompanyTwoLines},
    {ReportCode::CaDe88, {}},
};
// The returns whose main window has the signer's title and phone: each whole in its boxes.
const ShownOn kTitleShown = {
    {ReportCode::FlUct6, {kLongTitle}},
    {ReportCode::IlUi340, {kLongTitle}},
    {ReportCode::AzUc018, {kLongTitle}},
};
const ShownOn kPhoneShown = {
    {ReportCode::IlUi340, {u"312"_s, u"555-0100"_s}},
    {ReportCode::AzUc018, {u"312"_s, u"555-0100"_s}},
};
// The returns with a paid preparer: name, firm, address and phone as each form takes them.
const ShownOn kPreparerShown = {
    {ReportCode::FlUct6, {kPreparer, kStreet + u" Phoenix AZ"_s, u"602"_s, u"555-0100"_s}},
    {ReportCode::NyNys45, {kPreparer, kStreet + u" Phoenix AZ  85251"_s, u"602"_s, u"555-0100"_s}},
    {ReportCode::TxC3, {u"Preparer "_s + kPreparer, u"Preparer's telephone (602) 555-0100"_s}},
    {ReportCode::Federal941, {kPreparer, kFirm, kStreet, u"602"_s, u"555"_s, u"0100"_s}},
    {ReportCode::NyNys1, {kPreparer, kStreet + u" Phoenix AZ  85251"_s, u"602-555-0100"_s}},
    {ReportCode::PaUc2a, {kPreparer, u"602-555-0100"_s}},
    {ReportCode::AzA1Qrt, {kPreparer, kStreet + u" Phoenix AZ"_s, u"(602) 555-0100"_s}},
    {ReportCode::CaDe542, {kPreparer, u"602"_s, u"555-0100"_s}},
    {ReportCode::Federal944, {kPreparer, kFirm, kStreet, u"602"_s, u"555"_s, u"0100"_s}},
    {ReportCode::Federal940, {kPreparer, kFirm, kStreet, u"602"_s, u"555"_s, u"0100"_s}},
};

std::vector<QString> shownOn(const ShownOn& table, ReportCode code) {
  const auto it = table.find(code);
  return it == table.end() ? std::vector<QString>{} : it->second;
}

TEST_P(LongValues, ACompanyNameOfSixtyLetters) {
  ASSERT_NO_FATAL_FAILURE(walk(LongValue::CompanyName));
  const auto otherwise = kCompanyOtherwise.find(GetParam());
  expectShown(otherwise == kCompanyOtherwise.end() ? std::vector<QString>{kLongCompany} : otherwise->second);
}
TEST_P(LongValues, ASignersTitleOfFortyFourLetters) {
  ASSERT_NO_FATAL_FAILURE(walk(LongValue::SignerTitle));
  expectShown(shownOn(kTitleShown, GetParam()));
}
TEST_P(LongValues, APhoneWithItsCountryCode) {
  ASSERT_NO_FATAL_FAILURE(walk(LongValue::MainPhone));
  expectShown(shownOn(kPhoneShown, GetParam()));
}
TEST_P(LongValues, APaidPreparerWithFirmStreetAndPhone) {
  ASSERT_NO_FATAL_FAILURE(walk(LongValue::Preparer));
  expectShown(shownOn(kPreparerShown, GetParam()));
}

// Each report of the catalogue has its line in the table, and no line is left of a report gone.
TEST(ReportTableLines, OneForEachReportOfTheCatalogue) {
  std::vector<ReportCode> listed;
  for (const Expected& e : expectedTable()) listed.push_back(e.code);
  std::vector<ReportCode> catalogue;
  for (const shell::Report& r : shell::reportCatalogue()) catalogue.push_back(r.code);
  std::sort(listed.begin(), listed.end());
  std::sort(catalogue.begin(), catalogue.end());
  EXPECT_EQ(listed, catalogue);
}

std::vector<ReportCode> everyReport() {
  std::vector<ReportCode> codes;
  for (const shell::Report& r : shell::reportCatalogue()) codes.push_back(r.code);
  return codes;
}

INSTANTIATE_TEST_SUITE_P(AllReports, ReportTable, ::testing::ValuesIn(everyReport()),
                         [](const ::testing::TestParamInfo<ReportCode>& report) {
                           return "Report" + std::to_string(shell::codeNumber(report.param));
                         });

// The reports whose View Form makes a return.
std::vector<ReportCode> everyReturn() {
  std::vector<ReportCode> codes;
  for (const Expected& e : expectedTable()) {
    for (const Press& p : e.presses)
      if (std::string_view(p.caption) == "View Form" && p.outcome.kind == Outcome::Kind::Pdf)
        codes.push_back(e.code);
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryReturn, LongValues, ::testing::ValuesIn(everyReturn()),
                         [](const ::testing::TestParamInfo<ReportCode>& report) {
                           return "Report" + std::to_string(shell::codeNumber(report.param));
                         });

}  // namespace
