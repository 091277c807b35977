// A wage corrected in "Edit Employee Details" once the sample company's first quarter of 2025 is
// gathered for the DE 9: the grid closes without a word, and every California output of the quarter
// (the DE 9 and its DE 9C pages, the DE 9C and DE 9 XML files, the CSV file) is made from the
// corrected rows and agrees with the others.

#include "base/format.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/grids/grideditor.h"
#include "platform/pdfkit/pdfkit.h"
#include "state_gathering.h"
#include "states/ca/frmde6mag.h"
#include "states/common/fieldformats.h"
#include "zip_entries.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;

class De9AfterEdit : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }

  // The quarter's rows as another program reads them once the program has let go of the file.
  struct Rows {
    int count = 0;
    Currency gross, pit;
    QList<Currency> grossOfEach;
  };
  Rows rows() const {
    Rows r;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"read"_s);
      db.setDatabaseName(shell::WorkDbPath());
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(u"SELECT GrossWages, PITWithheld FROM HoursWages"_s));
      while (q.next()) {
        ++r.count;
        const Currency gross = Currency::fromRaw(q.value(0).toLongLong());
        r.gross += gross;
        r.pit += Currency::fromRaw(q.value(1).toLongLong());
        r.grossOfEach << gross;
      }
    }
    QSqlDatabase::removeDatabase(u"read"_s);
    return r;
  }

  // The one entry of a zip the e-file dialog wrote, as text.
  QString zipped(const char* name) const {
    const auto entries = statestest::unzip(out.filePath(QString::fromLatin1(name)));
    return entries.size() == 1 ? QString::fromUtf8(entries[0].second) : QString();
  }

  QTemporaryDir out;
};

TEST_F(De9AfterEdit, AWageCorrectedInTheGridReachesEveryOutputOfTheQuarter) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  box("Text1")->setText(u"123-4567-8"_s);
  const Currency corrected = Currency::fromCents(1234567);

  // Edit Employee Details: the first row's subject wages corrected, then Close.
  port->onModal(u"frmDE6Wages"_s, [&](QWidget* form) {
    auto* grid = static_cast<dispatch::grids::GridEditor*>(form);
    const QModelIndex cell = grid->model()->index(0, grid->model()->columnOf(u"GrossWages"_s));
    ASSERT_TRUE(grid->model()->setData(cell, u"12345.67"_s));
    grid->findChild<QPushButton*>(u"cmdClose"_s)->click();
  });
  w->Command13->click();
  ASSERT_TRUE(port->allUsed()) << "no message after the grid: the wage list is made again";
  const Rows r = rows();
  ASSERT_GE(r.count, 2);
  ASSERT_TRUE(r.grossOfEach.contains(corrected));
  const QString gross = states::common::plainAmount(r.gross);
  const QString pit = states::common::plainAmount(r.pit);

  // View Form: the DE 9 with every DE 9C page, their totals those of the corrected rows.
  viewForm();
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledInDE9.pdf"_s));
  EXPECT_EQ(pdf.PageCount(), 1 + (r.count + 6) / 7);
  const auto field = [&](const char* title) {
    return pdf.GetFormFieldValueByTitle(QString::fromLatin1(title));
  };
  EXPECT_EQ(field("9-1"), gross) << "the DE 9's total subject wages";
  EXPECT_EQ(field("17-1"), pit) << "the DE 9's PIT withheld";
  EXPECT_EQ(field("70-2"), gross) << "the DE 9C's grand total";
  EXPECT_EQ(field("72-2"), pit);

  // Create XML for Electronic Filing: both XML files, then the CSV.
  port->onModal(u"frmDE6Mag"_s, [&](QWidget* form) {
    const auto press = [form](const char* button) {
      form->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
    port->expectSaveFile(out.filePath(u"WageReport-DE9C.xml"_s));
    port->expectMessage(u"File Successfully Created.\n\n"_s + out.filePath(u"WageReport-DE9C.zip"_s) + u'\n' +
                        out.filePath(u"TaxReturn-DE9.zip"_s));
    press("Command1");
    form->findChild<QRadioButton*>(u"Option2"_s)->setChecked(true);
    port->expectSaveFile(out.filePath(u"DE9Wages.csv"_s));
    port->expectMessage(u"File Successfully Created.\n\n"_s + out.filePath(u"DE9Wages.csv"_s));
    press("Command1");
    press("Command3");
  });
  w->Command11->click();
  ASSERT_TRUE(port->allUsed());
  const QString amount = base::formatPattern(r.gross, u"#####0.00"_s);
  EXPECT_TRUE(zipped("WageReport-DE9C.zip").contains(u"<WHTotalWages>"_s + amount + u"</WHTotalWages>"_s))
      << amount.toStdString();
  EXPECT_TRUE(zipped("TaxReturn-DE9.zip").contains(u"<TotalWagesYear>"_s + amount + u"</TotalWagesYear>"_s))
      << "the DE 9 return agrees with the DE 9C: " << amount.toStdString();
  QFile csv(out.filePath(u"DE9Wages.csv"_s));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromLatin1(csv.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), r.count);
  Currency csvGross;
  for (const QString& line : lines)
    csvGross += Currency::parse(line.section(u',', 4, 4)).value_or(Currency());
  EXPECT_EQ(csvGross, r.gross);
}

}  // namespace
