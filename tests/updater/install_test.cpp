// Replacing installed files all or none, below the updater's messages; and the version data the
// built programs carry, which is what the updater reads of an installed main program.

#include "update_machine.h"

#include "platform/desktop/versioninfo.h"
#include "updater/install.h"
#include "updater/package.h"

namespace {

using test::snapshot;

class Install : public test::UpdateMachine {
 public:
  updater::Replacement replacement(const QString& packagePath, const QString& target) {
    return {inPackage(packagePath), installed(target), updater::fileSha256(inPackage(packagePath))};
  }
};

TEST_F(Install, AFailureWhileStagingLeavesNoTrace) {
  struct Case {
    const char* what;
    std::function<void(Install&)> spoil;  // done to the third replacement after its hash was taken
    std::error_code error;
    bool sourceMissing;
    bool changed;
  };
  const Case cases[] = {
      {"source gone", [](Install& m) { QFile::remove(m.inPackage(QStringLiteral("Help/quillmate.pdf"))); },
       std::make_error_code(std::errc::no_such_file_or_directory), true, false},
      {"source changed since the check",
       [](Install& m) { test::writeFile(m.inPackage(QStringLiteral("Help/quillmate.pdf")), "swapped help"); },
       {},
       false,
       true},
      {"target folder gone",
       [](Install& m) { QDir(m.installed(QStringLiteral("Help"))).removeRecursively(); },
       std::make_error_code(std::errc::no_such_file_or_directory), false, false},
  };
  for (const Case& c : cases) {
    std::vector<updater::Replacement> files = {
        replacement(QStringLiteral("nvksoftwarefiles/quillmate"), QStringLiteral("quillmate")),
        replacement(QStringLiteral("nvksoftwarefiles/BlankF940.pdf"), QStringLiteral("BlankF940.pdf")),
        replacement(QStringLiteral("Help/quillmate.pdf"), QStringLiteral("Help/quillmate.pdf")),
    };
    c.spoil(*this);
    const auto before = snapshot(install_);
    const std::optional<updater::InstallFailure> failure = updater::replaceFiles(files);
    ASSERT_TRUE(failure) << c.what;
    EXPECT_EQ(failure->index, 2u) << c.what;
    EXPECT_EQ(failure->error, c.error) << c.what;
    EXPECT_EQ(failure->sourceMissing, c.sourceMissing) << c.what;
    EXPECT_EQ(failure->changed, c.changed) << c.what;
    EXPECT_EQ(snapshot(install_), before) << c.what << ": no staged file is left";
    test::writeFile(inPackage(QStringLiteral("Help/quillmate.pdf")), "new help");
    QDir().mkpath(installed(QStringLiteral("Help")));
  }
}

TEST_F(Install, AnOldFileThatCannotBePutBackIsKeptBesideItsName) {
  // The second replacement fails, and so does putting the first one's old file back.
  const std::vector<updater::Replacement> files = {
      replacement(QStringLiteral("nvksoftwarefiles/BlankF941.pdf"), QStringLiteral("BlankF941.pdf")),
      replacement(QStringLiteral("nvksoftwarefiles/quillmate"), QStringLiteral("quillmate")),
  };
  updater::setRename([](const QString& from, const QString& to) {
    if (to.endsWith(u"/quillmate") || from.endsWith(u".qltupdate-old"))
      return std::make_error_code(std::errc::io_error);
    return test::renameForReal(from, to);
  });
  const std::optional<updater::InstallFailure> failure = updater::replaceFiles(files);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->index, 1u);
  EXPECT_FALSE(failure->restored);
  EXPECT_EQ(test::readFile(installed(QStringLiteral(".BlankF941.pdf.qltupdate-old"))),
            QByteArray("old 941 form"));
  EXPECT_EQ(test::readFile(installed(QStringLiteral("quillmate"))), test::programFile(25, 11));
  EXPECT_FALSE(QFileInfo::exists(installed(QStringLiteral(".quillmate.qltupdate-old"))));
  EXPECT_FALSE(QFileInfo::exists(installed(QStringLiteral(".quillmate.qltupdate-new"))));
}

TEST(BuiltPrograms, CarryThisReleasesVersionData) {
  for (const char* program : {"quillmate", "qltupdate"}) {
    const QString path = QDir(test::programDir()).filePath(QString::fromLatin1(program));
    const std::optional<platform::desktop::FixedFileInfo> info = platform::desktop::versionInfo(path);
    ASSERT_TRUE(info) << program;
    EXPECT_EQ(platform::desktop::productMajorVersion(*info), platform::desktop::kReleaseMajor) << program;
    EXPECT_EQ(info->productVersionMS,
              uint32_t(platform::desktop::kReleaseMajor << 16 | platform::desktop::kReleaseMinor))
        << program;
    EXPECT_EQ(info->fileVersionLS, uint32_t(platform::desktop::kReleaseRevision << 16)) << program;
  }
}

}  // namespace
