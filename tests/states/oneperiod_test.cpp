// A return or wage file of a quarter is made for exactly one quarter, through the main window on the
// sample company: a typed period of two quarters, a From a month off or a period across two years is
// refused at Get Payroll Data and at Create E-File in words that say what the report takes, and no
// file is written; a quarter typed as its first and last day, with none chosen in the list, is
// gathered and filed exactly as the same quarter chosen in the list.

#include "base/forms.h"
#include "base/maskeddatebox.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/selection.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "support/case_name.h"
#include "support/qt_print.h"
#include "support/typing.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

namespace {

using namespace Qt::StringLiterals;

class OnePeriod : public statestest::StateGathering {
 protected:
  // From and To typed as the user types them, each box left for the next.
  void typePeriod(const QString& from, const QString& to) {
    QApplication::setActiveWindow(w);
    test::typeAndLeave(w->MaskedEdit1->editor(), QString(from).remove(u'/'), w->MaskedEdit2->editor());
    test::typeAndLeave(w->MaskedEdit2->editor(), QString(to).remove(u'/'), w->Combo2);
  }
  // A button of the main window, pressed as the user presses it: it must be shown and enabled.
  void pressShown(const char* name) {
    auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisibleTo(w) && button->isEnabled()) << name << " is not offered";
    button->click();
  }
  void expectRefusal(const QString& message) {
    port->expectMessage(message, base::Answer::Ok, u"Invalid Date"_s);
  }
  std::size_t requestsToQuickBooks() const { return qb->receivedRequests().size(); }
  static QStringList workFiles() {
    return QDir(shell::WorkDir).entryList({u"TX-UTAX*"_s, u"FilledIn*"_s}, QDir::Files);
  }
};

const QString kTexasRefusal =
    u"The Texas C-3 is made for one quarter: choose the quarter, or type its first and last day."_s;
const QString kIllinoisRefusal =
    u"The Illinois UI-3/40 is made for one quarter: choose the quarter, or type its first and last day."_s;

// The first quarter gathered, then To moved to the end of the second: neither Get Payroll Data nor
// Create E-File takes the half year, and the wage file is not written.
TEST_F(OnePeriod, TwoQuartersAreRefusedForTheTexasFileAndNoFileIsWritten) {
  choose(12, 2025, 1);
  pressGetPayrollData();
  const QStringList before = workFiles();
  typePeriod(u"01/01/2025"_s, u"06/30/2025"_s);
  const std::size_t asked = requestsToQuickBooks();

  expectRefusal(kTexasRefusal);
  pressShown("Command3");
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(requestsToQuickBooks(), asked) << "nothing gathered";
  EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit1->editor()) << "the focus on From";

  expectRefusal(kTexasRefusal);
  pressShown("Command4");  // Create E-File
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(base::Form<states::common::frmALMag>::loaded()) << "no wage-file dialog";
  EXPECT_TRUE(port->fileDialogs().empty()) << "no file offered to be saved";
  EXPECT_EQ(workFiles(), before);
}

struct TypedPeriod {
  const char* text;
  const char16_t* from;
  const char16_t* to;
};
void PrintTo(const TypedPeriod& c, std::ostream* os) { *os << c.text; }

class IllinoisReturn : public OnePeriod, public ::testing::WithParamInterface<TypedPeriod> {};

// With no quarter chosen, a period that is no calendar quarter never reaches QuickBooks, so the
// return is never viewed for it.
TEST_P(IllinoisReturn, OfAPeriodThatIsNoQuarterIsRefused) {
  choose(6, 2025, 0);
  typePeriod(QString::fromUtf16(GetParam().from), QString::fromUtf16(GetParam().to));
  const std::size_t asked = requestsToQuickBooks();
  expectRefusal(kIllinoisRefusal);
  pressShown("Command3");
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(requestsToQuickBooks(), asked) << "nothing gathered";
  EXPECT_FALSE(w->Command1->isEnabled()) << "no View Form without a gathering";
  EXPECT_TRUE(workFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Periods, IllinoisReturn,
                         ::testing::Values(TypedPeriod{"two quarters", u"01/01/2025", u"06/30/2025"},
                                           TypedPeriod{"From a month off", u"02/01/2025", u"03/31/2025"},
                                           TypedPeriod{"across two years", u"10/01/2024", u"03/31/2025"}),
                         test::NameByFirstField{});

// Every field of a filled return, by title.
QMap<QString, QString> fieldsOf(const QString& file) {
  platform::pdfkit::PdfKit pdf;
  EXPECT_TRUE(pdf.LoadFromFile(file)) << file.toStdString();
  QMap<QString, QString> fields;
  for (int i = 1; i <= pdf.FormFieldCount(); ++i)
    fields.insert(pdf.GetFormFieldTitle(i), pdf.GetFormFieldValue(i));
  return fields;
}

struct QuarterlyReturn {
  const char* text;
  int code;
  const char* result;
  std::vector<std::pair<const char*, const char*>> boxes;  // what View Form wants typed first
};
void PrintTo(const QuarterlyReturn& c, std::ostream* os) { *os << c.text; }

class TypedQuarter : public OnePeriod, public ::testing::WithParamInterface<QuarterlyReturn> {
 protected:
  QMap<QString, QString> gatherAndView() {
    pressGetPayrollData();
    for (const auto& [name, text] : GetParam().boxes) box(name)->setText(QString::fromLatin1(text));
    const QString result = shell::WorkDir + QString::fromLatin1(GetParam().result);
    QFile::remove(result);
    viewForm();
    EXPECT_TRUE(port->allUsed());
    return fieldsOf(result);
  }
};

// The second quarter typed is the second quarter chosen: the list shows it, and the return filled
// from it (its dates, its payments up to the quarter's delinquent date) is the chosen quarter's.
TEST_P(TypedQuarter, IsFiledAsTheQuarterChosenInTheList) {
  choose(GetParam().code, 2025, 0);
  typePeriod(u"04/01/2025"_s, u"06/30/2025"_s);
  const QMap<QString, QString> typed = gatherAndView();
  EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("Second Quarter"));
  ASSERT_FALSE(typed.isEmpty());

  pick(w->Combo1, 1);
  EXPECT_EQ(QString(w->MaskedEdit1->text() + u'-' + w->MaskedEdit2->text()),
            QStringLiteral("04/01/2025-06/30/2025"));
  EXPECT_EQ(gatherAndView(), typed);
}

INSTANTIATE_TEST_SUITE_P(
    Returns, TypedQuarter,
    ::testing::Values(QuarterlyReturn{"New York NYS-45", 10, "FilledInNYS45.pdf", {}},
                      QuarterlyReturn{"Florida UCT-6",
                                      4,
                                      "FilledInUCT6.pdf",
                                      {{"Text1", "2718436"}, {"Text11", "94-3176582"}, {"Text39", "2.7"}}}),
    test::NameByFirstField{});

}  // namespace
