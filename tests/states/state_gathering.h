#pragma once
// A state report gathered and viewed through the main window from the simulated QuickBooks with the
// sample company open, with the state modules registered as at start-up and a PDF reader that
// records what it is asked to open.

#include "dispatch/viewform.h"
#include "quickbooks/mainwindow_gathering.h"
#include "states/registration.h"
#include "support/fake_reader_desktop.h"
#include "support/test_env.h"

#include <QtWidgets/QPushButton>

namespace statestest {

class StateGathering : public qbtest::MainWindowGathering {
 protected:
  void SetUp() override {
    MainWindowGathering::SetUp();
    dispatch::installViewCommands();
    states::registerStateReports();
    shell::AppFolder = test::programDir() + u'/';
    reader.registeredReader = QStringLiteral("/usr/bin/evince");
    platform::desktop::setReaderDesktop(&reader);  // in place of the fixture's desktop without a reader
  }
  void TearDown() override {
    MainWindowGathering::TearDown();
    states::resetProgramState();
  }
  // "View Form" in the main window: its checks, the company record, then the report's output.
  void viewForm() { w->Command1->click(); }

  test::FakeReaderDesktop reader;
};

}  // namespace statestest
