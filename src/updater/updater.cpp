#include "updater/updater.h"

#include "base/msgport.h"
#include "base/text.h"
#include "platform/desktop/apppaths.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/pdfreader.h"
#include "platform/desktop/versioninfo.h"
#include "updater/install.h"
#include "updater/package.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace updater {

QString UpdateFilesFolder;
QString HelpFilesFolder;
QString InstallFolder;
QStringList FileNames;
qint16 FileCount = 0;

namespace {

constexpr qint16 kMaxFiles = 100;
constexpr int16_t kOldestSupportedVersion = 18;

// A failure of a step that ends the run, with the message that says why.
struct Failure {
  QString text;
  QString title;
};

// The package of this run, opened once: every step uses these handles, never the paths again.
PackageFolders& package() {
  static PackageFolders folders;
  return folders;
}

QString damagedPackage(const QString& problem) {
  return QStringLiteral(
             "This update cannot be installed because its package is damaged or "
             "incomplete: %1. Nothing was changed.")
      .arg(problem);
}

// Lists an open folder of the package into FileNames.
void listFiles(const FileHandle& folder, const QString& folderName) {
  FileCount = 0;
  FileNames.clear();
  const QStringList names = listFolder(folder);
  for (const QString& name : names) {
    ++FileCount;
    if (FileCount > kMaxFiles) {
      throw Failure{
          damagedPackage(
              QStringLiteral("the folder %1 holds more than %2 files").arg(folderName).arg(kMaxFiles)),
          QString()};
    }
    FileNames.append(name);
  }
}

// A refusal: the message, then the end of the run. Nothing has been changed.
int refuse(const QString& text, const QString& title = QString()) {
  base::msgBox(text, base::Buttons::Ok, title);
  return 1;
}

QString notInstalled(int step) {
  return QStringLiteral(
             "Can't find Quillmate - %1. Quillmate has to be installed before update can be applied.")
      .arg(step);
}

int refusePackage(const QString& problem) { return refuse(damagedPackage(problem)); }

// What the updater says when an installed file cannot be replaced: a file in use means the main
// program still runs; anything else is said as the system says it.
int failedToReplace(const InstallFailure& failure, const QString& target) {
  if (failure.error == std::errc::text_file_busy || failure.error == std::errc::device_or_resource_busy)
    return refuse(QStringLiteral("Quillmate is running. Please exit Quillmate"), QStringLiteral("Error"));
  const QString outcome = failure.restored ? QStringLiteral("Nothing was changed.")
                                           : QStringLiteral(
                                                 "An old file that could not be put back is kept beside its "
                                                 "name with the ending \".qltupdate-old\".");
  return refuse(
      QStringLiteral("The update could not be installed: %1 could not be replaced (%2). %3")
          .arg(QDir::toNativeSeparators(target), QString::fromStdString(failure.error.message()), outcome),
      QStringLiteral("Error"));
}

// The installed program's folder, from the registered path of its file.
QString installFolderOf(const QString& programPath, const QString& executable) {
  const QFileInfo program(programPath);
  if (program.fileName().compare(executable, platform::desktop::fileNameCase()) != 0) {
    throw Failure{QStringLiteral("Unexpected error has occurred: the registered program file %1 is not named "
                                 "%2. Please contact Tech Support")
                      .arg(QDir::toNativeSeparators(programPath), executable),
                  QString()};
  }
  return base::endingInSeparator(program.path());
}

// The Help folder of the installation, made when no entry of that name exists; empty when it
// cannot be made.
QString installHelpFolder() {
  const QString folder = InstallFolder + helpFolderName();
  if (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink() && !QDir().mkdir(folder)) return {};
  return folder + u'/';
}

int install(const PackageCheck& checked) {
  std::vector<Replacement> files;
  QStringList sources;
  for (const PackageFile& file : checked.programFiles) {
    files.push_back({file.name, InstallFolder + file.name, file.sha256, file.folder});
    sources.append(file.source);
  }
  const QString helpFolder = installHelpFolder();
  if (!helpFolder.isEmpty()) {
    for (const PackageFile& file : checked.helpFiles) {
      files.push_back({file.name, helpFolder + file.name, file.sha256, file.folder});
      sources.append(file.source);
    }
  }
  if (const std::optional<InstallFailure> failure = replaceFiles(files)) {
    const QString& source = sources[qsizetype(failure->index)];
    if (failure->changed)
      return refusePackage(QStringLiteral("%1 changed while it was being installed").arg(source));
    if (failure->sourceMissing)
      return refuse(QStringLiteral("Can't find file to update: %1").arg(source), QStringLiteral("Update"));
    return failedToReplace(*failure, files[failure->index].target);
  }
  return 0;
}

}  // namespace

void ListUpdateFiles() { listFiles(package().programs, updateFolderName()); }

void ListHelpFiles() { listFiles(package().help, helpFolderName()); }

void DeleteUpdateFiles() {
  try {
    ListUpdateFiles();
  } catch (const Failure&) {
    // A listing stopped at its limit still holds the first 100 names, which go below; the update is
    // installed by now, and what stays in the package folder is not used again.
  }
  // The update is installed; a file that cannot be removed only stays in the package folder.
  for (const QString& name : FileNames) (void)removeFromFolder(package().programs, name);
  FileCount = 0;
  FileNames.clear();
}

bool QuillmateIsRunning() {
  if (platform::desktop::isMainProgramRunning()) return true;
  const std::optional<QStringList> titles = platform::desktop::readerDesktop().topLevelWindowTitles();
  return titles && titles->contains(QStringLiteral("Form7"));
}

int Main() {
  try {
    const QString folder = base::endingInSeparator(base::trim(platform::desktop::programFolder()));
    UpdateFilesFolder = folder + updateFolderName() + u'/';
    HelpFilesFolder = folder + helpFolderName() + u'/';
    package() = openPackage(folder);

    if (QuillmateIsRunning()) return refuse(QStringLiteral("Quillmate is running. Please exit Quillmate."));

    QString executable = platform::desktop::mainProgramExecutable();
    std::optional<QString> programPath = platform::desktop::appPath(executable);
    if (!programPath) {
      executable = platform::desktop::earlierMainProgramExecutable();
      programPath = platform::desktop::appPath(executable);
    }
    if (!programPath) return refuse(notInstalled(1), QStringLiteral("Updater"));

    // A relative path would name a file wherever the updater happens to run.
    const bool absolute = QFileInfo(*programPath).isAbsolute();
    if (!absolute || platform::desktop::versionInfoSize(*programPath) == 0)
      return refuse(notInstalled(2), QStringLiteral("Updater"));
    const std::optional<platform::desktop::FixedFileInfo> version =
        platform::desktop::versionInfo(*programPath);
    if (!version) return refuse(notInstalled(2), QStringLiteral("Updater"));
    if (platform::desktop::productMajorVersion(*version) < kOldestSupportedVersion) {
      return refuse(QStringLiteral("Your Version of Quillmate is not supported. Please visit ") +
                    platform::desktop::makerSiteText() + QStringLiteral(" to check for available upgrades."));
    }

    ListUpdateFiles();
    const QStringList programFiles = FileNames;
    InstallFolder = installFolderOf(*programPath, executable);
    ListHelpFiles();
    const QStringList helpFiles = FileNames;

    const PackageCheck checked = checkPackage(package(), programFiles, helpFiles);
    if (!checked.passed()) return refusePackage(checked.problem);
    if (const int result = install(checked)) return result;

    DeleteUpdateFiles();
    // The update is installed; a manifest that stays only lets the same files be installed again.
    (void)removeFromFolder(package().package, manifestName());
    return 0;
  } catch (const Failure& failure) {
    return refuse(failure.text, failure.title);
  }
}

void resetUpdaterState() {
  UpdateFilesFolder.clear();
  HelpFilesFolder.clear();
  InstallFolder.clear();
  FileNames.clear();
  FileCount = 0;
  package() = PackageFolders();
  setRename(nullptr);
}

}  // namespace updater
