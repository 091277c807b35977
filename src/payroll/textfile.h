#pragma once
// The payroll readers' and writers' text files: lines in the ANSI code page (base/ansi.h), each
// written with CR LF after it, read back one at a time without holding the file in memory.
//
// Failures raise RunError: a file that cannot be opened (kFileNotFound when it is missing,
// kPathAccess otherwise, kFolderReplaced for a file of the work folder whose path names another
// folder than the one checked at the start), a file that cannot be written (WriteFailure, with the
// system's reason), a read past the last line (kInputPastEnd).

#include "base/savefile.h"
#include "payroll/runerror.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace payroll {

// A value for a TAB-separated line: a TAB, CR or LF inside it becomes a blank, so it can neither
// shift the cells after it nor end the line.
QString fileCellText(QString value);

// Writes a file whole through the checked whole-file writer (base/savefile.h), readable by the owner
// only (the files name employees and their wages). The lines go out in blocks as they come, so a
// payroll file of a large company is never held in memory, but until close() has succeeded the
// file at the path is the one that was there before: a run that fails, or a write that fails (a
// full disk, a folder that cannot be written), leaves it as it was. A failed write raises kDiskFull
// with the file and the system's reason, from close() or from the line that filled a block.
class AnsiTextWriter {
 public:
  AnsiTextWriter() = default;
  AnsiTextWriter(const AnsiTextWriter&) = delete;
  AnsiTextWriter& operator=(const AnsiTextWriter&) = delete;

  // Starts the file's lines; nothing is written before the first block is full.
  void open(const QString& path);
  // The text, then CR LF.
  void writeLine(QStringView text);
  // Bytes already in the code page, then CR LF.
  void writeAnsiLine(QByteArrayView bytes);
  void close();
  // Drops the lines gathered and writes nothing: the end of a failed run.
  void closeQuietly();
  bool isOpen() const { return open_; }

 private:
  bool writeBuffer(QString& error);
  void flushBlock();

  QString path_;
  QByteArray buffer_;
  base::WholeFileWriter file_;
  bool open_ = false;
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
  // The next line's bytes in the code page, without converting them: a view into the reader's
  // buffer that holds until the next readLine(), readLineBytes() or atEnd(). Raises as readLine().
  QByteArrayView readLineBytes();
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
