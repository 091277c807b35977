#pragma once
// The state employer ID remembered per federal employer ID and state, in StateIDTable of the
// working database: an ID typed for one state's report is never shown on another state's. The main
// window stores it whenever the focus leaves its State Employer ID box; the company record of a
// gathering reads it back for the same federal employer ID and the chosen report's state.

#include "platform/workdb/workdb.h"

#include <QtCore/QString>

namespace shell {

// Stores stateId (as it is, an empty text stored empty) in the StateIDTable row whose EIN is
// federalId exactly as given and whose State is `state`, adding the row when there is none. The
// file is opened exclusively for the store and closed again; the process-wide WorkDb and
// StateIDTableRs are left alone, so a step that holds them open keeps them.
//
// A federal ID that is empty or blanks only stores nothing (there is no company to remember it
// for). A working database that cannot be opened or a row that cannot be saved is reported to the
// user and stores nothing; nothing else changes. Returns true when the row was stored.
[[nodiscard]] bool storeStateEmployerId(const QString& federalId, const QString& state,
                                        const QString& stateId);

// Puts a table recordset on StateIDTable at the row of the federal ID and state; false when there
// is none (the recordset's position then means nothing).
bool seekStateIdRow(platform::workdb::Recordset& ids, const QString& federalId, const QString& state);

}  // namespace shell
