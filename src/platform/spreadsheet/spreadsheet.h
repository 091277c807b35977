#pragma once
// The spreadsheet program as the program drives it ("Excel.Application"): its version text, opening
// a workbook (which becomes the active one), the active sheet with its used range and cells,
// closing the active workbook saving its changes, and quitting.
//
// The installed program is a stand-in over the workbook reader and writer (platform/sheet): it
// reports version "16.0", opens and saves workbooks in the Office Open XML format (.xlsx) only, and
// refuses any other file (the older binary .xls among them) as the real program refuses a file it
// cannot read. Tests install their own factory.
//
// Every failure throws SpreadsheetError with what and where.

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

namespace platform::spreadsheet {

class SpreadsheetError : public std::runtime_error {
 public:
  explicit SpreadsheetError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A worksheet of an open workbook; rows and columns count from 1.
class Sheet {
 public:
  virtual ~Sheet() = default;
  // The used range: the smallest rectangle holding every non-empty cell, counted from its first
  // row and column (0 for an empty sheet).
  virtual int usedRowCount() const = 0;
  virtual int usedColumnCount() const = 0;
  // An invalid QVariant for an empty cell, else a QString, a double or a bool. Throws for a row or
  // column below 1.
  virtual QVariant cell(int row, int column) const = 0;
  // An invalid QVariant or an empty text empties the cell.
  virtual void setCell(int row, int column, const QVariant& value) = 0;
  virtual void clear() = 0;
};

class SpreadsheetProgram {
 public:
  virtual ~SpreadsheetProgram() = default;
  // "16.0": the version's leading number tells which workbook format the program reads best.
  virtual QString version() const = 0;
  // Opens the workbook, which becomes the active one. Throws when the file is missing or not a
  // workbook this program can open.
  virtual void openWorkbook(const QString& path) = 0;
  // The active workbook's active sheet; throws when no workbook is open.
  virtual Sheet& activeSheet() = 0;
  // Closes the active workbook, saving its changes first when asked. Throws when none is open or
  // the save fails (the workbook is closed all the same).
  virtual void closeActiveWorkbook(bool saveChanges) = 0;
  // Ends the program; open workbooks are closed without saving.
  virtual void quit() = 0;
};

// Starts the spreadsheet program. Throws SpreadsheetError when it cannot be started.
std::unique_ptr<SpreadsheetProgram> createSpreadsheetProgram();
// Replaces how the program is started (tests); an empty function restores the stand-in.
void setSpreadsheetFactory(std::function<std::unique_ptr<SpreadsheetProgram>()> factory);

// The stand-in itself, for tests that want it with another version text.
std::unique_ptr<SpreadsheetProgram> makeWorkbookProgram(QString version = QStringLiteral("16.0"));

}  // namespace platform::spreadsheet
