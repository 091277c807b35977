#include "shell/workdatabase.h"

#include "base/msgport.h"
#include "base/savefile.h"
#include "base/text.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"

#include <sys/statvfs.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <array>

namespace shell {

using platform::workdb::Database;
using platform::workdb::Recordset;
using platform::workdb::Transaction;

platform::workdb::Workspace DaoWorkspace;
Database WorkDb;

Recordset HoursWagesRs;
Recordset CompanyInfoRs;
Recordset C4Rs;
Recordset MIUA1017Rs;
Recordset TaxItemsRs;
Recordset EmployeesRs;
Recordset PayItemsRs;
Recordset StateIDTableRs;
Recordset AlaskaInfoRs;
Recordset JournalRs;
Recordset DE6PageRs;

QString WorkDbOpen;

namespace {

struct TableHandle {
  const char16_t* table;
  Recordset* recordset;
};

// The table recordsets in the order they are opened and closed.
const std::array<TableHandle, 11> kTables = {{
    {u"HoursWages", &HoursWagesRs},
    {u"CompanyInfo", &CompanyInfoRs},
    {u"C4", &C4Rs},
    {u"MIUA1017", &MIUA1017Rs},
    {u"TaxItems", &TaxItemsRs},
    {u"Employees", &EmployeesRs},
    {u"PayItems", &PayItemsRs},
    {u"StateIDTable", &StateIDTableRs},
    {u"AlaskaInfo", &AlaskaInfoRs},
    {u"Journal", &JournalRs},
    {u"DE-6_Page", &DE6PageRs},
}};

// Not greater than a single blank: null, empty or blanks only (a grid leaves any of these).
bool isBlank(const QString& text) { return !(base::trim(text) > QStringLiteral(" ")); }

void closeAll() {
  for (const TableHandle& handle : kTables) {
    handle.recordset->close();
    *handle.recordset = Recordset();
  }
  WorkDb.close();
  WorkDb = Database();
}

}  // namespace

QString WorkDbPath() { return WorkDir + QStringLiteral("BWK.mdb"); }

WorkFolderTrouble workFolderTrouble() {
  if (!base::pathInPinnedFolder(WorkDbPath())) return WorkFolderTrouble::Replaced;
  const QFileInfo folder(WorkDir);
  if (folder.isDir() && !folder.isWritable()) return WorkFolderTrouble::FolderNotWritable;
  const QFileInfo file(WorkDbPath());
  if (file.isFile() && !file.isWritable()) return WorkFolderTrouble::DatabaseNotWritable;
  struct statvfs disk {};
  if (folder.isDir() && ::statvfs(QFile::encodeName(WorkDir).constData(), &disk) == 0 && disk.f_bavail == 0)
    return WorkFolderTrouble::DiskFull;
  return WorkFolderTrouble::None;
}

QString workDatabaseProblem(const QString& reason) {
  // The database's own words for these name no folder and say nothing of what to do.
  const QString folder = QDir::toNativeSeparators(WorkDir);
  QString why = reason;
  switch (workFolderTrouble()) {
    case WorkFolderTrouble::Replaced: {
      QString replaced;
      (void)base::pathInPinnedFolder(WorkDbPath(), &replaced);
      why = replaced;
      break;
    }
    case WorkFolderTrouble::FolderNotWritable:
      why = QStringLiteral(
                "the work folder %1 cannot be written to (%2). Allow your user account to write to that "
                "folder, then try again.")
                .arg(folder, reason);
      break;
    case WorkFolderTrouble::DatabaseNotWritable:
      why = QStringLiteral(
                "the file cannot be written to (%1). Allow your user account to write to it, then try "
                "again.")
                .arg(reason);
      break;
    case WorkFolderTrouble::DiskFull:
      why = QStringLiteral(
                "the disk that holds the work folder %1 is full (%2). Make room on it, then try again.")
                .arg(folder, reason);
      break;
    case WorkFolderTrouble::None:
      break;
  }
  return QStringLiteral("The working database %1 cannot be used: %2")
      .arg(QDir::toNativeSeparators(WorkDbPath()), why);
}

void OpenWorkDb() { WorkDb = DaoWorkspace.openDatabase(WorkDbPath()); }

void ResetWorkDatabase() {
  try {
    OpenWorkDb();
    {
      Transaction emptying(WorkDb);
      for (const char16_t* query : {u"DeleteC4", u"DeleteUA1017", u"DeleteDE6", u"DeleteComp"}) {
        WorkDb.execute(QString::fromUtf16(query));
      }
      if (MergeFlag == u"N") {
        for (const char16_t* query :
             {u"DeleteAll", u"DeleteJourn", u"DeleteEmployees", u"DeletePayItems", u"DeleteTaxItems"}) {
          WorkDb.execute(QString::fromUtf16(query));
        }
      }
      emptying.commit();
    }
    for (const TableHandle& handle : kTables) {
      *handle.recordset = WorkDb.openTable(QString::fromUtf16(handle.table));
    }
  } catch (...) {
    // Whatever was opened is let go, so a failed reset never leaves the file held exclusively.
    closeAll();
    throw;
  }
  WorkDbOpen = QStringLiteral("Y");
}

void CloseWorkDatabase() {
  if (WorkDbOpen != u"Y") return;
  closeAll();
  WorkDbOpen = QStringLiteral("N");
}

void CheckTable1() {
  try {
    OpenWorkDb();
    HoursWagesRs = WorkDb.openTable(QStringLiteral("HoursWages"));
  } catch (const std::exception&) {
    // Nothing stays open on the way out: the grid editors and the next routine need the file.
    HoursWagesRs.close();
    WorkDb.close();
    stopOnFailure(u"CheckTable1");
    return;
  }

  Recordset& rs = HoursWagesRs;
  try {
    rs.moveFirst();
  } catch (const std::exception&) {
    // An empty table: the loop below ends at once.
  }
  const QString blank = QStringLiteral(" ");
  QStringList unfinished;  // rows that could not be completed, by the names they hold
  bool cutShort = false;   // the table could not be read to its end
  while (true) {
    try {
      if (rs.eof()) break;
    } catch (const std::exception&) {
      cutShort = true;  // said below
      break;
    }
    try {
      if (isBlank(rs[QStringLiteral("EmpName")].toString())) {
        rs.edit();
        if (isBlank(rs[QStringLiteral("EmpMiddle")].toString())) rs[QStringLiteral("EmpMiddle")] = blank;
        rs[QStringLiteral("EmpName")] = rs[QStringLiteral("EmpFirstName")].toString() + blank +
                                        rs[QStringLiteral("EmpMiddle")].toString() + blank +
                                        rs[QStringLiteral("EmpLastName")].toString();
        for (const char16_t* flag : {u"SUI", u"Month1", u"Month2", u"Month3"}) {
          rs[QString::fromUtf16(flag)] = true;
        }
        rs.update();
      }
    } catch (const std::exception&) {
      QString name;
      try {
        name = QString(rs[QStringLiteral("EmpFirstName")].toString() + blank +
                       rs[QStringLiteral("EmpLastName")].toString())
                   .trimmed();
      } catch (const std::exception&) {
        // The row is still counted; it is named "(no name)" below.
      }
      unfinished << name;
      try {
        rs.cancelUpdate();
      } catch (const std::exception&) {
        // No edit was pending: the row is as it was, and is named below.
      }
    }
    try {
      rs.moveNext();
    } catch (const std::exception&) {
      cutShort = true;  // said below
      break;
    }
  }
  if (!unfinished.isEmpty()) {
    for (QString& name : unfinished) {
      if (name.isEmpty()) name = QStringLiteral("(no name)");
    }
    base::msgBox(QStringLiteral("%1 %2 in the grid could not be completed and %3 left as %4: %5")
                     .arg(unfinished.size())
                     .arg(unfinished.size() == 1 ? QStringLiteral("row added") : QStringLiteral("rows added"))
                     .arg(unfinished.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                     .arg(unfinished.size() == 1 ? QStringLiteral("it is") : QStringLiteral("they are"))
                     .arg(unfinished.join(QStringLiteral(", "))),
                 base::Buttons::Ok, QStringLiteral("Warning"), base::Icon::Exclamation);
  }
  // The rows past the point where reading stopped were not looked at: any added there keep the
  // blank names and month flags they were given.
  if (cutShort) {
    base::msgBox(QStringLiteral("The grid's rows could not be read to the end; rows added further down may "
                                "be left without their names completed."),
                 base::Buttons::Ok, QStringLiteral("Warning"), base::Icon::Exclamation);
  }
  rs.close();
  WorkDb.close();
}

void resetWorkDatabaseState() {
  closeAll();
  DaoWorkspace = platform::workdb::Workspace();
  WorkDbOpen.clear();
}

}  // namespace shell
