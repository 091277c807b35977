#pragma once
// A desktop for tests of showing a PDF: scripted window titles and registered reader, and a record
// of the programs started and folders opened. It installs itself for its lifetime, so no test
// starts a real reader.
//
//   test::FakeReaderDesktop desktop;
//   desktop.windowTitles = QStringList{"Acrobat Reader - FilledIn941.pdf"};
//   desktop.startSucceeds = false;   // as if the reader program were missing

#include "platform/desktop/pdfreader.h"

#include <QtCore/QStringList>
#include <optional>
#include <vector>

namespace test {

class FakeReaderDesktop : public platform::desktop::ReaderDesktop {
 public:
  struct Start {
    QString program;
    QStringList arguments;
  };

  FakeReaderDesktop() { platform::desktop::setReaderDesktop(this); }
  ~FakeReaderDesktop() override { platform::desktop::setReaderDesktop(nullptr); }
  FakeReaderDesktop(const FakeReaderDesktop&) = delete;
  FakeReaderDesktop& operator=(const FakeReaderDesktop&) = delete;

  // What the desktop answers; nothing: listing the windows fails.
  std::optional<QStringList> windowTitles = QStringList();
  QString registeredReader;
  bool startSucceeds = true;
  bool folderOpens = true;

  // What was asked of it.
  std::vector<Start> starts;  // every attempt, successful or not
  QStringList openedFolders;
  int windowWalks = 0;

  std::optional<QStringList> topLevelWindowTitles() override {
    ++windowWalks;
    return windowTitles;
  }
  QString registeredPdfReader() override { return registeredReader; }
  bool startProgram(const QString& program, const QStringList& arguments) override {
    starts.push_back({program, arguments});
    return startSucceeds;
  }
  bool openFolder(const QString& folder) override {
    openedFolders.append(folder);
    return folderOpens;
  }
};

}  // namespace test
