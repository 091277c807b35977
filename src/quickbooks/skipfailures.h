#pragma once
// For the readers that go on past a failing step: a value QuickBooks does not supply, or a column
// the database refuses, leaves that one column as it is and the reader goes on with its next step.
// A whole record the database refuses is left out and named among the gathering's warnings; a list
// QuickBooks refuses stops the gathering, since its records' wages would be reported nowhere.

#include "platform/qbsdk/response.h"
#include "platform/workdb/workdb.h"
#include "shell/gatheringwarnings.h"

#include <QtCore/QString>
#include <exception>

namespace quickbooks {

// The status of a query that found nothing to list.
inline constexpr int kNoMatchingObject = 1;

// Runs one step; a value QuickBooks does not supply or the database refuses only ends that step, and
// the column keeps what it had. A column the table does not have (a misspelt name) is the program's
// fault and goes on up, so the tests that fill these rows find it.
template <class F>
void skipFailure(F&& step) {
  try {
    step();
  } catch (const platform::workdb::NoSuchColumn&) {
    throw;
  } catch (const std::exception&) {
    // The value is missing or refused: the column stays as it was, which is what the reader wants.
  }
}

// Adds a row filled by fill(); when the database refuses the row, it is not kept and its name is
// noted as one of the kind ("employee records could not be read").
template <class Fill>
void addRowOrNote(platform::workdb::Recordset& rs, const shell::NoteKind& kind, const QString& name,
                  Fill fill) {
  try {
    rs.addNew();
    fill();
    rs.update();
  } catch (const platform::workdb::NoSuchColumn&) {
    throw;
  } catch (const std::exception&) {
    skipFailure([&] { rs.cancelUpdate(); });
    shell::noteSkipped(kind, name.isEmpty() ? QStringLiteral("(no name)") : name);
  }
}

// Reads a list answer of QuickBooks into rows, in one transaction: read(response) is called unless
// QuickBooks found nothing to list. QuickBooks refusing the query, or the rows not being stored,
// shows "The <what> could not be read from QuickBooks: " and the reason (title "Error"), keeps none
// of the rows and sets ContinueFlag "N".
void readListAnswer(const platform::qbsdk::Response& response, const QString& what,
                    const std::function<void(const platform::qbsdk::Response&)>& read);

}  // namespace quickbooks
