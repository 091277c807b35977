#include "platform/runerror.h"

#include "platform/qbsdk/holder.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QFile>
#include <cerrno>
#include <cstring>
#include <new>

namespace platform {

ErrorReport errorOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const RunError& e) {
    return {e.number(), e.description()};
  } catch (const platform::qbsdk::Error& e) {
    return {e.code(), e.description()};
  } catch (const platform::workdb::Error& e) {
    return {errnum::kDatabase, e.message()};
  } catch (const std::overflow_error&) {
    return {errnum::kOverflow, QStringLiteral("Overflow")};
  } catch (const std::bad_alloc&) {
    return {errnum::kOutOfMemory, QStringLiteral("Out of memory")};
  } catch (const std::out_of_range&) {
    return {errnum::kSubscript, QStringLiteral("Subscript out of range")};
  } catch (const std::exception& e) {
    return {errnum::kInvalidCall, QString::fromUtf8(e.what())};
  } catch (...) {
    return {errnum::kInvalidCall, QStringLiteral("Unknown error")};
  }
}

namespace {

int writeFailureNumber(int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
      return errnum::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return errnum::kPermissionDenied;
    case EIO:
      return errnum::kDeviceIo;
    default:
      return errnum::kPathAccess;
  }
}

}  // namespace

WriteFailure::WriteFailure(int systemError, const QString& description)
    : RunError(writeFailureNumber(systemError), description), systemError_(systemError) {}

namespace {
const QString kDiskFull = QStringLiteral("not enough space on the disk");
}  // namespace

QString fileFailureReason(const std::error_code& error) {
  if (error == std::errc::no_space_on_device) return kDiskFull;
  return QString::fromLocal8Bit(error.message());
}

QString fileFailureReason(const QFileDevice& file) {
  // A write cut short keeps no error in the device, only in errno: called right after the failing
  // call, errno still says why.
  const int lastError = errno;
  QString text = file.error() == QFileDevice::NoError ? QString() : file.errorString();
  if (text.isEmpty() || text == u"Unknown error") {
    text = lastError != 0 ? QString::fromLocal8Bit(std::strerror(lastError))
                          : QStringLiteral("the file could not be written");
  }
  if (text == QString::fromLocal8Bit(std::strerror(ENOSPC))) return kDiskFull;
  return text;
}

}  // namespace platform
