#pragma once
// A federal return gathered through the main window from the simulated QuickBooks with the sample
// company open, with the federal module registered as at start-up, and View Form as a user reaches
// it once the figures are there.

#include "dispatch/field_cases.h"
#include "dispatch/viewform.h"
#include "federal/registration.h"
#include "quickbooks/mainwindow_gathering.h"
#include "shell/settings.h"
#include "support/currency_print.h"
#include "support/fake_reader_desktop.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QPushButton>

namespace federaltest {

class SampleGathering : public qbtest::MainWindowGathering {
 protected:
  void SetUp() override {
    MainWindowGathering::SetUp();
    federal::registerFederalReports();
  }
  void TearDown() override {
    MainWindowGathering::TearDown();
    federal::resetProgramState();
  }

  // View Form as a user reaches it: the blank forms of the program folder, a PDF reader the desktop
  // knows (what it is asked to open is kept in `reader`) and the main window's view commands.
  void readyToViewForm() {
    shell::AppFolder = test::programDir() + u'/';
    reader.registeredReader = QStringLiteral("/usr/bin/evince");
    platform::desktop::setReaderDesktop(&reader);  // in place of the test program's desktop without one
    dispatch::installViewCommands();
  }
  // "View Form" in the main window: its checks, the company record, then the report's output.
  void viewForm() { w->Command1->click(); }
  // View Form with nothing asked: `result`, the form it shows, loaded into `pdf`.
  void viewFormAskingNothing(const QString& result, platform::pdfkit::PdfKit& pdf) {
    reader.starts.clear();
    viewForm();
    ASSERT_TRUE(port->allUsed()) << "nothing asked";
    ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result, pdf));
  }
  // View Form asked "Liability Differs" as `told`. Answered No: nothing made. Answered Yes: `result`,
  // the form it shows, loaded into `pdf`.
  void viewFormAnsweringNo(const QString& result, const QString& told) {
    port->expectMessage(told, base::Answer::No, QStringLiteral("Liability Differs"));
    viewForm();
    ASSERT_TRUE(port->allUsed());
    EXPECT_FALSE(QFile::exists(result)) << "not made";
  }
  void viewFormAnsweringYes(const QString& result, const QString& told, platform::pdfkit::PdfKit& pdf) {
    reader.starts.clear();
    port->expectMessage(told, base::Answer::Yes, QStringLiteral("Liability Differs"));
    viewForm();
    ASSERT_TRUE(port->allUsed());
    ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, result, pdf));
  }

  // View Form with the blank form missing from the program folder: the build says so, leaves nothing
  // under the result's name in the work folder, opens nothing and stops the run.
  void viewFormMissing(const char* blankForm, const QString& result) {
    port->expectMessage(QStringLiteral("%1 was not made. The blank form \"%2\" is missing from the program "
                                       "folder (%3).")
                            .arg(QFileInfo(result).fileName(), QString::fromLatin1(blankForm),
                                 QDir::toNativeSeparators(shell::AppFolder)),
                        base::Answer::Ok, QStringLiteral("Error"));
    viewForm();
    EXPECT_TRUE(port->allUsed());
    EXPECT_FALSE(QFile::exists(result));
    EXPECT_TRUE(reader.starts.empty()) << "nothing opened";
    EXPECT_EQ(shell::ContinueFlag, u"N");
  }

  test::FakeReaderDesktop reader;
};

}  // namespace federaltest
