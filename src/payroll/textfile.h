#pragma once
// The payroll readers' and writers' text files: lines in the ANSI code page (base/ansi.h), each
// written with CR LF after it, read back one at a time without holding the file in memory.
//
// Failures raise RunError: a file that cannot be opened (kFileNotFound when it is missing,
// kPathAccess otherwise), a write that fails (kDiskFull), a read past the last line (kInputPastEnd).

#include "payroll/runerror.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace payroll {

// A value for a TAB-separated line: a TAB, CR or LF inside it becomes a blank, so it can neither
// shift the cells after it nor end the line.
QString fileCellText(QString value);

// Writes lines into a new file (an existing one is truncated). Lines are gathered in a buffer and
// written in large blocks; close() writes the rest and reports any failure. Destroyed without
// close(), it writes what it holds and closes the file quietly: a failing run leaves the lines
// written so far.
class AnsiTextWriter {
 public:
  AnsiTextWriter() = default;
  ~AnsiTextWriter();
  AnsiTextWriter(const AnsiTextWriter&) = delete;
  AnsiTextWriter& operator=(const AnsiTextWriter&) = delete;

  void open(const QString& path);
  // The text, then CR LF.
  void writeLine(QStringView text);
  // Bytes already in the code page, then CR LF.
  void writeAnsiLine(QByteArrayView bytes);
  void close();
  // Writes what it holds as far as it can and closes the file, reporting nothing: the end of a
  // failed run.
  void closeQuietly();
  bool isOpen() const { return file_.isOpen(); }

 private:
  void flush();

  QFile file_;
  QByteArray buffer_;
};

// Reads a file line by line. A line ends at CR LF, at a CR or at an LF, which are not part of it;
// a last line without an ending is still a line.
class AnsiLineReader {
 public:
  AnsiLineReader() = default;
  AnsiLineReader(const AnsiLineReader&) = delete;
  AnsiLineReader& operator=(const AnsiLineReader&) = delete;

  void open(const QString& path);
  // The next line; raises kInputPastEnd when every line has been read.
  QString readLine();
  bool atEnd();
  // Bytes of the file read so far, line endings included, and the file's length.
  qint64 position() const { return position_; }
  qint64 size() const { return size_; }
  void close();
  bool isOpen() const { return file_.isOpen(); }

 private:
  bool fill();

  QFile file_;
  QByteArray buffer_;
  qsizetype next_ = 0;  // first unread byte of buffer_
  qint64 position_ = 0;
  qint64 size_ = 0;
  QString path_;
};

}  // namespace payroll
