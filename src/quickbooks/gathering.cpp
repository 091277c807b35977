#include "quickbooks/gathering.h"

#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "quickbooks/session.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

namespace quickbooks {
namespace {

// "Initializing Database": shown, without buttons, while the working database is reset.
class frmInitialize : public QWidget {
 public:
  frmInitialize() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    static const base::Control controls[] = {
        {"Label1",
         base::Kind::Label,
         "Please Wait. Initializing Database.",
         240,
         240,
         4215,
         375,
         nullptr,
         {"MS Sans Serif", 10, true}},
    };
    base::buildForm(this, {"frmInitialize", "Initializing Database", 4695, 855}, controls);
    findChild<QLabel*>(QStringLiteral("Label1"))->setAlignment(Qt::AlignCenter);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
};

// Unloads frmInitialize however the reset ends.
struct InitializingShown {
  InitializingShown() {
    frmInitialize& f = base::Form<frmInitialize>::get();
    base::port().showModeless(&f);
    f.repaint();
  }
  ~InitializingShown() { base::Form<frmInitialize>::unload(); }
  InitializingShown(const InitializingShown&) = delete;
  InitializingShown& operator=(const InitializingShown&) = delete;
};

}  // namespace

bool resetWorkDatabaseShowingProgress() {
  try {
    const InitializingShown initializing;
    shell::ResetWorkDatabase();
    return true;
  } catch (const platform::workdb::Error& e) {
    base::msgBox(shell::workDatabaseProblem(e.message()), base::Buttons::Ok, QStringLiteral("Error"));
    shell::ContinueFlag = QStringLiteral("N");
    return false;
  }
}

void clearGatheredStamp() {
  shell::GatheredReport.clear();
  shell::GatheredFrom.clear();
  shell::GatheredTo.clear();
  shell::enableViewFormButton(false);
  shell::enableEmployeeDetailsButton(false);
}

void recordGatheredStamp(const QString& report, const QString& from, const QString& to) {
  shell::GatheredReport = report;
  shell::GatheredFrom = from;
  shell::GatheredTo = to;
  shell::enableViewFormButton(true);
  if (shell::EmployeeDetailsAllowed == u"Y") shell::enableEmployeeDetailsButton(true);
}

void endGathering() {
  EndQuickBooksSession();
  try {
    shell::CloseWorkDatabase();
  } catch (const std::exception&) {
    // Every write was committed before; closing only lets go of the file.
  }
}

}  // namespace quickbooks
