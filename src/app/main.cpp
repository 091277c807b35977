// Quillmate: payroll tax returns from the payroll kept in QuickBooks.

#include "app/program.h"

#include <QtWidgets/QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  int result = 0;
  if (app::startUp()) result = QApplication::exec();
  app::shutDown();
  return result;
}
