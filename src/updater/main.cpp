// QLTUpdate: copies an update's files into the installed Quillmate.

#include <QtWidgets/QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QLTUpdate"));
  return 0;
}
