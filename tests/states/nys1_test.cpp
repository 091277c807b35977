// The NYS-1: lines 4 and 6 from the lines typed, the form's fields from the dialog, the main window
// and the paid preparer; then the sample company's March of 2025 through the main window: the
// withholding gathered into the details dialog, corrected there, and the filled form read back.

#include "base/format.h"
#include "base/maskeddatebox.h"
#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/runerror.h"
#include "shell/settings.h"
#include "state_gathering.h"
#include "states/ny/nys1details.h"
#include "states/ny/nys1pdf.h"

#include <gtest/gtest.h>
#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using states::ny::Nys1Return;
using namespace Qt::StringLiterals;

TEST(Nys1Details, LinesFourAndSixFromTheLinesTyped) {
  struct Case {
    const char* line1;
    const char* line2;
    const char* line3;
    const char* credit;
    const char* total;  // nullptr: refused
    const char* due;
  };
  const Case cases[] = {
      {"100.00", "20", "0", "0.00", "120.00", "120.00"}, {"100.00", "20", "0", "150.00", "120.00", "-30.00"},
      {"0", "0.00", ".00", "0", ".00", ".00"},           {"1,234.5", "0", "0", "0", "1234.50", "1234.50"},
      {"100.00", "abc", "0", "0", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto t = states::ny::nys1Totals(QString::fromLatin1(c.line1), QString::fromLatin1(c.line2),
                                          QString::fromLatin1(c.line3), QString::fromLatin1(c.credit));
    EXPECT_EQ(t ? t->totalWithheld + u'|' + t->taxDue : QStringLiteral("(refused)"),
              c.total ? QString::fromLatin1(c.total) + u'|' + QString::fromLatin1(c.due)
                      : QStringLiteral("(refused)"))
        << c.line1 << " " << c.line2 << " " << c.credit;
  }
}

// The lines read once: blank is zero, any other text that is no amount is refused naming its line.
TEST(Nys1Lines, ReadAsMoneyAndATextThatIsNoAmountRefusedNamingTheLine) {
  EXPECT_EQ(states::ny::nys1Lines({u" 1,234.50 "_s, u""_s, u"  "_s, u"$7"_s, u"0.00"_s, u"-30.00"_s}),
            (std::array{*Currency::parse(u"1234.5"_s), Currency(), Currency(), Currency::fromDollars(7),
                        Currency(), Currency::fromDollars(-30)}));
  struct Case {
    std::size_t line;
    const char *text, *message;
  };
  for (const Case& c :
       {Case{0, "abc", R"(The NYS-1 Details box "1. NYS tax withheld" holds "abc", which is no amount.)"},
        Case{4, " 1.2.3", R"(The NYS-1 Details box "5. Credit claimed" holds "1.2.3", which is no amount.)"},
        Case{5, "12a", R"(The NYS-1 Details box "6. Total Tax Due" holds "12a", which is no amount.)"}}) {
    std::array<QString, 6> texts;
    texts[c.line] = QString::fromLatin1(c.text);
    try {
      (void)states::ny::nys1Lines(texts);
      ADD_FAILURE() << c.text << " read";
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.description(), QString::fromLatin1(c.message));
    }
  }
}

Nys1Return filledReturn() {
  Nys1Return r;
  r.withholdingId = QStringLiteral(" 12-3456789");
  r.employerName = QStringLiteral("Harbor & Pine ");
  r.lastPayroll = QStringLiteral("03-31-25");
  r.finalDate = QStringLiteral("  ");
  r.lines = states::ny::nys1Lines({u"100.00"_s, u"20.00"_s, u".00"_s, u"120.00"_s, u"150.00"_s, u"-30.00"_s});
  r.taxpayerName = QStringLiteral("Dana Lee");
  r.taxpayerPhone = QStringLiteral(" 518-555-0123 ");
  r.payrollServiceName = QStringLiteral("Payroll Bureau");  // without a preparer's name: not written
  r.preparerSelfEmployed = QStringLiteral("Y");
  r.today = QDate(2025, 4, 9);
  return r;
}

TEST(Nys1Form, FieldsFromTheDialogWindowAndPreparer) {
  const dispatch::FormFields f = states::ny::fieldsNYS1(filledReturn());
  dispatchtest::expectFields(f, {{"withholding id number 1a", "12-3456789"},
                                 {"employers  legal name a", "Harbor & Pine"},
                                 {"line aa", "03-31-25"},
                                 {"line 1 dollars a", "100"},
                                 {"line 1 cents a", "00"},
                                 {"line 3 dollars a", "0"},
                                 {"line 3 cents a", "00"},
                                 {"line 6 dollars a", "-30"},
                                 {"line 6 cents a", "00"},
                                 {"taxpayers name a", "Dana Lee"},
                                 {"date1 a", "04-09-25"},
                                 {"area code a", "518"},
                                 {"telephone number 1 a", "555-0123"}});
  for (const char* title : {"line ba", "line ca", "preparers firm name", "payroll services name",
                            "check if self employed", "date2", "preparers ssn or ptin"}) {
    EXPECT_FALSE(f.has(QString::fromLatin1(title))) << title;
  }

  Nys1Return r = filledReturn();
  r.finalDate = QStringLiteral("03-31-25");
  r.additionalPayment = true;
  r.taxpayerPhone = QStringLiteral("5550");
  r.preparerName = QStringLiteral("Lee & Co");
  r.preparerAddress = QStringLiteral("1 State St Albany NY  12207");
  r.preparerSelfEmployed = QStringLiteral("N");
  const dispatch::FormFields g = states::ny::fieldsNYS1(r);
  EXPECT_EQ(g.notPhones(),
            (QList<std::pair<QString, QString>>{{QStringLiteral("area code a"), r.taxpayerPhone}}));
  dispatchtest::expectFields(g, {{"line ba", "03-31-25"},
                                 {"line ca", "Yes"},
                                 // Not a ten-digit number: never cut into the area code; the fill
                                 // refuses it, naming the box.
                                 {"area code a", nullptr},
                                 {"telephone number 1 a", nullptr},
                                 {"preparers firm name", "Lee & Co"},
                                 {"preparers address", "1 State St Albany NY  12207"},
                                 {"payroll services name", "Payroll Bureau"},
                                 {"date2", "04/09/25"}});
  EXPECT_FALSE(g.has(QStringLiteral("check if self employed")));
  EXPECT_FALSE(g.has(QStringLiteral("preparers ssn or ptin")));
}

class Nys1 : public statestest::StateGathering {
 protected:
  void gatherMarch() {
    choose(26, 2025, 1);
    w->MaskedEdit1->setText(QStringLiteral("03/01/2025"));
    pressGetPayrollData();
  }
  // Enters the box, types over its text and leaves it for another box.
  static void typeAndLeave(states::ny::frmNYS1& d, const char* name, const QString& text) {
    QLineEdit* box = d.box(name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    d.box(name == QByteArray("Text87") ? "Text88" : "Text87")->setFocus(Qt::TabFocusReason);
  }
};

TEST_F(Nys1, TheSampleCompanysMarchIsGatheredCorrectedAndReadBack) {
  gatherMarch();
  const Currency nys = payroll::NysWithheld, nyc = payroll::NycWithheld, yonkers = payroll::YonkersWithheld;
  ASSERT_FALSE(nys.isZero()) << "the sample company withholds New York State tax";
  port->onModal(QStringLiteral("frmNYS1"), [&](QWidget* form) {
    auto& d = *static_cast<states::ny::frmNYS1*>(form);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.box("Text79")->text(), u"03-31-25");
    EXPECT_EQ(d.box("Text81")->text(), base::formatPattern(nys, QStringLiteral("############.00")));
    EXPECT_EQ(d.box("Text84")->text(),
              base::formatPattern(nys + nyc + yonkers, QStringLiteral("############.00")));
    EXPECT_EQ(d.box("Text85")->text(), u"0.00");

    typeAndLeave(d, "Text80", QStringLiteral("3/31/2025"));
    EXPECT_EQ(d.box("Text80")->text(), u"03-31-25");
    port->expectMessage(QStringLiteral("Invalid data"));
    typeAndLeave(d, "Text79", QString());
    EXPECT_TRUE(port->allUsed()) << "the last payroll date is required";
    typeAndLeave(d, "Text79", QStringLiteral("3/28/2025"));
    typeAndLeave(d, "Text82", QString());
    EXPECT_EQ(d.box("Text82")->text(), u"0.00");
    typeAndLeave(d, "Text85", QStringLiteral("10"));
    EXPECT_EQ(d.box("Text84")->text(), base::formatPattern(nys + yonkers, QStringLiteral("############.00")))
        << "the City line cleared";
    EXPECT_EQ(d.box("Text86")->text(),
              base::formatPattern(nys + yonkers - Currency::parse(QStringLiteral("10")).value(),
                                  QStringLiteral("############.00")));
    d.additionalPayment()->setChecked(true);
    typeAndLeave(d, "Text88", QStringLiteral("518-555-0123"));
    d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());

  w->Text11->setText(QStringLiteral("12-3456789"));
  viewForm();
  const QString pdf = shell::WorkDir + u"FilledInNYS1.pdf";
  ASSERT_EQ(reader.starts.size(), 1u);
  EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(pdf)});
  platform::pdfkit::PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(pdf));
  const auto field = [&kit](const char* title) {
    return kit.GetFormFieldValueByTitle(QString::fromLatin1(title));
  };
  EXPECT_EQ(field("withholding id number 1a"), u"12-3456789");
  EXPECT_EQ(field("line aa") + u'|' + field("line ba") + u'|' + field("line ca"), u"03-28-25|03-31-25|Yes");
  const QString line6 = base::formatPattern(nys + yonkers - Currency::parse(QStringLiteral("10")).value(),
                                            QStringLiteral("###########0.00"));
  EXPECT_EQ(field("line 6 dollars a") + u'.' + field("line 6 cents a"), line6);
  EXPECT_EQ(field("line 2 dollars a") + u'.' + field("line 2 cents a"), u"0.00");
  EXPECT_EQ(field("area code a") + u'|' + field("telephone number 1 a"), u"518|555-0123");
}

}  // namespace
