#include "updater/install.h"

#include "updater/package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cerrno>
#include <filesystem>

namespace updater {

namespace fs = std::filesystem;

namespace {

RenameFunction& renameFunction() {
  static RenameFunction rename;
  return rename;
}

std::error_code renameFile(const QString& from, const QString& to) {
  if (renameFunction()) return renameFunction()(from, to);
  std::error_code error;
  fs::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
  return error;
}

fs::path pathOf(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

QString besideTarget(const QString& target, const char* suffix) {
  const QFileInfo info(target);
  return info.dir().filePath(u'.' + info.fileName() + QLatin1String(suffix));
}

// Whether a name exists in the folder, a dangling link included.
bool nameExists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

struct Step {
  QString staged;
  QString kept;  // the old file under its second name, when there was one
  bool replaced = false;
};

std::error_code lastError() { return {errno, std::generic_category()}; }

// Copies every byte of one open file into another.
std::error_code copyBytes(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return lastError();
    if (got == 0) return {};
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer + done, size_t(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return lastError();
      done += put;
    }
  }
}

// Copies the source beside the target and checks what landed there; fills `failure` when it
// cannot.
bool stage(const Replacement& file, const QString& staged, InstallFailure& failure) {
  std::error_code error;
  const FileHandle source(openPlainFile(file.sourceFolder, file.source, error));
  if (!source.isOpen()) {
    failure.error = error;
    failure.sourceMissing = error == std::errc::no_such_file_or_directory;
    return false;
  }
  struct stat sourceInfo {};
  if (::fstat(source.fd(), &sourceInfo) != 0) {
    failure.error = lastError();
    return false;
  }
  std::optional<unsigned> oldMode;
  struct stat targetInfo {};
  if (::lstat(QFile::encodeName(file.target).constData(), &targetInfo) == 0 && S_ISREG(targetInfo.st_mode))
    oldMode = unsigned(targetInfo.st_mode);

  const QByteArray stagedName = QFile::encodeName(staged);
  ::unlink(stagedName.constData());  // left by an earlier run that was stopped
  // Created exclusively and never through a link; owner-only until its mode is set.
  const FileHandle copy(
      ::open(stagedName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!copy.isOpen()) {
    failure.error = lastError();
    return false;
  }
  error = copyBytes(source.fd(), copy.fd());
  if (!error && ::fchmod(copy.fd(), installedMode(oldMode, unsigned(sourceInfo.st_mode))) != 0)
    error = lastError();
  if (!error && ::fsync(copy.fd()) != 0) error = lastError();
  if (!error && ::lseek(copy.fd(), 0, SEEK_SET) != 0) error = lastError();
  if (error) {
    failure.error = error;
    return false;
  }
  if (fileSha256(copy.fd()) != file.sha256) {
    failure.changed = true;
    return false;
  }
  return true;
}

// Keeps the old file under a second name: a hard link where possible, so the old file never
// leaves its name until the rename replaces it.
std::error_code keepOld(const QString& target, const QString& kept) {
  std::error_code error;
  // A folder in the way cannot be kept, nor replaced by a file.
  if (fs::is_directory(fs::symlink_status(pathOf(target), error)))
    return std::make_error_code(std::errc::is_a_directory);
  fs::remove(pathOf(kept), error);
  error.clear();
  fs::create_hard_link(pathOf(target), pathOf(kept), error);
  if (!error) return error;
  error.clear();
  fs::copy_file(pathOf(target), pathOf(kept), fs::copy_options::none, error);
  return error;
}

// Puts back what was done; false when an old file could not be put back.
bool undo(const std::vector<Replacement>& files, std::vector<Step>& steps) {
  std::error_code ignored;
  bool restored = true;
  for (std::size_t i = steps.size(); i-- > 0;) {
    Step& step = steps[i];
    if (step.replaced) {
      if (!step.kept.isEmpty()) {
        // If the old file cannot be put back it stays under its second name, for a person to find.
        if (!renameFile(step.kept, files[i].target))
          step.kept.clear();
        else
          restored = false;
      } else {
        fs::remove(pathOf(files[i].target), ignored);
      }
    }
    if (!step.kept.isEmpty() && !step.replaced) fs::remove(pathOf(step.kept), ignored);
    fs::remove(pathOf(step.staged), ignored);
  }
  return restored;
}

}  // namespace

void setRename(RenameFunction rename) { renameFunction() = std::move(rename); }

unsigned installedMode(std::optional<unsigned> oldMode, unsigned sourceMode) {
  if (oldMode) return *oldMode & 0755u;
  return (sourceMode & 0111u) ? 0755u : 0644u;
}

std::optional<InstallFailure> replaceFiles(const std::vector<Replacement>& files) {
  std::vector<Step> steps;
  steps.reserve(files.size());
  const auto fail = [&](std::size_t index, InstallFailure failure) {
    failure.index = index;
    failure.restored = undo(files, steps);
    return failure;
  };
  const auto failWith = [&](std::size_t index, std::error_code error) {
    InstallFailure failure;
    failure.error = error;
    return fail(index, failure);
  };

  for (std::size_t i = 0; i < files.size(); ++i) {
    steps.emplace_back().staged = besideTarget(files[i].target, ".qltupdate-new");
    InstallFailure failure;
    if (!stage(files[i], steps.back().staged, failure)) return fail(i, failure);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    Step& step = steps[i];
    if (nameExists(pathOf(files[i].target))) {
      step.kept = besideTarget(files[i].target, ".qltupdate-old");
      if (const std::error_code error = keepOld(files[i].target, step.kept)) {
        step.kept.clear();
        return failWith(i, error);
      }
    }
    if (const std::error_code error = renameFile(step.staged, files[i].target)) return failWith(i, error);
    step.replaced = true;
  }
  std::error_code ignored;
  for (const Step& step : steps) {
    if (!step.kept.isEmpty()) fs::remove(pathOf(step.kept), ignored);
  }
  return std::nullopt;
}

}  // namespace updater
