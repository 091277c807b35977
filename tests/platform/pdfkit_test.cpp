#include "platform/pdfkit/pdfkit.h"
#include "base/savefile.h"
#include "platform/pdfkit/blankform.h"
#include "platform/pdfkit/pdftext.h"
#include "support/case_name.h"
#include "support/pdf_support.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <numeric>

namespace {

using platform::pdfkit::PdfKit;
using test::pdf::blankTest;

// The sample template's fields page by page, each page's number (a worksheet's heading) last.
const QStringList kReturnTitles = {
    QStringLiteral("name"),     QStringLiteral("ein"),     QStringLiteral("address"),
    QStringLiteral("wages"),    QStringLiteral("tax"),     QStringLiteral("final"),
    QStringLiteral("seasonal"), QStringLiteral("quarter"), platform::pdfkit::pageNumberTitle(1)};
const QStringList kScheduleTitles = {QStringLiteral("schedule"),
                                     QStringLiteral("summary"),
                                     QStringLiteral("month1"),
                                     QStringLiteral("month2"),
                                     QStringLiteral("month3"),
                                     QStringLiteral("total"),
                                     platform::pdfkit::pageNumberTitle(2)};
const QStringList kVoucherTitles = {QStringLiteral("v-ein"), QStringLiteral("v-amount"),
                                    QStringLiteral("v-name"), platform::pdfkit::pageNumberTitle(3)};

// Standard strings, so that a failing comparison prints readable text.
using Titles = std::vector<std::string>;
using Values = std::map<std::string, std::string>;

Titles titlesOf(const PdfKit& kit) {
  Titles titles;
  for (int i = 1; i <= kit.FormFieldCount(); ++i) titles.push_back(kit.GetFormFieldTitle(i).toStdString());
  return titles;
}

Titles titlesOf(const QStringList& list) {
  Titles titles;
  for (const QString& title : list) titles.push_back(title.toStdString());
  return titles;
}

Values valuesOf(const PdfKit& kit) {
  Values values;
  for (int i = 1; i <= kit.FormFieldCount(); ++i) {
    values[kit.GetFormFieldTitle(i).toStdString()] = kit.GetFormFieldValue(i).toStdString();
  }
  return values;
}

// The builders' way of keeping a page's fields apart in the merged file.
void retitle(PdfKit& kit, int page) {
  for (int i = 1; i <= kit.FormFieldCount(); ++i) {
    ASSERT_TRUE(kit.SetFormFieldTitle(i, kit.GetFormFieldTitle(i) + u'-' + QString::number(page)))
        << kit.lastError().toStdString();
  }
}

using test::writeFile;
QByteArray readAll(const QString& path) { return test::readFile(path); }

class PdfKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QFileInfo::exists(blankTest())) << "the build makes " << blankTest().toStdString();
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

// The multi-page builders' whole road: each page file is the template filled, retitled with its
// number and saved; the list of page files is merged and the result read back.
TEST_F(PdfKitTest, FillRetitleSaveMergeAndReadBackEveryField) {
  PdfKit kit;
  kit.ClearFileList(QStringLiteral("T3"));
  Values expected;
  Titles expectedOrder;

  // Page file 1: nothing due, so the payment voucher page goes.
  ASSERT_TRUE(kit.LoadFromFile(blankTest())) << kit.lastError().toStdString();
  const QList<std::pair<QString, QString>> first = {
      {QStringLiteral("name"), QStringLiteral("Acme Café, Inc.")},
      {QStringLiteral("ein"), QStringLiteral("12-3456789")},
      {QStringLiteral("wages"), QStringLiteral("1,234,567.89")},
      {QStringLiteral("final"), QStringLiteral("Yes")},
      {QStringLiteral("seasonal"), QStringLiteral("Yes")},
      {QStringLiteral("quarter"), QStringLiteral("3")},
      {QStringLiteral("schedule"), QStringLiteral("C")},
      {QStringLiteral("summary"), QStringLiteral("M")},
      {QStringLiteral("total"), QStringLiteral("4,000.00")},
      {QStringLiteral("v-amount"), QStringLiteral("9.99")}};
  for (const auto& [title, value] : first) {
    EXPECT_TRUE(kit.SetFormFieldValueByTitle(title, value))
        << title.toStdString() << ": " << kit.lastError().toStdString();
  }
  ASSERT_TRUE(kit.DeletePages(3, 1)) << kit.lastError().toStdString();
  EXPECT_EQ(kit.PageCount(), 2);
  EXPECT_EQ(titlesOf(kit), titlesOf(kReturnTitles + kScheduleTitles));
  retitle(kit, 1);
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("FilledInT31.pdf")))) << kit.lastError().toStdString();
  kit.AddToFileList(QStringLiteral("T3"), path(QStringLiteral("FilledInT31.pdf")));
  for (const QString& title : kReturnTitles + kScheduleTitles) {
    expectedOrder.push_back(title.toStdString() + "-1");
    expected[title.toStdString() + "-1"] = "";
  }
  expected["name-1"] = "Acme Café, Inc.";
  expected["ein-1"] = "12-3456789";
  expected["wages-1"] = "1,234,567.89";
  expected["final-1"] = "Yes";
  expected["seasonal-1"] = "1";  // the box's own on-state
  expected["quarter-1"] = "3";
  expected["schedule-1"] = "C";
  expected["summary-1"] = "M";
  expected["total-1"] = "4,000.00";
  expected["Worksheet page 1-1"] = "Page 1 of 3";  // the template's own, as no return set them
  expected["Worksheet page 2-1"] = "Page 2 of 3";

  // Page file 2: a fresh template, other values, all three pages kept.
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("name")), QString())
      << "a load starts from the blank template";
  EXPECT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("Second page")));
  EXPECT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("quarter"), QStringLiteral("1")));
  EXPECT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("v-amount"), QStringLiteral("250.00")));
  retitle(kit, 2);
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("FilledInT32.pdf"))));
  kit.AddToFileList(QStringLiteral("T3"), path(QStringLiteral("FilledInT32.pdf")));
  for (const QString& title : kReturnTitles + kScheduleTitles + kVoucherTitles) {
    expectedOrder.push_back(title.toStdString() + "-2");
    expected[title.toStdString() + "-2"] = "";
  }
  expected["name-2"] = "Second page";
  expected["quarter-2"] = "1";
  expected["v-amount-2"] = "250.00";
  for (int page = 1; page <= 3; ++page)
    expected["Worksheet page " + std::to_string(page) + "-2"] = "Page " + std::to_string(page) + " of 3";
  // Buttons never set read back as off.
  for (const char* title : {"final-2", "seasonal-2", "schedule-2", "summary-2"}) expected[title] = "Off";

  ASSERT_TRUE(kit.MergeFileList(QStringLiteral("T3"), path(QStringLiteral("FilledInT3.pdf"))))
      << kit.lastError().toStdString();

  PdfKit merged;
  ASSERT_TRUE(merged.LoadFromFile(path(QStringLiteral("FilledInT3.pdf"))));
  EXPECT_EQ(merged.PageCount(), 5);
  EXPECT_EQ(titlesOf(merged), expectedOrder);
  EXPECT_EQ(valuesOf(merged), expected);
  // The merged fields still work: one can be set and read like any other.
  EXPECT_TRUE(merged.SetFormFieldValueByTitle(QStringLiteral("tax-2"), QStringLiteral("77.00")));
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("tax-2")), QStringLiteral("77.00"));

  // The radio groups show only the chosen button on, in each page file's copy.
  QStringList quarterStates;
  for (const auto& w : test::pdf::widgets(path(QStringLiteral("FilledInT3.pdf")))) {
    if (w.title.startsWith(u"quarter-")) quarterStates << w.title + u'=' + w.state;
  }
  EXPECT_EQ(quarterStates.join(u' ').toStdString(),
            "quarter-1=Off quarter-1=Off quarter-1=3 quarter-1=Off quarter-2=1 quarter-2=Off quarter-2=Off "
            "quarter-2=Off");
}

// Check boxes and radio groups take the value a builder gives: "Yes", a letter naming an
// on-state, or an off word; anything else leaves the field as it was.
struct ButtonCase {
  const char* text;
  const char* title;
  const char* before;  // set first, so that "unchanged" can be seen
  const char* value;
  bool accepted;
  const char* states;  // each widget's /AS afterwards, in widget order
};

class ButtonValues : public PdfKitTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonValues, SetStateAndAppearance) {
  const ButtonCase& c = GetParam();
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  const QString title = QString::fromUtf8(c.title);
  if (*c.before) {
    ASSERT_TRUE(kit.SetFormFieldValueByTitle(title, QString::fromUtf8(c.before)));
  }
  EXPECT_EQ(kit.SetFormFieldValueByTitle(title, QString::fromUtf8(c.value)), c.accepted)
      << kit.lastError().toStdString();
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("out.pdf"))));

  QStringList states;
  for (const auto& w : test::pdf::widgets(path(QStringLiteral("out.pdf")))) {
    if (w.title == title) states << w.state;
  }
  EXPECT_EQ(states.join(u' ').toStdString(), c.states);
  PdfKit reread;
  ASSERT_TRUE(reread.LoadFromFile(path(QStringLiteral("out.pdf"))));
  QString on = QStringLiteral("Off");
  for (const QString& state : states) {
    if (state != u"Off") on = state;
  }
  EXPECT_EQ(reread.GetFormFieldValueByTitle(title).toStdString(), on.toStdString())
      << "/V agrees with the widget that is on";
}

INSTANTIATE_TEST_SUITE_P(
    PdfKit, ButtonValues,
    ::testing::Values(ButtonCase{"check box Yes", "final", "", "Yes", true, "Yes"},
                      ButtonCase{"Yes ticks a box whose on-state is 1", "seasonal", "", "Yes", true, "1"},
                      ButtonCase{"the on-state by its name", "seasonal", "", "1", true, "1"},
                      ButtonCase{"a letter on-state", "summary", "", "M", true, "M"},
                      ButtonCase{"a letter in the other case", "summary", "", "m", true, "M"},
                      ButtonCase{"On ticks too", "final", "", "On", true, "Yes"},
                      ButtonCase{"No clears", "final", "Yes", "No", true, "Off"},
                      ButtonCase{"empty clears", "final", "Yes", "", true, "Off"},
                      ButtonCase{"a letter the box lacks changes nothing", "final", "Yes", "Q", false, "Yes"},
                      ButtonCase{"radio letter", "schedule", "", "B", true, "Off B Off"},
                      ButtonCase{"radio moves to another button", "schedule", "A", "C", true, "Off Off C"},
                      ButtonCase{"radio Yes names no single button", "schedule", "A", "Yes", false,
                                 "A Off Off"},
                      ButtonCase{"radio Off", "schedule", "B", "Off", true, "Off Off Off"},
                      ButtonCase{"radio state it lacks", "quarter", "2", "5", false, "Off 2 Off Off"}),
    test::NameByFirstField{});

TEST_F(PdfKitTest, TitleTheFormLacksChangesNothing) {
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("Kept")));
  const auto before = valuesOf(kit);
  EXPECT_FALSE(kit.SetFormFieldValueByTitle(QStringLiteral("f1_99(0)"), QStringLiteral("x")));
  EXPECT_FALSE(kit.SetFormFieldValueByTitle(QStringLiteral("Name"), QStringLiteral("x")))
      << "titles match exactly";
  EXPECT_TRUE(kit.lastError().contains(u"Name"));
  EXPECT_EQ(valuesOf(kit), before);
  EXPECT_TRUE(kit.SaveToFile(path(QStringLiteral("out.pdf")))) << "the builder goes on and saves";
  EXPECT_TRUE(kit.lastError().isEmpty());
}

TEST_F(PdfKitTest, RetitlingKeepsValueOrderAndCount) {
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("ein"), QStringLiteral("98-7654321")));
  const Titles titles = titlesOf(kit);
  ASSERT_EQ(kit.GetFormFieldTitle(2), QStringLiteral("ein"));

  ASSERT_TRUE(kit.SetFormFieldTitle(2, QStringLiteral("ein-1")));
  EXPECT_EQ(kit.GetFormFieldTitle(2), QStringLiteral("ein-1"));
  EXPECT_EQ(size_t(kit.FormFieldCount()), titles.size());
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("ein-1")), QStringLiteral("98-7654321"));
  EXPECT_FALSE(kit.SetFormFieldValueByTitle(QStringLiteral("ein"), QStringLiteral("x")))
      << "the old title is gone";
  EXPECT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("ein-1"), QStringLiteral("11-1111111")));

  for (int bad : {0, kit.FormFieldCount() + 1}) {
    EXPECT_FALSE(kit.SetFormFieldTitle(bad, QStringLiteral("x"))) << bad;
    EXPECT_EQ(kit.GetFormFieldTitle(bad), QString()) << bad;
  }
  EXPECT_FALSE(kit.SetFormFieldTitle(1, QString()));
  EXPECT_EQ(kit.GetFormFieldTitle(1), QStringLiteral("name"));

  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("out.pdf"))));
  PdfKit reread;
  ASSERT_TRUE(reread.LoadFromFile(path(QStringLiteral("out.pdf"))));
  EXPECT_EQ(reread.GetFormFieldTitle(2), QStringLiteral("ein-1"));
  EXPECT_EQ(reread.GetFormFieldValueByTitle(QStringLiteral("ein-1")), QStringLiteral("11-1111111"));
}

TEST_F(PdfKitTest, DeletingAMiddlePageTakesOnlyItsFields) {
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("v-amount"), QStringLiteral("12.00")));
  ASSERT_TRUE(kit.DeletePages(2, 1));
  EXPECT_EQ(kit.PageCount(), 2);
  EXPECT_EQ(titlesOf(kit), titlesOf(kReturnTitles + kVoucherTitles));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("out.pdf"))));

  QSet<int> voucherPages;
  for (const auto& w : test::pdf::widgets(path(QStringLiteral("out.pdf")))) {
    EXPECT_FALSE(kScheduleTitles.contains(w.title)) << w.title.toStdString();
    if (kVoucherTitles.contains(w.title)) voucherPages.insert(w.page);
  }
  EXPECT_EQ(voucherPages, QSet<int>{2}) << "the voucher moved up to page 2";
  EXPECT_TRUE(test::pdf::pageText(path(QStringLiteral("out.pdf")), 2).contains(u"12.00"));
}

TEST_F(PdfKitTest, DeletePagesOutsideTheDocumentRemovesNothing) {
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  const int fields = kit.FormFieldCount();
  for (const auto& [first, count] : {std::pair{0, 1}, {4, 1}, {3, 2}, {1, 0}, {2, -1}, {1, 4}}) {
    EXPECT_FALSE(kit.DeletePages(first, count)) << first << "," << count;
    EXPECT_EQ(kit.PageCount(), 3);
    EXPECT_EQ(kit.FormFieldCount(), fields);
  }
}

// A template that cannot be read must not let the previous document, or an earlier output,
// pass for this run's result.
struct BadFile {
  const char* text;
  QByteArray (*bytes)();  // what the file holds; a null array: no file at all
};

class BadTemplates : public PdfKitTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTemplates, LoadFailsAndNothingStaleSurvives) {
  const QString bad = path(QStringLiteral("Blank.pdf"));
  const QByteArray bytes = GetParam().bytes();
  if (!bytes.isNull()) writeFile(bad, bytes);
  const QString out = path(QStringLiteral("FilledIn.pdf"));
  writeFile(out, "an output of an earlier run");

  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  EXPECT_FALSE(kit.LoadFromFile(bad));
  EXPECT_TRUE(kit.lastError().contains(QDir::toNativeSeparators(bad))) << kit.lastError().toStdString();
  EXPECT_FALSE(kit.hasDocument());
  EXPECT_EQ(kit.FormFieldCount(), 0);
  EXPECT_EQ(kit.PageCount(), 0);
  EXPECT_FALSE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("x")));
  EXPECT_FALSE(kit.DeletePages(1, 1));
  EXPECT_FALSE(kit.SaveToFile(out));
  EXPECT_FALSE(QFile::exists(out)) << "the earlier output is gone, not shown as new";
}

INSTANTIATE_TEST_SUITE_P(
    PdfKit, BadTemplates,
    ::testing::Values(BadFile{"missing", [] { return QByteArray(); }},
                      BadFile{"empty", [] { return QByteArray(""); }},
                      BadFile{"not a PDF", [] { return QByteArray("Quarterly report\n"); }},
                      BadFile{"cut short", [] { return readAll(blankTest()).left(300); }}),
    test::NameByFirstField{});

TEST_F(PdfKitTest, SaveIntoAMissingFolderFails) {
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  const QString out = path(QStringLiteral("no such folder/FilledIn.pdf"));
  EXPECT_FALSE(kit.SaveToFile(out));
  EXPECT_TRUE(kit.lastError().contains(QDir::toNativeSeparators(out)));
  EXPECT_FALSE(QFile::exists(out));
}

// A page file is written beside its target and renamed over it: the old file is replaced whole,
// nothing of the writing is left in the folder, and the file (a return holds wages and social
// security numbers) is its owner's only, whatever the umask.
TEST_F(PdfKitTest, SavingOverAFileReplacesItAndLeavesNoWorkingFile) {
  const QString out = path(QStringLiteral("FilledIn9411.pdf"));
  writeFile(out, "an older page file");
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("Harbor & Pine")));
  const mode_t umaskBefore = ::umask(0);
  const bool saved = kit.SaveToFile(out);
  ::umask(umaskBefore);
  ASSERT_TRUE(saved) << kit.lastError().toStdString();
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("FilledIn9411.pdf")});
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600U);
  PdfKit back;
  ASSERT_TRUE(back.LoadFromFile(out)) << back.lastError().toStdString();
  EXPECT_EQ(back.GetFormFieldValueByTitle(QStringLiteral("name")), u"Harbor & Pine");
}

TEST_F(PdfKitTest, MergeKeepsListOrderAndFailsWithoutStaleOutput) {
  PdfKit kit;
  for (int n : {1, 2}) {
    ASSERT_TRUE(kit.LoadFromFile(blankTest()));
    ASSERT_TRUE(kit.DeletePages(2, 2));
    retitle(kit, n);
    ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("p%1.pdf").arg(n))));
  }
  const QString out = path(QStringLiteral("merged.pdf"));

  // An empty list writes nothing and leaves the file there alone.
  writeFile(out, "result saved before");
  kit.ClearFileList(QStringLiteral("L"));
  EXPECT_FALSE(kit.MergeFileList(QStringLiteral("L"), out));
  EXPECT_EQ(readAll(out), QByteArray("result saved before"));

  // The order of adding, not of names.
  kit.AddToFileList(QStringLiteral("L"), path(QStringLiteral("p2.pdf")));
  kit.AddToFileList(QStringLiteral("L"), path(QStringLiteral("p1.pdf")));
  kit.AddToFileList(QStringLiteral("other"), path(QStringLiteral("p1.pdf")));
  ASSERT_TRUE(kit.MergeFileList(QStringLiteral("L"), out)) << kit.lastError().toStdString();
  PdfKit merged;
  ASSERT_TRUE(merged.LoadFromFile(out));
  EXPECT_EQ(merged.PageCount(), 2);
  EXPECT_EQ(merged.GetFormFieldTitle(1), QStringLiteral("name-2"));
  EXPECT_EQ(merged.GetFormFieldTitle(merged.FormFieldCount()), platform::pdfkit::pageNumberTitle(1) + u"-1")
      << "the last field of the page added last";

  ASSERT_TRUE(kit.MergeFiles(path(QStringLiteral("p1.pdf")), path(QStringLiteral("p2.pdf")), out));
  ASSERT_TRUE(merged.LoadFromFile(out));
  EXPECT_EQ(merged.GetFormFieldTitle(1), QStringLiteral("name-1"));

  // A listed file that is missing fails the merge and takes the old result away.
  kit.ClearFileList(QStringLiteral("L"));
  EXPECT_TRUE(kit.fileList(QStringLiteral("L")).isEmpty());
  kit.AddToFileList(QStringLiteral("L"), path(QStringLiteral("p1.pdf")));
  kit.AddToFileList(QStringLiteral("L"), path(QStringLiteral("p3.pdf")));
  EXPECT_FALSE(kit.MergeFileList(QStringLiteral("L"), out));
  EXPECT_TRUE(kit.lastError().contains(QDir::toNativeSeparators(path(QStringLiteral("p3.pdf")))));
  EXPECT_FALSE(QFile::exists(out));
}

// A merge fed from memory page after page makes what the merge of the same pages saved and listed
// makes, takes each page as it stood when added, and shows nothing at the output until finished.
TEST_F(PdfKitTest, MergeFedPageAfterPageMatchesTheMergeOfTheSavedFiles) {
  const QString fed = path(QStringLiteral("fed.pdf"));
  const QString listed = path(QStringLiteral("listed.pdf"));
  writeFile(fed, "result saved before");
  PdfKit kit;
  ASSERT_TRUE(kit.StartMerge(fed)) << kit.lastError().toStdString();
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(kit.LoadFromFile(blankTest()));
    ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("Page %1").arg(n)));
    ASSERT_TRUE(
        kit.SetFormFieldValueByTitle(QStringLiteral("final"), QString::fromLatin1(n == 2 ? "Yes" : "Off")));
    retitle(kit, n);
    const QString page = path(QStringLiteral("p%1.pdf").arg(n));
    ASSERT_TRUE(kit.SaveToFile(page));
    kit.AddToFileList(QStringLiteral("L"), page);
    ASSERT_TRUE(kit.AddToMerge()) << kit.lastError().toStdString();
    ASSERT_TRUE(
        kit.SetFormFieldValueByTitle(QStringLiteral("name-%1").arg(n), QStringLiteral("changed after")));
  }
  EXPECT_EQ(readAll(fed), QByteArray("result saved before"));
  ASSERT_TRUE(kit.FinishMerge()) << kit.lastError().toStdString();
  EXPECT_FALSE(kit.merging());
  ASSERT_TRUE(kit.MergeFileList(QStringLiteral("L"), listed));

  PdfKit a, b, blank;
  ASSERT_TRUE(a.LoadFromFile(fed));
  ASSERT_TRUE(b.LoadFromFile(listed));
  ASSERT_TRUE(blank.LoadFromFile(blankTest()));
  EXPECT_EQ(a.PageCount(), 3 * blank.PageCount());
  EXPECT_EQ(titlesOf(a), titlesOf(b));
  EXPECT_EQ(valuesOf(a), valuesOf(b));
  EXPECT_EQ(a.GetFormFieldValueByTitle(QStringLiteral("name-3")), u"Page 3");
  EXPECT_EQ(a.GetFormFieldValueByTitle(QStringLiteral("final-2")), u"Yes");
  EXPECT_EQ(a.GetFormFieldValueByTitle(QStringLiteral("final-1")), u"Off");

  // Let go unfinished: the result there stays as it was, and no part of the new one is left.
  const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
  {
    PdfKit unfinished;
    ASSERT_TRUE(unfinished.StartMerge(fed));
    ASSERT_TRUE(unfinished.LoadFromFile(blankTest()));
    ASSERT_TRUE(unfinished.AddToMerge());
  }
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), before);
  ASSERT_TRUE(a.LoadFromFile(fed));
  EXPECT_EQ(a.GetFormFieldValueByTitle(QStringLiteral("name-1")), u"Page 1");

  // A failed step ends the merge and takes the older result away; without a merge nothing is added.
  PdfKit empty;
  EXPECT_FALSE(empty.AddToMerge());
  ASSERT_TRUE(empty.StartMerge(fed));
  EXPECT_FALSE(empty.AddToMerge());
  EXPECT_FALSE(empty.merging());
  EXPECT_FALSE(QFile::exists(fed));
  EXPECT_FALSE(empty.FinishMerge());
}

// The values must be drawn, not only stored: poppler reads the text back from the rendered page
// of the merged file, and the ticked box has ink inside it while an unticked one has none.
TEST_F(PdfKitTest, FilledValuesShowWhenTheMergedFileIsRendered) {
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("Ünïon Café 1,234.56")));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("final"), QStringLiteral("Yes")));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("quarter"), QStringLiteral("2")));
  retitle(kit, 1);
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("p1.pdf"))));
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  retitle(kit, 2);
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("p2.pdf"))));
  ASSERT_TRUE(kit.MergeFiles(path(QStringLiteral("p1.pdf")), path(QStringLiteral("p2.pdf")),
                             path(QStringLiteral("m.pdf"))));

  const QString merged = path(QStringLiteral("m.pdf"));
  EXPECT_TRUE(test::pdf::pageText(merged, 1).contains(u"Ünïon Café 1,234.56"));
  EXPECT_FALSE(test::pdf::pageText(merged, 4).contains(u"Ünïon"));

  const auto raster = test::pdf::render(merged, 1);
  QMap<QString, QRectF> box;
  QList<QRectF> quarterButtons;
  for (const auto& w : test::pdf::widgets(merged)) {
    if (w.page != 1) continue;
    box[w.title] = w.rect.adjusted(2.5, 2.5, -2.5, -2.5);  // inside the printed border
    if (w.title == u"quarter-1") quarterButtons << box[w.title];
  }
  ASSERT_TRUE(box.contains(QStringLiteral("name-1")));
  EXPECT_GT(raster.darkPixels(box[QStringLiteral("name-1")]), 40) << "the name is drawn in its box";
  EXPECT_EQ(raster.darkPixels(box[QStringLiteral("ein-1")]), 0) << "an empty field stays empty";
  EXPECT_GT(raster.darkPixels(box[QStringLiteral("final-1")]), 5) << "the ticked box shows its mark";
  EXPECT_EQ(raster.darkPixels(box[QStringLiteral("seasonal-1")]), 0);
  ASSERT_EQ(quarterButtons.size(), 4);
  for (int i = 0; i < 4; ++i) {
    if (i == 1) {
      EXPECT_GT(raster.darkPixels(quarterButtons[i]), 5) << "the chosen button is filled";
    } else {
      EXPECT_EQ(raster.darkPixels(quarterButtons[i]), 0) << "button " << i + 1;
    }
  }
}

// An official IRS form: nested titles, on-states like "Report2", an XFA layer. Two retitled
// copies merged keep every title as it was (no "+1" on the shared "topmostSubform[0]").
TEST_F(PdfKitTest, RealAgencyFormFillsRetitlesAndMerges) {
  const QString form = test::dataPath(QStringLiteral("irs/f941sb--2014.pdf"));
  const QString prefix = QStringLiteral("topmostSubform[0].Page1[0].");
  const QString ein = prefix + QStringLiteral("HeaderAndEntity[0].Entity[0].f1_001_0_[0]");
  const QString quarter2 = prefix + QStringLiteral("ReportQuarter[0].c1_1_0_[1]");
  PdfKit kit;
  Titles titles;
  for (int n : {1, 2}) {
    ASSERT_TRUE(kit.LoadFromFile(form)) << kit.lastError().toStdString();
    ASSERT_TRUE(kit.SetFormFieldValueByTitle(ein, QStringLiteral("QM%1TEST").arg(n)));
    ASSERT_TRUE(kit.SetFormFieldValueByTitle(quarter2, QStringLiteral("Yes")));
    EXPECT_EQ(kit.GetFormFieldValueByTitle(quarter2), QStringLiteral("Report2"));
    EXPECT_FALSE(kit.SetFormFieldTitle(1, QStringLiteral("elsewhere.f1_001_0_[0]"))) << "parents' names stay";
    retitle(kit, n);
    for (const auto& title : titlesOf(kit)) titles.push_back(title);
    ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("sb%1.pdf").arg(n))));
    EXPECT_FALSE(test::pdf::hasXfa(path(QStringLiteral("sb%1.pdf").arg(n))));
  }
  ASSERT_TRUE(kit.MergeFiles(path(QStringLiteral("sb1.pdf")), path(QStringLiteral("sb2.pdf")),
                             path(QStringLiteral("sb.pdf"))));

  PdfKit merged;
  ASSERT_TRUE(merged.LoadFromFile(path(QStringLiteral("sb.pdf"))));
  EXPECT_EQ(merged.PageCount(), 2);
  // Joined parents hold both files' fields side by side, so only the set of titles is the same.
  Titles mergedTitles = titlesOf(merged);
  std::sort(mergedTitles.begin(), mergedTitles.end());
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(mergedTitles, titles);
  EXPECT_EQ(merged.GetFormFieldValueByTitle(ein + u"-1"), QStringLiteral("QM1TEST"));
  EXPECT_EQ(merged.GetFormFieldValueByTitle(ein + u"-2"), QStringLiteral("QM2TEST"));
  EXPECT_EQ(merged.GetFormFieldValueByTitle(quarter2 + u"-2"), QStringLiteral("Report2"));
  EXPECT_FALSE(test::pdf::hasXfa(path(QStringLiteral("sb.pdf"))));
  EXPECT_TRUE(test::pdf::pageText(path(QStringLiteral("sb.pdf")), 1).contains(u"QM1TEST"));
  EXPECT_TRUE(test::pdf::pageText(path(QStringLiteral("sb.pdf")), 2).contains(u"QM2TEST"));
}

}  // namespace

namespace {

// A merge takes a page file the kit has just saved from the document in memory, unless the file
// has changed since: then the file as it is now is merged, never the older document.
TEST_F(PdfKitTest, MergeTakesAPageFileChangedSinceItsSaveFromTheDisk) {
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("first")));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("a.pdf"))));
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("second, longer")));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("b.pdf"))));

  ASSERT_TRUE(kit.MergeFiles(path(QStringLiteral("a.pdf")), path(QStringLiteral("b.pdf")),
                             path(QStringLiteral("kept.pdf"))));
  PdfKit merged;
  ASSERT_TRUE(merged.LoadFromFile(path(QStringLiteral("kept.pdf"))));
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name")), u"first");
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name+1")), u"second, longer");

  ASSERT_TRUE(QFile::remove(path(QStringLiteral("a.pdf"))));
  ASSERT_TRUE(QFile::copy(path(QStringLiteral("b.pdf")), path(QStringLiteral("a.pdf"))));
  ASSERT_TRUE(kit.MergeFiles(path(QStringLiteral("a.pdf")), path(QStringLiteral("b.pdf")),
                             path(QStringLiteral("changed.pdf"))));
  ASSERT_TRUE(merged.LoadFromFile(path(QStringLiteral("changed.pdf"))));
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name")), u"second, longer");
  EXPECT_TRUE(test::pdf::pageText(path(QStringLiteral("changed.pdf")), 1).contains(u"second, longer"));
}

}  // namespace

namespace {

// A copy of the sample form filled with `name`, saved by a kit of its own.
void saveFilled(const QString& path, const QString& name) {
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), name));
  ASSERT_TRUE(kit.SaveToFile(path));
}

// Writes bytes of the file's own size into the file itself (same inode) and sets its modification
// time back, so that neither its size nor its time tells the change.
void rewriteInPlaceUnseen(const QString& path, const QByteArray& bytes) {
  ASSERT_EQ(QFileInfo(path).size(), bytes.size());
  const QDateTime modified = QFileInfo(path).lastModified();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_EQ(file.write(bytes), bytes.size());
  ASSERT_TRUE(file.flush());
  ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  file.close();
  ASSERT_EQ(QFileInfo(path).lastModified(), modified);
}

// What the kit keeps in memory (a page file's document for the merge, a file's bytes for the next
// load) is never taken for a file that changed, even in place at the same size and time.
TEST_F(PdfKitTest, AFileChangedInPlaceAtTheSameSizeAndTimeIsReadAgain) {
  const QString twin = path(QStringLiteral("twin.pdf"));
  saveFilled(twin, QStringLiteral("fjrst"));
  const QString page = path(QStringLiteral("a.pdf"));
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("first")));
  ASSERT_TRUE(kit.SaveToFile(page));
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("b.pdf"))));

  rewriteInPlaceUnseen(page, readAll(twin));
  ASSERT_TRUE(kit.MergeFiles(page, path(QStringLiteral("b.pdf")), path(QStringLiteral("m.pdf"))))
      << kit.lastError().toStdString();
  PdfKit merged;
  ASSERT_TRUE(merged.LoadFromFile(path(QStringLiteral("m.pdf"))));
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name")), u"fjrst");

  // The first load keeps the file's bytes; the file changed in place is read again.
  const QString form = path(QStringLiteral("form.pdf"));
  saveFilled(form, QStringLiteral("first"));
  ASSERT_TRUE(kit.LoadFromFile(form));
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("name")), u"first");
  rewriteInPlaceUnseen(form, readAll(twin));
  ASSERT_TRUE(kit.LoadFromFile(form));
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("name")), u"fjrst");
}

// A merge builds on the first file's document; the document still open is never changed by it,
// and merging the same list again gives the same file.
TEST_F(PdfKitTest, MergingLeavesTheOpenDocumentAloneAndRepeats) {
  PdfKit kit;
  for (int n : {1, 2}) {
    ASSERT_TRUE(kit.LoadFromFile(blankTest()));
    ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("page file %1").arg(n)));
    retitle(kit, n);
    ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("p%1.pdf").arg(n))));
  }
  const Titles open = titlesOf(kit);
  for (const QString& list : {QStringLiteral("forward"), QStringLiteral("backward")}) {
    const bool forward = list == u"forward";
    kit.AddToFileList(list, path(QStringLiteral("p%1.pdf").arg(forward ? 1 : 2)));
    kit.AddToFileList(list, path(QStringLiteral("p%1.pdf").arg(forward ? 2 : 1)));
  }
  Values first;
  for (int round = 0; round < 2; ++round) {
    for (const QString& list : {QStringLiteral("forward"), QStringLiteral("backward")}) {
      const QString out = path(list + u".pdf");
      ASSERT_TRUE(kit.MergeFileList(list, out)) << kit.lastError().toStdString();
      PdfKit merged;
      ASSERT_TRUE(merged.LoadFromFile(out));
      EXPECT_EQ(merged.PageCount(), 6);
      EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name-1")), u"page file 1")
          << list.toStdString();
      EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name-2")), u"page file 2")
          << list.toStdString();
      if (list != u"forward") continue;
      if (round == 0) first = valuesOf(merged);
      EXPECT_EQ(valuesOf(merged), first) << "merged again from the files on the disk";
    }
  }
  EXPECT_EQ(kit.PageCount(), 3);
  EXPECT_EQ(titlesOf(kit), open);
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("name-2")), u"page file 2");
}

}  // namespace

namespace {

std::string normalLookOf(QPDFObjectHandle widget) {
  QPDFObjectHandle look = widget.getKey("/AP").getKey("/N");
  if (!look.isStream()) return {};
  const auto data = look.getStreamData(qpdf_dl_all);
  return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// A form may give many empty text fields one shared look. A value qpdf draws itself (the field's
// /DA names a font the form lacks) fills that look in place, so the kit first gives the widget a
// look of its own: the value shows in its field only.
TEST_F(PdfKitTest, AValueQpdfDrawsShowsInItsOwnFieldOnly) {
  QByteArray bytes = readAll(blankTest());
  ASSERT_GT(bytes.count("/Helv 9 Tf"), 0);
  bytes.replace("/Helv 9 Tf", "/Cour 9 Tf");  // same length: the offsets stay right
  const QString form = path(QStringLiteral("courier.pdf"));
  writeFile(form, bytes);
  const QString sharedForm = path(QStringLiteral("shared.pdf"));
  auto textWidgets = [](QPDF& pdf) {
    std::map<std::string, QPDFObjectHandle> byTitle;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
      for (auto annot : page.getObjectHandle().getKey("/Annots").getArrayAsVector()) {
        if (annot.getKey("/FT").isNameAndEquals("/Tx")) byTitle[annot.getKey("/T").getUTF8Value()] = annot;
      }
    }
    return byTitle;
  };
  {
    // A form made elsewhere: every text field shows the name field's empty look.
    QPDF blank;
    blank.processFile(QFile::encodeName(form).constData());
    auto widgets = textWidgets(blank);
    const QPDFObjectHandle nameLook = widgets.at("name").getKey("/AP").getKey("/N");
    for (auto& [title, widget] : widgets) widget.getKey("/AP").replaceKey("/N", nameLook);
    const QByteArray sharedName = QFile::encodeName(sharedForm);
    QPDFWriter shared(blank, sharedName.constData());
    shared.write();
  }

  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(sharedForm));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("QMVALUE")));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("filled.pdf"))));
  QPDF filled;
  filled.processFile(QFile::encodeName(path(QStringLiteral("filled.pdf"))).constData());
  for (auto& [title, widget] : textWidgets(filled)) {
    EXPECT_EQ(normalLookOf(widget).find("QMVALUE") != std::string::npos, title == "name") << title;
  }
}

}  // namespace

namespace {

// Every object of a file read with nothing repaired: a merged file's cross-reference table points
// at each of its objects.
std::vector<std::string> repairsOf(const QString& path) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(QFile::encodeName(path).constData());
  for (auto object : pdf.getAllObjects()) (void)object.isNull();
  std::vector<std::string> repairs;
  for (const auto& warning : pdf.getWarnings()) repairs.push_back(warning.what());
  return repairs;
}

// A return of many page files, more than the kit keeps in memory, so that the merge takes some
// from the documents it saved and reads the others: every page and title in order, every value on
// its own page, a file that names no other, and a file listed twice kept apart by "+1".
TEST_F(PdfKitTest, ManyPageFilesMergeInOrderWithEveryValue) {
  constexpr int kFiles = 9;
  PdfKit kit;
  Titles expectedOrder;
  for (int n = 1; n <= kFiles; ++n) {
    ASSERT_TRUE(kit.LoadFromFile(blankTest()));
    ASSERT_TRUE(kit.DeletePages(3, 1));
    ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("page file %1").arg(n)));
    ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("quarter"), QString::number(1 + n % 4)));
    retitle(kit, n);
    for (const auto& title : titlesOf(kit)) expectedOrder.push_back(title);
    const QString file = path(QStringLiteral("FilledInT%1.pdf").arg(n));
    ASSERT_TRUE(kit.SaveToFile(file)) << kit.lastError().toStdString();
    kit.AddToFileList(QStringLiteral("T"), file);
  }
  kit.AddToFileList(QStringLiteral("T"), path(QStringLiteral("FilledInT1.pdf")));
  for (const auto& title : titlesOf(kReturnTitles + kScheduleTitles)) expectedOrder.push_back(title + "-1+1");
  const QString out = path(QStringLiteral("FilledInT.pdf"));
  ASSERT_TRUE(kit.MergeFileList(QStringLiteral("T"), out)) << kit.lastError().toStdString();

  EXPECT_EQ(repairsOf(out), std::vector<std::string>());
  PdfKit merged;
  ASSERT_TRUE(merged.LoadFromFile(out));
  EXPECT_EQ(merged.PageCount(), 2 * (kFiles + 1));
  EXPECT_EQ(titlesOf(merged), expectedOrder);
  for (int n = 1; n <= kFiles; ++n) {
    EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name-%1").arg(n)),
              QStringLiteral("page file %1").arg(n));
    EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("quarter-%1").arg(n)),
              QString::number(1 + n % 4));
  }
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name-1+1")), u"page file 1");
  for (int page = 1; page <= merged.PageCount(); ++page) {
    const int n = page <= 2 * kFiles ? (page + 1) / 2 : 1;
    EXPECT_EQ(test::pdf::pageText(out, page).contains(QStringLiteral("page file %1").arg(n)), page % 2 == 1)
        << "page " << page;
  }
}

// A later file whose pages take their size and resources from its page tree: the merged pages keep
// them, as the output has a page tree of its own.
TEST_F(PdfKitTest, MergedPagesKeepWhatTheyInheritedFromTheirPageTree) {
  const QString inherited = path(QStringLiteral("inherited.pdf"));
  std::string mediaBox;
  {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(blankTest()).constData());
    QPDFObjectHandle tree = pdf.getRoot().getKey("/Pages");
    QPDFObjectHandle first = QPDFPageDocumentHelper(pdf).getAllPages().front().getObjectHandle();
    mediaBox = first.getKey("/MediaBox").unparseResolved();
    tree.replaceKey("/MediaBox", first.getKey("/MediaBox"));
    tree.replaceKey("/Resources", first.getKey("/Resources"));
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
      page.getObjectHandle().removeKey("/MediaBox");
      page.getObjectHandle().removeKey("/Resources");
    }
    const QByteArray name = QFile::encodeName(inherited);
    QPDFWriter writer(pdf, name.constData());
    writer.write();
  }
  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(blankTest()));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("first.pdf"))));
  const QString out = path(QStringLiteral("m.pdf"));
  ASSERT_TRUE(kit.MergeFiles(path(QStringLiteral("first.pdf")), inherited, out))
      << kit.lastError().toStdString();

  QPDF merged;
  merged.processFile(QFile::encodeName(out).constData());
  const auto pages = QPDFPageDocumentHelper(merged).getAllPages();
  ASSERT_EQ(pages.size(), 6u);
  for (std::size_t i = 3; i < pages.size(); ++i) {
    QPDFObjectHandle page = pages[i].getObjectHandle();
    EXPECT_EQ(page.getKey("/MediaBox").unparseResolved(), mediaBox) << "page " << i + 1;
    EXPECT_TRUE(page.getKey("/Resources").isDictionary()) << "page " << i + 1;
  }
  EXPECT_TRUE(test::pdf::pageText(out, 4).contains(u"Employer name")) << "the page's own text is drawn";
}

// A disk that fills while the merged file is written: the merge fails, saying so, and leaves no
// file, neither the earlier result nor a part of the new one.
TEST_F(PdfKitTest, AMergeTheDiskCannotTakeLeavesNoResult) {
  PdfKit kit;
  for (int n : {1, 2}) {
    ASSERT_TRUE(kit.LoadFromFile(blankTest()));
    retitle(kit, n);
    ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("p%1.pdf").arg(n))));
  }
  const QString out = path(QStringLiteral("merged.pdf"));
  writeFile(out, "result saved before");
  {
    const base::ScopedWriteFault fullDisk(2000);
    EXPECT_FALSE(kit.MergeFiles(path(QStringLiteral("p1.pdf")), path(QStringLiteral("p2.pdf")), out));
  }
  EXPECT_TRUE(kit.lastError().contains(QDir::toNativeSeparators(out))) << kit.lastError().toStdString();
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("p1.pdf"), QStringLiteral("p2.pdf")}));
}

// A return of many pages of one template built in one merge: each load of the template while the
// merge runs starts from the blank template (no value, state, look or title of the page before),
// the pages share what does not change (their content), a document whose pages were removed is not
// taken again, and a template replaced on the disk meanwhile is read anew.
TEST_F(PdfKitTest, ATemplateLoadedAgainInAMergeStartsBlankForEveryPage) {
  const QString form = path(QStringLiteral("form.pdf"));
  const QString out = path(QStringLiteral("return.pdf"));
  ASSERT_TRUE(QFile::copy(blankTest(), form));
  PdfKit blank;
  ASSERT_TRUE(blank.LoadFromFile(blankTest()));
  const Titles blankTitles = titlesOf(blank);
  const Values blankValues = valuesOf(blank);

  constexpr int kPages = 7;
  PdfKit kit;
  ASSERT_TRUE(kit.StartMerge(out)) << kit.lastError().toStdString();
  Titles expectedOrder;
  Values expected;
  std::vector<int> pagesOfCopy;
  for (int n = 1; n <= kPages; ++n) {
    SCOPED_TRACE(n);
    if (n == kPages) {
      const QString replacement = path(QStringLiteral("new.pdf"));
      saveFilled(replacement, QStringLiteral("the new template"));
      ASSERT_TRUE(QFile::remove(form));
      ASSERT_TRUE(QFile::rename(replacement, form));
    }
    ASSERT_TRUE(kit.LoadFromFile(form)) << kit.lastError().toStdString();
    ASSERT_EQ(kit.PageCount(), blank.PageCount()) << "the pages removed before are back";
    ASSERT_EQ(titlesOf(kit), blankTitles);
    Values loaded = blankValues;
    if (n == kPages) loaded["name"] = "the new template";
    ASSERT_EQ(valuesOf(kit), loaded);
    // Odd pages set what even ones leave alone, so that a value kept over would show.
    const QList<std::pair<QString, QString>> values =
        n % 2 == 1
            ? QList<std::pair<QString, QString>>{{QStringLiteral("name"), QStringLiteral("Page %1").arg(n)},
                                                 {QStringLiteral("final"), QStringLiteral("Yes")},
                                                 {QStringLiteral("quarter"), QStringLiteral("3")}}
            : QList<std::pair<QString, QString>>{{QStringLiteral("ein"), QString::number(n)},
                                                 {QStringLiteral("quarter"), QStringLiteral("1")}};
    for (const auto& [title, value] : values) {
      ASSERT_TRUE(kit.SetFormFieldValueByTitle(title, value)) << kit.lastError().toStdString();
      loaded[title.toStdString()] = value.toStdString();
    }
    if (n == 2) {
      ASSERT_TRUE(kit.DeletePages(3, 1));
    }
    retitle(kit, n);
    for (int i = 1; i <= kit.FormFieldCount(); ++i) {
      const std::string title = kit.GetFormFieldTitle(i).toStdString();
      expectedOrder.push_back(title);
      expected[title] = loaded.at(title.substr(0, title.rfind('-')));
    }
    pagesOfCopy.push_back(kit.PageCount());
    ASSERT_TRUE(kit.AddToMerge()) << kit.lastError().toStdString();
  }
  ASSERT_TRUE(kit.FinishMerge()) << kit.lastError().toStdString();

  PdfKit merged;
  ASSERT_TRUE(merged.LoadFromFile(out));
  EXPECT_EQ(merged.PageCount(), std::accumulate(pagesOfCopy.begin(), pagesOfCopy.end(), 0));
  EXPECT_EQ(titlesOf(merged), expectedOrder);
  EXPECT_EQ(valuesOf(merged), expected);
  EXPECT_TRUE(repairsOf(out).empty());
  QStringList quarters;
  for (const auto& w : test::pdf::widgets(out)) {
    if (w.title == u"quarter-3" || w.title == u"quarter-4") quarters << w.title + u'=' + w.state;
  }
  EXPECT_EQ(quarters.join(u' ').toStdString(),
            "quarter-3=Off quarter-3=Off quarter-3=3 quarter-3=Off quarter-4=1 quarter-4=Off quarter-4=Off "
            "quarter-4=Off");

  // The first page of each copy shows the content stream written for the document it was taken
  // from. A document whose pages are still being written is not taken for the next page, so two
  // documents of the template take turns: copy 2 is a second document, copy 3 is copy 1 taken
  // again, copy 4 a third document (copy 2 lost a page and is never taken again), copies 5 and 6
  // are copies 3 and 4 taken again; copy 7 is the new template's.
  QPDF written;
  written.processFile(QFile::encodeName(out).constData());
  std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(written).getAllPages();
  std::vector<QPDFObjGen> contents;
  std::size_t first = 0;
  for (int copies : pagesOfCopy) {
    contents.push_back(pages[first].getObjectHandle().getKey("/Contents").getObjGen());
    first += std::size_t(copies);
  }
  EXPECT_NE(contents[1], contents[0]);
  EXPECT_EQ(contents[2], contents[0]);
  EXPECT_NE(contents[3], contents[0]);
  EXPECT_NE(contents[3], contents[1]);
  EXPECT_EQ(contents[4], contents[2]);
  EXPECT_EQ(contents[5], contents[3]);
  for (std::size_t copy = 0; copy < 6; ++copy) EXPECT_NE(contents[6], contents[copy]) << copy + 1;
}

// Pages are written in the background while the next is filled: a write that fails there (the disk
// full) ends the merge at the next page or at its end, saying so, and leaves no file.
TEST_F(PdfKitTest, APageWriteThatFailsInTheBackgroundEndsTheMerge) {
  const QString out = path(QStringLiteral("return.pdf"));
  writeFile(out, "result saved before");
  PdfKit kit;
  ASSERT_TRUE(kit.StartMerge(out));
  int refusedAt = 0;
  {
    // The file is written in blocks of a megabyte: the first block is refused.
    const base::ScopedWriteFault fullDisk(1000);
    for (int n = 1; n <= 2000 && refusedAt == 0; ++n) {
      ASSERT_TRUE(kit.LoadFromFile(blankTest())) << kit.lastError().toStdString();
      ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("name"), QStringLiteral("Page %1").arg(n)));
      ASSERT_TRUE(kit.AppendToEveryTitle(QStringLiteral("-%1").arg(n))) << kit.lastError().toStdString();
      if (!kit.AddToMerge()) refusedAt = n;
    }
  }
  ASSERT_GT(refusedAt, 1) << "a page added after the one whose write failed is refused";
  EXPECT_FALSE(kit.merging());
  EXPECT_TRUE(kit.lastError().contains(QDir::toNativeSeparators(out))) << kit.lastError().toStdString();
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_FALSE(kit.FinishMerge());
}

}  // namespace
