#pragma once
// Workbooks in the Office Open XML format (.xlsx): read with libzip and a streaming XML reader,
// written with libxlsxwriter. Only cell values matter here (text, numbers, true/false); styles,
// formulas and other sheets' features are neither read nor kept.
//
// Rows and columns count from 1, as the spreadsheet program's Cells(row, column) does.

#include "base/savefile.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform::sheet {

class Worksheet {
 public:
  explicit Worksheet(QString name = QStringLiteral("Sheet1")) : name_(std::move(name)) {}

  const QString& name() const { return name_; }

  // The cell's value: an invalid QVariant when empty, else a QString, a double or a bool.
  QVariant cell(int row, int column) const;
  // An invalid QVariant or an empty text empties the cell.
  void setCell(int row, int column, const QVariant& value);
  void clear() { cells_.clear(); }

  // The used range: the smallest rectangle holding every non-empty cell. Empty sheet: rows and
  // columns 0, first row and column 1.
  int firstRow() const;
  int firstColumn() const;
  int usedRowCount() const;
  int usedColumnCount() const;

  // Non-empty cells in row order, then column order.
  const std::map<std::pair<int, int>, QVariant>& cells() const { return cells_; }

 private:
  QString name_;
  std::map<std::pair<int, int>, QVariant> cells_;
};

struct Workbook {
  std::vector<Worksheet> sheets;
};

// Reads every worksheet of the file in workbook order. Nothing and the reason in `error` when the
// file is missing, not a zip, or its parts are malformed or too large: a part may inflate to at
// most 64 MB and the parts together to 256 MB, whatever the zip headers claim; row numbers run
// from 1 to 1,048,576 and columns from A to XFD.
[[nodiscard]] std::optional<Workbook> readXlsx(const QString& path, QString* error = nullptr);
// The same from the file's bytes in memory (which must outlive the call).
[[nodiscard]] std::optional<Workbook> readXlsxData(const QByteArray& bytes, QString* error = nullptr);

// Writes the workbook (at least one sheet; an empty workbook gets "Sheet1"). The file is written
// beside the target first and moved over it only when complete: owner-only, as the work folder's
// files are, unless `mode` says otherwise (the empty workbook the program folder ships is
// Published, for every user of the installation to copy).
[[nodiscard]] bool writeXlsx(const QString& path, const Workbook& workbook, QString* error = nullptr,
                             base::FileMode mode = base::FileMode::OwnerOnly);

// "B12" -> row 12, column 2. Nothing for a reference that is not a cell.
std::optional<std::pair<int, int>> parseCellReference(QStringView reference);

}  // namespace platform::sheet
