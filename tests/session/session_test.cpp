// The scripted-session tool run as a process of its own on the sample company: the 941 of the first
// quarter of 2025 taken the whole road a user takes (report, year, quarter, Get Payroll Data and its
// messages, a View Details edit, View Form), then FilledIn941.pdf read back against the company's own
// paychecks; the Florida upload dialog beside the main window; and the tool's refusals (a message the
// script does not answer, a script it cannot read).

#include "platform/pdfkit/pdfkit.h"
#include "quickbooks/sample_figures.h"
#include "session_run.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <map>
#include <string>
#include <vector>

namespace {

using base::Currency;
using sessiontest::Session;
using sessiontest::ToolRun;

// The first quarter of 2025 up to the completion of Get Payroll Data, Schedule B wanted.
const QStringList kGather941 = {
    QStringLiteral("# Federal 941, first quarter of 2025, semiweekly depositor"),
    QStringLiteral("report Federal 941"),
    QStringLiteral("year 2025"),
    QStringLiteral("quarter 1"),
    QStringLiteral("get-payroll-data"),
    QStringLiteral("press OK"),  // "Accessing company file", shown at the first gathering
    QStringLiteral("answer Yes Do you need a 941 Schedule B?"),
    QStringLiteral("answer OK The program has gathered all the data."),
};

// What the company's paychecks owe on each day of the quarter (its liability), by day of the year.
QMap<QDate, Currency> dailyLiability(const QDate& from, const QDate& to) {
  const qbtest::qb::Company& company = *qbtest::sampleCompany();
  QMap<QDate, Currency> owed;
  for (const qbtest::qb::Transaction& t : company.transactionsBetween(from, to)) {
    if (t.employee < 0) continue;
    for (const qbtest::qb::TxnLine& line : company.linesOf(t)) {
      if (payroll::isFederalTaxClass(company.items[static_cast<std::size_t>(line.item)].tracking))
        owed[t.date] -= line.amount;
    }
  }
  return owed;
}

TEST_F(Session, FirstQuarter941TakenTheWholeRoadReadsBackFromThePdf) {
  const QDate from(2025, 1, 1), to(2025, 3, 31);
  const qbtest::Quarter941Figures paid = qbtest::company941Quarter(from, to);
  const qbtest::CompanyPayments deposits = qbtest::federalPayments(from, to, QDate(2025, 4, 30));
  // Line 1 as the user corrects it in View Details.
  const QString employees = QString::number(paid.paidInMonth3 + 7);
  QStringList script = kGather941;
  script << QStringLiteral("view-details") << QStringLiteral("set Text1 ") + employees
         << QStringLiteral("press OK") << QStringLiteral("view-form");
  const ToolRun r = run(script);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  const QString pdfFile = workFile("FilledIn941.pdf");
  EXPECT_TRUE(r.out.contains(QStringLiteral("shown: ") + QDir::toNativeSeparators(pdfFile)))
      << r.out.toStdString();

  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(pdfFile));
  // The return's fields carry "-1" once Schedule B is merged after it.
  const auto field = [&](const char* title) {
    return pdf.GetFormFieldValueByTitle(QString::fromLatin1(title) + QStringLiteral("-1"));
  };
  const auto amount = [&](const char* dollars, const char* cents) {
    return Currency::parse(field(dollars) + u'.' + field(cents)).value_or(Currency::fromCents(-1));
  };

  // The employer as the company file has it.
  const qbtest::qb::CompanyInfo& company = qbtest::sampleCompany()->info;
  QString digits;
  for (int i = 1; i <= 9; ++i) digits += field(QStringLiteral("f1_0%1(0)").arg(i).toLatin1().constData());
  EXPECT_EQ(digits, QString(company.ein).remove(u'-'));
  EXPECT_EQ(field("f1_10(0)"), company.legalName);
  EXPECT_EQ(field("f1_12(0)"), company.legalAddress.addr1 + u", " + company.legalAddress.addr2);
  EXPECT_EQ(field("f1_13(0)"), company.legalAddress.city);
  EXPECT_EQ(field("f1_14(0)"), company.legalAddress.state);
  EXPECT_EQ(field("f1_15(0)"), company.legalAddress.postalCode);
  EXPECT_EQ(field("c1_1(0)"), u"Yes") << "January, February, March";

  // Lines 1 to 15 against the company's paychecks and liability checks.
  EXPECT_EQ(field("f1_16(0)"), employees) << "the View Details edit reached the return";
  EXPECT_EQ(amount("f1_19(0)", "f1_20(0)"), paid.incomeTax);
  EXPECT_EQ(amount("f1_21(0)", "f1_22(0)"), paid.ssWages);
  EXPECT_EQ(amount("f1_29(0)", "f1_30(0)"), paid.medicareWages);
  const Currency line3 = amount("f1_19(0)", "f1_20(0)");
  const Currency line5e = amount("f1_33(0)", "f1_34(0)");
  EXPECT_EQ(
      amount("f1_23(0)", "f1_24(0)") + amount("f1_31(0)", "f1_32(0)") + amount("f1_31(0)-A", "f1_32(0)-A"),
      line5e);
  EXPECT_EQ(amount("f1_35(0)", "f1_36(0)"), line3 + line5e);
  EXPECT_EQ(amount("f1_54(0)", "f1_55(0)"), paid.liability) << "line 10: the taxes the paychecks recorded";
  EXPECT_EQ(amount("f1_102(0)", "f1_103(0)"), paid.liability);
  EXPECT_EQ(amount("f1_43(0)", "f1_44(0)"), deposits.total);
  // The checks paid every liability of the quarter, its rounding adjustment too: nothing is due.
  EXPECT_EQ(paid.liability, deposits.total);
  EXPECT_EQ(field("f1_62(0)") + u'.' + field("f1_63(0)"), u".00");
  EXPECT_EQ(field("f1_64(0)") + field("f1_65(0)"), u"");

  // Semiweekly: the deposit schedule and Schedule B with every day the paychecks owed tax.
  EXPECT_EQ(field("c2_01(0)"), u"b");
  EXPECT_EQ(field("c2_01b(0)"), u"Yes");
  const auto scheduleB = [&](const QString& title) { return pdf.GetFormFieldValueByTitle(title); };
  EXPECT_EQ(scheduleB(QStringLiteral("c1-1")), u"Yes") << "the first quarter";
  const QMap<QDate, Currency> owed = dailyLiability(from, to);
  ASSERT_GE(owed.size(), 6) << "biweekly paydays";
  Currency total;
  for (int month = 1; month <= 3; ++month) {
    for (int day = 1; day <= 31; ++day) {
      const QDate date(2025, month, day);
      const Currency expected = date.isValid() ? owed.value(date) : Currency();
      const QString dollars = scheduleB(QStringLiteral("f1-%1").arg(64 * month + 2 * day - 55));
      const QString cents = scheduleB(QStringLiteral("f1-%1").arg(64 * month + 2 * day - 54));
      if (expected.isZero()) {
        EXPECT_EQ(dollars + cents, QString()) << month << "/" << day;
      } else {
        EXPECT_EQ(Currency::parse(dollars + u'.' + cents), expected) << month << "/" << day;
      }
      total += expected;
    }
  }
  EXPECT_EQ(total, paid.liability);
  EXPECT_EQ(Currency::parse(scheduleB(QStringLiteral("f1-203")) + u'.' + scheduleB(QStringLiteral("f1-204"))),
            paid.liability);
}

// The field a widget belongs to: itself, or the nearest parent with a title (a radio button).
QPDFObjectHandle fieldOf(QPDFObjectHandle widget) {
  for (int depth = 0; depth < 32 && !widget.hasKey("/T") && widget.getKey("/Parent").isDictionary(); ++depth)
    widget = widget.getKey("/Parent");
  return widget;
}

// Every appearance stream of a widget: its normal, rollover and down looks, each one stream or one
// per state.
std::vector<QPDFObjectHandle> looksOf(QPDFObjectHandle widget) {
  std::vector<QPDFObjectHandle> looks;
  QPDFObjectHandle ap = widget.getKey("/AP");
  if (!ap.isDictionary()) return looks;
  for (const char* kind : {"/N", "/R", "/D"}) {
    QPDFObjectHandle look = ap.getKey(kind);
    if (look.isStream()) looks.push_back(look);
    if (!look.isDictionary()) continue;
    for (const auto& state : look.getKeys()) {
      if (look.getKey(state).isStream()) looks.push_back(look.getKey(state));
    }
  }
  return looks;
}

std::string normalLook(QPDFObjectHandle widget) {
  QPDFObjectHandle look = widget.getKey("/AP").getKey("/N");
  if (!look.isStream()) return {};
  const auto data = look.getStreamData(qpdf_dl_generalized);
  return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// Another tool that edits one field of the return and redraws the form's looks in place (as qpdf's
// --generate-appearances does, or a viewer saving an edit) shows the value in that field only: no
// two fields share an appearance stream.
TEST_F(Session, AFieldEditedByAnotherToolShowsItsValueInThatFieldOnly) {
  QStringList script = kGather941;
  script << QStringLiteral("view-form");
  const ToolRun r = run(script);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();

  QPDF pdf;
  pdf.processFile(QFile::encodeName(workFile("FilledIn941.pdf")).constData());
  std::vector<QPDFObjectHandle> widgets;
  for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    for (auto annot : page.getObjectHandle().getKey("/Annots").getArrayAsVector()) {
      if (annot.getKey("/Subtype").isNameAndEquals("/Widget")) widgets.push_back(annot);
    }
  }
  ASSERT_GT(widgets.size(), 100u);

  std::map<QPDFObjGen, QPDFObjectHandle> fieldOfLook;
  std::vector<std::string> shared;
  for (auto& widget : widgets) {
    QPDFObjectHandle field = fieldOf(widget);
    for (auto& look : looksOf(widget)) {
      auto [it, added] = fieldOfLook.emplace(look.getObjGen(), field);
      if (!added && it->second.getObjGen() != field.getObjGen())
        shared.push_back(field.getKey("/T").getUTF8Value() + " with " +
                         it->second.getKey("/T").getUTF8Value());
    }
  }
  EXPECT_TRUE(shared.empty()) << shared.size() << " looks shared, the first: " << shared.front();

  // The last text field the program left untouched: qpdf redraws the fields in page order, so a
  // look it shared with earlier fields would end showing this one's value.
  QPDFAcroFormDocumentHelper form(pdf);
  QPDFObjectHandle edited;
  for (auto& widget : widgets) {
    QPDFFormFieldObjectHelper field(fieldOf(widget));
    if (field.getFieldType() == "/Tx" && field.getValue().isNull()) edited = widget;
  }
  ASSERT_TRUE(edited.isInitialized()) << "the return leaves some boxes empty";
  const std::string value = "QMEDITED";
  QPDFFormFieldObjectHelper(fieldOf(edited)).setV(value);
  form.generateAppearancesIfNeeded();
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  writer.setDecodeLevel(qpdf_dl_generalized);
  writer.write();
  const auto bytes = writer.getBufferSharedPointer();

  QPDF back;
  back.processMemoryFile("edited.pdf", reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
  std::vector<std::string> showing;
  for (auto& page : QPDFPageDocumentHelper(back).getAllPages()) {
    for (auto annot : page.getObjectHandle().getKey("/Annots").getArrayAsVector()) {
      if (normalLook(annot).find(value) != std::string::npos)
        showing.push_back(fieldOf(annot).getKey("/T").getUTF8Value());
    }
  }
  EXPECT_EQ(showing, std::vector{fieldOf(edited).getKey("/T").getUTF8Value()});
}

TEST_F(Session, AMessageTheScriptDoesNotAnswerStopsTheToolWithTheMessage) {
  QStringList script = kGather941;
  script.removeLast();  // the completion message is not answered
  script << QStringLiteral("view-form");
  const ToolRun r = run(script);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("unexpected message")));
  EXPECT_TRUE(r.err.contains(QStringLiteral("The program has gathered all the data.")))
      << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("get-payroll-data"))) << "names the step it came in";
  EXPECT_FALSE(r.out.contains(QStringLiteral("view-form"))) << "no step after it is taken";
  EXPECT_FALSE(QFile::exists(workFile("FilledIn941.pdf")));
}

// The Florida upload dialog stays beside the main window ("window frmALMag" types into it): left
// open while New York is gathered, its "Create File" is refused naming both, and no file is written;
// once Florida's quarter is gathered again the file is made. A window that is not shown is said.
TEST_F(Session, TheFloridaUploadDialogLeftOpenFilesOnlyFloridasGathering) {
  const QString file = root.filePath(QStringLiteral("UCT62501.txt"));
  const QStringList gathered = {QStringLiteral("get-payroll-data"), QStringLiteral("press OK"),
                                QStringLiteral("answer OK The program has gathered all the data.")};
  const QStringList ids = {QStringLiteral("window main"), QStringLiteral("set Text1 2718436"),
                           QStringLiteral("set Text11 94-3176582"), QStringLiteral("window frmALMag")};
  QStringList script = {QStringLiteral("report Florida - UCT-6"), QStringLiteral("year 2025"),
                        QStringLiteral("quarter 1")};
  script << gathered << QStringLiteral("press Create Upload File") << QStringLiteral("window frmALMag") << ids
         << QStringLiteral("press Check1") << QStringLiteral("set Text13 98-7654321")
         << QStringLiteral("set Text10 7654321") << QStringLiteral("set Text9 Dana Lee")
         << QStringLiteral("set Text14 850-555-0172") << QStringLiteral("set Text2 1450 Mission Street")
         << QStringLiteral("report New York - NYS-45") << gathered << QStringLiteral("press Create File")
         << QStringLiteral(
                "answer OK This Florida file was opened for Florida - UCT-6, 2025 first quarter; the "
                "data on screen is now New York - NYS-45. Gather Florida again.")
         << QStringLiteral("report Florida - UCT-6") << gathered << ids << QStringLiteral("press Create File")
         << QStringLiteral("file ") + file << QStringLiteral("answer OK File Successfully Created")
         << QStringLiteral("press Exit");
  const ToolRun made = run(script);
  EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
  const QByteArray bytes = test::readFile(file);
  EXPECT_TRUE(bytes.contains("\r\n019431765822718436")) << "Florida's employer record";
  EXPECT_EQ(bytes.count("\r\n02"), 2) << "the sample company's two Florida employees";

  const ToolRun none = run({QStringLiteral("report Florida - UCT-6"), QStringLiteral("window frmALMag")});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_TRUE(none.err.contains(QStringLiteral("no window \"frmALMag\" is shown beside the main window")))
      << none.err.toStdString();
}

TEST_F(Session, AScriptItCannotRunIsRefusedBeforeTheProgramStarts) {
  struct Case {
    const char* line;
    const char* said;
  };
  const Case cases[] = {
      {"choose Federal 941", "unknown step \"choose\""},
      {"answer Maybe Do you need", "\"Maybe\" is no button"},
      {"answer Yes", "needs part of the message's text"},
      {"quarter 5", "a quarter is 1 to 4"},
      {"view-form now", "takes nothing after it"},
      {"set", "needs a box's name"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run({QStringLiteral("report Federal 941"), QString::fromLatin1(c.line)});
    EXPECT_EQ(r.exitCode, 2) << c.line;
    EXPECT_TRUE(r.err.contains(QStringLiteral("script.txt:2: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.said))) << r.err.toStdString();
    EXPECT_FALSE(QDir(documents() + QStringLiteral("/NVK Software")).exists()) << "the program never started";
  }
}

}  // namespace

namespace {

TEST_F(Session, TheReadmesExampleRunsAsPrinted) {
  const QStringList script = sessiontest::readmeExample();
  ASSERT_GE(script.size(), 10) << "the example is where the README has it";
  EXPECT_TRUE(script.first().contains(QStringLiteral("report Federal 941")))
      << script.join(u'\n').toStdString();
  const ToolRun r = run(script);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("all steps taken"))) << r.out.toStdString();
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(workFile("FilledIn941.pdf"))) << "View Form left the 941 the README names";
}

}  // namespace
