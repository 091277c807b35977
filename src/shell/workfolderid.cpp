#include "shell/workfolderid.h"

#include "base/ownership.h"
#include "base/text.h"
#include "platform/desktop/programsettings.h"
#include "shell/workfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QLocale>

#include <algorithm>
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
const QString kUsedLast = QStringLiteral("Work folder used last");

QString setting(const QString& key) {
  return platform::desktop::programSetting(kApplication, kUsedLast, key);
}

// A path kept in the settings only for the words of a question: a line break in it (a disk's label
// may hold one) would start a line of its own in the file.
QString oneLine(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = u'?';
  }
  return text;
}

}  // namespace

std::optional<QByteArray> workFolderIdIn(int folder) {
  const int fd = ::openat(folder, kWorkFolderIdFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> id;
  struct stat st {};
  if (::fstat(fd, &st) == 0 &&
      !base::notOwnAloneReason(st, QStringLiteral("/proc/self/fd/%1").arg(fd)).has_value()) {
    char bytes[kIdLetters + 8] = {};
    const ssize_t got = ::read(fd, bytes, sizeof bytes);
    if (got > 0) {
      const QByteArray read = QByteArray(bytes, got).trimmed();
      if (wellFormed(read)) id = read;
    }
  }
  ::close(fd);
  return id;
}

QByteArray newWorkFolderId() { return base::randomLetters(kIdLetters); }

QByteArray workFolderIdFileBytes(const QByteArray& id) { return id + '\n'; }

std::optional<WorkFolderUsedLast> workFolderUsedLast() {
  const QByteArray id = setting(QStringLiteral("Id")).toLatin1();
  if (!wellFormed(id)) return std::nullopt;
  return WorkFolderUsedLast{id, setting(QStringLiteral("Where")),
                            QDateTime::fromString(setting(QStringLiteral("When")), Qt::ISODate)};
}

bool rememberWorkFolderUsedLast(const WorkFolderUsedLast& used, QString* error) {
  // One key at a time, the id last: a write that fails keeps the folder used last as it was (the
  // words of a question may then name where the new one is).
  const std::pair<const char*, QString> keys[] = {
      {"Where", oneLine(used.where)},
      {"When", used.when.toUTC().toString(Qt::ISODate)},
      {"Id", QString::fromLatin1(used.id)},
  };
  for (const auto& [key, value] : keys) {
    // Each start writes when; where and which only when they change.
    if (setting(QString::fromLatin1(key)) == value) continue;
    if (!platform::desktop::saveProgramSetting(kApplication, kUsedLast, QString::fromLatin1(key), value,
                                               error))
      return false;
  }
  return true;
}

QString lastUsedInWords(const WorkFolderUsedLast& used) {
  if (!used.when.isValid()) return QString();
  return QLocale::c().toString(used.when.toLocalTime(), QStringLiteral("'on' MM/dd/yyyy 'at' h:mm AP"));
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
