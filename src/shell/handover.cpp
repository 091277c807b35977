#include "shell/handover.h"

#include "base/ownership.h"
#include "base/savefile.h"
#include "platform/desktop/desktop.h"
#include "shell/folderway.h"
#include "shell/settings.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>

namespace shell {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The folder of the runtime folder that holds the copies handed to other programs.
const QString kCopies = QStringLiteral("Quillmate forms");
// A form is copied a piece at a time: a return of thousands of pages need not be held whole.
constexpr qint64 kCopyPiece = 1 << 20;

struct Way {
  QString folder;               // the work folder's path, every link resolved; empty when unknown
  std::optional<QString> open;  // the first folder on the way that others can change
};

// The way to the work folder as it stands now: from the handle the start holds on it, so the path
// leads to that very folder.
Way wayToWorkFolder() {
  Way way;
  if (const std::optional<QString> pinned = base::pinnedFolderRealPath()) {
    way.folder = *pinned;
  } else {
    way.folder = QFileInfo(WorkDir).canonicalFilePath();
  }
  way.open = way.folder.isEmpty() ? std::optional<QString>(QDir::cleanPath(WorkDir))
                                  : base::folderOthersCanChange(way.folder);
  return way;
}

// The folder of the runtime folder that only the user can reach, made when missing, emptied of the
// copies handed before; nothing, with why, when there is none (`*noRuntimeFolder` set where the
// reason is that no runtime folder for the user alone can serve: the runtime folder's own sentences).
std::optional<QString> copiesFolder(QString* why, bool* noRuntimeFolder) {
  // The runtime folder the instance lock is kept in, by the same rule: the user's, for the user alone.
  const platform::desktop::RuntimeFolderStanding runtime = platform::desktop::runtimeFolderStanding();
  if (!runtime.problem.isEmpty()) {
    // Sentences of their own, with their own command: told apart, never as the end of another.
    *why = runtime.problem;
    *noRuntimeFolder = true;
    return std::nullopt;
  }
  const QString real = QFileInfo(runtime.folder).canonicalFilePath();
  struct stat st {};
  if (real.isEmpty()) {
    *why = QStringLiteral("the desktop has no runtime folder for you");
    return std::nullopt;
  }
  // The path is handed to another program: nobody else may change the way to it either.
  if (const std::optional<QString> open = base::folderOthersCanChange(real)) {
    *why = QStringLiteral("other users can change the folder %1 on the way to your runtime folder %2")
               .arg(shown(*open), shown(real));
    return std::nullopt;
  }
  const QString folder = QDir(real).filePath(kCopies);
  const QByteArray path = QFile::encodeName(folder);
  // Inside a folder only the user can reach: nobody else can have made it or put anything in it.
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
    *why = QStringLiteral("%1: %2").arg(shown(folder), QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
  }
  if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
    *why =
        QStringLiteral(
            "%1 is a link, not a folder: Quillmate puts the copies it hands the viewer only in a folder of "
            "its own there. Remove the link (in a terminal: rm %2; what it leads to stays as it is), then "
            "show the form again")
            .arg(shown(folder), platform::desktop::shellWord(shown(folder)));
    return std::nullopt;
  }
  if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    *why = QStringLiteral("%1 is not a folder of yours").arg(shown(folder));
    return std::nullopt;
  }
  // As with the work folder's filled returns, only the form shown last is kept.
  for (const QString& earlier : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    QFile::remove(QDir(folder).filePath(earlier));
  return folder;
}

// A size as people read it: "640 KB", "2.4 MB".
QString sizeInWords(qint64 bytes) {
  constexpr qint64 kKilo = 1024;
  if (bytes < kKilo * kKilo) return QStringLiteral("%1 KB").arg(qMax<qint64>(1, (bytes + kKilo - 1) / kKilo));
  return QStringLiteral("%1 MB").arg(double(bytes) / double(kKilo * kKilo), 0, 'f', 1);
}

// Why a copy of `size` bytes did not fit in the copies folder `folder`, which is full, and what to
// do: the runtime folder often lies in memory and holds little.
QString fullFolder(const QString& folder, qint64 size) {
  const QString runtime = shown(QFileInfo(folder).path());
  struct statvfs disk {};
  if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0) {
    return QStringLiteral(
               "your runtime folder %1 is full: the form takes %2. Make room there (remove what you no "
               "longer need from it), then show the form again")
        .arg(runtime, sizeInWords(size));
  }
  const qint64 whole = qint64(disk.f_blocks) * qint64(disk.f_frsize);
  if (whole < size) {
    // No room that can be made there would do.
    return QStringLiteral(
               "your runtime folder %1 holds %2 in all, and the form takes %3. Name a larger folder for you "
               "alone in XDG_RUNTIME_DIR, then start Quillmate again from the same terminal (in a terminal: "
               "%4)")
        .arg(runtime, sizeInWords(whole), sizeInWords(size), platform::desktop::ownRuntimeFolderCommand());
  }
  return QStringLiteral(
             "your runtime folder %1 is full: the form takes %2, and %3 is free there. Make room there "
             "(remove what you no longer need from it), then show the form again")
      .arg(runtime, sizeInWords(size), sizeInWords(qint64(disk.f_bavail) * qint64(disk.f_frsize)));
}

// A copy of the work folder's file `name`, read through the handle held on the work folder (the
// file the program checked), in the copies folder; nothing, with why, when it cannot be made.
std::optional<QString> privateCopy(const QString& name, QString* why, bool* noRuntimeFolder) {
  const std::optional<QString> folder = copiesFolder(why, noRuntimeFolder);
  if (!folder) return std::nullopt;
  const std::optional<QString> source = base::readablePath(WorkDir + name, why);
  if (!source) return std::nullopt;
  QFile in(*source);
  if (!in.open(QIODevice::ReadOnly)) {
    *why = QStringLiteral("%1 could not be read: %2").arg(shown(WorkDir + name), in.errorString());
    return std::nullopt;
  }
  const QString copy = QDir(*folder).filePath(name);
  base::WholeFileWriter out;
  const auto failed = [&] {
    const int error = base::lastWriteFailure();
    if (error == ENOSPC || error == EDQUOT) *why = fullFolder(*folder, in.size());
    return std::nullopt;
  };
  if (!out.open(copy, base::FileMode::OwnerOnly, why)) return failed();
  while (!in.atEnd()) {
    const QByteArray piece = in.read(kCopyPiece);
    if (in.error() != QFileDevice::NoError) {
      *why = QStringLiteral("%1 could not be read: %2").arg(shown(WorkDir + name), in.errorString());
      return std::nullopt;
    }
    if (!out.append(piece, why)) return failed();
  }
  if (!out.commit(base::Sync::Skip, why)) return failed();
  return copy;
}

}  // namespace

Handover workFileForAnotherProgram(const QString& name) {
  const Way way = wayToWorkFolder();
  if (!way.open) return {QDir(way.folder).filePath(name), QString()};
  QString why;
  bool noRuntimeFolder = false;
  if (const std::optional<QString> copy = privateCopy(name, &why, &noRuntimeFolder))
    return {*copy, QString()};
  const QString lead =
      QStringLiteral(
          "other users of this computer can change the folder %1 on the way to it, so one of them "
          "could put a file of their own in its place before the PDF viewer opens it; and Quillmate "
          "could not give the viewer a copy from a folder only you can reach instead")
          .arg(shown(*way.open));
  // Two folders, each with its own command: each named with its own.
  if (noRuntimeFolder) {
    return {QString(), lead + QStringLiteral(", as there is no runtime folder for you alone.\n\n%1\n\nOr put "
                                             "the folder %2 right. %3")
                                  .arg(why, shown(*way.open), closingCure(*way.open))};
  }
  return {QString(), lead + QStringLiteral(": %1. %2").arg(why, closingCure(*way.open))};
}

Handover workFolderForAnotherProgram() {
  const Way way = wayToWorkFolder();
  if (!way.open) return {way.folder, QString()};
  return {QString(),
          QStringLiteral("other users of this computer can change the folder %1 on the way to it, so one "
                         "of them could put a folder of their own in its place before the file manager shows "
                         "it. %2")
              .arg(shown(*way.open), closingCure(*way.open))};
}

}  // namespace shell
