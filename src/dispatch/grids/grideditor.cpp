#include "dispatch/grids/grideditor.h"

#include "base/dates.h"
#include "base/formkit.h"
#include "base/msgport.h"
#include "base/numeric.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>

namespace dispatch::grids {

bool passes(CellCheck check, const QString& text) {
  switch (check) {
    case CellCheck::None:
      return true;
    case CellCheck::Ssn: {
      static const QRegularExpression ssn(QStringLiteral("^[0-9]{3}-[0-9]{2}-[0-9]{4}$"));
      return ssn.match(text).hasMatch();
    }
    case CellCheck::NotBlank:
      return !text.trimmed().isEmpty();
    case CellCheck::Numeric:
      return base::isNumeric(text);
    case CellCheck::Date:
      return base::isDate(text.trimmed());
    case CellCheck::YesNo:
      return text == u"Y" || text == u"N";
  }
  return true;
}

namespace {

const QString kSsnMessage = QStringLiteral("Invalid Social Security Number");
const QString kNameBlank = QStringLiteral("Name can't be blank");

GridColumn col(const char16_t* field, const char16_t* caption, CellCheck check = CellCheck::None,
               const QString& message = {}) {
  return column(field, caption, check, message);
}

}  // namespace

GridColumn column(const char16_t* field, const char16_t* caption, CellCheck check, const QString& message) {
  return {QString::fromUtf16(field), QString::fromUtf16(caption), check, message};
}

GridColumn ssnColumn() { return col(u"EmpSS", u"Social Security #", CellCheck::Ssn, kSsnMessage); }
GridColumn firstNameColumn() { return col(u"EmpFirstName", u"First Name", CellCheck::NotBlank, kNameBlank); }
GridColumn lastNameColumn() { return col(u"EmpLastName", u"Last Name", CellCheck::NotBlank, kNameBlank); }

void showGridEditor(EditorLayout layout) {
  const std::unique_ptr<GridEditor> editor = std::make_unique<GridEditor>(std::move(layout));
  base::port().showModal(editor.get());
}

EditorLayout hoursWagesLayout() {
  return {QStringLiteral("frmHoursWages"),
          QStringLiteral("Employee Detail"),
          QStringLiteral("HoursWages"),
          QStringLiteral("rowid"),
          QStringLiteral("EmpLastName"),
          {ssnColumn(), firstNameColumn(), col(u"EmpMiddle", u"Middle"), lastNameColumn(),
           col(u"EmpTotalWages", u"Gross Wages", CellCheck::Numeric),
           col(u"EmpTotalHours", u"Total Weeks", CellCheck::Numeric)},
          10260,
          4455};
}

EditorLayout grossTaxableLayout() {
  EditorLayout layout{QStringLiteral("frmGrossTaxable"),
                      QStringLiteral("Wage Details"),
                      QStringLiteral("HoursWages"),
                      QStringLiteral("rowid"),
                      QStringLiteral("EmpLastName"),
                      {ssnColumn(), lastNameColumn(), col(u"EmpMiddle", u"Middle"), firstNameColumn(),
                       col(u"EmpTotalWages", u"Gross Wages", CellCheck::Numeric),
                       col(u"EmpTaxable", u"Taxable Wages", CellCheck::Numeric)},
                      10890,
                      4455};
  layout.columns.back().hidden = shell::chosenReport().has(shell::kTotalWagesOnly);
  return layout;
}

EditorLayout employeesLayout() {
  const QString blank = QStringLiteral("Can't be blank");
  return {QStringLiteral("frmEmployees"),
          QStringLiteral("Employees"),
          QStringLiteral("Employees"),
          QStringLiteral("rowid"),
          QStringLiteral("LastName"),
          {col(u"FirstName", u"First Name", CellCheck::NotBlank, blank), col(u"MI", u"Middle"),
           col(u"LastName", u"Last Name", CellCheck::NotBlank, blank),
           col(u"SS#", u"SS #", CellCheck::Ssn, kSsnMessage),
           col(u"Address2", u"Address 1", CellCheck::NotBlank, blank),
           col(u"Address3", u"Address 2", CellCheck::NotBlank, blank), col(u"Address4", u"Address 3"),
           col(u"Phone1", u"Hire Date", CellCheck::Date)},
          13215,
          4320};
}

EditorLayout vendorsLayout() {
  const QString blank = QStringLiteral("Field can't be blank");
  const QString date = QStringLiteral("Invalid Date Format");
  EditorLayout layout{
      QStringLiteral("frmEmployees1"),
      QStringLiteral("Vendors"),
      QStringLiteral("Employees"),
      QStringLiteral("rowid"),
      QString(),  // the table's own order
      {col(u"FirstName", u"First Name", CellCheck::NotBlank, blank), col(u"MI", u"Middle"),
       col(u"LastName", u"Last Name", CellCheck::NotBlank, blank),
       col(u"SS#", u"SS #", CellCheck::Ssn,
           QStringLiteral("Invalid Social Security Number. Must be in xxx-xx-xxxx format.")),
       col(u"Address2", u"Address 1", CellCheck::NotBlank, blank),
       col(u"Address3", u"Address 2", CellCheck::NotBlank, blank), col(u"Address4", u"Address 3"),
       col(u"Start of Contract", u"Start Date", CellCheck::Date, date),
       col(u"Amount Of Contract", u"Amount of Contract", CellCheck::Numeric,
           QStringLiteral("Invalid Dollar amount")),
       col(u"Contract Expiration", u"End Date", CellCheck::Date, date),
       col(u"On Going", u"On Going", CellCheck::YesNo, QStringLiteral("Please Enter Y or N"))},
      13005,
      5940};
  layout.closeBox = true;
  layout.centred = false;
  return layout;
}

EditorLayout stateIdLayout() {
  EditorLayout layout{QStringLiteral("frmStateIDTable"),
                      QStringLiteral("StateIDTable"),
                      QStringLiteral("StateIDTable"),
                      QStringLiteral("rowid"),
                      QStringLiteral("EIN"),
                      {col(u"EIN", u""), col(u"State", u""), col(u"StateID", u"")},
                      6000,
                      4455};
  layout.closeBox = true;
  return layout;
}

GridEditor::GridEditor(EditorLayout layout) : layout_(std::move(layout)) {
  setObjectName(layout_.name);
  setWindowTitle(layout_.caption);
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (layout_.closeBox) flags |= Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  resize(base::twipsToPixels(layout_.width, this), base::twipsToPixels(layout_.height, this));

  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("grdDataGrid"));
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  stack->addWidget(grid_, 1);

  // The button strip: five buttons of 975 x 300 twips.
  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("picButtons"));
  strip->setFixedHeight(base::twipsToPixels(300, this));
  struct Button {
    const char* name;
    const char* caption;
    int left;
    void (GridEditor::*click)();
  };
  for (const Button& b : {Button{"cmdAdd", "&Add", 121, &GridEditor::cmdAdd_Click},
                          Button{"cmdDelete", "&Delete", 1217, &GridEditor::cmdDelete_Click},
                          Button{"cmdRefresh", "&Refresh", 2313, &GridEditor::cmdRefresh_Click},
                          Button{"cmdUpdate", "&Update", 3409, &GridEditor::cmdUpdate_Click},
                          Button{"cmdClose", "&Close", 4505, &GridEditor::cmdClose_Click}}) {
    auto* button = new QPushButton(QString::fromLatin1(b.caption), strip);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setGeometry(base::twipsToPixels(b.left, this), 0, base::twipsToPixels(975, this),
                        base::twipsToPixels(300, this));
    connect(button, &QPushButton::clicked, this, b.click);
  }
  base::pressButtonsOnReturn(this);
  stack->addWidget(strip);

  // The data-source bar: first, previous, next and last row.
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("datPrimaryRS"));
  bar->setFixedHeight(base::twipsToPixels(345, this));
  auto* arrows = new QHBoxLayout(bar);
  arrows->setContentsMargins(2, 0, 2, 0);
  auto arrow = [&](Qt::ArrowType type, auto move) {
    auto* button = new QToolButton(bar);
    button->setArrowType(type);
    connect(button, &QToolButton::clicked, this, [this, move] {
      const int rows = model_ ? model_->rowCount() : 0;
      if (rows == 0) return;
      const int current = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
      const int at = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 0;
      grid_->setCurrentIndex(model_->index(std::clamp(move(current, rows), 0, rows - 1), at));
    });
    arrows->addWidget(button);
  };
  arrow(Qt::LeftArrow, [](int, int) { return 0; });
  arrow(Qt::LeftArrow, [](int row, int) { return row - 1; });
  arrows->addWidget(new QLabel(QStringLiteral(" "), bar), 1);
  arrow(Qt::RightArrow, [](int row, int) { return row + 1; });
  arrow(Qt::RightArrow, [](int, int rows) { return rows - 1; });
  stack->addWidget(bar);

  QStringList fields;
  QStringList captions;
  for (const GridColumn& c : layout_.columns) {
    fields << c.field;
    captions << c.caption;
  }
  QSqlDatabase connection;
  try {
    db_ = platform::workdb::Workspace().openDatabase(shell::WorkDbPath(), platform::workdb::Access::Shared);
    connection = db_.qtDatabase();
  } catch (const platform::workdb::Error& error) {
    dataError(error.message());
  }
  model_ = new GridModel(connection, layout_.source, layout_.key, fields, layout_.orderBy, this);
  model_->setCaptions(captions);
  model_->setErrorHandler([this](const QString& text) { dataError(text); });
  model_->setCellCheck([this](int columnIndex, const QString& text) {
    const GridColumn& c = layout_.columns.at(static_cast<std::size_t>(columnIndex));
    if (passes(c.check, text)) return true;
    if (!c.message.isEmpty()) base::msgBox(c.message);
    return false;
  });
  if (db_.isOpen()) model_->select();
  grid_->setModel(model_);
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex&) { lastChangedRow_ = from.row(); });
  // Leaving a new row writes it.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) {
            if (model_->hasNewRow() && previous.row() == model_->rowCount() - 1 &&
                current.row() != previous.row()) {
              model_->commitNewRow();
            }
          });
  applyColumns();
  grid_->resizeColumnsToContents();
}

GridEditor::~GridEditor() {
  // The model lets go of the connection before the database handle closes it.
  delete model_;
  model_ = nullptr;
  db_.close();
}

void GridEditor::applyColumns() {
  for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
    grid_->setColumnHidden(static_cast<int>(i), layout_.columns[i].hidden);
  }
}

void GridEditor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (layout_.centred) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
}

void GridEditor::closeEvent(QCloseEvent* event) {
  if (model_ && !model_->commitNewRow()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void GridEditor::dataError(const QString& text) {
  base::msgBox(QStringLiteral("Data error event hit err:") + text);
}

void GridEditor::cmdAdd_Click() {
  if (!db_.isOpen()) return;
  if (model_->hasNewRow() && !model_->commitNewRow()) return;
  model_->appendNewRow();
  grid_->setFocus();
  grid_->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
}

void GridEditor::cmdDelete_Click() {
  const QModelIndex current = grid_->currentIndex();
  if (!current.isValid()) return;
  // A deleted row cannot be brought back from here, so the user confirms it.
  if (base::msgBox(QStringLiteral("Delete this row?"), base::Buttons::YesNo, QString(),
                   base::Icon::Question) != base::Answer::Yes) {
    return;
  }
  const int row = current.row();
  if (!model_->removeRowAt(row)) return;
  if (model_->rowCount() > 0)
    grid_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), current.column()));
}

void GridEditor::cmdRefresh_Click() {
  if (!db_.isOpen()) return;
  if (model_->hasNewRow() && !model_->commitNewRow()) return;
  model_->select();
}

void GridEditor::cmdUpdate_Click() {
  if (!model_->commitNewRow()) return;
  if (lastChangedRow_ >= 0 && lastChangedRow_ < model_->rowCount()) {
    grid_->setCurrentIndex(model_->index(lastChangedRow_, std::max(0, grid_->currentIndex().column())));
  }
}

void GridEditor::cmdClose_Click() {
  // A typed row the database refused stays on screen (closeEvent), so nothing typed is lost unseen.
  close();
}

}  // namespace dispatch::grids
