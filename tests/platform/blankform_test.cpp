#include "platform/pdfkit/blankform.h"
#include "platform/pdfkit/formlist.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/pdfkit/pdftext.h"
#include "support/case_name.h"
#include "support/pdf_support.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <qpdf/QPDF.hh>

#include <cmath>
#include <functional>

namespace {

using namespace platform::pdfkit;

const QString kHead = QStringLiteral("template | BlankX.pdf\ntitle | X worksheet\n");

TEST(FormList, ReadsDirectivesFieldsAndQuotedColumns) {
  QString error;
  const auto list = parseFormList(
      QStringLiteral("# a comment\n"
                     "template | Blank9412024.pdf\n"
                     "template | Blank9412025.pdf\n"
                     "title    | Form 941 (worksheet)\n"
                     "\n"
                     "page | 3 | Payment voucher\n"
                     "1 | f1-1 | text | | Employer identification number\n"
                     "1 | \"total tax dollars \" | text | | Kept blank at the end\n"
                     "1 | \"a|b \"\"c\"\"\" | text | | Pipe and quotes\n"
                     "2 | c2-1 | checkbox | | Final return\n"
                     "2 | c2-2 | checkbox | 1 | Seasonal\n"
                     "2 | dep | radio | Yes=Under $2,500; Yes1 ; Yes2=Semiweekly | Deposit schedule\n"),
      QStringLiteral("941.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  EXPECT_EQ(list->templates,
            (QStringList{QStringLiteral("Blank9412024.pdf"), QStringLiteral("Blank9412025.pdf")}));
  EXPECT_EQ(list->title, QStringLiteral("Form 941 (worksheet)"));
  EXPECT_EQ(list->pageCount(), 3) << "a heading alone makes its page";
  EXPECT_EQ(list->pageHeadings.value(2), QStringLiteral("Payment voucher"));
  ASSERT_EQ(list->fields.size(), 6);
  EXPECT_EQ(list->fields[1].title, QStringLiteral("total tax dollars "));
  EXPECT_EQ(list->fields[2].title, QStringLiteral("a|b \"c\""));
  EXPECT_EQ(list->fields[3].kind, FieldKind::CheckBox);
  EXPECT_EQ(list->fields[3].onStates.value(0).name, QStringLiteral("Yes"))
      << "a check box is ticked by Yes unless told";
  EXPECT_EQ(list->fields[4].onStates.value(0).name, QStringLiteral("1"));
  const ListedField& radio = list->fields[5];
  EXPECT_EQ(radio.kind, FieldKind::Radio);
  ASSERT_EQ(radio.onStates.size(), 3);
  EXPECT_EQ(radio.onStates[0].name, QStringLiteral("Yes"));
  EXPECT_EQ(radio.onStates[0].label, QStringLiteral("Under $2,500"));
  EXPECT_EQ(radio.onStates[1].label, QStringLiteral("Yes1")) << "no label: the state's name";
  EXPECT_EQ(radio.page, 2);
  EXPECT_EQ(radio.line, 12);
}

// Each template of a list is made with its own year in the title and only the lines its year's
// form has; a list without years makes every template alike.
TEST(FormList, EachTemplateShowsItsYearAndOnlyItsYearsLines) {
  QString error;
  const auto list = parseFormList(QStringLiteral("template | Blank2011.pdf | 2011\n"
                                                 "template | Blank2024.pdf | 2024\n"
                                                 "title | Form X for {year} (worksheet)\n"
                                                 "1 | all | text | | Every year\n"
                                                 "1 | only2011 | amount | | Wages before July 1 | 2011\n"
                                                 "1 | only2011c | +amount | 2 | Cents | 2011\n"
                                                 "2 | from2017 | checkbox | | Research credit | 2017-\n"
                                                 "2 | upTo2010 | checkbox | | Old box | -2010\n"),
                                  QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  const auto titlesOf = [](const FormList& l) {
    QStringList titles;
    for (const ListedField& f : l.fields) titles << f.title;
    return titles;
  };
  const FormList of2011 = templateList(*list, 0);
  EXPECT_EQ(of2011.templates, QStringList{QStringLiteral("Blank2011.pdf")});
  EXPECT_EQ(of2011.title, QStringLiteral("Form X for 2011 (worksheet)"));
  EXPECT_EQ(titlesOf(of2011),
            (QStringList{QStringLiteral("all"), QStringLiteral("only2011"), QStringLiteral("only2011c")}));
  EXPECT_EQ(of2011.pageCount(), 2) << "the pages stay";
  const FormList of2024 = templateList(*list, 1);
  EXPECT_EQ(of2024.title, QStringLiteral("Form X for 2024 (worksheet)"));
  EXPECT_EQ(titlesOf(of2024), (QStringList{QStringLiteral("all"), QStringLiteral("from2017")}));

  const auto yearless =
      parseFormList(kHead + QStringLiteral("1 | a | text | | A\n"), QStringLiteral("Y.fields"), &error);
  ASSERT_TRUE(yearless) << error.toStdString();
  EXPECT_EQ(templateList(*yearless, 0).title, QStringLiteral("X worksheet"));
  EXPECT_EQ(templateList(*yearless, 0).fields.size(), 1);
}

// The caption printed for a row names each of its boxes: what each "+" field holds after the words
// it shares with the first, a part of a value (its cents, a digit) with the value, nothing twice.
struct RowCase {
  const char* text;
  const char* fields;  // one row
  const char* printed;
};

class RowCaptions : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowCaptions, NameEveryBoxOfTheRowOnce) {
  QString error;
  const auto list =
      parseFormList(kHead + QString::fromUtf8(GetParam().fields), QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  QList<const ListedField*> row;
  for (const ListedField& field : list->fields) row.append(&field);
  EXPECT_EQ(rowCaption(row).toStdString(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    FormList, RowCaptions,
    ::testing::Values(
        RowCase{"a field alone", "1 | a | text | 11 | Line 1: SSN\n", "Line 1: SSN"},
        RowCase{"an employee's line",
                "1 | a | text | 11 | Line 1: SSN\n1 | b | +text | 30+ | Line 1: last name\n"
                "1 | c | +boxes | 1 | Line 1: middle initial\n1 | d | +amount | 12 | Line 1: total wages\n"
                "1 | e | +amount | 12 | Line 1: taxable wages\n",
                "Line 1: SSN, last name, middle initial, total wages, taxable wages"},
        RowCase{"the cents of an amount",
                "1 | a | amount | | Line 2: wages\n1 | b | +amount | 2 | Line 2: wages, cents\n",
                "Line 2: wages"},
        RowCase{
            "the digits of an ID",
            "1 | a | boxes | 1 | Employer identification number (EIN)\n1 | b | +boxes | 1 | EIN, digit 2\n",
            "Employer identification number (EIN)"},
        RowCase{"what the caption says already",
                "1 | a | text | 4 | Employees paid in month 1, 2 and 3\n1 | b | +text | 4 | Employees paid "
                "in month 2\n",
                "Employees paid in month 1, 2 and 3"},
        RowCase{"a box of its own after a value's cents",
                "1 | a | amount | 10 | Month 1, day 1\n1 | b | +amount | 2 | Month 1, day 1, cents\n"
                "1 | c | +text | 2 | Month 1, day 1: one-day deposit\n",
                "Month 1, day 1, one-day deposit"},
        RowCase{"the days of a month", "1 | a | amount | 8 | Jan 1\n1 | b | +amount | 8 | Jan 2\n",
                "Jan 1, 2"},
        RowCase{"captions with no words in common",
                "1 | a | text | 10 | Quarter ending\n1 | b | +text | 10 | Due date\n",
                "Quarter ending, Due date"},
        RowCase{"a check box beside a name", "1 | a | text | 30+ | Name\n1 | b | +checkbox | | Closed\n",
                "Name, Closed"}),
    test::NameByFirstField{});

struct BadList {
  const char* text;
  const char* list;
  const char* error;  // the whole message, with file and line
};

class BadLists : public ::testing::TestWithParam<BadList> {};

TEST_P(BadLists, NameFileLineAndFault) {
  QString error;
  EXPECT_FALSE(parseFormList(QString::fromUtf8(GetParam().list), QStringLiteral("X.fields"), &error));
  EXPECT_EQ(error.toStdString(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    FormList, BadLists,
    ::testing::Values(
        BadList{"no template", "title | T\n1 | a | text | | A\n", "X.fields: the list names no template"},
        BadList{"no title", "template | B.pdf\n1 | a | text | | A\n", "X.fields: the list has no title line"},
        BadList{"no fields", "template | B.pdf\ntitle | T\n", "X.fields: the list has no fields"},
        BadList{"path as template", "template | ../B.pdf\n",
                "X.fields:1: \"../B.pdf\" is not a plain PDF file name"},
        BadList{"unknown kind", "template | B.pdf\ntitle | T\n1 | a | combo | | A\n",
                "X.fields:3: kind \"combo\" is not text, lines, amount, boxes, checkbox or radio"},
        BadList{"one line", "template | B.pdf\ntitle | T\n1 | a | lines | 1 | A\n",
                "X.fields:3: a lines field gives its number of lines, 2 to 10, and perhaps the letters it "
                "holds (\"3 45+\"), and is no \"+\" field"},
        BadList{"duplicate title", "template | B.pdf\ntitle | T\n1 | a | text | | A\n2 | a | text | | B\n",
                "X.fields:4: the title \"a\" is used twice"},
        BadList{"page zero", "template | B.pdf\ntitle | T\n0 | a | text | | A\n",
                "X.fields:3: \"0\" is neither a directive nor a page number from 1 to 99"},
        BadList{
            "column missing", "template | B.pdf\ntitle | T\n1 | a | text | A\n",
            "X.fields:3: a field line is: <page> | <title> | <kind> | <on-states> | <caption> [| <years>]"},
        BadList{"template year not four digits", "template | B.pdf | 24\n",
                "X.fields:1: \"24\" is not a year"},
        BadList{"years backwards", "template | B.pdf | 2024\ntitle | T\n1 | a | text | | A | 2012-2011\n",
                "X.fields:3: \"2012-2011\" is not a year or a range of years"},
        BadList{"year in the title of a template without one",
                "template | B.pdf | 2024\ntemplate | C.pdf\ntitle | T {year}\n1 | a | text | | A\n",
                "X.fields: the title shows the year, but a template has none"},
        BadList{"field of some years with a template without one",
                "template | B.pdf\ntitle | T\n1 | a | text | | A | 2011\n",
                "X.fields:3: a field of some years only, but a template has no year"},
        BadList{"cents of other years than their dollars",
                "template | B.pdf | 2011\ntitle | T\n1 | a | amount | | A | 2011\n1 | b | +amount | 2 | B\n",
                "X.fields:4: a \"+\" field has the years of the field before it"},
        BadList{"text with states", "template | B.pdf\ntitle | T\n1 | a | text | Yes | A\n",
                "X.fields:3: a text field's width is a number of characters"},
        BadList{"room for no letters", "template | B.pdf\ntitle | T\n1 | a | text | 0+ | A\n",
                "X.fields:3: \"0+\" is not a number of letters, 1 to 80, and \"+\""},
        BadList{"room for letters asked by an amount",
                "template | B.pdf\ntitle | T\n1 | a | amount | 45+ | A\n",
                "X.fields:3: a text field's width is a number of characters"},
        BadList{"lines with letters but no plus", "template | B.pdf\ntitle | T\n1 | a | lines | 3 45 | A\n",
                "X.fields:3: a lines field gives its number of lines, 2 to 10, and perhaps the letters it "
                "holds (\"3 45+\"), and is no \"+\" field"},
        BadList{"boxes without a count", "template | B.pdf\ntitle | T\n1 | a | boxes | | A\n",
                "X.fields:3: a boxes field gives its number of boxes, 1 to 40"},
        BadList{"same row first", "template | B.pdf\ntitle | T\n1 | a | +amount | 2 | A\n",
                "X.fields:3: a \"+\" field follows a text field or check box of its page"},
        BadList{"same row after a radio group",
                "template | B.pdf\ntitle | T\n1 | a | radio | A;B | A\n1 | b | +text | | B\n",
                "X.fields:4: a \"+\" field follows a text field or check box of its page"},
        BadList{"two states on a box", "template | B.pdf\ntitle | T\n1 | a | checkbox | A;B | A\n",
                "X.fields:3: a check box has one on-state"},
        BadList{"Off as on-state", "template | B.pdf\ntitle | T\n1 | a | radio | A;Off | A\n",
                "X.fields:3: \"Off\" is the off state, not an on-state"},
        BadList{"repeated radio state", "template | B.pdf\ntitle | T\n1 | a | radio | A;B;A | A\n",
                "X.fields:3: on-state \"A\" is given twice"},
        BadList{"empty radio state", "template | B.pdf\ntitle | T\n1 | a | radio | A;;B | A\n",
                "X.fields:3: a radio button needs an on-state name"},
        BadList{"open quote", "template | B.pdf\ntitle | T\n1 | \"a | text | | A\n",
                "X.fields:3: a quote is not closed"},
        BadList{"two headings", "template | B.pdf\ntitle | T\npage | 1 | A\npage | 1 | B\n",
                "X.fields:4: page 1 has two headings"},
        BadList{"no caption", "template | B.pdf\ntitle | T\n1 | a | text | 4 |\n",
                "X.fields:3: the field has no caption"},
        BadList{"end of a block never opened", "template | B.pdf\ntitle | T\nkeep | end\n",
                "X.fields:3: a keep line is: keep, or keep | end after one"},
        BadList{"block starting with a plus field",
                "template | B.pdf\ntitle | T\n1 | a | text | 4 | A\nkeep\n1 | b | +text | 4 | B\n",
                "X.fields:5: a kept block starts with a row, not a \"+\" field"},
        BadList{"block over two pages",
                "template | B.pdf\ntitle | T\nkeep\n1 | a | text | 4 | A\n2 | b | text | 4 | B\n",
                "X.fields:5: a kept block goes on to another page"}),
    test::NameByFirstField{});

class BlankFormTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

// A crowded page still gets every field on the page, inside the margins, none over another, and
// each kind as the list says.
TEST_F(BlankFormTest, CrowdedPageLaysOutEveryFieldApart) {
  QString text = kHead + QStringLiteral("page | 2 | Wages\n");
  for (int i = 1; i <= 96; ++i) text += QStringLiteral("1 | d%1 | text | | Day %1 liability\n").arg(i);
  text += QStringLiteral("1 | q | radio | 1;2;3;4 | Quarter\n");
  text += QStringLiteral("1 | ok | checkbox | | Signed\n");
  text += QStringLiteral("2 | w1 | text | | Wages\n");
  QString error;
  const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();

  const auto widgets = test::pdf::widgets(path(QStringLiteral("x.pdf")));
  ASSERT_EQ(widgets.size(), 96 + 4 + 1 + 1 + 2) << "and each page's number";
  const QRectF body(36, 36, 612 - 72, 792 - 72);
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    EXPECT_TRUE(body.contains(widgets[i].rect)) << widgets[i].title.toStdString();
    EXPECT_EQ(widgets[i].page, widgets[i].title == u"w1" || widgets[i].title == pageNumberTitle(2) ? 2 : 1)
        << widgets[i].title.toStdString();
    for (qsizetype j = i + 1; j < widgets.size(); ++j) {
      if (widgets[i].page == widgets[j].page) {
        EXPECT_FALSE(widgets[i].rect.intersects(widgets[j].rect))
            << widgets[i].title.toStdString() << " overlaps " << widgets[j].title.toStdString();
      }
    }
  }

  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(path(QStringLiteral("x.pdf"))));
  EXPECT_EQ(kit.PageCount(), 2);
  EXPECT_EQ(kit.FormFieldCount(), 99 + 2);
  EXPECT_EQ(kit.GetFormFieldTitle(1), QStringLiteral("d1"));
  EXPECT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("q"), QStringLiteral("4")));
  EXPECT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("ok"), QStringLiteral("Yes")));
  EXPECT_FALSE(kit.SetFormFieldValueByTitle(QStringLiteral("ok"), QStringLiteral("4")));

  const QString page1 = test::pdf::pageText(path(QStringLiteral("x.pdf")), 1);
  EXPECT_TRUE(page1.contains(u"X worksheet"));
  EXPECT_TRUE(page1.contains(u"Page 1 of 2"));
  EXPECT_TRUE(page1.contains(u"Day 96 liability")) << "captions are printed";
  EXPECT_TRUE(test::pdf::pageText(path(QStringLiteral("x.pdf")), 2).contains(u"Wages"));
}

// Each page says its number in a field right of its heading: the template's own page and count until
// a return of several templates sets it to the page's number in the return. Read-only: a viewer
// leaves it as the program wrote it.
TEST_F(BlankFormTest, EachPageSaysItsNumberInAFieldAReturnSets) {
  QString error;
  const auto list = parseFormList(kHead + QStringLiteral("page | 3 | Voucher\n"
                                                         "1 | a | text | 10 | A\n"
                                                         "2 | b | text | 10 | B\n"),
                                  QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();
  QMap<QString, int> pageOf;
  for (const auto& w : test::pdf::widgets(path(QStringLiteral("x.pdf")))) pageOf[w.title] = w.page;
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(pageOf.value(pageNumberTitle(page)), page);
    EXPECT_TRUE(test::pdf::pageText(path(QStringLiteral("x.pdf")), page).contains(pageNumberText(page, 3)));
  }
  QPDF pdf;
  pdf.processFile(path(QStringLiteral("x.pdf")).toStdString().c_str());
  for (auto& field : pdf.getRoot().getKey("/AcroForm").getKey("/Fields").getArrayAsVector()) {
    if (field.getKey("/T").getUTF8Value() == pageNumberTitle(1).toStdString()) {
      EXPECT_EQ(field.getKey("/Ff").getIntValue() & 1, 1) << "read-only";
    }
  }

  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(path(QStringLiteral("x.pdf"))));
  EXPECT_EQ(kit.GetFormFieldTitle(1), QStringLiteral("a")) << "each page's fields, then its number";
  EXPECT_EQ(kit.GetFormFieldValueByTitle(pageNumberTitle(2)), u"Page 2 of 3");
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(pageNumberTitle(1), pageNumberText(3, 12)));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("filled.pdf"))));
  const QString page = test::pdf::pageText(path(QStringLiteral("filled.pdf")), 1);
  EXPECT_TRUE(page.contains(u"Page 3 of 12")) << page.toStdString();
  EXPECT_FALSE(page.contains(u"Page 1 of 3")) << page.toStdString();
}

// The lines of a list keep their boxes in columns whatever the width of their numbers ("Line 10"
// under "Line 9"); a row of other words below them keeps the room its own caption leaves.
TEST_F(BlankFormTest, TheLinesOfAListKeepTheirBoxesInColumns) {
  QString text = kHead;
  for (int line = 8; line <= 11; ++line) {
    text += QStringLiteral(
                "1 | s%1 | text | 11 | Line %1: SSN\n"
                "1 | n%1 | +text | 30+ | Line %1: employee's name\n"
                "1 | w%1 | +amount | 14 | Line %1: wages\n")
                .arg(line);
  }
  text += QStringLiteral("1 | firm | text | 30+ | Firm\n");
  QString error;
  const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();
  QMap<QString, QRectF> at;
  for (const auto& w : test::pdf::widgets(path(QStringLiteral("x.pdf")))) at[w.title] = w.rect;
  for (int line = 9; line <= 11; ++line) {
    for (const char* box : {"s", "n", "w"}) {
      const QString title = QString::fromLatin1(box) + QString::number(line);
      EXPECT_DOUBLE_EQ(at[title].left(), at[QString::fromLatin1(box) + u"8"].left()) << title.toStdString();
      EXPECT_DOUBLE_EQ(at[title].width(), at[QString::fromLatin1(box) + u"8"].width()) << title.toStdString();
    }
  }
  EXPECT_LT(at[QStringLiteral("firm")].left(), at[QStringLiteral("s8")].left()) << "not one of the list";
}

TEST_F(BlankFormTest, TooManyFieldsForAPageFailTheBuild) {
  QString text = kHead;
  for (int i = 1; i <= 3 * 49 + 1; ++i) text += QStringLiteral("1 | f%1 | text | | F\n").arg(i);
  QString error;
  const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list);
  EXPECT_FALSE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error));
  EXPECT_EQ(error, QStringLiteral("page 1 holds more fields than fit on one page"));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.pdf"))));
}

TEST_F(BlankFormTest, SameListSameBytes) {
  QString error;
  const auto list = parseFormList(kHead + QStringLiteral("1 | a | text | | Á caption – with marks\n"),
                                  QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list);
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("a.pdf")), &error));
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("b.pdf")), &error));
  QFile a(path(QStringLiteral("a.pdf")));
  QFile b(path(QStringLiteral("b.pdf")));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());
  EXPECT_TRUE(test::pdf::pageText(path(QStringLiteral("a.pdf")), 1).contains(u"Á caption – with marks"));
}

// A blank form holds no payroll data, and every user of the program folder opens it: readable by
// all whatever the umask of the build (a filled return stays the owner's).
TEST_F(BlankFormTest, ABlankFormIsReadableByEveryUser) {
  QString error;
  const auto list =
      parseFormList(kHead + QStringLiteral("1 | a | text | | Name\n"), QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list);
  const mode_t before = ::umask(077);
  const bool made = writeBlankForm(*list, path(QStringLiteral("a.pdf")), &error);
  ::umask(before);
  ASSERT_TRUE(made) << error.toStdString();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("a.pdf"))).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644U);
}

}  // namespace

namespace {

// Dollars and cents on one row, an ID in boxes, a check box beside a text: the fields of a row sit
// side by side, an amount is drawn flush right, and each character of a boxed field in its own box.
TEST_F(BlankFormTest, RowsOfFieldsAmountsFlushRightAndBoxedCharacters) {
  const QString text = kHead + QStringLiteral(
                                   "1 | dollars | amount  |   | Line 2: wages\n"
                                   "1 | cents   | +amount | 2 | Line 2: wages, cents\n"
                                   "1 | id      | boxes   | 4 | Employer ID\n"
                                   "1 | name    | text    |   | Name\n"
                                   "1 | closed  | +checkbox | | Closed\n");
  QString error;
  const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  EXPECT_TRUE(list->fields[1].sameRow);
  EXPECT_EQ(list->fields[2].layout, TextLayout::Boxes);
  EXPECT_EQ(list->fields[2].chars, 4);
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();

  QMap<QString, QRectF> at;
  for (const auto& w : test::pdf::widgets(path(QStringLiteral("x.pdf")))) at[w.title] = w.rect;
  ASSERT_EQ(at.size(), 5 + 1) << "and the page's number";
  EXPECT_DOUBLE_EQ(at[QStringLiteral("dollars")].center().y(), at[QStringLiteral("cents")].center().y())
      << "one row";
  EXPECT_LT(at[QStringLiteral("dollars")].right(), at[QStringLiteral("cents")].left());
  EXPECT_LT(at[QStringLiteral("cents")].width(), at[QStringLiteral("dollars")].width() / 3)
      << "a narrow cents box";
  EXPECT_LT(at[QStringLiteral("name")].right(), at[QStringLiteral("closed")].left());
  EXPECT_NEAR(at[QStringLiteral("id")].width(), 4 * 11, 0.5);

  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(path(QStringLiteral("x.pdf"))));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("dollars"), QStringLiteral("1,234")));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("cents"), QStringLiteral("56")));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("id"), QStringLiteral("1 3")));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("filled.pdf"))));
  const test::pdf::Raster page = test::pdf::render(path(QStringLiteral("filled.pdf")), 1);
  const QRectF d = at[QStringLiteral("dollars")].adjusted(1, 1, -1, -1);
  EXPECT_EQ(page.darkPixels(QRectF(d.left(), d.top(), d.width() * 0.6, d.height())), 0)
      << "nothing on the left";
  EXPECT_GT(page.darkPixels(QRectF(d.left() + d.width() * 0.6, d.top(), d.width() * 0.4, d.height())), 15);
  EXPECT_GT(page.darkPixels(at[QStringLiteral("cents")].adjusted(1, 1, -1, -1)), 5);
  // "1 3" in four boxes: the first and third boxes hold a digit, the second (a blank) and fourth none.
  const QRectF id = at[QStringLiteral("id")];
  const auto box = [&](int n) { return QRectF(id.left() + 11 * n + 2, id.top() + 1.5, 7, id.height() - 3); };
  EXPECT_GT(page.darkPixels(box(0)), 3);
  EXPECT_EQ(page.darkPixels(box(1)), 0);
  EXPECT_GT(page.darkPixels(box(2)), 3);
  EXPECT_EQ(page.darkPixels(box(3)), 0);
  EXPECT_TRUE(test::pdf::pageText(path(QStringLiteral("filled.pdf")), 1).contains(u"1,234"));
}

// A field of several lines: as tall as its rows, marked multi-line, each line of its value drawn
// on a line of its own; a line break in a one-line field is drawn as a blank.
TEST_F(BlankFormTest, ALinesFieldShowsEachLineOfItsValue) {
  const QString text = kHead + QStringLiteral(
                                   "1 | block | lines | 3 | Name and address\n"
                                   "1 | one   | text  |   | One line\n");
  QString error;
  const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  EXPECT_EQ(list->fields[0].lines, 3);
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();
  QMap<QString, QRectF> at;
  for (const auto& w : test::pdf::widgets(path(QStringLiteral("x.pdf")))) at[w.title] = w.rect;
  EXPECT_GT(at[QStringLiteral("block")].height(), 2.5 * at[QStringLiteral("one")].height());
  EXPECT_GT(at[QStringLiteral("block")].bottom(), at[QStringLiteral("one")].top()) << "the next row below it";

  PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(path(QStringLiteral("x.pdf"))));
  ASSERT_TRUE(
      kit.SetFormFieldValueByTitle(QStringLiteral("block"), QStringLiteral("Harbor\rPier Way\r\nOakland")));
  ASSERT_TRUE(kit.SetFormFieldValueByTitle(QStringLiteral("one"), QStringLiteral("North\rSouth")));
  ASSERT_TRUE(kit.SaveToFile(path(QStringLiteral("filled.pdf"))));
  EXPECT_EQ(kit.GetFormFieldValueByTitle(QStringLiteral("block")), u"Harbor\rPier Way\r\nOakland")
      << "the value as set";
  const QString page = test::pdf::pageText(path(QStringLiteral("filled.pdf")), 1);
  QStringList shown;
  for (const QString& line : page.split(u'\n')) {
    for (const char* word : {"Harbor", "Pier Way", "Oakland"})
      if (line.contains(QString::fromLatin1(word))) shown << QString::fromLatin1(word);
  }
  EXPECT_EQ(shown,
            (QStringList{QStringLiteral("Harbor"), QStringLiteral("Pier Way"), QStringLiteral("Oakland")}))
      << "three lines, top down:\n"
      << page.toStdString();
  EXPECT_TRUE(page.contains(u"North South")) << page.toStdString();
}

}  // namespace

namespace {

// Names and addresses as long as a real company's and employee's are, at the fields' 9 points.
const QString kEmployerName = QStringLiteral("Harbor & Pine Outfitters and Supply Co., Inc.");  // 45
const QString kStreet = QStringLiteral("1450 Commonwealth Avenue, Suite 300 West");             // 40
const QString kEmployeeName = QStringLiteral("Whitaker-Montgomery, Alexandra");                 // 30

double shownWidth(const QString& text) { return textWidth(winAnsi(text), Face::Regular, 9) + 4; }

// A field asking for room for its letters gets it: beside its caption where the column is wide
// enough, else on a row laid across a crowded page of three columns, whose other rows keep to their
// columns above and below it.
TEST_F(BlankFormTest, AFieldAskingForLettersGetsTheirRoomInAnyColumn) {
  QString text = kHead + QStringLiteral(
                             "1 | id | boxes | 9 | EIN\n"
                             "1 | name | text | 45+ | Name\n");
  for (int i = 1; i <= 100; ++i) text += QStringLiteral("1 | d%1 | amount | 8 | Day %1\n").arg(i);
  text += QStringLiteral(
      "page | 2 | Employees\n"
      "2 | ssn1 | text | 11 | Employee 1: social security number\n"
      "2 | name1 | +text | 30+ | Employee 1: name\n");
  for (int i = 1; i <= 50; ++i) text += QStringLiteral("2 | w%1 | amount | 10 | Wages %1\n").arg(i);
  QString error;
  const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  EXPECT_EQ(list->fields[1].minLetters, 45);
  EXPECT_EQ(list->fields[1].chars, 0);
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();

  const auto widgets = test::pdf::widgets(path(QStringLiteral("x.pdf")));
  QMap<QString, QRectF> at;
  for (const auto& w : widgets) at[w.title] = w.rect;
  EXPECT_GE(at[QStringLiteral("name")].width(), shownWidth(kEmployerName));
  EXPECT_GE(at[QStringLiteral("name1")].width(), shownWidth(kEmployeeName));
  EXPECT_GT(at[QStringLiteral("name")].right(), 612 - 40 - 165) << "across the page, to its right margin";
  EXPECT_GT(at[QStringLiteral("id")].top(), at[QStringLiteral("name")].bottom()) << "the row above it";
  QSet<int> columns;
  for (const auto& w : widgets) {
    if (!w.title.startsWith(u'd')) continue;
    EXPECT_GT(at[QStringLiteral("name")].top(), w.rect.bottom())
        << w.title.toStdString() << " below the name";
    columns.insert(int(w.rect.right()));
  }
  EXPECT_EQ(columns.size(), 3) << "the days stay in three columns";
  const QRectF body(36, 36, 612 - 72, 792 - 72);
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    EXPECT_TRUE(body.contains(widgets[i].rect)) << widgets[i].title.toStdString();
    for (qsizetype j = i + 1; j < widgets.size(); ++j) {
      if (widgets[i].page == widgets[j].page) {
        EXPECT_FALSE(widgets[i].rect.intersects(widgets[j].rect))
            << widgets[i].title.toStdString() << " overlaps " << widgets[j].title.toStdString();
      }
    }
  }
}

// The shipped worksheets give every return's employer name and address, and the employee names of
// its wage lists, the room of an agency form.
struct RoomyField {
  const char* form;
  const char* title;
  const QString* value;
};

class ShippedForms : public BlankFormTest, public ::testing::WithParamInterface<RoomyField> {};

TEST_P(ShippedForms, HoldANormalNameWhole) {
  const QString form = QDir(test::programDir()).filePath(QString::fromLatin1(GetParam().form));
  const QString title = QString::fromLatin1(GetParam().title);
  ASSERT_TRUE(QFile::exists(form)) << form.toStdString();
  bool found = false;
  for (const auto& w : test::pdf::widgets(form)) {
    if (w.title != title) continue;
    found = true;
    EXPECT_GE(w.rect.width(), shownWidth(*GetParam().value)) << title.toStdString();
  }
  EXPECT_TRUE(found) << title.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Worksheets, ShippedForms,
    ::testing::Values(RoomyField{"BlankNYS45.pdf", "employer legal name", &kEmployerName},
                      RoomyField{"BlankNYS45.pdf", "name1", &kEmployeeName},
                      RoomyField{"BlankNYS45.pdf", "name5", &kEmployeeName},
                      RoomyField{"BlankUI340.pdf", "Employer Information", &kEmployerName},
                      RoomyField{"BlankUI340.pdf", "Address", &kStreet},
                      RoomyField{"BlankUI340.pdf", "Name19", &kEmployeeName},
                      RoomyField{"BlankUCT6A.pdf", "Name", &kEmployerName},
                      RoomyField{"BlankUCT6.pdf", "EmpName", &kEmployerName},
                      RoomyField{"BlankUCT6.pdf", "NameAddress", &kEmployerName},
                      RoomyField{"Blank941BNew.pdf", "f1-10", &kEmployerName},
                      RoomyField{"Blank943A.pdf", "f1-1", &kEmployerName},
                      RoomyField{"BlankDE34.pdf", "5", &kEmployerName},
                      RoomyField{"BlankDE34.pdf", "8", &kStreet},
                      RoomyField{"Blank1004.pdf", "F62", &kEmployeeName},
                      RoomyField{"Blank94420.pdf", "f2_01(0)", &kEmployerName},
                      RoomyField{"BlankWR1.pdf", "10", &kEmployeeName}),
    [](const ::testing::TestParamInfo<RoomyField>& named) {
      QString name = QString::fromLatin1(named.param.form).mid(5).chopped(4) + u'_' +
                     QString::fromLatin1(named.param.title);
      for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = u'_';
      return name.toStdString();
    });

}  // namespace

namespace {

// The text of every page in the order it is drawn, blanks and line breaks left out: a caption
// wrapped onto several lines still reads as one run of letters.
QStringList drawnLetters(const QString& pdf) {
  const QString raw = QString::fromUtf8(
      test::pdf::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
  QStringList pages = raw.split(u'\f');
  for (QString& page : pages) page.remove(QRegularExpression(QStringLiteral("\\s")));
  return pages;
}

QString letters(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// A crowded page of three columns whose captions, radio labels, title and heading are far too long
// for their room: each is printed whole, wrapped or above its boxes, and nothing ends in an ellipsis.
TEST_F(BlankFormTest, LongCaptionsLabelsAndTitlesAreWrappedNeverCut) {
  const QString longCaption = QStringLiteral("Line %1: wages subject to the state's unemployment insurance");
  QString text = QStringLiteral(
      "template | BlankX.pdf\n"
      "title | A worksheet whose title runs on and on, longer than a page's width at the title's size\n"
      "page | 1 | A page heading as long as any agency's, with the name of the schedule and its part\n"
      "1 | q | radio | A=The first choice, with a label far longer than the room beside its button; "
      "B=Second | Which of the schedules applies to the quarter of this return\n");
  for (int i = 1; i <= 40; ++i) {
    text += QStringLiteral("1 | w%1 | boxes | 1 | %2\n").arg(i).arg(longCaption.arg(i));
    for (int box = 2; box <= 11; ++box)
      text +=
          QStringLiteral("1 | w%1-%2 | +boxes | 1 | %3, box %2\n").arg(i).arg(box).arg(longCaption.arg(i));
  }
  text += QStringLiteral("1 | n | text | 20 | %1\n").arg(longCaption.arg(0));
  text += QStringLiteral("1 | wide | amount | 40 | %1\n").arg(longCaption.arg(41));
  QString error;
  const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();

  const QString page = drawnLetters(path(QStringLiteral("x.pdf"))).value(0);
  EXPECT_FALSE(page.contains(QChar(0x2026)));
  for (const QString& whole :
       {list->title, list->pageHeadings.value(0), list->fields[0].caption, list->fields[0].onStates[0].label,
        longCaption.arg(1), longCaption.arg(40), longCaption.arg(0), longCaption.arg(41)})
    EXPECT_TRUE(page.contains(letters(whole))) << whole.toStdString();

  const auto widgets = test::pdf::widgets(path(QStringLiteral("x.pdf")));
  const QRectF body(36, 36, 612 - 72, 792 - 72);
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    EXPECT_TRUE(body.contains(widgets[i].rect)) << widgets[i].title.toStdString();
    for (qsizetype j = i + 1; j < widgets.size(); ++j)
      EXPECT_FALSE(widgets[i].rect.intersects(widgets[j].rect))
          << widgets[i].title.toStdString() << " overlaps " << widgets[j].title.toStdString();
  }
}

// Two columns of rows (too many for one), a block of four rows falling where the first column ends:
// kept, the whole block starts the second column; without "keep" it is split.
TEST_F(BlankFormTest, AKeptBlockStaysInOneColumn) {
  const auto columnsOfBlock = [&](bool keep) {
    QString text = kHead;
    for (int i = 1; i <= 39; ++i) text += QStringLiteral("1 | f%1 | amount | 8 | Line %1\n").arg(i);
    if (keep) text += QStringLiteral("keep\n");
    text += QStringLiteral(
        "1 | ssn | text | 11 | Employee: SSN\n"
        "1 | last | text | 30+ | Employee: last name\n"
        "1 | first | text | 30+ | Employee: first name\n"
        "1 | wages | amount | 10 | Employee: wages\n");
    if (keep) text += QStringLiteral("keep | end\n");
    for (int i = 1; i <= 10; ++i) text += QStringLiteral("1 | after%1 | amount | 10 | After %1\n").arg(i);
    QString error;
    const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
    EXPECT_TRUE(list) << error.toStdString();
    if (!list) return QSet<int>();
    EXPECT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();
    QSet<int> rights;
    for (const auto& w : test::pdf::widgets(path(QStringLiteral("x.pdf"))))
      if (QStringList{QStringLiteral("ssn"), QStringLiteral("last"), QStringLiteral("first"),
                      QStringLiteral("wages")}
              .contains(w.title))
        rights.insert(int(std::round(w.rect.right())));
    return rights;
  };
  EXPECT_EQ(columnsOfBlock(true).size(), 1);
  EXPECT_EQ(columnsOfBlock(false).size(), 2) << "the fixture splits a block that is not kept";
}

// A name box carries the letters it holds for the fill to cut at; an ID, a date or a count its
// length, which the fill does not go past; amounts and names have no length; boxes keep theirs.
// A box of one character holds a "W".
TEST_F(BlankFormTest, NameBoxesCarryTheirRoomAndOtherTextBoxesTheirLength) {
  const QString text = kHead + QStringLiteral(
                                   "1 | name | text | 30+ | Employee name\n"
                                   "1 | block | lines | 3 45+ | Employer name and address\n"
                                   "1 | ein | text | 10 | EIN\n"
                                   "1 | mi | +text | 1 | Middle initial\n"
                                   "1 | wages | amount | 12 | Wages\n"
                                   "1 | id | boxes | 4 | ID\n");
  QString error;
  const auto list = parseFormList(text, QStringLiteral("X.fields"), &error);
  ASSERT_TRUE(list) << error.toStdString();
  ASSERT_TRUE(writeBlankForm(*list, path(QStringLiteral("x.pdf")), &error)) << error.toStdString();

  QPDF pdf;
  pdf.processFile(path(QStringLiteral("x.pdf")).toStdString().c_str());
  QMap<QString, std::pair<long long, long long>> keys;  // title: /QmNameRoom, /MaxLen (-1: none)
  auto fields = pdf.getRoot().getKey("/AcroForm").getKey("/Fields");
  for (int i = 0; i < fields.getArrayNItems(); ++i) {
    auto field = fields.getArrayItem(i);
    const auto integer = [&](const char* key) {
      return field.hasKey(key) ? field.getKey(key).getIntValue() : -1LL;
    };
    keys[QString::fromStdString(field.getKey("/T").getUTF8Value())] = {integer("/QmNameRoom"),
                                                                       integer("/MaxLen")};
  }
  using Keys = std::pair<long long, long long>;
  EXPECT_EQ(keys.value(QStringLiteral("name")), Keys(30, -1));
  EXPECT_EQ(keys.value(QStringLiteral("block")), Keys(45, -1));
  EXPECT_EQ(keys.value(QStringLiteral("ein")), Keys(-1, 10));
  EXPECT_EQ(keys.value(QStringLiteral("mi")), Keys(-1, 1));
  EXPECT_EQ(keys.value(QStringLiteral("wages")), Keys(-1, -1));
  EXPECT_EQ(keys.value(QStringLiteral("id")), Keys(-1, 4));

  for (const auto& w : test::pdf::widgets(path(QStringLiteral("x.pdf")))) {
    if (w.title == u"mi") {
      EXPECT_GE(w.rect.width(), textWidth("W", Face::Regular, 9) + 4);
    }
  }
}

// Every worksheet the build makes, with the list of its template: `check(list, pdf)` for each.
void forEachShippedWorksheet(const std::function<void(const FormList&, const QString&)>& check) {
  const QDir lists(test::dataPath(QStringLiteral("../../resources/forms")));
  const QStringList files = lists.entryList({QStringLiteral("*.fields")}, QDir::Files, QDir::Name);
  ASSERT_GT(files.size(), 50) << lists.path().toStdString();
  for (const QString& file : files) {
    QString error;
    const auto source = readFormList(lists.filePath(file), &error);
    ASSERT_TRUE(source) << error.toStdString();
    for (qsizetype t = 0; t < source->templates.size(); ++t) {
      const FormList list = templateList(*source, t);
      const QString pdf = QDir(test::programDir()).filePath(list.templates.first());
      ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
      check(list, pdf);
    }
  }
}

// Every worksheet the build makes, read against its list: no text ends in an ellipsis, the caption
// of every row (and every radio label) is printed whole on its page, and the fields of a kept block
// (an employee's boxes) lie in one column.
TEST(ShippedWorksheets, PrintEveryCaptionWholeAndKeepEachBlockInOneColumn) {
  int forms = 0;
  QMap<QString, int> blocksOf;
  forEachShippedWorksheet([&](const FormList& list, const QString& pdf) {
    ++forms;
    const QStringList pages = drawnLetters(pdf);
    for (int p = 0; p < list.pageCount(); ++p)
      EXPECT_FALSE(pages.value(p).contains(QChar(0x2026))) << pdf.toStdString() << " page " << p + 1;
    for (const ListedField& field : list.fields) {
      QStringList printed;
      if (!field.sameRow) printed << field.caption;
      for (const OnState& state : field.onStates)
        if (field.kind == FieldKind::Radio) printed << state.label;
      for (const QString& caption : printed)
        EXPECT_TRUE(pages.value(field.page - 1).contains(letters(caption)))
            << list.templates.first().toStdString() << ": " << caption.toStdString();
    }
    // A block split over two columns spans more than its widest row, all rows being flush right.
    QMap<QString, QRectF> at;
    for (const auto& w : test::pdf::widgets(pdf))
      at[w.title] = at[w.title].isNull() ? w.rect : at[w.title] | w.rect;
    QMap<int, QList<const ListedField*>> blocks;
    for (const ListedField& field : list.fields)
      if (field.keep != 0) blocks[field.keep].append(&field);
    for (const auto& block : blocks) {
      QRectF all, row;
      double widestRow = 0;
      for (const ListedField* f : block) {
        if (!f->sameRow) row = QRectF();
        row = row.isNull() ? at.value(f->title) : row | at.value(f->title);
        all = all.isNull() ? at.value(f->title) : all | at.value(f->title);
        widestRow = std::max(widestRow, row.width());
      }
      EXPECT_LE(all.width(), widestRow + 0.5) << list.templates.first().toStdString() << ": the block of "
                                              << block.first()->caption.toStdString();
      ++blocksOf[list.templates.first()];
    }
  });
  EXPECT_GT(forms, 100);
  EXPECT_EQ(blocksOf.value(QStringLiteral("BlankUCT6A.pdf")), 22)
      << "every employee line of the continuation sheet";
  EXPECT_EQ(blocksOf.value(QStringLiteral("BlankUCT6.pdf")), 10);
}

}  // namespace

namespace {

// The Schedule B of every year lists each month in a column of its own, left to right: its 31 days
// one under another and the month's total under them.
TEST(ShippedWorksheets, TheScheduleBKeepsEachMonthInAColumnOfItsOwn) {
  int schedules = 0;
  forEachShippedWorksheet([&](const FormList& list, const QString& pdf) {
    if (!list.templates.first().startsWith(u"Blank941b", Qt::CaseInsensitive)) return;
    ++schedules;
    const std::string name = list.templates.first().toStdString();
    QMap<QString, QRectF> at;
    for (const auto& w : test::pdf::widgets(pdf)) at[w.title] = w.rect;
    QMap<int, QList<QList<const ListedField*>>> months;  // by block: its rows
    for (const ListedField& field : list.fields) {
      if (field.keep == 0) continue;
      if (!field.sameRow) months[field.keep].append(QList<const ListedField*>());
      months[field.keep].last().append(&field);
    }
    ASSERT_EQ(months.size(), 3) << name;
    double columnBefore = 0;
    for (const auto& rows : months) {
      EXPECT_EQ(rows.size(), 32) << name << ": 31 days and the total";
      const double column = at.value(rows.first().last()->title).right();
      EXPECT_GT(column, columnBefore + 100) << name << ": " << rows.first().first()->caption.toStdString();
      columnBefore = column;
      for (qsizetype r = 0; r < rows.size(); ++r) {
        const QRectF box = at.value(rows[r].last()->title);
        EXPECT_NEAR(box.right(), column, 0.5) << name << ": " << rows[r].first()->caption.toStdString();
        if (r > 0) {
          EXPECT_LT(box.top(), at.value(rows[r - 1].last()->title).top())
              << name << ": " << rows[r].first()->caption.toStdString() << " under the row before it";
        }
      }
    }
  });
  EXPECT_EQ(schedules, 4);
}

// What a built worksheet gives each text box and check box: its widget's width, and the letters of
// a name it holds (/QmNameRoom) or the characters it takes (/MaxLen), 0 where it says none.
struct BoxRoom {
  double width = 0;
  long long nameRoom = 0;
  long long maxLen = 0;
};

QMap<QString, BoxRoom> boxRooms(const QString& pdfPath) {
  QMap<QString, BoxRoom> rooms;
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(QFile::encodeName(pdfPath).constData());
  for (auto& field : pdf.getRoot().getKey("/AcroForm").getKey("/Fields").getArrayAsVector()) {
    if (!field.hasKey("/Rect")) continue;  // a radio group: its buttons are its widgets
    const auto integer = [&](const char* key) {
      return field.hasKey(key) ? field.getKey(key).getIntValue() : 0LL;
    };
    const auto r = field.getKey("/Rect").getArrayAsRectangle();
    rooms[QString::fromStdString(field.getKey("/T").getUTF8Value())] = {
        std::abs(r.urx - r.llx), integer("/QmNameRoom"), integer("/MaxLen")};
  }
  return rooms;
}

// No box of a shipped worksheet has less room than the blank-form maker gave it before the boxes
// were laid out anew (tests/data/worksheet_rooms.txt says how each was then): each is at least as
// wide, and a box that held a name or took its row's room (words: a signer's title, a state's name)
// is a name box. A box that took its row's room then and holds an ID, a date, a count or an amount
// is held to its length now: it takes that many characters and shows that many figures.
TEST(ShippedWorksheets, NoBoxHasLessRoomThanBeforeTheyWereLaidOutAnew) {
  const QStringList lines =
      QString::fromUtf8(test::readFile(test::dataPath(QStringLiteral("worksheet_rooms.txt")))).split(u'\n');
  ASSERT_GT(lines.size(), 1000);
  QStringList templates;
  QList<QMap<QString, BoxRoom>> now;  // by template
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    QStringList columns = line.split(u'|');
    for (QString& column : columns) column = column.trimmed();
    if (columns.first() == u"template") {
      templates = columns.value(1).split(u' ', Qt::SkipEmptyParts);
      now.clear();
      for (const QString& name : templates) {
        const QString pdf = QDir(test::programDir()).filePath(name);
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        now.append(boxRooms(pdf));
      }
      continue;
    }
    ASSERT_TRUE(columns.size() == 3 || columns.size() == 4) << line.toStdString();
    const QString& title = columns[0];
    const double widthThen = columns[1].toDouble();
    const QString roomThen = columns[2].section(u' ', 0, 0);
    const int lettersThen = columns[2].section(u' ', 1, 1).toInt();
    for (qsizetype t = 0; t < templates.size(); ++t) {
      const std::string box = QString(templates[t] + u": " + title).toStdString();
      ASSERT_TRUE(now[t].contains(title))
          << box << " is gone (a field renamed is listed under its new title)";
      const BoxRoom& room = now[t][title];
      if (columns.size() == 4) {
        const int held = columns[3].section(u' ', 1, 1).toInt();
        EXPECT_EQ(room.maxLen, held) << box;
        EXPECT_GE(room.width, textWidth(QByteArray(held, '0'), Face::Regular, 9) + 4) << box;
        continue;
      }
      // Widths are written to a hundredth of a point, each edge rounded.
      EXPECT_GE(room.width, widthThen - 0.01) << box << " was " << widthThen << " points wide";
      if (roomThen == u"name" || roomThen == u"row") {
        EXPECT_GE(room.nameRoom, std::max(lettersThen, 1)) << box << " holds words: a name box";
      }
    }
  }
}

// The words pdftotext reads on a PDF's pages, each with its box in points (origin bottom left).
struct PrintedWord {
  int page = 0;
  QRectF box;
  QString text;
};

QList<PrintedWord> printedWords(const QString& pdf) {
  QList<PrintedWord> words;
  const QString tsv = QString::fromUtf8(
      test::pdf::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-tsv"), pdf, QStringLiteral("-")}));
  for (const QString& line : tsv.split(u'\n')) {
    const QStringList c = line.split(u'\t');
    // level, page, paragraph, block, line, word, left, top, width, height, confidence, text
    if (c.size() < 12 || c[0] != u"5") continue;
    const double top = c[7].toDouble(), height = c[9].toDouble();
    words.append({c[1].toInt(), QRectF(c[6].toDouble(), 792 - top - height, c[8].toDouble(), height), c[11]});
  }
  return words;
}

// The letters printed near a box, line by line from the top, each line left to right: from eight
// rows above it to a row below it (in PDF points a QRectF's top() is its lower edge), in the column
// it stands in. The column is tried as one of one, two or three (or the page's width, for a row laid
// across it); one text for each.
QStringList lettersNear(const QList<PrintedWord>& words, int page, const QRectF& box) {
  constexpr double kLeft = 40, kWidth = 532, kGap = 18, kRow = 16;
  QStringList texts;
  for (int columns = 1; columns <= 3; ++columns) {
    const double width = (kWidth - (columns - 1) * kGap) / columns;
    for (int k = 0; k < columns; ++k) {
      const double left = kLeft + k * (width + kGap), right = left + width;
      if (box.left() < left - 0.5 || box.right() > right + 0.5) continue;
      QMap<double, QMap<double, QString>> lines;  // by minus the line's top, then by left
      for (const PrintedWord& w : words) {
        const double y = w.box.center().y();
        if (w.page != page || w.box.left() < left - 0.5 || w.box.right() > right + 0.5 ||
            y < box.top() - kRow - 2 || y > box.bottom() + 8 * kRow)
          continue;
        lines[-std::round(w.box.top() * 2) / 2][w.box.left()] = w.text;
      }
      QString text;
      for (const auto& line : lines)
        for (const QString& word : line) text += word;
      texts.append(text);
    }
  }
  return texts;
}

// The words of a caption, in small letters.
QSet<QString> wordsOf(const QString& text) {
  QSet<QString> words;
  for (const QString& word :
       text.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts))
    words.insert(word);
  return words;
}

// Every box of every worksheet the build makes is named by a caption printed beside it or above it:
// the caption of its row (rowCaption: what each box of the row holds), found whole on the page in
// the box's column, from a few rows above the box to the row below it. A box is named by it when
// every word of its own caption is in it, or every word of the value the box is a part of (its
// caption before the last ", " when a part's name follows: "Line 2: wages" for "Line 2: wages,
// cents", "EIN" for "EIN, digit 3", but not "Month 1" for "Month 1, day 1: one-day deposit").
TEST(ShippedWorksheets, NameEveryBoxInACaptionPrintedBesideOrAboveIt) {
  forEachShippedWorksheet([](const FormList& list, const QString& pdf) {
    const QList<PrintedWord> words = printedWords(pdf);
    QMap<QString, QRectF> at;  // a radio group's first button
    for (const auto& w : test::pdf::widgets(pdf))
      if (!at.contains(w.title)) at[w.title] = w.rect;
    QList<QList<const ListedField*>> rows;
    for (const ListedField& field : list.fields) {
      if (field.sameRow) {
        rows.last().append(&field);
      } else {
        rows.append({&field});
      }
    }
    for (const auto& row : rows) {
      const QString caption = rowCaption(row);
      const QSet<QString> said = wordsOf(caption);
      for (const ListedField* field : row) {
        const std::string box =
            QString(list.templates.first() + u": " + field->title + u" (" + field->caption + u")")
                .toStdString();
        const qsizetype comma = field->caption.lastIndexOf(QStringLiteral(", "));
        const bool part = comma > 0 && !field->caption.mid(comma).contains(QStringLiteral(": "));
        EXPECT_TRUE(said.contains(wordsOf(field->caption)) ||
                    (part && said.contains(wordsOf(field->caption.left(comma)))))
            << box << " is not named by \"" << caption.toStdString() << '"';
        const QStringList near = lettersNear(words, field->page, at.value(field->title));
        EXPECT_TRUE(std::any_of(near.begin(), near.end(),
                                [&](const QString& text) { return text.contains(letters(caption)); }))
            << box << ": \"" << caption.toStdString() << "\" is not printed near it";
      }
    }
  });
}

}  // namespace
