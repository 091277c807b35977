#include "shell/startup.h"

#include "base/lifecycle.h"
#include "base/msgport.h"
#include "base/savefile.h"
#include "base/text.h"
#include "platform/desktop/desktop.h"
#include "platform/runerror.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/workdatabase.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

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
  // The working databases hold the employees' personal data.
  const base::FileMode mode = name.endsWith(u".mdb") ? base::FileMode::OwnerOnly : base::FileMode::Ordinary;
  QString reason;
  if (!base::writeWholeFile(to, bytes, mode, &reason)) {
    startupFailure(
        fileNotWrittenMessage(QStringLiteral("%1 could not be copied from %2 into the work folder: %3.")
                                  .arg(name, shown(AppFolder), reason),
                              to, FilePlace::Program, base::lastWriteFailure()));
  }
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

// Whether a user other than `owner` is in group `gid`: named among its members, or having it as
// their own group (a desktop with a umask of 002 gives every user a group of their own, which lets
// nobody else in).
bool groupHasOtherUser(gid_t gid, uid_t owner) {
  if (const group* g = ::getgrgid(gid)) {
    for (char** member = g->gr_mem; member && *member; ++member) {
      const passwd* user = ::getpwnam(*member);
      if (!user || user->pw_uid != owner) return true;
    }
  }
  bool other = false;
  ::setpwent();
  while (const passwd* user = ::getpwent()) {
    if (user->pw_gid == gid && user->pw_uid != owner) {
      other = true;
      break;
    }
  }
  ::endpwent();
  return other;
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
  const bool open =
      (st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && groupHasOtherUser(st.st_gid, st.st_uid));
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
  if (!closed.isEmpty()) {
    const QString them = closed.size() == 1 ? QStringLiteral("it") : QStringLiteral("them");
    startupNotices() << QStringLiteral(
                            "Other users of this computer could change %1, where Quillmate keeps payroll "
                            "data. Quillmate has made %2 private: only your user account can open %2 now.")
                            .arg(closed.join(QStringLiteral(" and ")), them);
  }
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
  for (const char16_t* name :
       {u"Quillmate.mdb", u"BWK.mdb", u"PayItems.xls", u"PayItems.xlsx", u"de8300.pdf", u"webdisk.pdf"}) {
    copyOver(QString::fromUtf16(name));
  }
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
  runStep([] { IniFile = WorkDir + QStringLiteral("BWK.Ini"); });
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
