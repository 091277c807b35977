// Writes the empty payroll-item workbook shipped in the program folder, readable by every user of
// the installation: PayItems.xlsx.
// Usage: make_workbooks <output.xlsx>

#include "platform/sheet/workbook.h"

#include <QtCore/QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_workbooks <output.xlsx>\n");
    return 2;
  }
  QString error;
  if (!platform::sheet::writeXlsx(QString::fromLocal8Bit(argv[1]), platform::sheet::Workbook{}, &error,
                                  base::FileMode::Published)) {
    std::fprintf(stderr, "make_workbooks: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
