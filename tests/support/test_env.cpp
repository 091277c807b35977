#include "support/test_env.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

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

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString keptFilePath(const QString& fileName) {
  const QString chosen = qEnvironmentVariable("QM_GRAB_DIR");
  const QString folder = chosen.isEmpty() ? QDir::tempPath() : chosen;
  QDir().mkpath(folder);
  return QDir(folder).filePath(fileName);
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    ADD_FAILURE() << "cannot write " << path.toStdString();
}

}  // namespace test
