#include "support/test_env.h"

#include <QtCore/QDir>

namespace test {

QString programDir() {
  const QString env = qEnvironmentVariable("QM_PROGRAM_DIR");
  return env.isEmpty() ? QStringLiteral(QM_PROGRAM_DIR_DEFAULT) : env;
}

QString dataPath(const QString& relative) {
  QString root = qEnvironmentVariable("QM_TEST_DATA");
  if (root.isEmpty()) root = QStringLiteral(QM_TEST_DATA_DEFAULT);
  return QDir(root).filePath(relative);
}

}  // namespace test
