#include "payroll/cawagelist.h"

#include "payroll/totals.h"
#include "platform/workdb/workdb.h"
#include "shell/gatheringwarnings.h"
#include "shell/selection.h"
#include "shell/workdatabase.h"

#include <vector>

namespace payroll {
namespace {

using namespace Qt::StringLiterals;
namespace wdb = platform::workdb;

Currency amountIn(const wdb::Recordset& rs, const QString& column) {
  const wdb::Field f = rs[column];
  return f.isNull() ? Currency() : f.toCurrency();
}

bool flagIn(const wdb::Recordset& rs, const QString& column) {
  const wdb::Field f = rs[column];
  return !f.isNull() && f.toBool();
}

// One employee's slot on a page.
struct Slot {
  QVariant name, ss;
  QString first, middle, last;
  Currency gross, adjGross, pit;
};

// Completes a hand-added row or clears the subject wages of an employee outside SDI and UI.
void completeRow(wdb::Recordset& rs) {
  rs.edit();
  if (rs[u"EmpName"_s].toString() > u" "_s) {
    rs[u"GrossWages"_s] = Currency();
  } else {
    if (!(rs[u"EmpMiddle"_s].toString() > u" "_s)) rs[u"EmpMiddle"_s] = u" "_s;
    rs[u"EmpName"_s] = rs[u"EmpFirstName"_s].toString() + u' ' + rs[u"EmpMiddle"_s].toString() + u' ' +
                       rs[u"EmpLastName"_s].toString();
    for (const char16_t* flag : {u"SUI", u"Month1", u"Month2", u"Month3"})
      rs[QString::fromUtf16(flag)] = true;
  }
  rs.update();
}

void countRows() {
  for (std::int16_t* n :
       {&shell::Month1Employees, &shell::Month2Employees, &shell::Month3Employees, &EmployeeCount})
    *n = 0;
  for (Currency* v : {&SumGrossWages, &SumAdjGrossWages, &SumPitWithheld, &PeriodTotalWages, &CaUiWages,
                      &CaDiWages, &CaPitWithheld}) {
    *v = Currency();
  }
  wdb::Recordset& rs = shell::HoursWagesRs;
  rs.setIndex(QString());
  while (!rs.eof()) {
    try {
      ++EmployeeCount;
      const bool subject = flagIn(rs, u"SDI"_s) || flagIn(rs, u"SUI"_s);
      if (!subject) {
        try {
          completeRow(rs);
        } catch (const std::exception&) {
          try {
            rs.cancelUpdate();
          } catch (const std::exception&) {
            // Nothing was pending any more; the row is named among the warnings below.
          }
          shell::noteSkipped(
              {u"employee row could not be completed"_s, u"employee rows could not be completed"_s},
              rs[u"EmpName"_s].toString());
        }
      }
      if (subject || flagIn(rs, u"SUI"_s)) SumGrossWages += amountIn(rs, u"GrossWages"_s);
      SumAdjGrossWages += amountIn(rs, u"AdjGrossWages"_s);
      SumPitWithheld += amountIn(rs, u"PITWithheld"_s);
      if (flagIn(rs, u"SUI"_s)) {
        if (flagIn(rs, u"Month1"_s)) ++shell::Month1Employees;
        if (flagIn(rs, u"Month2"_s)) ++shell::Month2Employees;
        if (flagIn(rs, u"Month3"_s)) ++shell::Month3Employees;
      }
      PeriodTotalWages += amountIn(rs, u"GrossWages"_s);
      CaUiWages += amountIn(rs, u"EmpYTDWages"_s);
      CaDiWages += amountIn(rs, u"EmpTotalWages"_s);
      CaPitWithheld += amountIn(rs, u"PITWithheld"_s);
    } catch (const std::exception&) {
      shell::noteSkipped({u"employee row could not be counted"_s, u"employee rows could not be counted"_s},
                         rs[u"EmpName"_s].toString());
    }
    rs.moveNext();
  }
  CaEttWages = CaUiWages;
}

void writePage(const std::vector<Slot>& entries, int page, int pages) {
  wdb::Recordset& rs = shell::DE6PageRs;
  try {
    rs.addNew();
    Currency gross, adjGross, pit;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Slot& s = entries[i];
      const QString n = QString::number(i + 1);
      rs[QStringLiteral("EmpName") + n] = s.name;
      rs[QStringLiteral("EmpSS") + n] = s.ss;
      rs[QStringLiteral("EmpFirstName") + n] = s.first.toUpper();
      rs[QStringLiteral("EmpMiddle") + n] = s.middle.toUpper();
      rs[QStringLiteral("EmpLastName") + n] = s.last.toUpper();
      rs[QStringLiteral("GrossWages") + n] = s.gross;
      rs[QStringLiteral("AdjGrossWages") + n] = s.adjGross;
      rs[QStringLiteral("PITWithheld") + n] = s.pit;
      gross += s.gross;
      adjGross += s.adjGross;
      pit += s.pit;
    }
    rs[u"PageGrossWages"_s] = gross;
    rs[u"PageAdjGrossWages"_s] = adjGross;
    rs[u"PagePITWithheld"_s] = pit;
    if (page == 1) {
      rs[u"GrandGrossWages"_s] = SumGrossWages;
      rs[u"GrandAdjGrossWages"_s] = SumAdjGrossWages;
      rs[u"GrandPITWithheld"_s] = SumPitWithheld;
    }
    rs[u"PageNumber"_s] = page;
    rs[u"TotalPages"_s] = pages;
    rs[u"CompanyID"_s] = 1;
    rs.update();
  } catch (const std::exception&) {
    try {
      rs.cancelUpdate();
    } catch (const std::exception&) {
      // Nothing was pending any more; the page is named among the warnings below.
    }
    shell::noteSkipped({u"wage-list page could not be saved"_s, u"wage-list pages could not be saved"_s},
                       u"page "_s + QString::number(page));
  }
}

void writePages(int slotsPerPage) {
  const int size = slotsPerPage > 0 ? slotsPerPage : 7;
  if (EmployeeCount == 0) {
    writePage({}, 1, 1);
    return;
  }
  const int pages = EmployeeCount / size + (EmployeeCount % size != 0 ? 1 : 0);
  wdb::Recordset& rs = shell::HoursWagesRs;
  rs.setIndex(u"EmpLastName"_s);
  std::vector<Slot> page;
  int number = 1;
  while (!rs.eof()) {
    if (static_cast<int>(page.size()) == size) {
      writePage(page, number++, pages);
      page.clear();
    }
    Slot s;
    s.name = rs[u"EmpName"_s].value();
    s.ss = rs[u"EmpSS"_s].value();
    s.first = rs[u"EmpFirstName"_s].toString();
    s.middle = rs[u"EmpMiddle"_s].toString();
    s.last = rs[u"EmpLastName"_s].toString();
    s.gross = amountIn(rs, u"GrossWages"_s);
    s.adjGross = amountIn(rs, u"AdjGrossWages"_s);
    s.pit = amountIn(rs, u"PITWithheld"_s);
    page.push_back(std::move(s));
    rs.moveNext();
  }
  if (!page.empty()) writePage(page, number, pages);
}

}  // namespace

void CalcNoEmployees(int slotsPerPage) {
  wdb::Transaction writes(shell::WorkDb);
  countRows();
  writePages(slotsPerPage);
  writes.commit();
}

}  // namespace payroll
