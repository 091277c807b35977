// View Form on a desktop without a PDF viewer, through the main window on the sample company's DE 9
// of the first quarter of 2025: the user is told that there is no viewer and where the form was
// saved, is asked for a program only then, and Cancel leaves the form where the message said.

#include "state_gathering.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

using namespace Qt::StringLiterals;

class NoViewer : public statestest::StateGathering {};

TEST_F(NoViewer, ViewFormSaysWhereTheFormWasSaved) {
  reader.registeredReader.clear();
  ASSERT_TRUE(shell::AcrobatPath.isEmpty());
  choose(52, 2025, 1);
  pressGetPayrollData();
  const QString saved = shell::WorkDir + u"FilledInDE9.pdf"_s;
  port->expectMessage(
      u"No PDF viewer is set up on this desktop, so the form cannot be shown. It was saved as\n"_s +
          QDir::toNativeSeparators(saved) +
          u"\n\nClick OK to choose the program that shows PDF files (Debian: \"sudo apt install evince\" "
          u"installs one), or Cancel to open the file yourself."_s,
      base::Answer::Cancel, u"PDF Viewer Not Found"_s);

  viewForm();

  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(port->fileDialogs().empty()) << "no program asked for after Cancel";
  EXPECT_TRUE(QFile::exists(saved));
  EXPECT_TRUE(reader.starts.empty());
}

}  // namespace
