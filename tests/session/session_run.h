#pragma once
// A run of the scripted-session tool as a process of its own, in a temporary documents folder with a
// runtime and settings folder of its own too (the instance lock and the per-user settings), so runs
// never meet; what it leaves in the work folder is read back by the tests.

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace sessiontest {

struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};

class Session : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(root.isValid()); }

  // The road of `script` in the documents folder of the test, or in `documentsFolder`.
  ToolRun run(const QStringList& script, QStringList arguments = {}, const QString& documentsFolder = {}) {
    const QString scriptFile = root.filePath(QStringLiteral("script.txt"));
    test::writeFile(scriptFile, script.join(u'\n').toUtf8());
    arguments << QStringLiteral("--documents") << (documentsFolder.isEmpty() ? documents() : documentsFolder)
              << scriptFile;
    QProcess tool;
    start(tool, arguments);
    ToolRun r;
    if (!tool.waitForFinished(600'000)) {
      tool.kill();
      tool.waitForFinished();
      ADD_FAILURE() << "the tool did not end";
      return r;
    }
    r.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    r.out = QString::fromUtf8(tool.readAllStandardOutput());
    r.err = QString::fromUtf8(tool.readAllStandardError());
    return r;
  }

  // Starts the tool with `arguments`, with the test's own runtime and settings folders.
  void start(QProcess& tool, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) {
      const QString path = root.filePath(QString::fromLatin1(folder));
      QDir().mkpath(path);
      QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      env.insert(QString::fromLatin1(folder), path);
    }
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(QM_SESSION_TOOL), arguments);
  }

  QString documents() const { return root.filePath(QStringLiteral("documents")); }
  QString workFile(const char* name) const {
    return documents() + QStringLiteral("/NVK Software/Quillmate/") + QString::fromLatin1(name);
  }

  QTemporaryDir root;
};

}  // namespace sessiontest
