#include "platform/ini/profile.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using platform::ini::readProfileString;
using platform::ini::writeProfileString;

class Profile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path() const { return dir_.filePath(QStringLiteral("test.ini")); }
  void write(const QByteArray& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray contents() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString read(const char* key, const char* fallback = " ", int size = 128) const {
    return readProfileString(path(), QStringLiteral("Options"), QString::fromUtf8(key),
                             QString::fromUtf8(fallback), size);
  }
  QTemporaryDir dir_;
};

TEST_F(Profile, ReadsTheWayTheProfileFunctionsRead) {
  write(
      "[Options]\r\n"
      "quoted=\"  spaced  \"\r\n"
      "single='x'\r\n"
      "half=\"open\r\n"
      "equation=a=b\r\n"
      "twice=first\r\n"
      "TWICE=second\r\n"
      "empty=\r\n"
      "[Options]\r\n"
      "later=not read\r\n");
  EXPECT_EQ(read("quoted"), QStringLiteral("  spaced  ")) << "one pair of quotes comes off";
  EXPECT_EQ(read("single"), QStringLiteral("x"));
  EXPECT_EQ(read("half"), QStringLiteral("\"open"));
  EXPECT_EQ(read("equation"), QStringLiteral("a=b"));
  EXPECT_EQ(read("twice"), QStringLiteral("first"));
  EXPECT_EQ(read("empty", "dflt  "), QStringLiteral("dflt")) << "an empty value gives the default";
  EXPECT_EQ(read("later", "-"), QStringLiteral("-")) << "only the first section counts";
  EXPECT_EQ(read("missing"), QString()) << "the default one blank comes back empty";
  EXPECT_EQ(read("equation", " ", 2), QStringLiteral("a")) << "the buffer keeps room for its terminator";
  EXPECT_EQ(readProfileString(dir_.filePath(QStringLiteral("none.ini")), QStringLiteral("Options"),
                              QStringLiteral("x"), QStringLiteral("d"), 128),
            QStringLiteral("d"));
}

TEST_F(Profile, WritingCreatesTheFileAndTheSection) {
  ASSERT_TRUE(
      writeProfileString(path(), QStringLiteral("Options"), QStringLiteral("pname"), QStringLiteral("Pat")));
  EXPECT_EQ(contents(), QByteArray("[Options]\r\npname=Pat\r\n"));
  ASSERT_TRUE(
      writeProfileString(path(), QStringLiteral("Options"), QStringLiteral("pcity"), QStringLiteral("Rome")));
  EXPECT_EQ(contents(), QByteArray("[Options]\r\npname=Pat\r\npcity=Rome\r\n"));
  EXPECT_EQ(read("PCITY"), QStringLiteral("Rome"));

  write("[Printer]\nTOP=5");  // no section Options yet, no final line break
  ASSERT_TRUE(
      writeProfileString(path(), QStringLiteral("Options"), QStringLiteral("pname"), QStringLiteral("Pat")));
  EXPECT_EQ(contents(), QByteArray("[Printer]\nTOP=5\n[Options]\npname=Pat\n"));

  EXPECT_FALSE(writeProfileString(dir_.filePath(QStringLiteral("no/such/folder.ini")),
                                  QStringLiteral("Options"), QStringLiteral("k"), QStringLiteral("v")));
}

TEST_F(Profile, AFileInAWesternCodePageKeepsItsBytes) {
  write("[Options]\r\npname=Jos\xe9\r\n; caf\xe9\r\n");  // Latin-1, not UTF-8
  EXPECT_EQ(read("pname"), QStringLiteral("Jos\u00e9"));
  ASSERT_TRUE(writeProfileString(path(), QStringLiteral("Options"), QStringLiteral("pcity"),
                                 QStringLiteral("M\u00fcnchen")));
  EXPECT_EQ(contents(), QByteArray("[Options]\r\npname=Jos\xe9\r\n; caf\xe9\r\npcity=M\xfcnchen\r\n"));
}

struct Encoding {
  const char* name;
  QByteArray file;
  QString pname;          // what the key "pname" reads
  QByteArray afterWrite;  // the file after writing pcity = "Zürich €"
};
void PrintTo(const Encoding& c, std::ostream* os) { *os << c.name; }

class ProfileEncoding : public Profile, public ::testing::WithParamInterface<Encoding> {};

const Encoding kEncodings[] = {
    {"Utf8", "[Options]\r\npname=Jos\xC3\xA9\r\n", QStringLiteral("Jos\u00e9"),
     "[Options]\r\npname=Jos\xC3\xA9\r\npcity=Z\xC3\xBCrich \xE2\x82\xAC\r\n"},
    {"WesternLastByte", "[Options]\r\npname=Jos\xE9", QStringLiteral("Jos\u00e9"),
     "[Options]\r\npname=Jos\xE9\r\npcity=Z\xFCrich \x80"},
    {"WesternTypographicMarks", "[Options]\npname=\x93Q\x94\n", QStringLiteral("\u201cQ\u201d"),
     "[Options]\npname=\x93Q\x94\npcity=Z\xFCrich \x80\n"},
    {"MarkThenUtf8", "\xEF\xBB\xBF[Options]\r\npname=Jos\xC3\xA9\r\n", QStringLiteral("Jos\u00e9"),
     "\xEF\xBB\xBF[Options]\r\npname=Jos\xC3\xA9\r\npcity=Z\xC3\xBCrich \xE2\x82\xAC\r\n"},
    {"MarkThenWestern", "\xEF\xBB\xBF[Options]\r\npname=Jos\xE9\r\n", QStringLiteral("Jos\u00e9"),
     "\xEF\xBB\xBF[Options]\r\npname=Jos\xE9\r\npcity=Z\xFCrich \x80\r\n"},
    {"CarriageReturnsOnly", "[Options]\rpname=Pat\rpzip=90210\r", QStringLiteral("Pat"),
     "[Options]\rpname=Pat\rpzip=90210\rpcity=Z\xC3\xBCrich \xE2\x82\xAC\r"},
};

TEST_P(ProfileEncoding, IsReadRightAndAWriteKeepsOneSection) {
  write(GetParam().file);
  EXPECT_EQ(read("pname"), GetParam().pname);
  ASSERT_TRUE(writeProfileString(path(), QStringLiteral("Options"), QStringLiteral("pcity"),
                                 QStringLiteral("Z\u00fcrich \u20ac")));
  EXPECT_EQ(contents(), GetParam().afterWrite);
  EXPECT_EQ(read("pcity"), QStringLiteral("Z\u00fcrich \u20ac"));
  EXPECT_EQ(read("pname"), GetParam().pname);
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileEncoding, ::testing::ValuesIn(kEncodings),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
