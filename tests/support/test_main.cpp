// Test programs start a real QApplication on the offscreen platform with the locale, style and
// fonts pinned, so widget tests behave the same on every machine, and on a desktop of their own
// (own_desktop.h), so they behave the same whatever the machine's desktop holds.

#include "base/formkit.h"
#include "base/msgport.h"
#include "support/own_desktop.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Before the application: Qt reads the folders and the session as it starts.
  test::OwnDesktop desktop;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  base::installFontSubstitutions();
  base::setApplicationTitle(QStringLiteral("Quillmate for QuickBooks"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
