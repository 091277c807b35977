// The program folder as the build leaves it: every clerk of an installation copies the shipped files
// from it at every start and runs its programs, whoever built it and whatever their umask.

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QStringList>

namespace {

TEST(ProgramFolder, EveryFileIsReadableAndEveryProgramRunnableByEveryUser) {
  QStringList closed;
  int files = 0;
  QDirIterator it(test::programDir(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    if (S_ISLNK(st.st_mode)) continue;
    const mode_t mode = st.st_mode & 07777;
    const bool program = S_ISDIR(st.st_mode) || (mode & S_IXUSR) != 0;
    const mode_t needed = program ? (S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH) : (S_IRGRP | S_IROTH);
    if ((mode & needed) != needed || (mode & (S_IWGRP | S_IWOTH)) != 0)
      closed << QStringLiteral("%1 %2").arg(path).arg(mode, 4, 8, QLatin1Char('0'));
    if (S_ISREG(st.st_mode)) ++files;
  }
  EXPECT_GT(files, 0) << "the program folder holds the built program";
  EXPECT_TRUE(closed.isEmpty()) << "not readable by every user, or writable by others:\n"
                                << closed.join(u'\n').toStdString();
}

}  // namespace
