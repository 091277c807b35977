#pragma once
// Run-time failures of the program's readers and writers, and the number and description their error
// messages show. A step raises RunError with the number the failure has on the platform the files
// come from (13 for a text that is not a number or a date, 62 for reading past the end of a file,
// ...); errorOf() gives the number and description of whatever a step caught (a RunError, a
// QuickBooks SDK error, a working-database error, a money overflow), so every message names a
// failure the same way, in every layer.

#include <QtCore/QString>
#include <exception>
#include <stdexcept>
#include <system_error>

class QFileDevice;

namespace platform {

namespace errnum {
inline constexpr int kInvalidCall = 5;  // a line without the cell a step needs
inline constexpr int kOverflow = 6;     // an amount beyond the range of money
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscript = 9;      // an index outside a table
inline constexpr int kTypeMismatch = 13;  // a text that is not a number or a date
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIo = 57;  // the disk failed a read or a write
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kPermissionDenied = 70;  // a file or folder the user may not write
inline constexpr int kPathAccess = 75;        // a file that cannot be opened or written
// The work folder's path names another folder than the one checked at the start: the description
// says what happened and what to do, as it stands.
inline constexpr int kFolderReplaced = 76;
inline constexpr int kDatabase = 3000;  // the working database refused an operation
}  // namespace errnum

class RunError : public std::runtime_error {
 public:
  RunError(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
  int number() const { return number_; }
  const QString& description() const { return description_; }

 private:
  int number_;
  QString description_;
};

// A file of the program's that could not be written: the number the platform gives such a failure
// (kDiskFull for no room, kPermissionDenied for a write not allowed or a read-only disk, kDeviceIo
// for the disk's own failure, kPathAccess for anything else) and the system's error number, which
// says what the user can do about it.
class WriteFailure : public RunError {
 public:
  WriteFailure(int systemError, const QString& description);
  int systemError() const { return systemError_; }

 private:
  int systemError_;
};

struct ErrorReport {
  int number = 0;
  QString description;
};

// The number and description of a caught exception: a RunError as raised, a QuickBooks SDK error
// with its code, a database error as kDatabase, a money overflow as kOverflow, memory that could
// not be had as kOutOfMemory ("Out of memory"), anything else as kInvalidCall, each with its own
// text.
ErrorReport errorOf(const std::exception_ptr& error);

// Why a file could not be read or written, in words for the user: "not enough space on the disk"
// for a full disk (whatever the system's own words), the system's text otherwise. Call the
// device's form right after the call that failed: a write cut short is known by errno only.
QString fileFailureReason(const std::error_code& error);
QString fileFailureReason(const QFileDevice& file);

}  // namespace platform
