// Quillmate: payroll tax returns from the payroll kept in QuickBooks.

#include "base/formkit.h"
#include "base/msgport.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillmate"));
  // Amounts and dates are US-formatted whatever the desktop's locale says.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  base::installFontSubstitutions();
  base::setApplicationTitle(QStringLiteral("Quillmate for QuickBooks"));

  QMainWindow window;
  window.setObjectName(QStringLiteral("Form1BWR"));
  window.setWindowTitle(base::applicationTitle());
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
