#pragma once
// What the QuickBooks SDK hands back: errors with a code and a description, and values in holders.
//
// Every optional field of a record the SDK returns sits in a holder. A field QuickBooks did not send
// leaves its holder unset; reading an unset holder with getValue() is an error, as it is with the
// SDK itself, so callers that "ignore errors" test isSet() or catch Error.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace platform::qbsdk {

// Error codes of the SDK stand-in. The values follow the SDK's style (failure HRESULTs); the
// description is what callers show to the user.
enum ErrorCode : std::int32_t {
  kErrCouldNotStartQuickBooks = std::int32_t(0x80040408u),
  kErrNoCompanyFileOpen = std::int32_t(0x80040416u),
  kErrConnectionNotOpen = std::int32_t(0x80040401u),
  kErrSessionNotBegun = std::int32_t(0x80040402u),
  kErrAccessDenied = std::int32_t(0x80040424u),
  kErrInvalidEnumValue = std::int32_t(0x80040301u),
  kErrValueNotSet = std::int32_t(0x80040302u),
  kErrIndexOutOfRange = std::int32_t(0x80040303u),
  kErrBadResponse = std::int32_t(0x80040304u),
  kErrBadRequest = std::int32_t(0x80040305u),
};

class Error : public std::exception {
 public:
  Error(std::int32_t code, QString description)
      : code_(code), description_(std::move(description)), what_(description_.toStdString()) {}

  std::int32_t code() const { return code_; }
  const QString& description() const { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::int32_t code_;
  QString description_;
  std::string what_;
};

template <class T>
class Holder {
 public:
  Holder() = default;
  Holder(T value) : value_(std::move(value)) {}  // NOLINT: a holder is made from its value

  bool isSet() const { return value_.has_value(); }
  // Throws Error when the holder is unset.
  const T& getValue() const {
    if (!value_) throw Error(kErrValueNotSet, QStringLiteral("The value has not been set."));
    return *value_;
  }
  T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
  void setValue(T value) { value_ = std::move(value); }
  void unset() { value_.reset(); }

 private:
  std::optional<T> value_;
};

using TextHolder = Holder<QString>;
using IntHolder = Holder<int>;
using BoolHolder = Holder<bool>;
using DateHolder = Holder<QDate>;

}  // namespace platform::qbsdk
