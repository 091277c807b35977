#include "federal/futa/form940pdf.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/buildstep.h"
#include "federal/common/formparts.h"
#include "federal/futa/frmfutadetails.h"
#include "federal/futa/futavalues.h"
#include "federal/futa/lines.h"
#include "payroll/totals.h"
#include "quickbooks/getpayrolldata.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"

#include <QtWidgets/QLineEdit>

namespace federal::futa {

namespace {

using dispatch::FormFields;

using dispatch::latin;

// Writes the form's fields from the return's boxes, remembering the first box that is not an amount
// (a blank box reads as zero, as View Form leaves none blank that the form needs).
class Writer {
 public:
  explicit Writer(const Return940& r) : r_(r) {}

  std::optional<Currency> amount(const char* box) {
    const QString text = r_.box(box);
    if (text.isEmpty()) return Currency();
    const auto value = Currency::parse(text);
    if (!value && out_.badBox.isEmpty()) out_.badBox = latin(box);
    return value;
  }
  void pair(const char* dollars, const char* cents, Currency value) {
    out_.fields.moneyWithZero(latin(dollars), latin(cents), value);
  }
  void boxPair(const char* box, const char* dollars, const char* cents) {
    if (const auto value = amount(box)) pair(dollars, cents, *value);
  }
  void text(const char* title, const QString& value) { out_.fields.text(latin(title), value); }
  void mark(const char* title) { out_.fields.mark(latin(title)); }
  void characters(std::initializer_list<const char*> titles, const QString& value) {
    QStringList list;
    for (const char* t : titles) list << latin(t);
    out_.fields.characters(list, value);
  }
  FormFields& fields() { return out_.fields; }
  Fields940 done() { return std::move(out_); }

 private:
  const Return940& r_;
  Fields940 out_;
};

bool positive(const std::optional<Currency>& value) { return value && *value > Currency(); }

void header940(Writer& w, const Return940& r) {
  EmployerTitles t = {.einDigits = {"f1_001(0)", "f1_002(0)", "f1_003(0)", "f1_004(0)", "f1_005(0)",
                                    "f1_006(0)", "f1_007(0)", "f1_008(0)", "f1_009(0)"},
                      .names = {"f1_010(0)"},
                      .streets = {"f1_012(0)"},
                      .city = "f1_013(0)",
                      .state = "f1_014(0)",
                      .zip = "f1_015(0)"};
  // The form of 2006 has no header on page 2.
  if (r.year != 2006) {
    t.names << "f2_037(0)";
    t.einWhole << "f2_038(0)";
  }
  writeEmployer(w.fields(), r.company, t);
  const QString state = r.boxes.value(QStringLiteral("Text76"));
  w.text("f1_016(0)", state.left(1));
  w.text("f1_017(0)", state.mid(1, 1));
}

// The forms up to 2007 have no phone and another self-employed box.
void preparer940(Writer& w, const Return940& r) {
  const bool early = r.year <= 2007;
  PreparerTitles t = {.firm = "f2_031(0)",
                      .name = "f2_025(0)",
                      .phone = {"f2_042(0)", "f2_043(0)", "f2_044(0)"},
                      .selfEmployed = {"c2_003(0)"},
                      .ein = "f2_032(0)",
                      .ssn = {"f2_027(0)"},
                      .addressParts = {"f2_033(0)", "f2_034(0)", "f2_035(0)"},
                      .zip = "f2_036(0)"};
  if (early) {
    t.phone = {};
    t.selfEmployed = {"c2_03(0)"};
  }
  writePreparer(w.fields(), r.preparer, t);
}

void designeePin(Writer& w, const QString& pin, std::initializer_list<const char*> titles) {
  w.characters(titles, pin.left(5));
}

// The common run of both builders: reader check, employer ID, fields, then the kit's steps.
base::BuildResult build(const char* routine, const QString& result, const QString& templateName,
                        Fields940 (*fieldsOf)(const Return940&)) {
  if (!dispatch::readerClosed()) return base::BuildResult::stopped();

  const Return940 r = currentReturn940();
  // Removes an earlier result before anything can fail.
  dispatch::FormBuild build(result, {}, dispatch::BuildFailure::Raised);
  if (!dispatch::employerIdAccepted(r.company.ein)) {
    shell::ContinueFlag = QStringLiteral("N");
    return base::BuildResult::stopped();
  }
  const Fields940 fields = fieldsOf(r);
  if (!fields.badBox.isEmpty()) {
    shell::stopOnUnexpectedError(latin(routine),
                                 QStringLiteral("The box %1 holds \"%2\", which is not an amount.")
                                     .arg(fields.badBox, r.box(fields.badBox.toLatin1().constData())));
    return base::BuildResult::stopped();
  }
  const base::BuildResult built = dispatch::guardedBuild([&] {
    if (!build.load(templateName) || !build.fill(fields.fields) || !build.save())
      return base::BuildResult::stopped();
    return base::BuildResult::made();
  });
  if (!built.isMade()) {
    shell::ContinueFlag = QStringLiteral("N");
    return built;
  }
  shell::OpenFilledPDF(result);
  return built;
}

}  // namespace

Return940 currentReturn940() {
  Return940 r;
  r.year = shell::SelectedYear;
  r.company = dispatch::companyBlock();
  r.street2 = shell::employerBlock().address2.trimmed();
  if (const frmFUTADetails* dialog = base::Form<frmFUTADetails>::peek()) {
    for (const QLineEdit* box : dialog->findChildren<QLineEdit*>())
      r.boxes.insert(box->objectName(), box->text());
  }
  r.creditReduction = CreditReduction;
  r.liabilityQ1 = payroll::FutaLiabilityQ1;
  r.liabilityQ2 = payroll::FutaLiabilityQ2;
  r.liabilityQ3 = payroll::FutaLiabilityQ3;
  r.liabilityQ4 = payroll::FutaLiabilityQ4;
  r.designeeFlag = quickbooks::DesigneeFlag;
  r.designeeName = DesigneeName;
  r.designeePhone = DesigneePhone;
  r.designeePin = DesigneePin;
  r.preparer = currentPreparer();
  return r;
}

QString template940(int year) { return QStringLiteral("Blank940%1.pdf").arg(std::clamp(year, 2006, 2024)); }

QString template940EZ(int year) {
  return year == 2002 ? QStringLiteral("Blank940EZ2002.pdf") : QStringLiteral("Blank940EZ2001.pdf");
}

Fields940 fields940(const Return940& r) {
  Writer w(r);
  const bool early = r.year <= 2007;  // no credit reduction, no two-rate lines, Part II on line 8
  header940(w, r);
  w.boxPair("Text72", "f1_018(0)", "f1_019(0)");
  if (!r.box("Text73").isEmpty()) w.boxPair("Text73", "f1_020(0)", "f1_021(0)");
  w.boxPair("Text77", "f1_033(0)", "f1_032(0)");
  w.boxPair("Text67", "f1_022(0)", "f1_023(0)");
  w.boxPair("Text68", "f1_024(0)", "f1_025(0)");
  w.boxPair("Text63", "f1_026(0)", "f1_027(0)");
  w.boxPair(early ? "Text63" : "Text32", "f1_034(0)", "f1_035(0)");
  if (!early) {
    const auto credit = r.box("Text31").isEmpty() ? std::nullopt : w.amount("Text31");
    if (credit && dispatch::moneyTextWithZero(*credit) != u"0.00")
      w.pair("CreditDollars", "CreditCents", *credit);
  }
  w.boxPair("Text66", "f1_036(0)", "f1_037(0)");
  if (r.year == 2011) {
    const auto before = w.amount("Text1");
    const auto after = w.amount("Text2");
    if (before) {
      w.pair("f1_042(0)", "f1_043(0)", *before);
      w.pair("f1_044(0)", "f1_045(0)", base::atRate(*before, kFutaRateTo2011, base::RoundTo::TenThousandth));
    }
    if (after) {
      w.pair("f1_046(0)", "f1_047(0)", *after);
      w.pair("f1_048(0)", "f1_049(0)", base::atRate(*after, kFutaRate, base::RoundTo::TenThousandth));
    }
  }
  if (r.year > 2010 && r.creditReduction > Currency()) w.mark("c1_005a(0)");
  if (!r.box("Text64").isEmpty() && positive(w.amount("Text64"))) {
    w.boxPair("Text64", "f1_040(0)", "f1_041(0)");
  } else {
    w.boxPair("Text65", "f1_038(0)", "f1_039(0)");
  }
  const auto total = w.amount(early ? "Text63" : "Text32");
  if (total && *total > Currency::fromDollars(500)) {
    const Currency credit = early ? Currency() : r.creditReduction;
    w.pair("f2_001(0)", "f2_002(0)", r.liabilityQ1);
    w.pair("f2_003(0)", "f2_004(0)", r.liabilityQ2);
    w.pair("f2_005(0)", "f2_006(0)", r.liabilityQ3);
    w.pair("f2_007(0)", "f2_008(0)", r.liabilityQ4 + credit);
    w.pair("f2_009(0)", "f2_010(0)", r.liabilityQ1 + r.liabilityQ2 + r.liabilityQ3 + r.liabilityQ4 + credit);
  }
  if (r.designeeFlag == u"Y") {
    w.mark("c2_01(0)");
    w.text("f2_011(0)", r.designeeName);
    designeePin(w, r.designeePin, {"f2_012(0)", "f2_013(0)", "f2_014(0)", "f2_015(0)", "f2_016(0)"});
  }
  preparer940(w, r);
  if (r.year == 2022) w.mark("ca");
  if (positive(w.amount("Text69"))) {
    w.boxPair("Text69", "f3_003(0)", "f3_004(0)");
    writeEmployer(w.fields(), r.company,
                  {.voucherEinHead = "f3_001(0)",
                   .voucherEinTail = "f3_002(0)",
                   .names = {"f3_005(0)"},
                   .streets = {"f3_006(0)"},
                   .cityLines = {"f3_007(0)"}});
  }
  return w.done();
}

Fields940 fields940EZ(const Return940& r) {
  Writer w(r);
  const QString digits = dispatch::einDigits(r.company.ein);
  w.text("f1-1", r.company.name);
  w.text("f1-2", QString::number(r.year));
  w.text("f1-3", r.company.street);
  w.text("f1-4", r.street2);
  w.text("f1-5", digits.left(2));
  w.text("f1-6", digits.mid(2));
  w.boxPair("Text75", "f1-7", "f1-8");
  w.text("f1-9", r.box("Text76"));
  w.text("f1-10", r.box("Text78"));
  w.boxPair("Text72", "f1-11", "f1-12");
  if (!r.box("Text73").isEmpty()) w.boxPair("Text73", "f1-15", "f1-16");
  w.boxPair("Text77", "f1-17", "f1-18");
  w.boxPair("Text67", "f1-14a", "f1-15a");
  w.boxPair("Text68", "f1-16a", "f1-17a");
  w.boxPair("Text63", "f1-18a", "f1-19");
  w.boxPair("Text66", "f1-20", "f1-21");
  if (!r.box("Text64").isEmpty() && positive(w.amount("Text64"))) {
    w.boxPair("Text64", "f1-24", "f1-25");
  } else {
    w.boxPair("Text65", "f1-22", "f1-23");
  }
  const auto tax = w.amount("Text63");
  if (tax && *tax > Currency::fromDollars(500)) {
    w.text("f1-26", dispatch::moneyTextWithZero(r.liabilityQ1));
    w.text("f1-27", dispatch::moneyTextWithZero(r.liabilityQ2));
    w.text("f1-28", dispatch::moneyTextWithZero(r.liabilityQ3));
    w.text("f1-29", dispatch::moneyTextWithZero(r.liabilityQ4));
    w.text("f1-30",
           dispatch::moneyTextWithZero(r.liabilityQ1 + r.liabilityQ2 + r.liabilityQ3 + r.liabilityQ4));
  }
  if (r.designeeFlag == u"Y") {
    w.text("f1-30A", r.designeeName);
    w.text("f1-31", r.designeePhone.left(3));
    w.text("f1-32", r.designeePhone.right(8));
    designeePin(w, r.designeePin, {"f1-33", "f1-34", "f1-35", "f1-36", "f1-37"});
  }
  if (positive(w.amount("Text69"))) {
    w.boxPair("Text69", "f1-41", "f1-42");
    w.text("f1-39", digits.left(2));
    w.text("f1-40", digits.mid(2));
    w.text("f1-43", r.company.name);
    w.text("f1-44", r.company.street);
    w.text("f1-45", r.street2);
  }
  return w.done();
}

base::BuildResult Create940ViaAcrobat() {
  return build("Create940ViaAcrobat", QStringLiteral("FilledIn940.pdf"), template940(shell::SelectedYear),
               fields940);
}

base::BuildResult Create940EZViaAcrobat() {
  return build("Create940EZViaAcrobat", QStringLiteral("FilledIn940EZ.pdf"),
               template940EZ(shell::SelectedYear), fields940EZ);
}

}  // namespace federal::futa
