#include "states/ca/common.h"

#include "base/format.h"
#include "base/wait.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace states::ca {

namespace {

namespace wdb = platform::workdb;

QString textOf(const wdb::Recordset& rs, const QString& column) { return rs[column].toString(); }

std::optional<QString> optionalText(const wdb::Recordset& rs, const QString& column) {
  const wdb::Field f = rs[column];
  if (f.isNull()) return std::nullopt;
  return f.toString();
}

// A count column; one without a value counts none.
int countOf(const wdb::Recordset& rs, const QString& column) {
  const wdb::Field f = rs[column];
  return f.isNull() ? 0 : f.toInt();
}

// An amount column; one without a value throws, as the row cannot be written without it.
Currency amountOf(const wdb::Recordset& rs, const QString& column) { return rs[column].toCurrency(); }

// "mm/dd/yy" as the record keeps a date; nothing for any other text.
std::optional<QDate> storedDate(const QString& stored) {
  static const QRegularExpression pattern(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d)$"));
  const auto match = pattern.match(stored.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  const QDate date(2000 + match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString dateAs(const QString& stored, const QString& pattern) {
  const std::optional<QDate> date = storedDate(stored);
  return date ? base::formatDate(*date, pattern) : stored;
}

}  // namespace

CompanyRow readCompanyRow(const wdb::Recordset& rs) {
  CompanyRow r;
  r.quarterEnded = textOf(rs, QStringLiteral("QuarterEnded"));
  r.dueDate = textOf(rs, QStringLiteral("DueDate"));
  r.delinquent = textOf(rs, QStringLiteral("Delinquent"));
  r.year = textOf(rs, QStringLiteral("Year"));
  r.quarter = textOf(rs, QStringLiteral("Quarter"));
  r.empAcctNo = textOf(rs, QStringLiteral("EmpAcctNo"));
  r.companyName = textOf(rs, QStringLiteral("CompanyName"));
  r.address1 = textOf(rs, QStringLiteral("Address1"));
  r.address2 = textOf(rs, QStringLiteral("Address2"));
  r.address3 = textOf(rs, QStringLiteral("Address3"));
  r.address4 = textOf(rs, QStringLiteral("Address4"));
  r.fedId1 = textOf(rs, QStringLiteral("FedID1"));
  r.fedId2 = textOf(rs, QStringLiteral("FedID2"));
  r.fedId3 = textOf(rs, QStringLiteral("FedID3"));
  r.noPayroll = textOf(rs, QStringLiteral("NoPayroll")) == u"X";
  r.finalReport = textOf(rs, QStringLiteral("FinalReport")) == u"X";
  r.firstMonth = countOf(rs, QStringLiteral("FirstMonth"));
  r.secondMonth = countOf(rs, QStringLiteral("SecondMonth"));
  r.thirdMonth = countOf(rs, QStringLiteral("ThirdMonth"));
  r.totalWages = amountOf(rs, QStringLiteral("TotalWages"));
  r.uiRate = amountOf(rs, QStringLiteral("UIRate"));
  r.uiWages = amountOf(rs, QStringLiteral("UIWages"));
  r.uiAmount = amountOf(rs, QStringLiteral("UIAmount"));
  r.ettRate = amountOf(rs, QStringLiteral("ETTRate"));
  r.ettAmount = amountOf(rs, QStringLiteral("ETTAmount"));
  r.diRate = amountOf(rs, QStringLiteral("DIRate"));
  r.diWages = amountOf(rs, QStringLiteral("DIWages"));
  r.diAmount = amountOf(rs, QStringLiteral("DIAmount"));
  r.pitWithheld = amountOf(rs, QStringLiteral("PITWithheld"));
  r.subtotal = amountOf(rs, QStringLiteral("DE7Subtotal"));
  r.previousPayments = amountOf(rs, QStringLiteral("DE7PreviousPayments"));
  r.due = amountOf(rs, QStringLiteral("DE7Due"));
  return r;
}

const WageSlot& WagePage::slot(int n) const {
  static const WageSlot empty;
  return n >= 0 && n < int(entries.size()) ? entries[std::size_t(n)] : empty;
}

std::vector<WagePage> readWagePages(wdb::Recordset& rs, const QString& index, int slotsPerPage) {
  std::vector<WagePage> pages;
  rs.setIndex(index);
  for (; !rs.eof(); rs.moveNext()) {
    WagePage page;
    page.pageNumber = countOf(rs, QStringLiteral("PageNumber"));
    page.totalPages = countOf(rs, QStringLiteral("TotalPages"));
    for (int n = 1; n <= slotsPerPage; ++n) {
      const QString s = QString::number(n);
      WageSlot slot;
      slot.name = optionalText(rs, QStringLiteral("EmpName") + s);
      slot.ss = optionalText(rs, QStringLiteral("EmpSS") + s);
      if (slot.filled()) {
        slot.first = textOf(rs, QStringLiteral("EmpFirstName") + s);
        slot.middle = textOf(rs, QStringLiteral("EmpMiddle") + s);
        slot.last = textOf(rs, QStringLiteral("EmpLastName") + s);
        slot.gross = amountOf(rs, QStringLiteral("GrossWages") + s);
        slot.adjGross = amountOf(rs, QStringLiteral("AdjGrossWages") + s);
        slot.pit = amountOf(rs, QStringLiteral("PITWithheld") + s);
      }
      page.entries.push_back(std::move(slot));
    }
    page.pageGross = amountOf(rs, QStringLiteral("PageGrossWages"));
    page.pageAdjGross = amountOf(rs, QStringLiteral("PageAdjGrossWages"));
    page.pagePit = amountOf(rs, QStringLiteral("PagePITWithheld"));
    if (pages.empty()) {
      page.grandGross = amountOf(rs, QStringLiteral("GrandGrossWages"));
      page.grandAdjGross = amountOf(rs, QStringLiteral("GrandAdjGrossWages"));
      page.grandPit = amountOf(rs, QStringLiteral("GrandPITWithheld"));
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

QString dateShortYear(const QString& stored) { return dateAs(stored, QStringLiteral("mm/dd/yy")); }
QString dateLongYear(const QString& stored) { return dateAs(stored, QStringLiteral("mm/dd/yyyy")); }

QString plainAmount(Currency amount) { return base::formatPattern(amount, QStringLiteral("#########.00")); }
QString groupedAmount(Currency amount) { return dispatch::moneyText(amount); }
QString percentText(Currency rate) {
  return base::formatPattern(rate, QStringLiteral("############.00")) + u'%';
}
QString countOrEmpty(int count) { return base::formatPattern(double(count), QStringLiteral("###")); }

QString addressBlock(const CompanyRow& row) {
  return QStringList{row.companyName, row.address1, row.address2, row.address3, row.address4}.join(u'\r');
}

void addPage(dispatch::FormBuild& build, const QString& templateName, const dispatch::FormFields& fields,
             const QString& form, int n) {
  const QString number = QString::number(n);
  build.load(templateName);
  build.fill(fields);
  build.retitleAll(u'-' + number);
  build.savePage(form + number + QStringLiteral(".pdf"));
}

void runBuild(const dispatch::FormBuild& build, const std::function<void()>& steps) {
  try {
    steps();
  } catch (...) {
    QFile::remove(build.resultPath());
    throw;
  }
}

BuildCursor::BuildCursor() { base::setWaitCursor(); }
BuildCursor::~BuildCursor() { base::setDefaultCursor(); }

}  // namespace states::ca
