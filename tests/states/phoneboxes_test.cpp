// Every state form that prints a phone reads it by its digits: "(602) 555-0100" and "6025550100" give
// the same area code, exchange and line in the form's boxes, or the whole number as the form writes
// it. An extension is printed where its box has room for it and otherwise left out and told with the
// cuts; a text that is no phone is refused by the fill, naming the box.

#include "dispatch/field_cases.h"
#include "dispatch/formfill.h"
#include "shell/settings.h"
#include "states/ak/ak1004pdf.h"
#include "states/al/altransmittal.h"
#include "states/az/uc018pdf.h"
#include "states/az/withholdingpdf.h"
#include "states/ca/de166pdf.h"
#include "states/ca/de88.h"
#include "states/ca/peoplereports.h"
#include "states/fl/uct6pdf.h"
#include "states/il/il501.h"
#include "states/il/il941pdf.h"
#include "states/il/ilw3.h"
#include "states/il/ui340pdf.h"
#include "states/ma/det1pdf.h"
#include "states/nc/ui101pdf.h"
#include "states/nj/wr30auth.h"
#include "states/ny/nys1pdf.h"
#include "states/ny/nys45pdf.h"
#include "states/pa/uc2apdf.h"
#include "support/case_name.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <functional>
#include <variant>

namespace {

using namespace Qt::StringLiterals;
using dispatch::FormFields;

// A form's phone boxes: its fields with the phone given as typed, and what each box must hold.
struct PhoneForm {
  const char* text;
  std::function<FormFields(const QString& phone)> fieldsWith;
  dispatchtest::ExpectedFields boxes;
};

void PrintTo(const PhoneForm& c, std::ostream* os) { *os << c.text; }

class StatePhoneBoxes : public ::testing::TestWithParam<PhoneForm> {};

TEST_P(StatePhoneBoxes, HoldTheNumberByItsDigits) {
  const PhoneForm& c = GetParam();
  for (const QString& typed : {u"(602) 555-0100"_s, u"6025550100"_s}) {
    SCOPED_TRACE(typed.toStdString());
    dispatchtest::expectFields(c.fieldsWith(typed), c.boxes);
  }
  // Nothing typed writes none of them.
  const FormFields blank = c.fieldsWith(u" "_s);
  for (const auto& [title, value] : c.boxes) EXPECT_FALSE(blank.has(QString::fromLatin1(title))) << title;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StatePhoneBoxes,
    ::testing::Values(PhoneForm{"FL UCT-6 paid preparer",
                                [](const QString& p) {
                                  states::fl::Uct6Return r;
                                  r.preparerPhone = p;
                                  return states::fl::uct6Fields(r);
                                },
                                {{"PArea", "602"}, {"PPhone", "555-0100"}}},
                      PhoneForm{"NYS-45 signer",
                                [](const QString& p) {
                                  states::ny::Nys45Return r;
                                  r.phone = p;
                                  return states::ny::nys45ReturnFields(r);
                                },
                                {{"telephone number 1", "602"},
                                 {"telephone number 2", "555"},
                                 {"telephone number 3", "0100"}}},
                      PhoneForm{"NYS-45 paid preparer",
                                [](const QString& p) {
                                  states::ny::Nys45Return r;
                                  r.preparer.name = u"Pat Doe"_s;
                                  r.preparer.phone = p;
                                  return states::ny::nys45ReturnFields(r);
                                },
                                {{"area code", "602"}, {"telephone number", "555-0100"}}},
                      PhoneForm{"NYS-45 main window phone",
                                [](const QString& p) {
                                  states::ny::Nys45Return r;
                                  r.windowPhone = p;
                                  return states::ny::nys45ReturnFields(r);
                                },
                                {{"Phn", "602-555-0100"}}},
                      PhoneForm{"NYS-1 taxpayer",
                                [](const QString& p) {
                                  states::ny::Nys1Return r;
                                  r.taxpayerPhone = p;
                                  return states::ny::fieldsNYS1(r);
                                },
                                {{"area code a", "602"}, {"telephone number 1 a", "555-0100"}}},
                      PhoneForm{"NYS-1 paid preparer",
                                [](const QString& p) {
                                  states::ny::Nys1Return r;
                                  r.preparerName = u"Pat Doe"_s;
                                  r.preparerPhone = p;
                                  return states::ny::fieldsNYS1(r);
                                },
                                {{"telephone number 2", "602-555-0100"}}},
                      PhoneForm{"IL UI-3/40 signer",
                                [](const QString& p) {
                                  states::il::Ui340Return r;
                                  r.frame.phone = p;
                                  return states::il::ui340FrontPage(r);
                                },
                                {{"Area code", "602"}, {"Phone", "555-0100"}}},
                      PhoneForm{"AZ UC-018 signer",
                                [](const QString& p) {
                                  states::az::Uc018Return r;
                                  r.frame.phone = p;
                                  return states::az::uc018ReturnPage(r);
                                },
                                {{"phone", "602"}, {"phone2", "555-0100"}}},
                      PhoneForm{"AZ A1-QRT business and preparer",
                                [](const QString& p) {
                                  states::az::A1QrtReturn r;
                                  r.phone = p;
                                  r.preparerPhone = p;
                                  return states::az::a1QrtFields(r);
                                },
                                {{"28", "(602) 555-0100"}, {"30", "(602) 555-0100"}}},
                      PhoneForm{"AK 1004 signer",
                                [](const QString& p) {
                                  states::ak::Ak1004Return r;
                                  r.phone = p;
                                  return states::ak::ak1004FirstPage(r);
                                },
                                {{"Area", "602"}, {"Phone", "555-0100"}}},
                      PhoneForm{"MA D.E.T. Form 1 of 2024",
                                [](const QString& p) {
                                  states::ma::Det1Return r;
                                  r.year = 2024;
                                  r.quarter = u"1"_s;
                                  r.phone = p;
                                  return states::ma::fieldsDet1(r);
                                },
                                {{"Text112", "602"}, {"Text113", "555"}, {"Text114", "0100"}}},
                      PhoneForm{"MA D.E.T. Form 1 of 2005",
                                [](const QString& p) {
                                  states::ma::Det1Return r;
                                  r.year = 2005;
                                  r.quarter = u"3"_s;
                                  r.phone = p;
                                  return states::ma::fieldsDet1(r);
                                },
                                {{"Area Code", "602"}, {"Phone1", "555"}, {"Phone2", "0100"}}},
                      PhoneForm{"IL-941 up to 2013",
                                [](const QString& p) {
                                  states::il::Il941Return r;
                                  r.year = 2013;
                                  r.quarter = u"1"_s;
                                  r.phone = p;
                                  return states::il::il941EarlyFields(r);
                                },
                                {{"AreaCode", "602"}, {"Phone1", "555"}, {"Phone2", "0100"}}},
                      PhoneForm{"IL-501 company",
                                [](const QString& p) {
                                  states::il::Il501Return r;
                                  r.phone = p;
                                  return states::il::il501Fields(r);
                                },
                                {{"AreaCode", "602"}, {"Phone1", "555"}, {"Phone2", "0100"}}},
                      PhoneForm{"IL-W-3 company",
                                [](const QString& p) {
                                  states::il::IlW3Return r;
                                  r.phone = p;
                                  return states::il::ilW3Fields(r);
                                },
                                {{"AreaCode", "602"}, {"Phone1", "555"}, {"Phone2", "0100"}}},
                      PhoneForm{"CA DE-88 preparer",
                                [](const QString& p) {
                                  states::ca::De88Coupon c;
                                  c.account = u"123-4567-8"_s;
                                  c.preparerPhone = p;
                                  return std::get<FormFields>(states::ca::de88Fields(c));
                                },
                                {{"tn1", "602"}, {"tn2", "555-0100"}}},
                      PhoneForm{"CA DE-542 preparer",
                                [](const QString& p) {
                                  states::ca::De542Header h;
                                  h.ein = u"94-3176582"_s;
                                  h.account = u"1234-5678"_s;
                                  h.preparerPhone = p;
                                  return states::ca::de542Header(h);
                                },
                                {{"9", "602"}, {"10", "555-0100"}}},
                      PhoneForm{"CA DE-34 company",
                                [](const QString& p) {
                                  states::ca::De34Header h;
                                  h.ein = u"94-3176582"_s;
                                  h.account = u"1234-5678"_s;
                                  h.phone = p;
                                  return states::ca::de34Header(h);
                                },
                                {{"7", "602-555-0100"}}},
                      PhoneForm{"CA DE 166 contact",
                                [](const QString& p) {
                                  states::ca::Transmittal166 de166;
                                  de166.contactPhone = p;
                                  return states::ca::fieldsDE166(de166);
                                },
                                {{"phone", "602"}, {"phone22", "555-0100"}}},
                      PhoneForm{"PA UC-2A preparer",
                                [](const QString& p) {
                                  states::pa::Uc2aReturn r;
                                  r.preparerPhone = p;
                                  return states::pa::fieldsUc2aPage(r, 1);
                                },
                                {{"PrepTelNo", "602-555-0100"}}},
                      PhoneForm{"NC NCUI 101 signer",
                                [](const QString& p) {
                                  states::nc::Ui101Return r;
                                  r.boxes.phone = p;
                                  return states::nc::ui101PageFields(r, 1, {});
                                },
                                {{"50", "602-555-0100"}}},
                      PhoneForm{"NJ WR-30 authorization contact phone and fax",
                                [](const QString& p) {
                                  states::nj::Wr30Authorization a;
                                  a.contactPhone = p;
                                  a.contactFax = p;
                                  return states::nj::fieldsWr30Authorization(a);
                                },
                                {{"contact4", "602-555-0100"}, {"contact5", "602-555-0100"}}},
                      PhoneForm{"AL transmittal contact",
                                [](const QString& p) {
                                  states::al::AlTransmittal transmittal;
                                  transmittal.contactPhone = p;
                                  return states::al::fieldsALTransmittal(transmittal);
                                },
                                {{"TPhone", "602-555-0100"}}}),
    test::NameByFirstField{});

// A build of a worksheet of the program folder into a work folder of its own.
class PhoneFill : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::AppFolder = test::programDir() + u'/';
    shell::WorkDir = work.path() + u'/';
    dispatch::takeFormCuts();
  }
  void TearDown() override {
    dispatch::takeFormCuts();
    shell::resetSettings();
  }
  // The fields filled into the template; what the form then holds under `title`.
  QString filled(const char* form, const FormFields& f, const char* title) {
    dispatch::FormBuild build(u"FilledInPhone.pdf"_s);
    EXPECT_TRUE(build.load(QString::fromLatin1(form)));
    EXPECT_TRUE(build.fill(f));
    return build.kit().GetFormFieldValueByTitle(QString::fromLatin1(title));
  }

  QTemporaryDir work;
  test::ScriptedPort port;
};

TEST_F(PhoneFill, AnExtensionIsPrintedWhereItsBoxHasRoomAndToldWhereNot) {
  // The A1-QRT's phone box holds the whole number and a short extension.
  states::az::A1QrtReturn a1;
  a1.phone = u"602.555.0100 ext. 12"_s;
  EXPECT_EQ(filled("BlankA1QRT.pdf", states::az::a1QrtFields(a1), "28"), u"(602) 555-0100 x12");
  EXPECT_TRUE(dispatch::takeFormCuts().isEmpty()) << "nothing left out";

  // The UCT-6's number box holds the exchange and line only.
  states::fl::Uct6Return uct6;
  uct6.preparerPhone = u"1-602-555-0100 extension 4321"_s;
  const FormFields f = states::fl::uct6Fields(uct6);
  EXPECT_EQ(filled("BlankUCT6.pdf", f, "PPhone"), u"555-0100");
  EXPECT_EQ(filled("BlankUCT6.pdf", f, "PArea"), u"602");
  EXPECT_EQ(dispatch::takeFormCuts(),
            QStringList{u"Page 1, Paid preparer's telephone: \"555-0100\" (left out: \"x4321\")"_s})
      << "told once for the two fills";

  // A form of area code, exchange and line boxes has no place for it.
  states::ny::Nys45Return nys45;
  nys45.phone = u"(602) 555-0100 #7"_s;
  EXPECT_EQ(filled("BlankNYS45.pdf", states::ny::nys45ReturnFields(nys45), "telephone number 3"), u"0100");
  EXPECT_EQ(dispatch::takeFormCuts(),
            QStringList{u"Page 1, Signer's telephone, area code: \"602-555-0100\" (left out: \"x7\")"_s});

  // Told once the form is shown, under a heading that says what was shortened.
  (void)filled("BlankUCT6.pdf", states::fl::uct6Fields(uct6), "PPhone");
  port.expectMessage(
      u"These values are shown on the form otherwise than they were typed: cut at a word's end or shortened "
      u"to fit their boxes, or spelt in the form's letters.\n\n"
      u"Page 1, Paid preparer's telephone: \"555-0100\" (left out: \"x4321\")"_s,
      base::Answer::Ok, u"Cut to fit the form"_s);
  dispatch::tellFormCuts();
  EXPECT_TRUE(port.allUsed());
}

TEST_F(PhoneFill, ATextThatIsNoPhoneIsRefusedNamingTheBox) {
  states::fl::Uct6Return r;
  r.preparerPhone = u"555-0100"_s;
  const FormFields f = states::fl::uct6Fields(r);
  EXPECT_FALSE(f.has(u"PArea"_s) || f.has(u"PPhone"_s)) << "never split by position";
  port.expectMessage(
      u"FilledInPhone.pdf was not made. The box \"Paid preparer's area code\" takes a telephone number "
      u"of ten digits with its area code, as (602) 555-0100 or 602-555-0100, and an extension after it if "
      u"there is one, as x123. \"555-0100\" is none. Please correct it where it is typed and try again."_s,
      base::Answer::Ok, u"Error"_s);
  dispatch::FormBuild build(u"FilledInPhone.pdf"_s);
  ASSERT_TRUE(build.load(u"BlankUCT6.pdf"_s));
  EXPECT_FALSE(build.fill(f));
  EXPECT_TRUE(port.allUsed());
}

}  // namespace
