#pragma once
// Where tests find the program folder (built templates) and their fixtures.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace test {

QString programDir();                       // the build's program folder
QString dataPath(const QString& relative);  // a file under tests/data

// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
// Writes the bytes over the file; a file that cannot be written fails the current test.
void writeFile(const QString& path, const QByteArray& bytes);

// Where a test puts a file for a person to look at after the run (a rendering of a built form, a
// picture of a window): in the folder the QM_GRAB_DIR variable names, made when missing; without it,
// in the test program's own temporary folder, removed at the program's end. The file is made either
// way, so a failure to make it still fails its test.
QString keptFilePath(const QString& fileName);

}  // namespace test
