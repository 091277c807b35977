#include "payroll/textfile.h"

#include "base/ansi.h"
#include "base/savefile.h"

#include <QtCore/QFileInfo>
#include <algorithm>
#include <cstring>
#include <utility>

namespace payroll {
namespace {

constexpr qsizetype kBlock = 1 << 16;
// What the writer gathers before it writes: a payroll file of a large company is hundreds of
// megabytes, and writing it in blocks of this size costs no more than writing it in one go.
constexpr qsizetype kWriteBlock = 1 << 20;

[[noreturn]] void cannotOpen(const QString& path, const QFile& file) {
  const bool missing = !QFileInfo::exists(path);
  throw RunError(missing ? errnum::kFileNotFound : errnum::kPathAccess,
                 (missing ? QStringLiteral("File not found: ") : QStringLiteral("Path/File access error: ")) +
                     path + (missing ? QString() : u" (" + file.errorString() + u')'));
}

}  // namespace

QString fileCellText(QString value) {
  const auto separator = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; };
  if (std::any_of(value.cbegin(), value.cend(), separator)) {
    for (QChar& c : value) {
      if (separator(c)) c = u' ';
    }
  }
  return value;
}

void AnsiTextWriter::closeQuietly() {
  open_ = false;
  buffer_.clear();
  file_.abandon();
}

void AnsiTextWriter::open(const QString& path) {
  file_.abandon();
  path_ = path;
  buffer_.clear();
  buffer_.reserve(kWriteBlock + kWriteBlock / 4);
  open_ = true;
}

void AnsiTextWriter::writeLine(QStringView text) {
  base::appendAnsi(buffer_, text);
  buffer_ += "\r\n";
  if (buffer_.size() >= kWriteBlock) flushBlock();
}

void AnsiTextWriter::writeAnsiLine(QByteArrayView bytes) {
  buffer_ += bytes;
  buffer_ += "\r\n";
  if (buffer_.size() >= kWriteBlock) flushBlock();
}

// The file is begun with its first full block, so a small file is written in one go at close().
bool AnsiTextWriter::writeBuffer(QString& error) {
  const bool written = (file_.isOpen() || file_.open(path_, base::FileMode::OwnerOnly, &error)) &&
                       file_.append(buffer_, &error);
  buffer_.resize(0);
  return written;
}

void AnsiTextWriter::flushBlock() {
  QString error;
  if (writeBuffer(error)) return;
  open_ = false;
  throw WriteFailure(base::lastWriteFailure(), QStringLiteral("Could not write ") + error);
}

void AnsiTextWriter::close() {
  if (!open_) return;
  open_ = false;
  QString error;
  // A working file, read back by the next step of the same run: replaced whole, without waiting for
  // the disk.
  const bool written = writeBuffer(error) && file_.commit(base::Sync::Skip, &error);
  buffer_ = QByteArray();
  if (!written) throw WriteFailure(base::lastWriteFailure(), QStringLiteral("Could not write ") + error);
}

void AnsiLineReader::open(const QString& path) {
  path_ = path;
  // A work file is read from the folder that was checked at the start, never from one put under
  // its path since.
  QString replaced;
  const std::optional<QString> readable = base::readablePath(path, &replaced);
  if (!readable) throw RunError(errnum::kFolderReplaced, replaced);
  file_.setFileName(*readable);
  if (!file_.open(QIODevice::ReadOnly)) cannotOpen(path, file_);
  size_ = file_.size();
  position_ = 0;
  buffer_.clear();
  next_ = 0;
}

bool AnsiLineReader::fill() {
  if (next_ > 0) {
    buffer_.remove(0, next_);
    next_ = 0;
  }
  const QByteArray more = file_.read(kBlock);
  if (more.isEmpty()) return false;
  buffer_ += more;
  return true;
}

bool AnsiLineReader::atEnd() { return next_ >= buffer_.size() && !fill(); }

QString AnsiLineReader::readLine() { return base::fromAnsi(readLineBytes()); }

QByteArrayView AnsiLineReader::readLineBytes() {
  if (atEnd()) {
    throw RunError(errnum::kInputPastEnd, QStringLiteral("Input past end of file: ") + path_);
  }
  qsizetype end = next_;
  for (;;) {
    // The first CR or LF from `end`: the first LF, then a CR before it (two library searches are
    // quicker than a test of every byte against both).
    const char* bytes = buffer_.constData();  // read without the detach check of operator[]
    const auto from = static_cast<std::size_t>(end);
    const auto size = static_cast<std::size_t>(buffer_.size());
    const void* lf = std::memchr(bytes + from, '\n', size - from);
    const std::size_t limit = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) : size;
    const void* cr = std::memchr(bytes + from, '\r', limit - from);
    end = static_cast<qsizetype>(cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes) : limit);
    if (end < buffer_.size()) break;
    // Reading on drops the bytes before the line, whether or not more come.
    const qsizetype scanned = end - next_;
    const bool more = fill();
    end = next_ + scanned;
    if (!more) break;  // a last line without an ending
  }
  // The line is taken once its ending is passed: reading on for an LF may move the buffer's bytes.
  const qsizetype length = end - next_;
  qsizetype after = end;
  if (after < buffer_.size() && buffer_[after] == '\r') {
    ++after;
    // CR LF is one ending, even when the LF waits in the next block.
    if (after == buffer_.size()) {
      const qsizetype keep = after - next_;
      fill();
      after = next_ + keep;
    }
    if (after < buffer_.size() && buffer_[after] == '\n') ++after;
  } else if (after < buffer_.size()) {
    ++after;  // LF
  }
  const qsizetype start = next_;
  position_ += after - next_;
  next_ = after;
  return QByteArrayView(buffer_.constData() + start, length);
}

void AnsiLineReader::close() { file_.close(); }

}  // namespace payroll
