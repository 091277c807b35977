#include "shell/startup.h"

#include "base/lifecycle.h"
#include "base/msgport.h"
#include "base/ownership.h"
#include "base/savefile.h"
#include "base/text.h"
#include "platform/desktop/desktop.h"
#include "platform/ini/profile.h"
#include "platform/runerror.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/workdatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace shell {

bool SecondInstance = false;

namespace {

std::function<void()>& showMainWindowStep() {
  static std::function<void()> step;
  return step;
}

// Runs one start-up step; a step that fails is passed over without a word.
void runStep(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    // Start-up goes on past a failed step; the steps whose failure matters (the work folder, the
    // working database) catch it themselves and tell the user.
  }
}

std::filesystem::path fsPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void startupFailure(const QString& what) {
  throw platform::RunError(platform::errnum::kPathAccess, what);
}

// The folders on the way to the work folder lead to payroll data: each one made here is for its
// owner only, whatever the umask.
void makeFolders(const QString& folder) {
  if (QString reason; !base::makeOwnerOnlyPath(folder, &reason)) {
    startupFailure(QStringLiteral("A folder on the way to the work folder %1 could not be made: %2.")
                       .arg(shown(folder), reason));
  }
  if (!QFileInfo(folder).isDir()) {
    startupFailure(QStringLiteral("The work folder %1 could not be made: another file has its name.")
                       .arg(shown(folder)));
  }
}

// Copies a shipped file over the work folder's copy through the checked writer, so a copy that
// fails half-way (a full disk) leaves the earlier copy as it was and no cut-off file.
void copyOver(const QString& name) {
  const QString from = AppFolder + name;
  const QString to = WorkDir + name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(fsPath(from), error)) {
    startupFailure(QStringLiteral("%1 is missing from the program folder %2.").arg(name, shown(AppFolder)));
  }
  QFile in(from);
  QByteArray bytes;
  if (in.open(QIODevice::ReadOnly)) bytes = in.readAll();
  if (!in.isOpen() || in.error() != QFileDevice::NoError) {
    startupFailure(QStringLiteral("%1 could not be copied from %2 into the work folder %3: %4.")
                       .arg(name, shown(AppFolder), shown(WorkDir), platform::fileFailureReason(in)));
  }
  // The working databases hold the employees' personal data, and every file of the work folder is
  // read back only while it is the user's alone.
  QString reason;
  if (!base::writeWholeFile(to, bytes, base::FileMode::OwnerOnly, &reason)) {
    startupFailure(
        fileNotWrittenMessage(QStringLiteral("%1 could not be copied from %2 into the work folder: %3.")
                                  .arg(name, shown(AppFolder), reason),
                              to, FilePlace::Program, base::lastWriteFailure()));
  }
}

// The settings file of the work folder.
QString IniPath() { return WorkDir + QStringLiteral("BWK.Ini"); }

// What a crash, or another user, left beside a working database: a rollback journal (or a
// write-ahead log and its index) that SQLite would take for the fresh copy's own and play back onto
// it. The working data is made afresh at every start, so nothing in one is worth keeping. Each is
// removed whatever it is, never opened or followed: a FIFO would hold the start for ever, a link
// lead elsewhere.
void removeDatabaseLeftovers() {
  for (const char16_t* database : {u"BWK.mdb", u"Quillmate.mdb"}) {
    for (const char16_t* suffix : {u"-journal", u"-wal", u"-shm"}) {
      const QString path = WorkDir + QString::fromUtf16(database) + QString::fromUtf16(suffix);
      if (QString reason; !base::removeEntry(path, &reason)) {
        startupFailure(
            QStringLiteral("What an earlier run left beside the working database could not be removed: %1.")
                .arg(reason));
      }
    }
  }
}

// The files of the work folder that the program reads back and makes again itself: the payroll
// file, the payroll-item lists QuickBooks printed (the fresh one and those kept per employer ID),
// and the filled returns with their page files.
bool isMadeAgain(const QString& name) {
  static const QRegularExpression kMadeAgain(
      QStringLiteral("^(payroll\\.txt|BWKPayItem\\.txt|PI[0-9]+(-[0-9]+)?\\.txt|FilledIn.*\\.pdf)$"),
      QRegularExpression::CaseInsensitiveOption);
  return kMadeAgain.match(name).hasMatch();
}

// Removes, whatever they are, the files that are made again, from a work folder another user could
// reach: what is in them may be theirs.
void removeWhatIsMadeAgain() {
  const std::optional<QString> through = base::pathInPinnedFolder(IniPath());
  if (!through) return;  // the folder was swapped: the copies below refuse to write into it
  const QDir folder(QFileInfo(*through).path());
  for (const QString& name :
       folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (!isMadeAgain(name)) continue;
    if (QString reason; !base::removeEntry(WorkDir + name, &reason)) {
      startupFailure(
          QStringLiteral(
              "A file another user could have changed could not be removed from the work folder: %1.")
              .arg(reason));
    }
  }
}

// The name a settings file that is not the user's alone is kept under, for the user to copy values
// from.
const QString kSetAsideSettingsName = QStringLiteral("BWK (not yours alone).Ini");

struct SetAsideSettings {
  QString notice;
};

// The settings a settings file held, as the user knows them (where each is typed), in the order of
// the settings table; the keys the program keeps for itself are not named.
QStringList settingsNamedIn(const QByteArray& bytes) {
  const QStringList keys = platform::ini::Profile::fromBytes(bytes).keys(QStringLiteral("Options"));
  QStringList named;
  for (const SettingKey& setting : settingKeys()) {
    const QString key = QString::fromUtf16(setting.key).toLower();
    const bool held = std::any_of(keys.begin(), keys.end(), [&key](const QString& k) {
      return k == key || (key == u"altsid" && k.size() == key.size() + 2 && k.startsWith(key));
    });
    if (held && setting.typedAs && !named.contains(QString::fromUtf16(setting.typedAs)))
      named << QString::fromUtf16(setting.typedAs);
  }
  return named;
}

// The bytes of a plain file of the work folder that is not the user's own, read only to name what
// it held: opened without following a link, without waiting on anything, and no more than a
// settings file can hold.
QByteArray bytesToName(const QString& path) {
  const std::optional<QString> through = base::pathInPinnedFolder(path);
  if (!through) return {};
  const int fd =
      ::open(QFile::encodeName(*through).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  QByteArray bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    constexpr qsizetype kMost = 1 << 20;
    bytes.resize(kMost);
    const ssize_t n = ::read(fd, bytes.data(), size_t(kMost));
    bytes.resize(n > 0 ? n : 0);
  }
  ::close(fd);
  return bytes;
}

// A settings file is taken only when it is the user's own and nobody else could change it: what it
// names is printed on the returns (the paid preparer) and started (the PDF viewer). Any other is
// set aside, never deleted: the user may want to copy values from it.
std::optional<SetAsideSettings> setAsideSettingsNotOwnAlone() {
  const std::optional<struct stat> st = base::entryStatus(IniPath());
  if (!st) return std::nullopt;
  const std::optional<QString> why = base::notOwnAloneReason(*st);
  if (!why) return std::nullopt;
  const QStringList named = settingsNamedIn(bytesToName(IniPath()));
  QString reason;
  const bool setAside = base::renameEntry(IniPath(), kSetAsideSettingsName, &reason);
  QString notice =
      QStringLiteral("The settings file BWK.Ini in the work folder was not used, because %1. ").arg(*why);
  notice +=
      setAside
          ? QStringLiteral(
                "It was set aside as \"%1\" in the same folder, and none of its settings were taken")
                .arg(kSetAsideSettingsName)
          : QStringLiteral("It could not be set aside (%1), and none of its settings were taken").arg(reason);
  notice +=
      named.isEmpty()
          ? QStringLiteral("; it held none that you type.")
          : QStringLiteral(": %1. Type the ones you use again there.").arg(named.join(QStringLiteral(", ")));
  return SetAsideSettings{notice};
}

// The first thing the start-up could not make ready, shown once the main window is up; "" when all
// went well.
QString& startupProblem() {
  static QString problem;
  return problem;
}

void noteStartupProblem(const QString& text) {
  if (startupProblem().isEmpty()) startupProblem() = text;
}

// What the start-up changed or found about the folders that lead to the payroll data, told once
// the main window is up; the program goes on.
QStringList& startupNotices() {
  static QStringList notices;
  return notices;
}

// Whether others than the owner may change `folder`, a folder of the user's own (not a link): one
// of them could put a folder of their own in place of the one that leads to the payroll data.
bool oursAndWritableByOthers(const QString& folder) {
  struct stat st {};
  return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// How `folder` stands for the notice below, when users other than its owner may make, rename and
// remove entries in it (it is writable by others, or by a group with another user in it, without
// the sticky bit that keeps them to their own entries): one of them could move the work folder
// away and put another in its place. Nothing when none can. The text changes when the folder does.
std::optional<QString> openToOtherUsers(const QString& folder) {
  struct stat st {};
  if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
      (st.st_mode & S_ISVTX) != 0)
    return std::nullopt;
  const bool open = (st.st_mode & S_IWOTH) != 0 ||
                    ((st.st_mode & S_IWGRP) != 0 && base::groupHasOtherUser(st.st_gid, st.st_uid));
  if (!open) return std::nullopt;
  return QStringLiteral("%1:%2:%3:%4:%5")
      .arg(st.st_dev)
      .arg(st.st_ino)
      .arg(st.st_mode & 07777, 0, 8)
      .arg(st.st_uid)
      .arg(st.st_gid);
}

// The documents-folder notice waiting for the settings to be read: said only when the folder stands
// otherwise than when it was last said.
struct DocumentsNotice {
  QString text;
  QString standing;
};
std::optional<DocumentsNotice>& documentsNotice() {
  static std::optional<DocumentsNotice> notice;
  return notice;
}

}  // namespace

void setShowMainWindowStep(std::function<void()> step) { showMainWindowStep() = std::move(step); }

QString GetSpecialFolder(int folderId) {
  if (folderId != CSIDL_PERSONAL) return QString();
  return platform::desktop::documentsFolder();
}

void SetupDataFolder() {
  const QString documents = base::trim(GetSpecialFolder(CSIDL_PERSONAL));
  const QString maker = documents.endsWith(u'/') ? documents + QStringLiteral("NVK Software")
                                                 : documents + QStringLiteral("/NVK Software");
  const QString product = maker + QStringLiteral("/Quillmate");
  // WorkDir names the work folder from the start, so that a failure below never leaves a path
  // that the later steps would turn into files beside the folder.
  WorkDir = product + u'/';

  makeFolders(product);
  // The payroll data goes only into a folder of the user's own, and only while no other instance
  // (another login, another runtime folder) works in it: the copies below would replace its
  // working databases under it.
  if (const std::optional<QString> reason = platform::desktop::foreignFolderReason(product)) {
    throw WorkFolderRefusal(*reason +
                            QStringLiteral(" Quillmate keeps payroll data only in a folder of your own."));
  }
  if (!platform::desktop::claimWorkFolder(product)) {
    throw WorkFolderRefusal(
        QStringLiteral("The work folder %1 is in use by another Quillmate (perhaps under another login). "
                       "Close it before starting Quillmate again.")
            .arg(shown(product)));
  }
  // The folders that lead to the payroll data are the user's only. A folder that cannot be changed
  // any more (made unchangeable by its owner) is said below, by the first copy into it.
  QStringList closed;
  if (oursAndWritableByOthers(maker) && platform::keepPrivate(maker)) closed << shown(maker);
  const bool productWasOpen = oursAndWritableByOthers(product);
  if (platform::keepPrivate(product) && productWasOpen) closed << shown(product);
  const QString documentsFolder = QFileInfo(maker).absolutePath();
  if (const std::optional<QString> standing = openToOtherUsers(documentsFolder)) {
    documentsNotice() = DocumentsNotice{
        QStringLiteral("Other users of this computer can change your documents folder %1: one of "
                       "them could move Quillmate's folder away and put a folder of their own in "
                       "its place. Quillmate refuses to work in such a folder, but it cannot stop "
                       "the change. To close your documents folder to them, run this command in a "
                       "terminal:\n\n    chmod go-w %2")
            .arg(shown(documentsFolder), platform::desktop::shellWord(documentsFolder)),
        *standing};
  }
  // Every file from here on goes into this very folder: one swapped in under its path later is
  // refused, not written into.
  if (QString reason; !base::pinFolder(product, &reason)) {
    startupFailure(QStringLiteral("The work folder could not be opened: %1.").arg(reason));
  }
  removeDatabaseLeftovers();
  // Another user could reach the folder until now: nothing in it is taken for the user's own.
  if (!closed.isEmpty()) removeWhatIsMadeAgain();
  const std::optional<SetAsideSettings> settings = setAsideSettingsNotOwnAlone();
  for (const char16_t* name :
       {u"Quillmate.mdb", u"BWK.mdb", u"PayItems.xls", u"PayItems.xlsx", u"de8300.pdf", u"webdisk.pdf"}) {
    copyOver(QString::fromUtf16(name));
  }
  QStringList told;
  if (!closed.isEmpty()) {
    const QString them = closed.size() == 1 ? QStringLiteral("it") : QStringLiteral("them");
    told << QStringLiteral(
                "Other users of this computer could change %1, where Quillmate keeps payroll data. "
                "Quillmate has made %2 private: only your user account can open %2 now. As one of them "
                "could have changed what was in it, Quillmate takes nothing from it: the working "
                "databases and the payroll-item workbooks were copied again from the program folder, and "
                "the payroll file, the payroll-item lists and the filled returns were removed (Get "
                "Payroll Data and View Form make them again).")
                .arg(closed.join(QStringLiteral(" and ")), them);
    if (!settings && QFileInfo::exists(IniPath()))
      told << QStringLiteral(
          "Your settings file BWK.Ini was kept: it is yours, and nobody else could change it.");
  }
  if (settings) told << settings->notice;
  if (!told.isEmpty()) startupNotices() << told.join(QStringLiteral("\n\n"));
}

frmStub::frmStub() {
  setObjectName(QStringLiteral("frmStub"));
  setWindowTitle(QStringLiteral("Form7"));
}

void frmStub::Form_Load() {
  runStep([] {
    MergeFlag = QStringLiteral("N");
    UseSuiWagesForSwh = QStringLiteral("N");
    SupportFileMode = QStringLiteral("N");
  });
  runStep([] {
    if (platform::desktop::claimMainProgramInstance()) return;
    SecondInstance = true;
    base::endProgram(0);
  });
  if (SecondInstance) return;
  // The window gets its place among the desktop's top-level windows (hidden): the updater looks
  // for it by its caption to tell that the program is running.
  runStep([this] { winId(); });
  runStep([] { AppFolder = base::endingInSeparator(base::trim(platform::desktop::programFolder())); });
  bool refused = false;
  runStep([&refused] {
    try {
      SetupDataFolder();
    } catch (const WorkFolderRefusal& e) {
      refused = true;
      base::msgBox(QString::fromUtf8(e.what()), base::Buttons::Ok, QStringLiteral("Error"));
      throw;
    } catch (const std::exception& e) {
      noteStartupProblem(QString::fromUtf8(e.what()));
      throw;
    }
  });
  if (refused) {
    // Nothing of the folder is touched: no database reset, no settings.
    SecondInstance = true;
    base::endProgram(0);
    return;
  }
  runStep([] { ProductYear = QStringLiteral("2025"); });
  runStep([] { DaoWorkspace = platform::workdb::Workspace(); });
  runStep([] {
    try {
      ResetWorkDatabase();
    } catch (const std::exception& e) {
      noteStartupProblem(workDatabaseProblem(QString::fromUtf8(e.what())));
      throw;
    }
  });
  runStep([] { ExportFolder = WorkDir; });
  runStep([] { IniFile = IniPath(); });
  runStep(ReadSettings);
  runStep([] {
    // Once for the folder as it stands: said again only when it changes.
    const std::optional<DocumentsNotice> notice = std::exchange(documentsNotice(), std::nullopt);
    if (!notice || DocumentsFolderTold == notice->standing) return;
    startupNotices() << notice->text;
    (void)StoreSetting(QStringLiteral("docsfolder"), notice->standing);  // a failed write has told the user
  });
  runStep(CloseWorkDatabase);
  runStep([] {
    if (showMainWindowStep()) showMainWindowStep()();
  });
  for (const QString& notice : std::exchange(startupNotices(), QStringList())) {
    runStep([&notice] {
      base::msgBox(notice, base::Buttons::Ok, QStringLiteral("Quillmate"), base::Icon::Information);
    });
  }
  // Said at once, so the user learns what is wrong and where before any gathering fails on it.
  if (!startupProblem().isEmpty()) {
    const QString problem = std::exchange(startupProblem(), QString());
    runStep([&problem] {
      base::msgBox(
          problem + QStringLiteral("\n\nQuillmate cannot gather payroll data until this is put right."),
          base::Buttons::Ok, QStringLiteral("Error"));
    });
  }
}

void resetStartupState() {
  SecondInstance = false;
  startupProblem().clear();
  startupNotices().clear();
  documentsNotice().reset();
  showMainWindowStep() = nullptr;
}

}  // namespace shell
