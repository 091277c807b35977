// Every report of the report table, reached as a user reaches it: with the program's own
// registrations, the report chosen in the main window, Get Payroll Data pressed on the sample
// company, then every report button the main window shows pressed in turn, each question answered
// and each dialog it opens closed again. A step nobody registered tells the user that it "is not
// available in this version", a button that runs another report's routine reaches the wrong step,
// and a button that shows nothing at all leaves the user guessing: each fails here, the last unless
// the table below says why that report really has nothing for the button.

#include "app/program.h"
#include "base/maskeddatebox.h"
#include "shell/reportregistry.h"
#include "states/state_gathering.h"
#include "support/typing.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <set>

namespace {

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
    form->hide();
  }
  void showModeless(QWidget* form) override {
    shown.push_back(QStringLiteral("window: ") + form->objectName());
    form->show();
  }

  std::vector<QString> shown;

 private:
  QString saveFolder_;
};

// The main window's buttons that work on the chosen report, in the order a user goes through them:
// the detail frame's buttons, the employee details, the form, then the frame's file buttons.
constexpr const char* kReportButtons[] = {"Command10", "Command8",  "Command12", "Command17", "Command13",
                                          "Command1",  "Command16", "Command15", "Command4",  "Command11"};

// Buttons a report shows and the main window lets be pressed that show nothing, each with the reason.
struct Silent {
  ReportCode code;
  const char* button;
  const char* reason;
};
constexpr const char* kNoEmployeeList =
    "Edit Employee Details: a withholding return or payment coupon lists no employees, so it has no grid";
constexpr Silent kSilent[] = {
    {ReportCode::NyNys1, "Command13", kNoEmployeeList},
    {ReportCode::AzA1Wp, "Command13", kNoEmployeeList},
    {ReportCode::AzA1Qrt, "Command13", kNoEmployeeList},
    {ReportCode::IlIl501, "Command13", kNoEmployeeList},
    {ReportCode::IlW3, "Command13", kNoEmployeeList},
    {ReportCode::PaUc2a, "Command13", "Edit Employee Details: its wage grid is its View Details"},
    {ReportCode::QuarterlyFuta, "Command13",
     "Edit Employee Details: a printed report of the payroll as gathered"},
};

bool mayBeSilent(ReportCode code, const QString& button) {
  return std::any_of(std::begin(kSilent), std::end(kSilent),
                     [&](const Silent& s) { return s.code == code && button == QLatin1String(s.button); });
}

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
  }
  void TearDown() override {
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

  // Presses the button if the main window shows it and lets it be pressed; what the press showed.
  bool press(const char* name) {
    auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    step = QString::fromLatin1(name) + QStringLiteral(" \"") + button->text() + u'"';
    answers->shown.push_back(QStringLiteral("pressed ") + step);
    const std::size_t before = answers->shown.size();
    const std::size_t started = reader.starts.size();
    button->click();
    for (std::size_t i = started; i < reader.starts.size(); ++i)
      answers->shown.push_back(QStringLiteral("viewer: ") + reader.starts[i].arguments.join(u' '));
    for (std::size_t i = before; i < answers->shown.size(); ++i) {
      if (answers->shown[i].contains(QStringLiteral("not available in this version")))
        ADD_FAILURE() << step.toStdString() << " showed " << answers->shown[i].toStdString();
    }
    // A button the window offers answers with a form, a window, a message or the viewer.
    if (answers->shown.size() == before && !mayBeSilent(GetParam(), QString::fromLatin1(name)))
      ADD_FAILURE() << step.toStdString() << " showed nothing";
    return true;
  }

  struct HookRun {
    ReportCode code;
    ReportHook kind;
    QString step;
  };
  std::unique_ptr<AnsweringPort> answers;
  std::vector<HookRun> hooks;
  QString step;
};

TEST_P(ReportTable, EveryButtonReachesTheReportsOwnStep) {
  const shell::Report& report = shell::reportOf(GetParam());
  ASSERT_NO_FATAL_FAILURE(chooseReport(report));
  ASSERT_TRUE(press("Command3")) << "Get Payroll Data is offered once the report and period are chosen";
  // A report that takes the state employer ID at a fixed length gets it so, as its check asks.
  if (report.stateIdLength > 0)
    box("Text1")->setText(QStringLiteral("6031840000").left(report.stateIdLength));

  std::set<QString> pressed;
  for (const char* name : kReportButtons) {
    if (press(name)) pressed.insert(QString::fromLatin1(name));
  }
  EXPECT_TRUE(pressed.contains(QStringLiteral("Command1"))) << "View Form is offered after the gathering";

  for (const HookRun& h : hooks) {
    EXPECT_EQ(h.code, report.code) << h.step.toStdString() << " ran a routine of another report";
  }
  if (HasFailure()) {
    std::string everything;
    for (const QString& s : answers->shown) everything += "\n  " + s.toStdString();
    ADD_FAILURE() << "what the program showed:" << everything;
  }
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

}  // namespace
