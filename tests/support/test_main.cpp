// Test programs start a real QApplication on the offscreen platform with the locale, style and
// fonts pinned, so widget tests behave the same on every machine.

#include "base/formkit.h"
#include "base/msgport.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  base::installFontSubstitutions();
  base::setApplicationTitle(QStringLiteral("Quillmate for QuickBooks"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
