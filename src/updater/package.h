#pragma once
// The update package and the check it passes before anything of it is installed.
//
// An update package is the folder the updater runs from:
//
//   qltupdate             the updater
//   SHA256SUMS            the manifest: the SHA-256 of every file below
//   nvksoftwarefiles/     the new program files, copied into the main program's folder
//   Help/                 the new help files, copied into the program folder's Help folder
//
// Only the files directly in the two folders belong to the update; hidden files (names starting
// with ".") and sub-folders are not part of it.
//
// The manifest is what `sha256sum` writes when it is run in the package's folder:
//
//   cd package && sha256sum nvksoftwarefiles/* Help/* > SHA256SUMS
//
// one line per file, the 64 hexadecimal digits of the file's SHA-256 (either letter case), a
// blank, a blank or "*", and the file's path: "nvksoftwarefiles/<name>" or "Help/<name>". Blank
// lines are skipped; a line in any other form (including sha256sum's escaped form for names
// with a backslash or a line break, and its --tag form) makes the package unusable. `sha256sum -c
// SHA256SUMS` checks a package by hand the same way.
//
// The check passes only when all of these hold, and names the first that does not:
//   - the manifest exists, is a plain file, and is at most kMaxManifestBytes long with at most
//     kMaxManifestLines lines (a package of 200 files needs a small fraction of either; a huge
//     manifest is refused before it is read);
//   - neither folder is a link (its files would lie outside the package);
//   - every manifest path is one of the two folders followed by a plain name: no absolute path,
//     no "..", no deeper folder, no name listed twice;
//   - the manifest names exactly the files of the two folders, no more and no fewer;
//   - each of them is a plain file (not a link, which could lead outside the package) whose
//     SHA-256 equals the manifest's.
// The manifest shows that the package is whole and unchanged since it was made (a damaged
// download, a file swapped or edited afterwards); it is not a signature of its maker.
//
// The package is used by handle: its folder and the two sub-folders are opened once (the
// sub-folders without following a link), and every later step (listing, check, copy, clean-up)
// works on those open folders. A folder swapped for a link after it was opened is never followed:
// the clean-up removes the package's own files, not those of whatever the link leads to.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <system_error>
#include <utility>
#include <vector>

namespace updater {

inline QString updateFolderName() { return QStringLiteral("nvksoftwarefiles"); }
inline QString helpFolderName() { return QStringLiteral("Help"); }
inline QString manifestName() { return QStringLiteral("SHA256SUMS"); }

constexpr qint64 kMaxManifestBytes = 128 * 1024;
constexpr int kMaxManifestLines = 1000;

// An open file or folder, closed with its owner.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The package's folder and its two sub-folders, opened once. A sub-folder that is missing stays
// closed (it lists nothing); one that is a link stays closed too, and says so.
struct PackageFolders {
  FileHandle package;
  FileHandle programs;  // nvksoftwarefiles
  FileHandle help;      // Help
  bool programsIsLink = false;
  bool helpIsLink = false;
};
// Opens the package in `packageFolder` (ending in "/").
PackageFolders openPackage(const QString& packageFolder);

// The names in an open folder as a listing sees them: every entry but sub-folders and hidden
// names (starting with "."), in name order. A closed folder lists nothing.
QStringList listFolder(const FileHandle& folder);

// Removes a name from an open folder; a link is removed itself, never what it leads to.
[[nodiscard]] bool removeFromFolder(const FileHandle& folder, const QString& name);

struct PackageFile {
  QString name;       // the file's name in its folder, and in the folder it is copied to
  QString source;     // its path in the package ("nvksoftwarefiles/<name>"), for messages
  int folder = -1;    // the open package folder it is in (owned by the PackageFolders)
  QByteArray sha256;  // 32 bytes, from the manifest
};

struct PackageCheck {
  std::vector<PackageFile> programFiles;  // in the order of the listing handed in
  std::vector<PackageFile> helpFiles;
  QString problem;  // empty when the package passed; otherwise what is wrong, as a phrase
  bool passed() const { return problem.isEmpty(); }
};

// Checks the opened package whose folders were listed as `programFiles` (names in
// nvksoftwarefiles) and `helpFiles` (names in Help). Reads every file once; changes nothing.
PackageCheck checkPackage(const PackageFolders& package, const QStringList& programFiles,
                          const QStringList& helpFiles);

// Opens a plain file of an open folder for reading, never through a link; a link, a folder, a
// device or a pipe is refused (EINVAL for "not a plain file", ELOOP for a link). -1 with `error`
// set on failure.
int openPlainFile(int folder, const QString& name, std::error_code& error);

// The SHA-256 of the file's bytes (32 bytes); empty when it cannot be read.
QByteArray fileSha256(const QString& path);
// The same of an open file, read from its current position to its end.
QByteArray fileSha256(int fd);

}  // namespace updater
