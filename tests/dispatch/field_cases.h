#pragma once
// What every form builder's tests share (federal and state): the field-table check (each expected title holds
// its value, a title expected as null is not written at all), the built PDF handed to the reader and read
// back by field title, and the rendering of a built page for a person to see.

#include "dispatch/formfill.h"
#include "platform/pdfkit/pdfkit.h"
#include "support/fake_reader_desktop.h"
#include "support/pdf_support.h"
#include "support/test_env.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace dispatchtest {

// title -> value; a null value: the title is not written at all.
using ExpectedFields = std::vector<std::pair<const char*, const char*>>;

inline void expectFields(const dispatch::FormFields& f, const ExpectedFields& expected) {
  for (const auto& [title, value] : expected) {
    const QString t = QString::fromLatin1(title);
    if (value == nullptr) {
      EXPECT_FALSE(f.has(t)) << title << " holds " << f.value(t).toStdString();
    } else {
      EXPECT_TRUE(f.has(t)) << title;
      EXPECT_EQ(f.value(t), QString::fromLatin1(value)) << title;
    }
  }
}

// The builder handed its result to the PDF reader, once, and the result loads into `pdf` to be read
// back. Call it under ASSERT_NO_FATAL_FAILURE.
inline void expectShownAndLoad(const test::FakeReaderDesktop& reader, const QString& result,
                               platform::pdfkit::PdfKit& pdf) {
  ASSERT_EQ(reader.starts.size(), 1u);
  EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(result)});
  ASSERT_TRUE(pdf.LoadFromFile(result));
}

// A field of a loaded PDF by its title.
inline auto fieldReader(const platform::pdfkit::PdfKit& pdf) {
  return [&pdf](const char* title) { return pdf.GetFormFieldValueByTitle(QString::fromLatin1(title)); };
}

// An amount of a loaded PDF by the titles of its dollars and cents fields: "1,234.56" as the two
// fields hold it.
inline auto amountReader(const platform::pdfkit::PdfKit& pdf) {
  return [&pdf](const char* dollars, const char* cents) {
    return QString(pdf.GetFormFieldValueByTitle(QString::fromLatin1(dollars)) + u'.' +
                   pdf.GetFormFieldValueByTitle(QString::fromLatin1(cents)));
  };
}

// One row of a builder's table of cases: what it shows, the change to the table's base return, and
// the fields the changed return must give.
template <class Return>
struct FieldCase {
  const char* text;
  std::function<void(Return&)> change;
  ExpectedFields expected;
};

// The case's change applied to the base return, then its fields checked.
template <class Return, class FieldsOf>
void expectCase(const FieldCase<Return>& c, Return base, FieldsOf fieldsOf) {
  c.change(base);
  expectFields(fieldsOf(base), c.expected);
}

// Renders a page of a built PDF (the first unless told) to <name>.png for a person to look at
// (test::keptFilePath).
inline void keepRendering(const QString& pdf, const QString& name, int page = 1) {
  const QString png = test::keptFilePath(name);
  QFile::remove(png + u".png");
  test::pdf::runTool(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                      QString::number(page), QStringLiteral("-singlefile"), pdf, png});
}

}  // namespace dispatchtest
