#include "shell/stateid.h"

#include "base/msgport.h"
#include "base/text.h"
#include "shell/unexpectederror.h"
#include "shell/workdatabase.h"

namespace shell {

bool seekStateIdRow(platform::workdb::Recordset& ids, const QString& federalId, const QString& state) {
  ids.setIndex(QStringLiteral("EIN"));
  ids.seek(federalId);
  if (ids.noMatch()) return false;
  // The rows of one federal ID stand together in the index, one a state.
  for (; !ids.eof() && ids[QStringLiteral("EIN")].toString().compare(federalId, Qt::CaseInsensitive) == 0;
       ids.moveNext()) {
    if (ids[QStringLiteral("State")].toString().compare(state, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool storeStateEmployerId(const QString& federalId, const QString& state, const QString& stateId) {
  if (base::trim(federalId).isEmpty()) return false;
  platform::workdb::Database db;
  try {
    db = DaoWorkspace.openDatabase(WorkDbPath());
    platform::workdb::Recordset ids = db.openTable(QStringLiteral("StateIDTable"));
    if (seekStateIdRow(ids, federalId, state)) {
      ids.edit();
    } else {
      ids.addNew();
      ids[QStringLiteral("EIN")] = federalId;
      ids[QStringLiteral("State")] = state;
    }
    ids[QStringLiteral("StateID")] = stateId;
    ids.update();
    db.close();
    return true;
  } catch (const std::exception&) {
    db.close();
    // A work folder swapped for another (or full, or made read-only) is told as what it is.
    if (!tellKnownFailure(std::current_exception()))
      base::msgBox(QStringLiteral("The State Employer ID could not be saved in the working database."));
    return false;
  }
}

}  // namespace shell
