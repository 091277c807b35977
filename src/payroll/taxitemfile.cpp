#include "payroll/taxitemfile.h"

#include "base/ansi.h"
#include "base/format.h"
#include "base/msgport.h"
#include "payroll/filenames.h"
#include "payroll/itemclass.h"
#include "payroll/runerror.h"
#include "payroll/textfile.h"
#include "payroll/totals.h"
#include "platform/qbsdk/response.h"
#include "shell/gatheringwarnings.h"
#include "shell/qbstate.h"
#include "shell/reportflags.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <QtCore/QDir>
#include <algorithm>
#include <array>
#include <cstring>

namespace payroll {

namespace qb = platform::qbsdk;

TaxItemLayout taxItemLayoutFor(const shell::Report& report) {
  return report.layout == shell::PayrollLayout::TaxItem943 ? TaxItemLayout::Form943 : TaxItemLayout::Standard;
}

int taxItemCellCount(TaxItemLayout layout) { return layout == TaxItemLayout::Form943 ? 10 : 9; }

QString payrollFilePath() { return QDir(shell::WorkDir).filePath(QStringLiteral("payroll.txt")); }

const qb::ReportRet& payrollDetailReport() {
  const qb::Response& answer = shell::QbResponseList.getAt(2);
  const qb::ReportRet* report = answer.reportRet();
  if (!report) {
    // When QuickBooks refused the report, its own reason tells the user what to do about it.
    const bool refused = answer.statusCode() != 0 && !answer.statusMessage().isEmpty();
    throw qb::Error(qb::kErrValueNotSet,
                    refused ? answer.statusMessage() : QStringLiteral("The response carries no report."));
  }
  return *report;
}

namespace {

QString headerLine(TaxItemLayout layout) {
  QStringList titles = {QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("Num"),
                        QStringLiteral("Name")};
  if (layout == TaxItemLayout::Form943) titles << QStringLiteral("Source Name");
  titles << QStringLiteral("Income Subject To Tax") << QStringLiteral("Wage Base")
         << QStringLiteral("Wage Base (Tips)") << QStringLiteral("Amount") << QStringLiteral("Balance");
  return u'\t' + titles.join(u'\t');
}

// The whole-number value of a transaction number, as the platform converts text to a whole number.
qint64 transactionNumber(const QString& text) { return amountOf(text).roundToEvenDollars(); }

// amountOf() for a report's UTF-8 value.
Currency amountOfUtf8(QByteArrayView utf8) {
  if (const auto value = Currency::parse(utf8)) return *value;
  return amountOf(QString::fromUtf8(utf8));
}

class TaxItemWriter {
 public:
  explicit TaxItemWriter(AnsiTextWriter& out) : out_(out) {}

  void run() {
    report_ = &shell::chosenReport();
    layout_ = taxItemLayoutFor(*report_);
    cells_ = taxItemCellCount(layout_);
    const qb::ReportRet& report = payrollDetailReport();
    // Nearly always every name goes into the file as it stands, and the file is written in one walk
    // over the report. Only when a name has to be written in another spelling are the report's
    // names reserved first (a walk of their own), so that the spelling stands for no other name;
    // the file is then written again from its start.
    PayrollFileNames.clear();
    changingNames_ = false;
    try {
      write(report);
    } catch (const NameToChange&) {
      out_.closeQuietly();
      if (layout_ == TaxItemLayout::Form943) {
        reservePayrollFileNames(report, {5, 6});
      } else {
        reservePayrollFileNames(report, {5});
      }
      changingNames_ = true;
      write(report);
    }
    shell::releaseQbAnswer();
    notePayrollFileNames();
  }

 private:
  // Thrown by the first writing when a name needs another spelling.
  struct NameToChange {};

  void write(const qb::ReportRet& report) {
    AddlMedicareWages = Currency();
    StateUiRateRead = false;
    keep_ = false;
    previousTransaction_ = 0;
    out_.open(payrollFilePath());
    out_.writeLine(headerLine(layout_));
    if (report.hasReportData() && report.hasRowList()) {
      const int rows = report.rowCount();
      for (int i = 0; i < rows; ++i) {
        const qb::ReportRow row = report.rowAt(i);
        if (row.kind() == qb::kTextRow) {
          heading(row.textValue().getValue());
        } else if (row.kind() == qb::kDataRow && keep_) {
          dataRow(row);
        }
      }
    }
    out_.writeLine(u"TOTAL\t");
    out_.close();
  }

  // The name as the file takes it; a name that needs another spelling ends the first writing.
  QString writtenName(FileNameKind& kind, const QString& name) const {
    if (!changingNames_ && !fitsPayrollFile(name)) throw NameToChange{};
    return kind.written(name);
  }
  bool isNameColumn(int column) const {
    return column == 5 || (column == 6 && layout_ == TaxItemLayout::Form943);
  }

  void heading(const QString& name) {
    keep_ = false;
    previousTransaction_ = 0;
    if (!shell::StateFilter.isEmpty()) shell::SelectedReportState = shell::StateFilter;

    platform::workdb::Recordset& items = shell::PayItemsRs;
    items.setIndex(QStringLiteral("ItemName"));
    items.seek(name);
    if (items.noMatch()) return;
    item_ = {items[QStringLiteral("W2Tracking")].toString(), items[QStringLiteral("State")].toString(),
             items[QStringLiteral("Locality")].toString()};
    additionalMedicare_ = isAdditionalMedicare(item_.w2Tracking);
    const ItemChoice choice{report_->items, shell::IsUIReport == u"Y", shell::IsStateWHReport == u"Y",
                            shell::IsFederalReport == u"Y", shell::SelectedReportState};
    keep_ = keepsItem(choice, item_);
    if (keep_)
      out_.writeLine(QString(writtenName(PayrollFileNames.items, name) + QString(cells_, u'\t') + u' '));
  }

  // A cell as the file takes it: the value's own bytes when they are plain ASCII without a TAB,
  // CR or LF (the code page spells ASCII alike, so nothing needs converting), else its text
  // converted into `own`. Nearly every value of a report is plain, and reading a quarter's half
  // million rows through QStrings cost more than the rest of the writing.
  template <class Convert>
  static QByteArrayView fileCell(QByteArrayView utf8, QByteArray& own, Convert convert) {
    if (isPlainFileText(utf8)) return utf8;
    own.resize(0);
    base::appendAnsi(own, convert(QString::fromUtf8(utf8)));
    return own;
  }
  static QString cellText(const QString& text) { return fileCellText(text); }

  void dataRow(const qb::ReportRow& row) {
    // Cells 1..10 of this row; the Type and the Wage Base are this row's own, never an earlier row's.
    std::array<QByteArrayView, 11> cell{};
    QByteArrayView type;
    Currency wageBase;
    const bool form943 = layout_ == TaxItemLayout::Form943;
    const int wageBaseColumn = form943 ? 8 : 7;
    const int count = row.colDataCount();
    for (int k = 0; k < count; ++k) {
      const qb::ColData datum = row.colDataAt(k);
      const qb::IntHolder id = datum.colId();
      const std::optional<QByteArrayView> value = datum.utf8Value();
      if (!id.isSet() || !value) continue;
      const int column = id.getValue();
      const QByteArrayView text = *value;
      const auto at = static_cast<std::size_t>(column - 1);
      if (column == 2) type = text;
      if (column == wageBaseColumn) wageBase = amountOfUtf8(text);
      if (isNameColumn(column)) {
        cell[at] = fileCell(text, own_[at], [this](const QString& name) {
          return writtenName(PayrollFileNames.employees, name);
        });
      } else if (column >= 2 && column <= 10) {
        cell[at] = fileCell(text, own_[at], cellText);
      } else if (column == 11) {
        if (form943) {
          cell[10] = fileCell(text, own_[10], cellText);
        } else {
          takeRate(amountOfUtf8(text));
        }
      }
    }

    const qb::ColData last = row.colDataAt(count - 1);
    const std::optional<QByteArrayView> lastValue = last.utf8Value();
    // An unset value fails as reading it as text does.
    const qint64 transaction = lastValue ? amountOfUtf8(*lastValue).roundToEvenDollars()
                                         : transactionNumber(last.value().getValue());
    if ((type == "Liability Adjust" || type == "YTD Adjustment") && transaction == previousTransaction_) {
      // A later line of the same adjustment transaction under this item goes in with no wages and
      // twice its amount. The returns have always read repeated adjustment lines this way, so it
      // stays, although such a transaction then counts for more than its lines in QuickBooks.
      const std::size_t shift = form943 ? 1 : 0;
      cell[5 + shift] = "0.00";
      cell[6 + shift] = "0.00";
      const std::size_t at = 8 + shift;
      if (cell[at].isEmpty()) {
        cell[at] = "0";
      } else {
        const QString doubled = base::invariantNumberText(amountOfUtf8(cell[at]) * 2);
        doubledAmount_.resize(0);
        base::appendAnsi(doubledAmount_, doubled);
        cell[at] = doubledAmount_;
      }
      wageBase = Currency();
    }
    // Wages over the Additional Medicare threshold: every row of the item counts, with the wage base
    // the file gives it, as its tax counts in the liability whether or not the row carries a rate.
    if (additionalMedicare_) AddlMedicareWages += wageBase;
    previousTransaction_ = transaction;

    // Put together by plain copies into room kept from row to row: appending piece by piece
    // checks the room and the sharing of the line for every cell of half a million rows.
    qsizetype length = cells_;
    for (int k = 1; k <= cells_; ++k) length += cell[static_cast<std::size_t>(k)].size();
    if (line_.size() < length) line_.resize(length);
    char* at = line_.data();
    for (int k = 1; k <= cells_; ++k) {
      const QByteArrayView text = cell[static_cast<std::size_t>(k)];
      *at++ = '\t';
      if (!text.isEmpty()) std::memcpy(at, text.data(), static_cast<std::size_t>(text.size()));
      at += text.size();
    }
    out_.writeAnsiLine(QByteArrayView(line_.constData(), length));
  }

  void takeRate(Currency rate) {
    StateUiRate = rate;
    StateUiRateRead = true;
  }

  AnsiTextWriter& out_;
  const shell::Report* report_ = nullptr;
  TaxItemLayout layout_ = TaxItemLayout::Standard;
  int cells_ = 9;
  bool keep_ = false;
  bool changingNames_ = false;  // the report's names are reserved: a name may get another spelling
  ItemClass item_;
  bool additionalMedicare_ = false;
  qint64 previousTransaction_ = 0;
  QByteArray line_;
  std::array<QByteArray, 11> own_;  // converted cells of the current row
  QByteArray doubledAmount_;
};

}  // namespace

void CreateQMPayrollFileBWR() {
  AnsiTextWriter out;
  try {
    TaxItemWriter(out).run();
  } catch (...) {
    const ErrorReport e = errorOf(std::current_exception());
    out.closeQuietly();
    shell::MsgResult = base::msgBox(QStringLiteral("Error in CreateQMPayrollFileBWR - ") +
                                        QString::number(e.number) + u' ' + e.description,
                                    base::Buttons::Ok, QStringLiteral("Error"));
    shell::ContinueFlag = QStringLiteral("N");
  }
}

}  // namespace payroll
