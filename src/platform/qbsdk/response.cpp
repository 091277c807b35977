#include "platform/qbsdk/response.h"

#include "platform/qbsdk/xmlscan.h"

namespace platform::qbsdk {

class ResponseReader {
 public:
  explicit ResponseReader(MsgSetResponse& set) : set_(set), r_(set.xml_) {}

  void read() {
    try {
      if (r_.next() != XmlScanner::StartElement || r_.name() != "QBXML")
        fail(QStringLiteral("QBXML is missing"));
      if (!r_.readNextStartElement() || r_.name() != "QBXMLMsgsRs")
        fail(QStringLiteral("QBXMLMsgsRs is missing"));
      while (r_.readNextStartElement()) readResponse();
      while (r_.next() != XmlScanner::EndOfDocument) {
      }
    } catch (const XmlScanError& e) {
      fail(QString::fromStdString(e.what()));
    }
  }

 private:
  [[noreturn]] void fail(const QString& what) {
    throw Error(kErrBadResponse,
                QStringLiteral("The response from QuickBooks could not be read: %1.").arg(what));
  }

  QString attr(QByteArrayView name) const {
    const auto v = r_.attribute(name);
    return v ? decodedText(*v) : QString();
  }

  void readResponse() {
    Response resp;
    resp.type_ = QString::fromUtf8(r_.name());
    resp.requestId_ = attr("requestID").toInt();
    bool ok = false;
    resp.statusCode_ = attr("statusCode").toInt(&ok);
    if (!ok) fail(QStringLiteral("%1 has no status code").arg(resp.type_));
    resp.statusSeverity_ = attr("statusSeverity");
    resp.statusMessage_ = attr("statusMessage");
    while (r_.readNextStartElement()) {
      const QByteArrayView n = r_.name();
      if (n == "HostRet") {
        resp.detail_ = readHost();
      } else if (n == "PreferencesRet") {
        resp.detail_ = readPreferences();
      } else if (n == "CompanyRet") {
        resp.detail_ = readCompany();
      } else if (n == "EmployeeRet") {
        if (!std::holds_alternative<RetList<EmployeeRet>>(resp.detail_))
          resp.detail_ = RetList<EmployeeRet>();
        std::get<RetList<EmployeeRet>>(resp.detail_).append(readEmployee());
      } else if (n == "VendorRet") {
        if (!std::holds_alternative<RetList<VendorRet>>(resp.detail_)) resp.detail_ = RetList<VendorRet>();
        std::get<RetList<VendorRet>>(resp.detail_).append(readVendor());
      } else if (n == "ReportRet") {
        resp.detail_ = ReportRet();
        readReport(std::get<ReportRet>(resp.detail_));
      } else {
        r_.skipCurrentElement();
      }
    }
    set_.list_.responses_.push_back(std::move(resp));
  }

  TextHolder text() { return TextHolder(r_.readElementText()); }
  IntHolder integer() {
    bool ok = false;
    const int v = r_.readElementText().toInt(&ok);
    return ok ? IntHolder(v) : IntHolder();
  }
  BoolHolder boolean() {
    const QString t = r_.readElementText();
    if (t == u"true") return BoolHolder(true);
    if (t == u"false") return BoolHolder(false);
    return {};
  }
  DateHolder date() {
    const QDate d = QDate::fromString(r_.readElementText(), Qt::ISODate);
    return d.isValid() ? DateHolder(d) : DateHolder();
  }

  AddressRet readAddress() {
    AddressRet a;
    while (r_.readNextStartElement()) {
      const QByteArrayView n = r_.name();
      if (n == "Addr1")
        a.addr1 = text();
      else if (n == "Addr2")
        a.addr2 = text();
      else if (n == "Addr3")
        a.addr3 = text();
      else if (n == "City")
        a.city = text();
      else if (n == "State")
        a.state = text();
      else if (n == "PostalCode")
        a.postalCode = text();
      else
        r_.skipCurrentElement();
    }
    return a;
  }

  HostRet readHost() {
    HostRet h;
    while (r_.readNextStartElement()) {
      const QByteArrayView n = r_.name();
      if (n == "ProductName")
        h.productName = text();
      else if (n == "MajorVersion")
        h.majorVersion = integer();
      else if (n == "MinorVersion")
        h.minorVersion = integer();
      else if (n == "Country")
        h.country = text();
      else if (n == "SupportedQBXMLVersion")
        h.supportedQbxmlVersions.push_back(r_.readElementText());
      else
        r_.skipCurrentElement();
    }
    return h;
  }

  PreferencesRet readPreferences() {
    PreferencesRet p;
    while (r_.readNextStartElement()) {
      if (r_.name() != "CurrentAppAccessRights") {
        r_.skipCurrentElement();
        continue;
      }
      while (r_.readNextStartElement()) {
        const QByteArrayView n = r_.name();
        if (n == "IsAutomaticLoginAllowed")
          p.isAutomaticLoginAllowed = boolean();
        else if (n == "IsPersonalDataAccessAllowed")
          p.isPersonalDataAccessAllowed = boolean();
        else
          r_.skipCurrentElement();
      }
    }
    return p;
  }

  CompanyRet readCompany() {
    CompanyRet c;
    while (r_.readNextStartElement()) {
      const QByteArrayView n = r_.name();
      if (n == "CompanyName")
        c.companyName = text();
      else if (n == "LegalCompanyName")
        c.legalCompanyName = text();
      else if (n == "Address")
        c.address = readAddress();
      else if (n == "LegalAddress")
        c.legalAddress = readAddress();
      else if (n == "Phone")
        c.phone = text();
      else if (n == "Email")
        c.email = text();
      else if (n == "EIN")
        c.ein = text();
      else
        r_.skipCurrentElement();
    }
    return c;
  }

  EmployeeRet readEmployee() {
    EmployeeRet e;
    while (r_.readNextStartElement()) {
      const QByteArrayView n = r_.name();
      if (n == "ListID")
        e.listId = text();
      else if (n == "Name")
        e.name = text();
      else if (n == "IsActive")
        e.isActive = boolean();
      else if (n == "FirstName")
        e.firstName = text();
      else if (n == "MiddleName")
        e.middleName = text();
      else if (n == "LastName")
        e.lastName = text();
      else if (n == "EmployeeAddress")
        e.employeeAddress = readAddress();
      else if (n == "Phone")
        e.phone = text();
      else if (n == "SSN")
        e.ssn = text();
      else if (n == "Gender")
        e.gender = text();
      else if (n == "BirthDate")
        e.birthDate = date();
      else if (n == "HiredDate")
        e.hiredDate = date();
      else if (n == "ReleasedDate")
        e.releasedDate = date();
      else if (n == "EmployeePayrollInfo")
        readPayrollInfo(e);
      else
        r_.skipCurrentElement();
    }
    return e;
  }

  void readPayrollInfo(EmployeeRet& e) {
    while (r_.readNextStartElement()) {
      if (r_.name() != "ClassRef") {
        r_.skipCurrentElement();
        continue;
      }
      while (r_.readNextStartElement()) {
        if (r_.name() == "FullName")
          e.payrollClassFullName = text();
        else
          r_.skipCurrentElement();
      }
    }
  }

  VendorRet readVendor() {
    VendorRet v;
    while (r_.readNextStartElement()) {
      const QByteArrayView n = r_.name();
      if (n == "ListID")
        v.listId = text();
      else if (n == "Name")
        v.name = text();
      else if (n == "IsActive")
        v.isActive = boolean();
      else if (n == "CompanyName")
        v.companyName = text();
      else if (n == "FirstName")
        v.firstName = text();
      else if (n == "MiddleName")
        v.middleName = text();
      else if (n == "LastName")
        v.lastName = text();
      else if (n == "VendorAddress")
        v.vendorAddress = readAddress();
      else if (n == "Phone")
        v.phone = text();
      else if (n == "VendorTaxIdent")
        v.vendorTaxIdent = text();
      else if (n == "IsVendorEligibleFor1099")
        v.isVendorEligibleFor1099 = boolean();
      else if (n == "IsTaxAgency")
        v.isTaxAgency = boolean();
      else
        r_.skipCurrentElement();
    }
    return v;
  }

  void readReport(ReportRet& rep) {
    while (r_.readNextStartElement()) {
      const QByteArrayView n = r_.name();
      if (n == "ReportTitle")
        rep.reportTitle = text();
      else if (n == "ReportSubtitle")
        rep.reportSubtitle = text();
      else if (n == "ReportBasis")
        rep.reportBasis = text();
      else if (n == "NumRows")
        rep.numRows = integer();
      else if (n == "NumColumns")
        rep.numColumns = integer();
      else if (n == "ColDesc")
        readColDesc(rep);
      else if (n == "ReportData")
        readReportData(rep);
      else
        r_.skipCurrentElement();
    }
  }

  void readColDesc(ReportRet& rep) {
    ColDesc d;
    d.colId = attr("colID").toInt();
    d.dataType = attr("dataType");
    while (r_.readNextStartElement()) {
      if (r_.name() == "ColTitle") d.title = attr("value");
      r_.skipCurrentElement();
    }
    rep.colDescs.push_back(std::move(d));
  }

  void readReportData(ReportRet& rep) {
    rep.beginReportData(set_.xml_);
    if (rep.numRows.isSet() && rep.numColumns.isSet()) {
      // The counts only size the storage ahead; they are the sender's word, so no more is set aside
      // than the rest of the answer could hold (a row or a cell takes at least ten bytes of it).
      const auto room = static_cast<std::size_t>(set_.xml_.size() - r_.offset()) / 10;
      rep.reserve(std::min(static_cast<std::size_t>(std::max(0, rep.numRows.getValue())), room));
    }
    while (r_.readNextStartElement()) {
      const QByteArrayView n = r_.name();
      if (sameBytes(n, "TextRow")) {
        rep.addTextRow(r_.attribute("value").value_or(QByteArrayView()));
        r_.skipCurrentElement();
        continue;
      }
      int kind = -1;
      if (sameBytes(n, "DataRow"))
        kind = kDataRow;
      else if (sameBytes(n, "SubtotalRow"))
        kind = kSubtotalRow;
      else if (sameBytes(n, "TotalRow"))
        kind = kTotalRow;
      if (kind < 0) {
        r_.skipCurrentElement();
        continue;
      }
      rep.readRow(r_, kind);
    }
  }

  MsgSetResponse& set_;
  XmlScanner r_;
};

const Response& ResponseList::getAt(int index) const {
  if (index < 0 || index >= count()) {
    throw Error(kErrIndexOutOfRange, QStringLiteral("Index %1 is out of range.").arg(index));
  }
  return responses_[static_cast<std::size_t>(index)];
}

std::shared_ptr<const MsgSetResponse> MsgSetResponse::fromXml(QByteArray xml) {
  auto set = std::shared_ptr<MsgSetResponse>(new MsgSetResponse);
  set->xml_ = std::move(xml);
  ResponseReader(*set).read();
  return set;
}

}  // namespace platform::qbsdk
