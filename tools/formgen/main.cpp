// Makes the blank-form templates of one field list (resources/forms/README.md) in a folder.
// Usage: formgen <list.fields> <output folder>

#include "platform/pdfkit/blankform.h"
#include "platform/pdfkit/formlist.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: formgen <list.fields> <output folder>\n");
    return 2;
  }
  const QString listPath = QString::fromLocal8Bit(argv[1]);
  const QDir out(QString::fromLocal8Bit(argv[2]));
  QString error;
  const auto list = platform::pdfkit::readFormList(listPath, &error);
  if (!list) {
    std::fprintf(stderr, "formgen: %s\n", qPrintable(error));
    return 1;
  }
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "formgen: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  for (qsizetype i = 0; i < list->templates.size(); ++i) {
    const QString& name = list->templates[i];
    if (!platform::pdfkit::writeBlankForm(platform::pdfkit::templateList(*list, i), out.filePath(name),
                                          &error)) {
      std::fprintf(stderr, "formgen: %s: %s\n", qPrintable(listPath), qPrintable(error));
      return 1;
    }
  }
  return 0;
}
