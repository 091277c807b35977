#include "shell/frmqbopt.h"

#include "base/address.h"
#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/ownership.h"
#include "base/text.h"
#include "platform/desktop/pdfreader.h"
#include "platform/workdb/workdb.h"
#include "shell/commands.h"
#include "shell/handover.h"
#include "shell/pdfshow.h"
#include "shell/programwindow.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace shell {
namespace {

using base::Kind;

constexpr base::FontSpec kFont = {"MS Sans Serif", 8, true};

// Places in twips; a control inside a frame is placed relative to the frame. The preparer block,
// the DE-34 company block and the reader path on the left; the report options on the right.
const base::Control kLayout[] = {
    {"FramePreparer", Kind::Frame, "Preparer Info", 120, 120, 4560, 4140, nullptr, kFont},
    {"LabelName", Kind::Label, "Name", 120, 345, 1695, 255, "FramePreparer", kFont},
    {"Text3", Kind::TextBox, "", 1860, 300, 2580, 315, "FramePreparer", kFont},
    {"LabelFirm", Kind::Label, "Firm", 120, 720, 1695, 255, "FramePreparer", kFont},
    {"Text9", Kind::TextBox, "", 1860, 675, 2580, 315, "FramePreparer", kFont},
    {"LabelStreet", Kind::Label, "Street", 120, 1095, 1695, 255, "FramePreparer", kFont},
    {"Text4", Kind::TextBox, "", 1860, 1050, 2580, 315, "FramePreparer", kFont},
    {"LabelCity", Kind::Label, "City/State/Zip", 120, 1470, 1695, 255, "FramePreparer", kFont},
    {"Text10", Kind::TextBox, "", 1860, 1425, 1260, 315, "FramePreparer", kFont},
    {"Text13", Kind::TextBox, "", 3180, 1425, 420, 315, "FramePreparer", kFont},
    {"Text14", Kind::TextBox, "", 3660, 1425, 780, 315, "FramePreparer", kFont},
    {"LabelPhone", Kind::Label, "Phone", 120, 1845, 1695, 255, "FramePreparer", kFont},
    {"MaskEdBox1", Kind::TextBox, "", 1860, 1800, 1695, 315, "FramePreparer", kFont},
    {"LabelEin", Kind::Label, "EIN", 120, 2220, 1695, 255, "FramePreparer", kFont},
    {"Text6", Kind::TextBox, "", 1860, 2175, 2580, 315, "FramePreparer", kFont},
    {"LabelSsn", Kind::Label, "SS# or PTIN", 120, 2595, 1695, 255, "FramePreparer", kFont},
    {"Text5", Kind::TextBox, "", 1860, 2550, 2580, 315, "FramePreparer", kFont},
    {"Check2", Kind::CheckBox, "Self Employed", 1860, 2955, 2580, 255, "FramePreparer", kFont},
    {"LabelServiceName", Kind::Label, "Payroll Service Name", 120, 3345, 1695, 255, "FramePreparer", kFont},
    {"Text7", Kind::TextBox, "", 1860, 3300, 2580, 315, "FramePreparer", kFont},
    {"LabelServiceEin", Kind::Label, "Payroll Service EIN", 120, 3720, 1695, 255, "FramePreparer", kFont},
    {"Text8", Kind::TextBox, "", 1860, 3675, 2580, 315, "FramePreparer", kFont},

    {"FrameCompany", Kind::Frame, "Company Info", 120, 4380, 4560, 1500, nullptr, kFont},
    {"LabelBranch", Kind::Label, "Branch", 120, 345, 1695, 255, "FrameCompany", kFont},
    {"Text60", Kind::TextBox, "", 1860, 300, 2580, 315, "FrameCompany", kFont},
    {"LabelContact", Kind::Label, "Contact", 120, 720, 1695, 255, "FrameCompany", kFont},
    {"Text61", Kind::TextBox, "", 1860, 675, 2580, 315, "FrameCompany", kFont},
    {"LabelCompanyPhone", Kind::Label, "Phone", 120, 1095, 1695, 255, "FrameCompany", kFont},
    {"MaskEdBox7", Kind::TextBox, "", 1860, 1050, 1695, 315, "FrameCompany", kFont},

    {"FrameReader", Kind::Frame, "Adobe Reader/Acorbat Path", 120, 6000, 4560, 735, nullptr, kFont},
    {"Text16", Kind::TextBox, "", 120, 300, 3300, 315, "FrameReader", kFont},
    {"Command2", Kind::Button, "Locate", 3540, 270, 900, 375, "FrameReader", kFont},

    {"FrameState", Kind::Frame, "Multi State Options", 4800, 120, 2640, 1335, nullptr, kFont},
    {"LabelState", Kind::Label, "State", 120, 345, 600, 255, "FrameState", kFont},
    {"Text2", Kind::TextBox, "", 720, 300, 495, 315, "FrameState", kFont},
    {"LabelStateNote", Kind::Label, "Only use if you have Multiple States per company.", 120, 720, 2400, 495,
     "FrameState", kFont},

    {"FrameNys45", Kind::Frame, "NYS 45 Option", 7560, 120, 2640, 1335, nullptr, kFont},
    {"Check9", Kind::CheckBox, "Last Return of Year", 120, 300, 2400, 255, "FrameNys45", kFont},
    {"Check7", Kind::CheckBox, "Use SUI Wages for SWH", 120, 630, 2400, 255, "FrameNys45", kFont},
    {"Check8", Kind::CheckBox, "Use Expense Acct for SUI", 120, 960, 2400, 255, "FrameNys45", kFont},

    {"FrameRounding", Kind::Frame, "Rounding", 4800, 1575, 2640, 615, nullptr, kFont},
    {"Check1", Kind::CheckBox, "To Nearest Dollar", 120, 270, 2400, 255, "FrameRounding", kFont},

    {"FramePrinter", Kind::Frame, "Printer Alignment", 7560, 1575, 2640, 1095, nullptr, kFont},
    {"LabelDown", Kind::Label, "Down", 120, 315, 600, 255, "FramePrinter", kFont},
    {"Text11", Kind::TextBox, "", 720, 270, 495, 315, "FramePrinter", kFont},
    {"LabelRight", Kind::Label, "Right", 120, 675, 600, 255, "FramePrinter", kFont},
    {"Text12", Kind::TextBox, "", 720, 630, 495, 315, "FramePrinter", kFont},
    {"LabelMarginNote", Kind::Label, "1/100 of an inch", 1320, 315, 1200, 495, "FramePrinter", kFont},

    {"Check10", Kind::CheckBox, "Don't Use Excel", 4920, 2310, 2520, 255, nullptr, kFont},
    {"Check5", Kind::CheckBox, "Create Support File", 4920, 2610, 2520, 255, nullptr, kFont},
    {"Check4", Kind::CheckBox, "Set Merge on Main Screen", 7680, 2790, 2520, 255, nullptr, kFont},

    {"FrameDe88", Kind::Frame, "DE-88", 4800, 3120, 5400, 735, nullptr, kFont},
    {"Check6", Kind::CheckBox, "Calc SUI", 120, 300, 1320, 255, "FrameDe88", kFont},
    {"Check3", Kind::CheckBox, "SUI Exempt", 1560, 300, 1440, 255, "FrameDe88", kFont},
    {"LabelSdi", Kind::Label, "SDI Override", 3120, 315, 1140, 255, "FrameDe88", kFont},
    {"Text17", Kind::TextBox, "", 4320, 255, 960, 315, "FrameDe88", kFont},

    {"FrameClass", Kind::Frame, "Employee Class Filter", 4800, 3975, 2640, 735, nullptr, kFont},
    {"Text1", Kind::TextBox, "", 120, 300, 2400, 315, "FrameClass", kFont},

    {"FrameJournal", Kind::Frame, "Journal Report Filter", 7560, 3975, 2640, 1035, nullptr, kFont},
    {"LabelJournalSsn", Kind::Label, "Social Security Number", 120, 285, 2400, 255, "FrameJournal", kFont},
    {"Text15", Kind::TextBox, "", 120, 570, 2400, 315, "FrameJournal", kFont},

    {"FrameSort", Kind::Frame, "3 General Unemployment", 4800, 4830, 2640, 975, nullptr, kFont},
    {"Option1", Kind::Option, "Sort by Name", 120, 300, 2400, 255, "FrameSort", kFont},
    {"Option2", Kind::Option, "Sort by Social Security", 120, 600, 2400, 255, "FrameSort", kFont},

    {"Command3", Kind::Button, "Load Payroll Items", 4800, 6240, 1800, 495, nullptr, kFont},
    {"Command4", Kind::Button, "Open Work Dir", 6720, 6240, 1680, 495, nullptr, kFont},
    {"Command1", Kind::Button, "OK", 8520, 6240, 1680, 495, nullptr, kFont},
};

// The keys OK writes after TOP and LEFT, in order, with the variable each one stores.
struct OkKey {
  const char16_t* key;
  QString* variable;
};
const std::array<OkKey, 20> kOkKeys = {{
    {u"payrollmessage", &ShowPayrollItemWarning},
    {u"ptelephone", &PreparerPhone},
    {u"pself", &PreparerSelfEmployed},
    {u"pssn", &PreparerSsn},
    {u"pname", &PreparerName},
    {u"pfirm", &PreparerFirm},
    {u"pstreet", &PreparerStreet},
    {u"pcity", &PreparerCity},
    {u"pstate", &PreparerState},
    {u"pzip", &PreparerZip},
    {u"pein", &PreparerEin},
    {u"psname", &PayrollServiceName},
    {u"psein", &PayrollServiceEin},
    {u"calcsui", &CalcSuiOption},
    {u"suiexempt", &SuiExemptOption},
    {u"sortseq", &EmployeeSortOrder},
    {u"nys45useexpacct", &Nys45ExpenseAcctForSui},
    {u"useexcel", &UseExcelSource},
    {u"acroread", &AcrobatPath},
    {u"sdirate", &SdiRateOverride},
}};

const std::array<const char16_t*, kOkKeys.size()> kOkKeyNames = [] {
  std::array<const char16_t*, kOkKeys.size()> names{};
  for (std::size_t i = 0; i < kOkKeys.size(); ++i) names[i] = kOkKeys[i].key;
  return names;
}();

// PDF reader programs of freedesktop systems, by file name.
const char16_t* const kPlatformReaders[] = {u"evince",   u"okular",  u"atril", u"xreader",
                                            u"qpdfview", u"zathura", u"mupdf", u"xpdf",
                                            u"acroread", u"papers",  u"gv",    u"sumatrapdf"};

QString yesNo(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"); }

}  // namespace

std::span<const char16_t* const> okSettingKeys() { return kOkKeyNames; }

bool isPdfReaderProgram(const QString& path) {
  if (path.contains(u"acrord32.exe", Qt::CaseInsensitive) ||
      path.contains(u"acrobat.exe", Qt::CaseInsensitive))
    return true;
  const QString name = QFileInfo(path).fileName();
  for (const char16_t* reader : kPlatformReaders) {
    if (name.compare(QString::fromUtf16(reader), Qt::CaseInsensitive) == 0) return true;
  }
  const QString registered = platform::desktop::readerDesktop().registeredPdfReader();
  return !registered.isEmpty() && QFileInfo(registered).fileName() == name;
}

template <class T>
T* frmQBOpt::box(const char* name) const {
  T* found = findChild<T*>(QString::fromLatin1(name));
  if (!found) throw std::logic_error(std::string("frmQBOpt has no control ") + name);
  return found;
}

frmQBOpt::frmQBOpt() {
  // Resizable, with a close box but no minimise or maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  base::buildForm(this, {"frmQBOpt", "Report Options", 10320, 6855, kFont}, kLayout);
  Text11 = box<QLineEdit>("Text11");
  Text12 = box<QLineEdit>("Text12");
  Text16 = box<QLineEdit>("Text16");
  Text60 = box<QLineEdit>("Text60");
  Text61 = box<QLineEdit>("Text61");
  MaskEdBox7 = box<QLineEdit>("MaskEdBox7");
  box<QLineEdit>("Text2")->setMaxLength(2);
  Text11->setMaxLength(3);
  Text12->setMaxLength(3);
  // Merging is chosen on the main window.
  box<QCheckBox>("Check4")->setEnabled(false);

  struct Click {
    const char* name;
    void (frmQBOpt::*handler)();
  };
  for (const Click& c :
       {Click{"Command1", &frmQBOpt::Command1_Click}, Click{"Command2", &frmQBOpt::Command2_Click},
        Click{"Command3", &frmQBOpt::Command3_Click}, Click{"Command4", &frmQBOpt::Command4_Click}}) {
    connect(box<QPushButton>(c.name), &QPushButton::clicked, this, [this, h = c.handler] { (this->*h)(); });
  }
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

  // The load step. The options for the next gathering only start empty or unticked.
  box<QLineEdit>("Text2")->clear();
  Text11->setText(base::trim(PrintTopMargin));
  Text12->setText(base::trim(PrintLeftMargin));
  Text16->setText(AcrobatPath);
  box<QLineEdit>("Text17")->setText(SdiRateOverride);
  if (!base::isBlankPhone(PreparerPhone)) box<QLineEdit>("MaskEdBox1")->setText(PreparerPhone);
  box<QCheckBox>("Check2")->setChecked(PreparerSelfEmployed == u"Y");
  box<QCheckBox>("Check6")->setChecked(CalcSuiOption == u"Y");
  box<QCheckBox>("Check3")->setChecked(SuiExemptOption == u"Y");
  for (const auto& [name, value] : {std::pair{"Text5", &PreparerSsn},
                                    {"Text3", &PreparerName},
                                    {"Text9", &PreparerFirm},
                                    {"Text10", &PreparerCity},
                                    {"Text13", &PreparerState},
                                    {"Text14", &PreparerZip},
                                    {"Text4", &PreparerStreet},
                                    {"Text6", &PreparerEin},
                                    {"Text7", &PayrollServiceName},
                                    {"Text8", &PayrollServiceEin}}) {
    box<QLineEdit>(name)->setText(*value);
  }
  box<QRadioButton>(EmployeeSortOrder == u"SS" ? "Option2" : "Option1")->setChecked(true);
  box<QCheckBox>("Check8")->setChecked(Nys45ExpenseAcctForSui == u"Y");
  box<QCheckBox>("Check10")->setChecked(UseExcelSource == u"N");
  Text60->setText(De34Branch);
  Text61->setText(De34Contact);
  MaskEdBox7->setText(De34Phone);
}

void frmQBOpt::Command1_Click() {
  // A phone is taken by its digits, however typed; one that has not ten of them stops OK, and
  // nothing is stored.
  for (const auto& [name, caption] :
       {std::pair{"MaskEdBox1", "Preparer Info: Phone"}, {"MaskEdBox7", "Company Info: Phone"}}) {
    if (!base::runEntryCheck(box<QLineEdit>(name), base::phoneEntryRule(QString::fromLatin1(caption))))
      return;
  }
  auto text = [this](const char* name) { return box<QLineEdit>(name)->text(); };
  auto trimmed = [&](const char* name) { return base::trim(text(name)); };
  auto check = [this](const char* name) { return yesNo(box<QCheckBox>(name)); };

  PrintTopMargin = base::trim(Text11->text());
  PrintLeftMargin = base::trim(Text12->text());

  StateFilter = trimmed("Text2").toUpper();
  LastReturnOfYear = check("Check9");
  Nys45ExpenseAcctForSui = check("Check8");
  UseSuiWagesForSwh = check("Check7");
  RoundToDollar = check("Check1");
  SupportFileMode = check("Check5");
  MergeFlag = check("Check4");
  PreparerPhone = text("MaskEdBox1");
  EmployeeClassFilter = trimmed("Text1");
  PreparerSelfEmployed = check("Check2");
  CalcSuiOption = check("Check6");
  SuiExemptOption = check("Check3");
  UseExcelSource = box<QCheckBox>("Check10")->isChecked() ? QStringLiteral("N") : QStringLiteral("Y");
  EmployeeSortOrder =
      box<QRadioButton>("Option1")->isChecked() ? QStringLiteral("Name") : QStringLiteral("SS");
  JournalSsnFilter = trimmed("Text15");
  PreparerSsn = trimmed("Text5");
  PreparerName = trimmed("Text3");
  PreparerFirm = trimmed("Text9");
  PreparerStreet = trimmed("Text4");
  PreparerCity = trimmed("Text10");
  PreparerState = trimmed("Text13");
  PreparerZip = trimmed("Text14");
  PreparerEin = trimmed("Text6");
  PayrollServiceName = trimmed("Text7");
  PayrollServiceEin = trimmed("Text8");
  AcrobatPath = Text16->text();
  SdiRateOverride = text("Text17");
  De34Branch = Text60->text();
  De34Contact = Text61->text();
  De34Phone = MaskEdBox7->text();

  // Written together: a disk that fills up is told once, not once for each key.
  std::vector<std::pair<QString, QString>> entries = {{QStringLiteral("TOP"), PrintTopMargin},
                                                      {QStringLiteral("LEFT"), PrintLeftMargin}};
  for (const OkKey& k : kOkKeys) entries.emplace_back(QString::fromUtf16(k.key), *k.variable);
  // A failed write has told the user; this run keeps the options as entered.
  (void)WriteSettings(entries);
  ComposePreparerAddressLine();
  closeAndShowMainWindow();
}

void frmQBOpt::Command2_Click() {
  base::FileDialogRequest request;
  request.title = QStringLiteral("Select Adobe Reader or Acrobat");
  request.filter = readerProgramFilter();
  const std::optional<QString> chosen = base::port().openFileName(request);
  const QString path = chosen ? base::trim(*chosen) : QString();
  if (path.isEmpty()) return;
  if (!isPdfReaderProgram(path)) {
    base::msgBox(
        QStringLiteral("Program uses Adobe Reader or Adobe Acrobat. Locate acrord32.exe or acrobat.exe"));
    return;
  }
  AcrobatPath = path;
  Text16->setText(path);
}

void frmQBOpt::Command3_Click() {
  const base::Answer answer = base::msgBox(
      QStringLiteral("Program is about to create a payroll item list from the currently opened company file. "
                     "Please do not use the Mouse or the Keyboard during this Process. Program will return "
                     "when finished. Click OK to continue."),
      base::Buttons::OkCancel, QStringLiteral("Gathering Data"), base::Icon::Exclamation, true);
  if (answer != base::Answer::Ok) {
    ContinueFlag = QStringLiteral("N");
    return;
  }
  // The database is opened while the dialog still shows, so that a database that cannot be opened
  // leaves the user in the dialog, told why, with nothing else touched.
  try {
    ResetWorkDatabase();
  } catch (const std::exception& e) {
    base::msgBox(QStringLiteral("The working database ") + QDir::toNativeSeparators(WorkDbPath()) +
                     QStringLiteral(" could not be opened, so the payroll item list was not made.\n") +
                     QString::fromUtf8(e.what()),
                 base::Buttons::Ok, QStringLiteral("Load Payroll Items"), base::Icon::Exclamation);
    ContinueFlag = QStringLiteral("N");
    return;
  }
  hide();
  runCommand(mainWindowCommands().loadPayrollItems, QStringLiteral("Load Payroll Items"));
  try {
    CloseWorkDatabase();
  } catch (const std::exception&) {
    // Closing cannot lose anything the listing stored; the next reset opens the file afresh.
  }
  closeAndShowMainWindow();
}

void frmQBOpt::Command4_Click() {
  const QString folder = QDir(WorkDir).path();
  // The file manager opens the folder by its path: only one nobody else can change on the way. Who
  // is in the user's group is read again, as for each form shown, so that one run never judges the
  // same folder by two answers.
  base::forgetGroupMembers();
  const Handover handed = workFolderForAnotherProgram();
  if (!handed.refusal.isEmpty()) {
    base::msgBox(QStringLiteral("The work folder %1 is not shown: %2")
                     .arg(QDir::toNativeSeparators(folder), handed.refusal),
                 base::Buttons::Ok, QStringLiteral("Open Work Dir"), base::Icon::Exclamation);
    return;
  }
  if (platform::desktop::readerDesktop().openFolder(handed.path)) return;
  base::msgBox(QStringLiteral("No file manager could show the work folder. It is\n") +
                   QDir::toNativeSeparators(folder),
               base::Buttons::Ok, QStringLiteral("Open Work Dir"), base::Icon::Exclamation);
}

void frmQBOpt::closeAndShowMainWindow() {
  close();
  bringMainWindowToFront();
}

void installReportOptions() {
  mainWindowCommands().showOptions = [] {
    base::port().showModal(&base::Form<frmQBOpt>::get());
    // Every way out of the dialog unloads it: the next "Options" loads it afresh.
    base::Form<frmQBOpt>::unload();
  };
  setReaderPathShownHook([](const QString& path) {
    frmQBOpt& dialog = base::Form<frmQBOpt>::get();
    dialog.Text16->setText(path);
    dialog.repaint();
  });
}

}  // namespace shell
