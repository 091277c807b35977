#include "shell/stateid.h"

#include "base/msgport.h"
#include "base/text.h"
#include "shell/workdatabase.h"

namespace shell {

bool storeStateEmployerId(const QString& federalId, const QString& stateId) {
  if (base::trim(federalId).isEmpty()) return false;
  platform::workdb::Database db;
  try {
    db = DaoWorkspace.openDatabase(WorkDbPath());
    platform::workdb::Recordset ids = db.openTable(QStringLiteral("StateIDTable"));
    ids.setIndex(QStringLiteral("EIN"));
    ids.seek(federalId);
    if (ids.noMatch()) {
      ids.addNew();
      ids[QStringLiteral("EIN")] = federalId;
    } else {
      ids.edit();
    }
    ids[QStringLiteral("StateID")] = stateId;
    ids.update();
    db.close();
    return true;
  } catch (const std::exception&) {
    db.close();
    base::msgBox(QStringLiteral("The State Employer ID could not be saved in the working database."));
    return false;
  }
}

}  // namespace shell
