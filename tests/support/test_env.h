#pragma once
// Where tests find the program folder (built templates) and their fixtures.

#include <QtCore/QString>

namespace test {

QString programDir();           // the build's program folder
QString dataPath(const QString& relative);  // a file under tests/data

}  // namespace test
