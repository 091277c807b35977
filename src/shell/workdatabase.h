#pragma once
// The working database BWK.mdb in the work folder: the process-wide handles every routine uses,
// and the routines that open, empty, close and complete it.
//
// Code always opens the file exclusively, through DaoWorkspace, into WorkDb, and opens the table
// recordsets it needs into the variables below. ResetWorkDatabase opens all eleven and sets
// WorkDbOpen to "Y"; CloseWorkDatabase closes them. A routine that opens the file by itself
// (OpenWorkDb) closes what it opened and leaves WorkDbOpen alone.
//
// resetWorkDatabaseState() closes everything and puts the handles back to their start-of-run
// state; tests call it, and so does the program as it ends.

#include "platform/workdb/workdb.h"

#include <QtCore/QString>

namespace shell {

extern platform::workdb::Workspace DaoWorkspace;
extern platform::workdb::Database WorkDb;

extern platform::workdb::Recordset HoursWagesRs;
extern platform::workdb::Recordset CompanyInfoRs;
extern platform::workdb::Recordset C4Rs;
extern platform::workdb::Recordset MIUA1017Rs;
extern platform::workdb::Recordset TaxItemsRs;
extern platform::workdb::Recordset EmployeesRs;
extern platform::workdb::Recordset PayItemsRs;
extern platform::workdb::Recordset StateIDTableRs;
extern platform::workdb::Recordset AlaskaInfoRs;
extern platform::workdb::Recordset JournalRs;
extern platform::workdb::Recordset DE6PageRs;

// "Y" after ResetWorkDatabase, "N" after CloseWorkDatabase, empty before the first reset.
extern QString WorkDbOpen;

// WorkDir + "BWK.mdb".
QString WorkDbPath();

// What keeps the working database from being used that the user can do something about, judged by
// the work folder as it stands, not by the words of the failure: the folder was replaced since the
// start (a path through it no longer reaches the folder checked then), the folder or the database
// file cannot be written to, or the folder's disk has no room left.
enum class WorkFolderTrouble { None, Replaced, FolderNotWritable, DatabaseNotWritable, DiskFull };
WorkFolderTrouble workFolderTrouble();

// "The working database <WorkDbPath()> cannot be used: <reason>": what the start-up, a gathering
// and every later step say when the working database fails. For a trouble of the work folder it
// says which and what to do instead of the bare reason:
//   Replaced             the folder-replaced reason (it says to start Quillmate again)
//   FolderNotWritable    "the work folder <WorkDir> cannot be written to (<reason>). Allow your user
//                        account to write to that folder, then try again."
//   DatabaseNotWritable  "the file cannot be written to (<reason>). Allow your user account to write
//                        to it, then try again."
//   DiskFull             "the disk that holds the work folder <WorkDir> is full (<reason>). Make room
//                        on it, then try again."
QString workDatabaseProblem(const QString& reason);

// Opens WorkDbPath() exclusively into WorkDb; throws platform::workdb::Error when it cannot.
void OpenWorkDb();

// Opens the file, runs the saved delete queries (DeleteC4, DeleteUA1017, DeleteDE6, DeleteComp;
// and, only while MergeFlag is exactly "N", DeleteAll, DeleteJourn, DeleteEmployees,
// DeletePayItems, DeleteTaxItems), opens the eleven table recordsets and sets WorkDbOpen to "Y".
// The deletions are made together or not at all. A failure throws platform::workdb::Error to the
// caller; the file is then left closed (not held), the tables unchanged, WorkDbOpen as it was.
void ResetWorkDatabase();

// Closes the eleven recordsets and WorkDb and sets WorkDbOpen to "N"; does nothing unless
// WorkDbOpen is "Y".
void CloseWorkDatabase();

// Completes the HoursWages rows a user added in a grid editor: every row whose EmpName is not
// greater than one blank (empty, blanks, null) gets EmpMiddle " " when that is blank, EmpName =
// first, middle and last names joined by blanks, and SUI, Month1, Month2 and Month3 true. Other
// rows are left exactly as they are; a failure on one row leaves that row and the walk goes on, and
// the rows so left are named at the end in a warning ("1 row added in the grid could not be ...").
// When the file or the table cannot be opened: the failure told as stopOnFailure(u"CheckTable1")
// tells it (unexpectederror.h), ContinueFlag "N", and nothing is held open.
void CheckTable1();

void resetWorkDatabaseState();

}  // namespace shell
