#pragma once
// The grid editors over the working tables: one window template (a data-bound grid over a record
// source, a strip of five buttons "&Add", "&Delete", "&Refresh", "&Update", "&Close", and the
// data-source bar at the bottom), and the editors made from it, each a table of its caption, record
// source, columns with their captions, visibility and the check made when a cell is changed.
//
// An editor opens the working database shared when it loads (the program must not hold it
// exclusively then) and lets go of it when it is unloaded; show it modally and unload it after:
//
//   base::port().showModal(&base::Form<frmGrossTaxable>::get());
//   base::Form<frmGrossTaxable>::unload();
//
// Edits reach the table as each cell is accepted. A row added with "&Add" is written when the user
// moves to another row, presses "&Update", "&Refresh" or "&Close". "&Delete" asks before it deletes.
// A database failure is shown as "Data error event hit err:" followed by the database's text, and
// the editor stays open (when the database is held elsewhere as the editor opens, the grid stays
// empty). A refused cell change keeps the cell's old value; where the editor has a message for it,
// that message is shown.

#include "dispatch/grids/gridmodel.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <vector>

class QTableView;

namespace dispatch::grids {

enum class CellCheck {
  None,
  Ssn,       // "###-##-####" with digits
  NotBlank,  // not empty once blanks are trimmed
  Numeric,   // reads as a number
  Date,      // reads as a date (mm/dd/yyyy)
  YesNo,     // exactly "Y" or "N"
};

// Whether the text passes the check.
bool passes(CellCheck check, const QString& text);

struct GridColumn {
  QString field;
  QString caption;  // empty: the field name is the header
  CellCheck check = CellCheck::None;
  QString message;  // shown when the check refuses; empty: refused without a message
  bool hidden = false;
};

struct EditorLayout {
  QString name;     // objectName
  QString caption;  // window title
  QString source;   // table or saved query
  QString key;      // the column that identifies a row
  QString orderBy;  // empty: the table's own order
  std::vector<GridColumn> columns;
  int width = 0;  // client size, twips
  int height = 0;
  bool closeBox = false;
  bool centred = true;
};

class GridEditor : public QWidget {
 public:
  explicit GridEditor(EditorLayout layout);
  ~GridEditor() override;

  GridModel* model() const { return model_; }
  QTableView* grid() const { return grid_; }
  const EditorLayout& layout() const { return layout_; }

  void cmdAdd_Click();
  void cmdDelete_Click();
  void cmdRefresh_Click();
  void cmdUpdate_Click();
  void cmdClose_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  // The close box, where the editor has one, writes a typed new row as "&Close" does.
  void closeEvent(QCloseEvent* event) override;

 private:
  void dataError(const QString& text);
  void applyColumns();

  EditorLayout layout_;
  platform::workdb::Database db_;
  GridModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  int lastChangedRow_ = -1;
};

// The shared layouts, read afresh at each load from the chosen report, the quarter and the options.
// A report with a grid of its own registers its layout from its own folder (EmployeeEditing).
EditorLayout hoursWagesLayout();
EditorLayout grossTaxableLayout();
EditorLayout employeesLayout();
EditorLayout vendorsLayout();
EditorLayout stateIdLayout();

// The pieces a layout is made of: a column, and the employee's identity columns of the HoursWages
// editors, checked alike in each.
GridColumn column(const char16_t* field, const char16_t* caption, CellCheck check = CellCheck::None,
                  const QString& message = {});
GridColumn ssnColumn();
GridColumn firstNameColumn();
GridColumn lastNameColumn();

// Shows an editor of the layout modally and lets it go after, so its shared connection is released
// before the program opens the file again.
void showGridEditor(EditorLayout layout);

// clang-format off
class frmHoursWages : public GridEditor { public: frmHoursWages() : GridEditor(hoursWagesLayout()) {} };
class frmGrossTaxable : public GridEditor { public: frmGrossTaxable() : GridEditor(grossTaxableLayout()) {} };
class frmEmployees : public GridEditor { public: frmEmployees() : GridEditor(employeesLayout()) {} };
class frmEmployees1 : public GridEditor { public: frmEmployees1() : GridEditor(vendorsLayout()) {} };
class frmStateIDTable : public GridEditor { public: frmStateIDTable() : GridEditor(stateIdLayout()) {} };
// clang-format on

}  // namespace dispatch::grids
