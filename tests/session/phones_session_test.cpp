// Phones typed as a user types them, read back from the returns the program made: the paid
// preparer's phone typed in Options with its area code in parentheses, the main window's phone with
// the country code before it, each printed by its digits in the boxes of the 941, the Florida UCT-6
// and the Illinois UI-3/40; a main window phone of seven digits refused by View Form, naming its box.

#include "platform/pdfkit/pdfkit.h"
#include "session_run.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using namespace Qt::StringLiterals;
using sessiontest::ToolRun;

class PhoneSession : public sessiontest::Session {
 protected:
  // The script run to its end, then the boxes of the return it left in the work folder, their values
  // joined by "|": each by its title or, on a return of page files merged, by the title of its
  // first page.
  QString boxesAfter(const QStringList& script, const char* file, std::initializer_list<const char*> titles) {
    const ToolRun r = run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    platform::pdfkit::PdfKit pdf;
    if (!pdf.LoadFromFile(workFile(file))) return u"(no "_s + QString::fromLatin1(file) + u')';
    QStringList values;
    for (const char* title : titles) {
      const QString merged = QString::fromLatin1(title) + u"-1"_s;
      values << pdf.GetFormFieldValueByTitle(pdf.HasFormField(merged) ? merged : QString::fromLatin1(title));
    }
    return values.join(u'|');
  }
};

TEST_F(PhoneSession, PhonesTypedAnyWayArePrintedByTheirDigits) {
  // Each return read back as soon as it is made: a later gathering clears the work folder's returns.
  // The Options phone is a setting, so later sessions of the same documents folder find it.
  const QStringList period = {u"year 2025"_s, u"quarter 1"_s, u"get-payroll-data"_s,
                              u"press OK"_s};  // "Accessing company file"
  const QString gathered = u"answer OK The program has gathered all the data."_s;

  const QStringList federal = QStringList{u"press Options"_s, u"set MaskEdBox1 (602) 555-0100"_s,
                                          u"press OK"_s, u"report Federal 941"_s} +
                              period +
                              QStringList{u"answer Yes Do you need a 941 Schedule B?"_s, gathered,
                                          u"view-details"_s, u"press OK"_s, u"view-form"_s};
  EXPECT_EQ(boxesAfter(federal, "FilledIn941.pdf", {"f2_35(0)", "f2_36(0)", "f2_37(0)"}), u"602|555|0100")
      << "the preparer's area code, exchange and line";

  const QStringList florida =
      QStringList{u"report Florida - UCT-6"_s} + period +
      QStringList{gathered,
                  u"set Text1 2718436"_s,
                  u"set Text11 94-3176582"_s,
                  u"set Text46 555-0100"_s,
                  u"press View Form"_s,
                  u"answer OK The box \"Phone\" takes a telephone number of ten digits with its area code"_s,
                  u"set Text46 1-312-555-0100"_s,
                  u"view-form"_s};
  EXPECT_EQ(boxesAfter(florida, "FilledInUCT6.pdf", {"PArea", "PPhone"}), u"602|555-0100");

  const QStringList illinois = QStringList{u"report Illinois - UI-3/40"_s} + period +
                               QStringList{gathered,
                                           u"set Text1 1234567-8"_s,
                                           u"set Text11 36-1234567"_s,
                                           u"set Text39 2.7"_s,
                                           u"set Text46 1-312-555-0100"_s,
                                           u"view-form"_s};
  EXPECT_EQ(boxesAfter(illinois, "FilledInUI340.pdf", {"Area code", "Phone"}), u"312|555-0100")
      << "the main window's phone without its country code";
}

}  // namespace
