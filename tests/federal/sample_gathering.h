#pragma once
// A federal return gathered through the main window from the simulated QuickBooks with the sample
// company open, with the federal module registered as at start-up.

#include "federal/registration.h"
#include "quickbooks/mainwindow_gathering.h"
#include "support/currency_print.h"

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
};

}  // namespace federaltest
