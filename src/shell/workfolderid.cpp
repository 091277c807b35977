#include "shell/workfolderid.h"

#include "base/ownership.h"
#include "base/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/programsettings.h"
#include "platform/spreadsheet/datasource.h"
#include "shell/heldfolder.h"
#include "shell/workfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace shell {

namespace {

constexpr int kIdLetters = 32;

bool wellFormed(const QByteArray& id) {
  return id.size() == kIdLetters && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

const QString kApplication = QStringLiteral("Quillmate");
// One work folder used last for each documents folder, under "<key> Id", "<key> Where", ... where the
// key is a hash of the documents folder's path.
const QString kKept = QStringLiteral("Work folders used last");
// What the version before kept: one work folder used last for the user.
const QString kKeptBefore = QStringLiteral("Work folder used last");

// The key of the documents folder `documents` in kKept.
QString keyOf(const QString& documents) {
  return QString::fromLatin1(
      QCryptographicHash::hash(QDir::cleanPath(documents).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A path kept in the settings only for the words of a question: a line break in it (a disk's label
// may hold one) would start a line of its own in the file.
QString oneLine(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = u'?';
  }
  return text;
}

QString systemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

// The work folder used last as kept under `section`, its keys beginning with `prefix`.
std::optional<WorkFolderUsedLast> usedLastIn(const platform::ini::Profile& settings, const QString& section,
                                             const QString& prefix) {
  const auto value = [&](const char* key) {
    return settings.value(section, prefix + QString::fromLatin1(key), QString(), 32768);
  };
  const QByteArray id = value("Id").toLatin1();
  if (!wellFormed(id)) return std::nullopt;
  return WorkFolderUsedLast{id, value("Where"), QDateTime::fromString(value("When"), Qt::ISODate)};
}

// Whether the work folder `where` lies in the folder `folder`.
bool liesIn(const QString& where, const QString& folder) {
  if (folder.isEmpty()) return false;
  const QString in = QDir::cleanPath(folder);
  return QDir::cleanPath(where).startsWith(in.endsWith(u'/') ? in : in + u'/');
}

// The settings file `file`, which cannot be read (`why`), and what to do about it, in words.
QString unreadableWords(const platform::desktop::ProgramSettingsFile& file, const QString& why) {
  const QString path = QDir::toNativeSeparators(file.path);
  struct stat st {};
  const bool yoursToRead = ::lstat(QFile::encodeName(file.path).constData(), &st) == 0 &&
                           S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
  QString cure;
  if (file.folderUnreadable) {
    cure = QStringLiteral(
               "Let your user account into the folder that holds it (in a terminal: chmod u+rwx %1), "
               "then start Quillmate again.")
               .arg(platform::desktop::shellWord(QDir::toNativeSeparators(QFileInfo(file.path).path())));
  } else if (yoursToRead) {
    cure = QStringLiteral(
               "Let your user account read and write it (in a terminal: chmod u+rw %1), then start "
               "Quillmate again.")
               .arg(platform::desktop::shellWord(path));
  } else {
    const QString aside = path + QStringLiteral(" (unreadable)");
    cure =
        QStringLiteral(
            "Move it aside (in a terminal: mv -T %1 %2), then start Quillmate again: it keeps its notes in "
            "a new file then, and what stands at %3 stays as it is.")
            .arg(platform::desktop::shellWord(path), platform::desktop::shellWord(aside), aside);
  }
  return QStringLiteral(
             "Quillmate could not read your program settings file %1 (%2), where it notes the work folder "
             "you used last from each documents folder. Without it Quillmate cannot tell whether a work "
             "folder it finds is the one you used, or whether the disk that holds yours is not mounted, so "
             "it has made and used nothing. %3")
      .arg(path, why, cure);
}

}  // namespace

WorkFolderIdFile workFolderIdFileIn(int folder) {
  WorkFolderIdFile found;
  struct stat st {};
  if (::fstatat(folder, kWorkFolderIdFile, &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT)
      found.notTaken = QStringLiteral("it could not be looked at (%1)").arg(systemMessage(errno));
    return found;
  }
  const std::optional<QString> notOwnAlone = base::notOwnAloneReason(
      st, QStringLiteral("/proc/self/fd/%1/%2").arg(folder).arg(QString::fromLatin1(kWorkFolderIdFile)));
  if (!S_ISREG(st.st_mode)) {
    found.notTaken = *notOwnAlone;
    return found;
  }
  found.written = QDateTime::fromSecsSinceEpoch(st.st_mtime);
  // ESTALE where another file took its name meanwhile.
  const int fd = openAsSeen(folder, kWorkFolderIdFile, st, O_RDONLY | O_NONBLOCK);
  char bytes[kIdLetters + 8] = {};
  ssize_t got = -1;
  int readError = errno;
  if (fd >= 0) {
    got = ::read(fd, bytes, sizeof bytes);
    readError = errno;
    ::close(fd);
  }
  const QByteArray read = got > 0 ? QByteArray(bytes, got).trimmed() : QByteArray();
  if (notOwnAlone) {
    found.notTaken = *notOwnAlone;
    if (wellFormed(read)) found.reads = read;
  } else if (got < 0) {
    found.notTaken = QStringLiteral("it could not be read (%1)").arg(systemMessage(readError));
  } else if (read.isEmpty()) {
    found.notTaken = QStringLiteral("it is empty");
  } else if (!wellFormed(read)) {
    found.notTaken = QStringLiteral("it is damaged: it holds no id");
  } else {
    found.id = read;
  }
  return found;
}

std::optional<QByteArray> workFolderIdIn(int folder) { return workFolderIdFileIn(folder).id; }

QByteArray newWorkFolderId() { return base::randomLetters(kIdLetters); }

QByteArray workFolderIdFileBytes(const QByteArray& id) { return id + '\n'; }

KeptWorkFolders keptWorkFolders(const QString& documents) {
  KeptWorkFolders kept;
  const platform::desktop::ProgramSettingsFile file = platform::desktop::readProgramSettings(kApplication);
  if (file.unreadable) {
    kept.unreadable = unreadableWords(file, *file.unreadable);
    return kept;
  }
  const platform::ini::Profile& settings = file.profile;
  const QStringList keys = settings.keys(kKept);
  kept.anyKept = std::any_of(keys.begin(), keys.end(), [&](const QString& key) {
    return key.endsWith(QStringLiteral(" id")) &&
           wellFormed(settings.value(kKept, key, QString(), 64).toLatin1());
  });
  kept.usedLast = usedLastIn(settings, kKept, keyOf(documents) + u' ');
  const std::optional<WorkFolderUsedLast> before = usedLastIn(settings, kKeptBefore, QString());
  if (!kept.usedLast && before &&
      (liesIn(before->where, documents) || liesIn(before->where, QFileInfo(documents).canonicalFilePath())))
    kept.usedLast = before;
  kept.earlierVersionUsed =
      before || !settings.keys(QStringLiteral("Work folder disks")).isEmpty() ||
      platform::desktop::readProgramSettings(platform::spreadsheet::queryTypeApplication()).there;
  return kept;
}

bool rememberWorkFolderUsedLast(const QString& documents, const WorkFolderUsedLast& used, QString* error) {
  const platform::desktop::ProgramSettingsFile file = platform::desktop::readProgramSettings(kApplication);
  const QString key = keyOf(documents) + u' ';
  // One key at a time, the id last: a write that fails keeps the folder used last as it was (the
  // words of a question may then name where the new one is).
  const std::pair<const char*, QString> keys[] = {
      {"Documents", oneLine(QDir::cleanPath(documents))},
      {"Where", oneLine(used.where)},
      {"When", used.when.toUTC().toString(Qt::ISODate)},
      {"Id", QString::fromLatin1(used.id)},
  };
  for (const auto& [name, value] : keys) {
    // Each start writes when; the rest only when it changes.
    if (!file.unreadable &&
        file.profile.value(kKept, key + QString::fromLatin1(name), QString(), 32768) == value)
      continue;
    if (!platform::desktop::saveProgramSetting(kApplication, kKept, key + QString::fromLatin1(name), value,
                                               error))
      return false;
  }
  return true;
}

QString timeInWords(const QDateTime& time) {
  return QLocale::c().toString(time.toLocalTime(), QStringLiteral("'on' MM/dd/yyyy 'at' h:mm AP"));
}

QString lastUsedInWords(const WorkFolderUsedLast& used) {
  if (!used.when.isValid()) return QString();
  return timeInWords(used.when);
}

bool previousVersionFoundAnotherDisk(const QString& link, int folder) {
  // The version before kept, for each link, the file system's id it last found through it, under a
  // hash of the link's path.
  const QString key =
      QString::fromLatin1(QCryptographicHash::hash(link.toUtf8(), QCryptographicHash::Sha256).toHex());
  const QString before =
      platform::desktop::programSetting(kApplication, QStringLiteral("Work folder disks"), key);
  if (before.isEmpty()) return false;
  struct statfs fs {};
  if (::fstatfs(folder, &fs) != 0) return false;
  unsigned int id[2] = {};
  static_assert(sizeof id == sizeof fs.f_fsid);
  std::memcpy(id, &fs.f_fsid, sizeof id);
  if (id[0] == 0 && id[1] == 0) return false;
  const QString now =
      QStringLiteral("%1%2").arg(id[0], 8, 16, QLatin1Char('0')).arg(id[1], 8, 16, QLatin1Char('0'));
  return now != before;
}

}  // namespace shell
