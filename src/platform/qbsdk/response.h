#pragma once
// The answer to a request set (the SDK's message-set response): its whole qbXML text, and its
// response list read by position, one response per request in the order the requests were
// appended.
//
// A response carries a status code (0 success; 1 a query that found nothing, which carries no
// record; 1000 and up an error, whose message says what went wrong) and at most one detail: a
// record, a record list or a report. The detail accessors give nullptr when the response carries
// no detail of that kind.

#include "platform/qbsdk/records.h"
#include "platform/qbsdk/report.h"

#include <QtCore/QByteArray>
#include <memory>
#include <variant>
#include <vector>

namespace platform::qbsdk {

class Response {
 public:
  int statusCode() const { return statusCode_; }
  const QString& statusSeverity() const { return statusSeverity_; }  // "Info", "Warn" or "Error"
  const QString& statusMessage() const { return statusMessage_; }
  const QString& type() const { return type_; }  // the response element, "EmployeeQueryRs"
  int requestId() const { return requestId_; }

  const HostRet* hostRet() const { return std::get_if<HostRet>(&detail_); }
  const PreferencesRet* preferencesRet() const { return std::get_if<PreferencesRet>(&detail_); }
  const CompanyRet* companyRet() const { return std::get_if<CompanyRet>(&detail_); }
  const RetList<EmployeeRet>* employeeRetList() const { return std::get_if<RetList<EmployeeRet>>(&detail_); }
  const RetList<VendorRet>* vendorRetList() const { return std::get_if<RetList<VendorRet>>(&detail_); }
  const ReportRet* reportRet() const { return std::get_if<ReportRet>(&detail_); }

 private:
  friend class ResponseReader;
  int statusCode_ = 0;
  QString statusSeverity_;
  QString statusMessage_;
  QString type_;
  int requestId_ = -1;
  std::variant<std::monostate, HostRet, PreferencesRet, CompanyRet, RetList<EmployeeRet>, RetList<VendorRet>,
               ReportRet>
      detail_;
};

class ResponseList {
 public:
  int count() const { return static_cast<int>(responses_.size()); }
  const Response& getAt(int index) const;  // throws Error when out of range

 private:
  friend class ResponseReader;
  std::vector<Response> responses_;
};

class MsgSetResponse {
 public:
  // Reads a qbXML response set (streamed, never held as a document tree). Throws Error
  // (kErrBadResponse) when the text is not a well-formed response set.
  static std::shared_ptr<const MsgSetResponse> fromXml(QByteArray xml);

  // The whole qbXML text as QuickBooks sent it (UTF-8).
  const QByteArray& toXmlString() const { return xml_; }
  const ResponseList& responseList() const { return list_; }

 private:
  friend class ResponseReader;
  QByteArray xml_;
  ResponseList list_;
};

}  // namespace platform::qbsdk
