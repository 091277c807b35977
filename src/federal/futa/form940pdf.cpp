#include "federal/futa/form940pdf.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/buildstep.h"
#include "dispatch/framevalues.h"
#include "federal/common/formparts.h"
#include "federal/futa/frmfutadetails.h"
#include "federal/futa/futavalues.h"
#include "federal/futa/lines.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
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

// Writes the form's fields.
class Writer {
 public:
  void pair(const char* dollars, const char* cents, Currency value) {
    fields_.moneyWithZero(latin(dollars), latin(cents), value);
  }
  void text(const char* title, const QString& value) { fields_.text(latin(title), value); }
  void mark(const char* title) { fields_.mark(latin(title)); }
  void characters(std::initializer_list<const char*> titles, const QString& value) {
    QStringList list;
    for (const char* t : titles) list << latin(t);
    fields_.characters(list, value);
  }
  FormFields& fields() { return fields_; }
  FormFields done() { return std::move(fields_); }

 private:
  FormFields fields_;
};

// The boxes of the dialog, each with its caption.
struct AmountBox {
  const char* name;
  const char* caption;
  Currency Amounts940::*amount;
};
const AmountBox kAmountBoxes[] = {
    {"Text72", "1. Total Payments", &Amounts940::totalPayments},
    {"Text77", "3. Payments > 7000", &Amounts940::over7000},
    {"Text67", "4. Total", &Amounts940::exemptTotal},
    {"Text68", "5. Taxable Wages", &Amounts940::taxableWages},
    {"Text63", "6. FUTA Tax", &Amounts940::futaTax},
    {"Text66", "7. Total FUTA Deposited", &Amounts940::deposited},
    {"Text65", "8. Balance Due", &Amounts940::balanceDue},
    {"Text64", "9. Overpayment", &Amounts940::overpayment},
    {"Text69", "Payment Amount", &Amounts940::payment},
    {"Text31", "Credit Red", &Amounts940::creditReduction},
    {"Text32", "Total Tax", &Amounts940::totalTax},
    {"Text1", "Futa Wages before 7/1", &Amounts940::wagesBeforeJuly},
    {"Text2", "Futa Wages after 6/30", &Amounts940::wagesAfterJune},
    {"Text75", "A. Amt Paid to State", &Amounts940::paidToState},
};

bool positive(Currency value) { return value > Currency(); }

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

// The common run of both builders: reader check, the return read (a box that holds no amount is
// told), employer ID, fields, then the kit's steps.
base::BuildResult build(const char* routine, const QString& result, const QString& templateName,
                        FormFields (*fieldsOf)(const Return940&)) {
  if (!dispatch::readerClosed()) return base::BuildResult::stopped();

  // Removes an earlier result before anything can fail.
  dispatch::FormBuild build(result, {}, dispatch::BuildFailure::Raised);
  Return940 r;
  try {
    r = currentReturn940();
  } catch (const platform::RunError& e) {
    shell::stopOnUnexpectedError(latin(routine), e.description());
    return base::BuildResult::stopped();
  }
  if (!dispatch::employerIdAccepted(r.company.ein)) {
    shell::ContinueFlag = QStringLiteral("N");
    return base::BuildResult::stopped();
  }
  const FormFields fields = fieldsOf(r);
  const base::BuildResult built = dispatch::guardedBuild([&] {
    if (!build.load(templateName) || !build.fill(fields) || !build.save())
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
  r.amounts = amounts940(r.boxes);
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

Amounts940 amounts940(const QHash<QString, QString>& boxes) {
  static const dispatch::FrameReader frame(QStringLiteral("FUTA Details"));
  const auto read = [&](const char* box, const char* caption) {
    return frame.amount(QString::fromLatin1(caption), boxes.value(QString::fromLatin1(box)));
  };
  Amounts940 a;
  for (const AmountBox& b : kAmountBoxes) a.*b.amount = read(b.name, b.caption);
  a.exemptPayments =
      frame.amountUnlessBlank(QStringLiteral("2. Exempt Payments"), boxes.value(QStringLiteral("Text73")));
  return a;
}

QString template940(int year) { return QStringLiteral("Blank940%1.pdf").arg(std::clamp(year, 2006, 2024)); }

QString template940EZ(int year) {
  return year == 2002 ? QStringLiteral("Blank940EZ2002.pdf") : QStringLiteral("Blank940EZ2001.pdf");
}

FormFields fields940(const Return940& r) {
  const Amounts940& m = r.amounts;
  Writer w;
  const bool early = r.year <= 2007;  // no credit reduction, no two-rate lines, Part II on line 8
  header940(w, r);
  w.pair("f1_018(0)", "f1_019(0)", m.totalPayments);
  if (m.exemptPayments) w.pair("f1_020(0)", "f1_021(0)", *m.exemptPayments);
  w.pair("f1_033(0)", "f1_032(0)", m.over7000);
  w.pair("f1_022(0)", "f1_023(0)", m.exemptTotal);
  w.pair("f1_024(0)", "f1_025(0)", m.taxableWages);
  w.pair("f1_026(0)", "f1_027(0)", m.futaTax);
  const Currency total = early ? m.futaTax : m.totalTax;
  w.pair("f1_034(0)", "f1_035(0)", total);
  // A credit reduction that shows as zero is left off.
  if (!early && dispatch::moneyTextWithZero(m.creditReduction) != u"0.00")
    w.pair("CreditDollars", "CreditCents", m.creditReduction);
  w.pair("f1_036(0)", "f1_037(0)", m.deposited);
  if (r.year == 2011) {
    w.pair("f1_042(0)", "f1_043(0)", m.wagesBeforeJuly);
    w.pair("f1_044(0)", "f1_045(0)",
           base::atRate(m.wagesBeforeJuly, kFutaRateTo2011, base::RoundTo::TenThousandth));
    w.pair("f1_046(0)", "f1_047(0)", m.wagesAfterJune);
    w.pair("f1_048(0)", "f1_049(0)", base::atRate(m.wagesAfterJune, kFutaRate, base::RoundTo::TenThousandth));
  }
  if (r.year > 2010 && r.creditReduction > Currency()) w.mark("c1_005a(0)");
  if (positive(m.overpayment)) {
    w.pair("f1_040(0)", "f1_041(0)", m.overpayment);
  } else {
    w.pair("f1_038(0)", "f1_039(0)", m.balanceDue);
  }
  if (total > Currency::fromDollars(500)) {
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
  if (positive(m.payment)) {
    w.pair("f3_003(0)", "f3_004(0)", m.payment);
    writeEmployer(w.fields(), r.company,
                  {.voucherEinHead = "f3_001(0)",
                   .voucherEinTail = "f3_002(0)",
                   .names = {"f3_005(0)"},
                   .streets = {"f3_006(0)"},
                   .cityLines = {"f3_007(0)"}});
  }
  return w.done();
}

FormFields fields940EZ(const Return940& r) {
  const Amounts940& m = r.amounts;
  Writer w;
  const QString digits = dispatch::einDigits(r.company.ein);
  w.text("f1-1", r.company.name);
  w.text("f1-2", QString::number(r.year));
  w.text("f1-3", r.company.street);
  w.text("f1-4", r.street2);
  w.text("f1-5", digits.left(2));
  w.text("f1-6", digits.mid(2));
  w.pair("f1-7", "f1-8", m.paidToState);
  w.text("f1-9", r.box("Text76"));
  w.text("f1-10", r.box("Text78"));
  w.pair("f1-11", "f1-12", m.totalPayments);
  if (m.exemptPayments) w.pair("f1-15", "f1-16", *m.exemptPayments);
  w.pair("f1-17", "f1-18", m.over7000);
  w.pair("f1-14a", "f1-15a", m.exemptTotal);
  w.pair("f1-16a", "f1-17a", m.taxableWages);
  w.pair("f1-18a", "f1-19", m.futaTax);
  w.pair("f1-20", "f1-21", m.deposited);
  if (positive(m.overpayment)) {
    w.pair("f1-24", "f1-25", m.overpayment);
  } else {
    w.pair("f1-22", "f1-23", m.balanceDue);
  }
  if (m.futaTax > Currency::fromDollars(500)) {
    w.text("f1-26", dispatch::moneyTextWithZero(r.liabilityQ1));
    w.text("f1-27", dispatch::moneyTextWithZero(r.liabilityQ2));
    w.text("f1-28", dispatch::moneyTextWithZero(r.liabilityQ3));
    w.text("f1-29", dispatch::moneyTextWithZero(r.liabilityQ4));
    w.text("f1-30",
           dispatch::moneyTextWithZero(r.liabilityQ1 + r.liabilityQ2 + r.liabilityQ3 + r.liabilityQ4));
  }
  if (r.designeeFlag == u"Y") {
    w.text("f1-30A", r.designeeName);
    w.fields().phone(QStringLiteral("f1-31"), QStringLiteral("f1-32"), r.designeePhone);
    designeePin(w, r.designeePin, {"f1-33", "f1-34", "f1-35", "f1-36", "f1-37"});
  }
  if (positive(m.payment)) {
    w.pair("f1-41", "f1-42", m.payment);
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
