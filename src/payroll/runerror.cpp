#include "payroll/runerror.h"

#include "base/dates.h"
#include "platform/qbsdk/holder.h"
#include "platform/workdb/workdb.h"

namespace payroll {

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
  } catch (const std::out_of_range&) {
    return {errnum::kSubscript, QStringLiteral("Subscript out of range")};
  } catch (const std::exception& e) {
    return {errnum::kInvalidCall, QString::fromUtf8(e.what())};
  } catch (...) {
    return {errnum::kInvalidCall, QStringLiteral("Unknown error")};
  }
}

base::Currency amountOf(const QString& text) {
  if (const auto value = base::Currency::parse(text)) return *value;
  throw RunError(errnum::kTypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not an amount").arg(text));
}

QDate dateOf(const QString& text) {
  if (const auto date = base::parseUsDate(text)) return *date;
  throw RunError(errnum::kTypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a date").arg(text));
}

}  // namespace payroll
