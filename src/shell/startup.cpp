#include "shell/startup.h"

#include "base/lifecycle.h"
#include "base/msgport.h"
#include "base/ownership.h"
#include "base/savefile.h"
#include "base/text.h"
#include "platform/desktop/desktop.h"
#include "platform/ini/profile.h"
#include "platform/runerror.h"
#include "shell/folderway.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/workdatabase.h"
#include "shell/workfiles.h"
#include "shell/workfolderid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// Gives the work folder the id `id` (shell/workfolderid.h), for the user alone, unless it holds it
// already: a folder without one, or one whose id another user took or replaced before the way closed
// the folder to them (the cleaning removes theirs).
void keepWorkFolderId(const QByteArray& id) {
  const QString path = WorkDir + QString::fromLatin1(kWorkFolderIdFile);
  if (const std::optional<QString> through = base::pathInPinnedFolder(path)) {
    const int folder =
        ::open(QFile::encodeName(QFileInfo(*through).path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const std::optional<QByteArray> held = folder >= 0 ? workFolderIdIn(folder) : std::nullopt;
    if (folder >= 0) ::close(folder);
    if (held == id) return;
  }
  QString reason;
  if (!base::writeWholeFile(path, workFolderIdFileBytes(id), base::FileMode::OwnerOnly, &reason)) {
    startupFailure(fileNotWrittenMessage(
        QStringLiteral("Quillmate could not write its id into the work folder: %1.").arg(reason), path,
        FilePlace::Program, base::lastWriteFailure()));
  }
}

// What the start set aside in the work folder because it could not remove it, told with the
// other notices once the main window is up.
QStringList& setAsideNotices() {
  static QStringList notices;
  return notices;
}

// Sets aside the folder that stands at `name` (`st`), one of the names where Quillmate keeps a file of
// its own, in the work folder, which nobody but the user can change by now: as it is, under a name
// that says it is a folder of the user's set aside by Quillmate, or that it is not the user's; told.
// What is in a folder is never removed by its name: it may be a folder of the user's another user
// renamed there. When it cannot be set aside the start stops there.
void setAsideFolder(const QString& name, const struct stat& st) {
  const QString path = WorkDir + name;
  const bool yours = st.st_uid == ::geteuid();
  const Aside why = yours ? Aside::YourFolder : Aside::NotYoursAlone;
  QString notSetAside;
  const std::optional<QString> to = base::setAsideEntry(
      path, [&name, why](int n) { return setAsideName(name, n, why); }, &notSetAside);
  if (!to) {
    startupFailure(
        QStringLiteral(
            "The folder %1 stands at a name where Quillmate keeps a file of its own, and it could not "
            "be set aside in the same folder (%2). Quillmate removed nothing of it. %3, then start "
            "Quillmate again.")
            .arg(shown(path), notSetAside,
                 yours ? QStringLiteral("Move it out of the work folder")
                       : QStringLiteral("It is %1's: ask them or the computer's administrator to move it out "
                                        "of the work folder")
                             .arg(base::userName(st.st_uid))));
  }
  const QString now = shown(WorkDir + *to);
  if (yours) {
    setAsideNotices()
        << QStringLiteral(
               "Your folder %1 stood at a name where Quillmate keeps a file of its own. Quillmate "
               "set it aside as \"%2\" in the same folder (%3), as it was: nothing in it was "
               "used or changed.")
               .arg(shown(path), *to, now);
    return;
  }
  setAsideNotices()
      << QStringLiteral(
             "The folder %1 is %2's, another user of this computer, and stood at a name where "
             "Quillmate keeps a file of its own. It was set aside as \"%3\" in the same folder "
             "(%4), and Quillmate takes nothing from it: nothing in it was used or changed. If "
             "you do not know why it is there, ask %2 or the computer's administrator to remove "
             "it.")
             .arg(shown(path), base::userName(st.st_uid), *to, now);
}

// Takes an entry the start must not keep out of its way: a file, a link or the like removed by the one
// unlink that takes it, a folder set aside (setAsideFolder); or, where the user cannot remove it
// (another user's file in a shared folder), set aside in the work folder under a name that says it is
// not the user's, and told. When neither can be done the start stops there.
void clearAway(const QString& name) {
  const QString path = WorkDir + name;
  if (const std::optional<struct stat> st = base::entryStatus(path); st && S_ISDIR(st->st_mode)) {
    setAsideFolder(name, *st);
    return;
  }
  QString notRemoved;
  if (base::removeEntry(path, &notRemoved)) return;
  QString notSetAside;
  if (const std::optional<QString> to = base::setAsideEntry(
          path, [&name](int n) { return setAsideName(name, n); }, &notSetAside)) {
    setAsideNotices() << QStringLiteral(
                             "%1 could not be removed from the work folder (%2). It was set aside as \"%3\" "
                             "in the same folder, and Quillmate takes nothing from it. If it is another "
                             "user's, ask them or the computer's administrator to remove it.")
                             .arg(shown(path), notRemoved, *to);
    return;
  }
  startupFailure(
      QStringLiteral("%1, which Quillmate must not keep in its work folder, could neither be removed "
                     "(%2) nor set aside there (%3). Remove it (if it is another user's, ask the "
                     "computer's administrator: sudo rm %4), then start Quillmate again.")
          .arg(shown(path), notRemoved, notSetAside, platform::desktop::shellWord(shown(path))));
}

// The names of the entries of the work folder, read through the pinned handle.
QStringList workFolderEntries() {
  const std::optional<QString> through = base::pathInPinnedFolder(IniPath());
  if (!through) return {};  // the folder was swapped: the copies below refuse to write into it
  return QDir(QFileInfo(*through).path())
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Why the entry `name` of the work folder is not the user's alone; nothing when it is or is not there.
std::optional<QString> notOwnAlone(const QString& name) {
  const QString path = WorkDir + name;
  const std::optional<struct stat> st = base::entryStatus(path);
  const std::optional<QString> through = base::pathInPinnedFolder(path);
  if (!st || !through) return std::nullopt;
  return base::notOwnAloneReason(*st, *through);
}

// The lock is taken on a plain file of the user's only: the lock reads what stands at its name, and
// a FIFO or a link to a device there would hold the start for ever, while a folder would be taken
// for another Quillmate's lock. Anything else there goes first, unopened.
void clearLockEntry() {
  const QString name = QStringLiteral("Quillmate.lock");
  const std::optional<struct stat> st = base::entryStatus(WorkDir + name);
  if (!st || (S_ISREG(st->st_mode) && st->st_uid == ::geteuid())) return;
  clearAway(name);
}

// A plain file of the user's at a name the program makes again, which others could change: the
// user may have saved it there, so it is set aside in the folder, not removed, and told.
void setAsideUsersOwn(const QString& name, const QString& why) {
  const QString path = WorkDir + name;
  QString reason;
  const std::optional<QString> to = base::setAsideEntry(
      path, [&name](int n) { return setAsideName(name, n); }, &reason);
  if (!to) {
    startupFailure(QStringLiteral("%1 in the work folder is not used, because %2, and it could not be set "
                                  "aside in the same folder: %3. Move it out of the work folder, then start "
                                  "Quillmate again.")
                       .arg(shown(path), why, reason));
  }
  setAsideNotices() << QStringLiteral(
                           "%1 was not used, because %2: Quillmate takes from its work folder only the "
                           "files that are yours alone. It was set aside as \"%3\" in the same folder, as "
                           "it was; Quillmate makes its own again when it needs one.")
                           .arg(shown(path), why, *to);
}

// Every entry of the work folder by its rule: what a run leaves beside a working database goes
// whatever it is (a crash's journal, or one another user put there); a file the program makes again
// goes when it is not the user's alone (set aside when it is a plain file of the user's), and every
// one of them when other users could reach the folder until now, since what is in them may be
// theirs; and anything but a plain file at the name of a copy goes, so that the copy can take its
// place. The settings file has its own rule (below).
void clearWorkFolder(bool folderWasOpen) {
  for (const QString& name : workFolderEntries()) {
    const std::optional<WorkFileRule> rule = workFileRule(name);
    if (!rule) continue;
    bool clear = false;
    switch (*rule) {
      case WorkFileRule::RemovedAtStart:
        clear = true;
        break;
      case WorkFileRule::MadeAgain: {
        const std::optional<QString> why = notOwnAlone(name);
        const std::optional<struct stat> st = base::entryStatus(WorkDir + name);
        if (!folderWasOpen && why && st && S_ISREG(st->st_mode) && st->st_uid == ::geteuid()) {
          setAsideUsersOwn(name, *why);
          continue;
        }
        clear = folderWasOpen || why.has_value();
        break;
      }
      case WorkFileRule::MadeAtStart: {
        const std::optional<struct stat> st = base::entryStatus(WorkDir + name);
        clear = st && !S_ISREG(st->st_mode);
        break;
      }
      case WorkFileRule::Id:
        // Read at the way only as a plain file of the user's alone; anything else there goes, and
        // the folder gets an id of its own.
        clear = notOwnAlone(name).has_value();
        break;
      case WorkFileRule::Lock:
      case WorkFileRule::Settings:
        break;
    }
    if (clear) clearAway(name);
  }
}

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

// The bytes of a settings file that is not the user's own, read only to name what it held: what a
// link leads to when that is a plain file (what the program would have read through it), opened
// without waiting on anything, and no more than a settings file can hold. Nothing for anything but
// a plain file, which is never opened.
std::optional<QByteArray> bytesToName(const QString& path) {
  const std::optional<QString> through = base::pathInPinnedFolder(path);
  if (!through) return std::nullopt;
  const QByteArray name = QFile::encodeName(*through);
  struct stat target {};
  if (::stat(name.constData(), &target) != 0 || !S_ISREG(target.st_mode)) return std::nullopt;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> bytes;
  struct stat opened {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == target.st_dev &&
      opened.st_ino == target.st_ino) {
    constexpr qsizetype kMost = 1 << 20;
    QByteArray read(kMost, Qt::Uninitialized);
    const ssize_t n = ::read(fd, read.data(), size_t(kMost));
    if (n >= 0) {
      read.resize(n);
      bytes = read;
    }
  }
  ::close(fd);
  return bytes;
}

// A settings file is taken only when it is the user's own and nobody else could change it: what it
// names is printed on the returns (the paid preparer) and started (the PDF viewer). Any other is set
// aside under a free name, never deleted nor put in place of another: the user may want to copy
// values from it. One that cannot be set aside stops the start, as the next settings written would
// replace it. The notice to give, or nothing when the file is the user's alone or not there.
std::optional<QString> setAsideSettingsNotOwnAlone() {
  const std::optional<QString> why = notOwnAlone(QStringLiteral("BWK.Ini"));
  if (!why) return std::nullopt;
  const std::optional<QByteArray> held = bytesToName(IniPath());
  QString reason;
  const std::optional<QString> setAside = base::setAsideEntry(
      IniPath(), [](int n) { return setAsideName(QStringLiteral("BWK.Ini"), n); }, &reason);
  if (!setAside) {
    startupFailure(
        QStringLiteral("The settings file BWK.Ini in the work folder is not used, because %1, and it "
                       "could not be set aside in the same folder: %2. Move it out of the work "
                       "folder, then start Quillmate again.")
            .arg(*why, reason));
  }
  QString notice = QStringLiteral(
                       "The settings file BWK.Ini in the work folder was not used, because %1. It was set "
                       "aside as \"%2\" in the same folder, and none of its settings were taken")
                       .arg(*why, *setAside);
  if (!held) return notice + QStringLiteral("; what it held was not read.");
  const QStringList named = settingsNamedIn(*held);
  if (named.isEmpty()) return notice + QStringLiteral("; it held none that you type.");
  return notice +
         QStringLiteral(": %1. Type the ones you use again there.").arg(named.join(QStringLiteral(", ")));
}

// What the start did about the access lists on its folders.
QString aclNotice(const WorkFolderWay& way) {
  const auto folders = [](const QStringList& list) -> QString {
    return (list.size() == 1 ? QStringLiteral("folder ") : QStringLiteral("folders ")) +
           list.join(QStringLiteral(" and "));
  };
  const auto them = [](const QStringList& list) -> QString {
    return list.size() == 1 ? QStringLiteral("it") : QStringLiteral("them");
  };
  const QStringList& defaults = way.defaultAclTakenOff;
  const QStringList& named = way.namedAclEntriesTakenOff;
  if (defaults.isEmpty()) {
    return QStringLiteral(
               "Quillmate's %1 carried an access list naming other users, which lets them in as soon as a "
               "change of the folder's rights allows it. Quillmate keeps payroll data for you alone, so "
               "it took those entries off %2.")
        .arg(folders(named), them(named));
  }
  QString text =
      QStringLiteral(
          "Quillmate's %1 carried a default access list, which gives every file and folder made in it "
          "an access list of its own, naming other users. Quillmate keeps payroll data for you alone, "
          "so it took that list off %2: what it makes there is yours alone.")
          .arg(folders(defaults), them(defaults));
  if (!named.isEmpty()) {
    text += QStringLiteral(
                " It also took off the entries naming other users that such a list had given the %1 itself, "
                "which a later change of rights would let in.")
                .arg(folders(named));
  }
  return text;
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

// What the start could not do to make the work folder safe, for the whole run.
QString& unsafeWorkFolder() {
  static QString problem;
  return problem;
}

// What the start-up changed or found about the folders that lead to the payroll data, told once
// the main window is up; the program goes on.
QStringList& startupNotices() {
  static QStringList notices;
  return notices;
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

// Other users' entries at the names of a copy's folder, waiting for the settings to be read: each is
// named once, by how it stands.
struct TheirsAtCopyNames {
  QStringList words;
  QStringList standing;
};
TheirsAtCopyNames& theirsAtCopyNames() {
  static TheirsAtCopyNames found;
  return found;
}

}  // namespace

void setShowMainWindowStep(std::function<void()> step) { showMainWindowStep() = std::move(step); }

QString workFolderProblem() { return unsafeWorkFolder(); }

QString GetSpecialFolder(int folderId) {
  if (folderId != CSIDL_PERSONAL) return QString();
  return platform::desktop::documentsFolder();
}

void SetupDataFolder() {
  // Who is in which group is read once for this start, whatever number of files it looks at.
  base::forgetGroupMembers();
  const QString documents = base::trim(GetSpecialFolder(CSIDL_PERSONAL));
  const QString maker = documents.endsWith(u'/') ? documents + QStringLiteral("NVK Software")
                                                 : documents + QStringLiteral("/NVK Software");
  const QString product = maker + QStringLiteral("/Quillmate");
  // WorkDir names the work folder from the start, so that a failure below never leaves a path
  // that the later steps would turn into files beside the folder.
  WorkDir = product + u'/';

  // The folders that lead to the payroll data are reached one at a time, each a folder of the
  // user's own, and are the user's only before anything in them is opened, the lock included.
  const QString documentsFolder = QFileInfo(maker).absolutePath();
  WorkFolderWay way = reachWorkFolder(documentsFolder);
  if (const std::optional<QString> standing = documentsOpenToOthers(way.documents)) {
    documentsNotice() = DocumentsNotice{
        QStringLiteral("Other users of this computer can change your documents folder %1: one of them "
                       "could move Quillmate's folder away and put a folder of their own in its place. "
                       "Quillmate then writes nothing more there until it is started again, and it shows "
                       "and prints each form from a copy in a folder only you can reach; but it cannot "
                       "stop the change. %2")
            .arg(shown(documentsFolder), closingCure(documentsFolder)),
        *standing};
  }
  // Every file from here on goes into this very folder: one swapped in under its path later is
  // refused, not written into. Only the files the list keeps from run to run, and those this run
  // makes, are read from it.
  base::pinOpenFolder(product, way.workFolder.release(), keptAcrossRuns);
  theirsAtCopyNames() = {way.theirsAtCopyNames, way.theirsAtCopyNamesStanding};
  // Only while no other instance (another login, another runtime folder) works in the folder: the
  // cleaning and the copies below would replace its files under it.
  clearLockEntry();
  if (!platform::desktop::claimWorkFolder(product)) {
    throw WorkFolderRefusal(
        QStringLiteral("The work folder %1 is in use by another Quillmate (perhaps under another login). "
                       "Close it before starting Quillmate again.")
            .arg(shown(product)));
  }
  clearWorkFolder(way.workFolderWasOpen);
  const std::optional<QString> settings = setAsideSettingsNotOwnAlone();
  for (const QString& name : filesMadeAtStart()) copyOver(name);
  const QByteArray id = way.id.value_or(newWorkFolderId());
  keepWorkFolderId(id);
  QStringList told;
  if (way.usedFromNowOn) {
    QString why;
    // Not kept, a later start asks again about a folder the user chose: said where it was asked.
    if (!rememberWorkFolderUsedLast(documentsFolder, {id, way.real, QDateTime::currentDateTimeUtc()}, &why) &&
        way.chosen) {
      told << QStringLiteral(
                  "Quillmate could not note in your program settings that %1 is your work folder from now "
                  "on: %2. It works there now, and the next start asks again.")
                  .arg(shown(product), why);
    }
  }
  if (!way.defaultAclTakenOff.isEmpty() || !way.namedAclEntriesTakenOff.isEmpty()) told << aclNotice(way);
  if (const QStringList& closed = way.closed; !closed.isEmpty() && way.workFolderWasOpen) {
    const QString them = closed.size() == 1 ? QStringLiteral("it") : QStringLiteral("them");
    told << QStringLiteral(
                "Other users of this computer could change %1, where Quillmate keeps payroll data. "
                "Quillmate has made %2 private: only your user account can open %2 now. As one of them "
                "could have changed what was in it, Quillmate takes nothing from it: the working "
                "databases and the payroll-item workbooks were copied again from the program folder, and "
                "the payroll file, the payroll-item lists and the filled returns were removed (Get "
                "Payroll Data and View Form make them again).")
                .arg(closed.join(QStringLiteral(" and ")), them);
    if (!settings && base::entryStatus(IniPath()))
      told << QStringLiteral(
          "Your settings file BWK.Ini was kept: it is yours, and nobody else could change it.");
  } else if (!closed.isEmpty()) {
    // Only a folder above the work folder was open: the work folder, the user's own that nobody else
    // could change, keeps what is in it, and the words say no more than was done.
    told << closedAboveWorkFolder(closed) +
                QStringLiteral(" The work folder itself was yours alone, so what is in it was kept.");
  }
  told << way.copiesLeft;
  if (settings) told << *settings;
  told << std::exchange(setAsideNotices(), QStringList());
  // Said only where the access lists were all the start changed: other notices tell what else it did.
  if (told.size() == 1 && (!way.defaultAclTakenOff.isEmpty() || !way.namedAclEntriesTakenOff.isEmpty()))
    told.first() += QStringLiteral(" Nothing else was changed.");
  if (!told.isEmpty()) startupNotices() << told.join(QStringLiteral("\n\n"));
}

bool workFolderUsable() {
  if (workFolderProblem().isEmpty()) return true;
  base::msgBox(QStringLiteral("When Quillmate started, it could not make its work folder safe:\n\n%1\n\n"
                              "So it takes nothing from the folder in this run: it cannot gather payroll "
                              "data, show details, make a return or write a wage file. Put this right, "
                              "then start Quillmate again.")
                   .arg(workFolderProblem()),
               base::Buttons::Ok, QStringLiteral("Error"));
  return false;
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
    try {
      if (platform::desktop::claimMainProgramInstance()) return;
    } catch (const std::exception& e) {
      // No runtime folder of the user's own to tell another instance by: the start ends before it
      // touches anything, and says why and what to do.
      base::msgBox(QString::fromUtf8(e.what()), base::Buttons::Ok, QStringLiteral("Error"));
    }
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
      // What the user lets Quillmate do instead of a refusal changes the way, which is then taken
      // again from the beginning and checked as at any start; a few times at most.
      for (int asked = 0;; ++asked) {
        std::function<QString()> offer;
        try {
          SetupDataFolder();
          return;
        } catch (const WorkFolderRefusal& e) {
          const QString said = QString::fromUtf8(e.what());
          if (!e.offer || asked >= 3) throw;
          base::Message question{said, QStringLiteral("Quillmate"), base::Buttons::YesNo,
                                 base::Icon::Question};
          if (e.defaultAnswer == WorkFolderRefusal::Default::No) question.defaultAnswer = base::Answer::No;
          // Whatever the start offers changes the user's folders: Esc never says Yes to it.
          question.escapeAnswer = base::Answer::No;
          if (base::msgBox(std::move(question)) != base::Answer::Yes)
            throw WorkFolderRefusal(QString());  // answered: nothing more to say
          offer = e.offer;
        }
        if (const QString done = offer(); !done.isEmpty()) startupNotices() << done;
      }
    } catch (const WorkFolderRefusal& e) {
      refused = true;
      if (*e.what() != '\0')
        base::msgBox(QString::fromUtf8(e.what()), base::Buttons::Ok, QStringLiteral("Error"));
      throw;
    } catch (const std::exception& e) {
      // Nothing is taken from a folder the start could not make safe, nor put into it, for the
      // rest of the run: not the working databases, not the settings.
      unsafeWorkFolder() = QString::fromUtf8(e.what());
      base::refuseFolder(WorkDir,
                         QStringLiteral("Quillmate could not make its work folder safe when it started, so "
                                        "it reads nothing from it and writes nothing into it in this run. "
                                        "Put right what it said then, and start Quillmate again."));
      throw;
    }
  });
  if (refused) {
    // Nothing of the folder is touched: no database reset, no settings.
    SecondInstance = true;
    base::endProgram(0);
    return;
  }
  const bool safe = unsafeWorkFolder().isEmpty();
  runStep([] { ProductYear = QStringLiteral("2025"); });
  runStep([] { DaoWorkspace = platform::workdb::Workspace(); });
  if (safe) {
    runStep([] {
      try {
        ResetWorkDatabase();
      } catch (const std::exception& e) {
        noteStartupProblem(workDatabaseProblem(QString::fromUtf8(e.what())));
        throw;
      }
    });
  }
  runStep([] { ExportFolder = WorkDir; });
  runStep([] { IniFile = IniPath(); });
  runStep(ReadSettings);  // the defaults only, from a folder that is not safe
  runStep([safe] {
    // Once for the folder as it stands: said again only when it changes. Not for a folder that
    // could not be made safe: what was said of it covers more, and nothing is written there.
    const std::optional<DocumentsNotice> notice = std::exchange(documentsNotice(), std::nullopt);
    if (!safe || !notice || DocumentsFolderTold == notice->standing) return;
    startupNotices() << notice->text;
    (void)StoreSetting(QStringLiteral("docsfolder"), notice->standing);  // a failed write has told the user
  });
  runStep([safe] {
    const TheirsAtCopyNames found = std::exchange(theirsAtCopyNames(), {});
    if (!safe) return;
    const QStringList told = TheirsAtCopyNamesTold.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < found.words.size(); ++i) {
      if (!told.contains(found.standing.value(i))) startupNotices() << found.words[i];
    }
    const QString now = found.standing.join(u' ');
    if (now != TheirsAtCopyNamesTold)
      (void)StoreSetting(QStringLiteral("theirscopies"), now);  // a failed write has told the user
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
  if (!unsafeWorkFolder().isEmpty()) {
    runStep([] {
      base::msgBox(
          unsafeWorkFolder() +
              QStringLiteral("\n\nQuillmate takes nothing from its work folder in this run: it cannot "
                             "gather payroll data or make a return until this is put right and "
                             "Quillmate is started again."),
          base::Buttons::Ok, QStringLiteral("Error"));
    });
  } else if (!startupProblem().isEmpty()) {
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
  forgetWhatTheUserLetTheStartDo();
  startupProblem().clear();
  unsafeWorkFolder().clear();
  setAsideNotices().clear();
  startupNotices().clear();
  documentsNotice().reset();
  theirsAtCopyNames() = {};
  showMainWindowStep() = nullptr;
}

}  // namespace shell
