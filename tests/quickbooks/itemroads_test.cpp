// The payroll-item list of a gathering over the simulated sample company, by each of its three
// roads, and the cached listing at the next gathering.

#include "itemroads_fixture.h"
#include "payroll/totals.h"
#include "platform/sheet/workbook.h"
#include "support/case_name.h"

#include <QtWidgets/QPushButton>

namespace {

using namespace qbtest;
using quickbooks::WindowRoadResult;

const QString kQuestion = quickbooks::itemListQuestion(false);
const QString kCurrentQuestion = quickbooks::itemListQuestion(true);

// What every road leaves for the sample company's items.
void expectSampleCompanyItems(const ItemRoads& t) {
  EXPECT_EQ(quickbooks::FederalItem, QStringLiteral("Federal Withholding"));
  EXPECT_EQ(quickbooks::CompanyEIN, QStringLiteral("94-3176582"));
  EXPECT_EQ(quickbooks::SsTaxItem, QStringLiteral("Social Security Employee"));
  EXPECT_EQ(quickbooks::MedicareItem, QStringLiteral("Medicare Employee"));
  EXPECT_EQ(quickbooks::MedicareAddlItem, QStringLiteral("Medicare Employee Addl Tax"));
  EXPECT_EQ(quickbooks::DirectDepositItem, QStringLiteral("Direct Deposit"));
  EXPECT_EQ(quickbooks::CaWithholdingItem, QStringLiteral("CA - Withholding"));
  EXPECT_EQ(quickbooks::CaSdiItem, QStringLiteral("CA - Disability Employee"));
  EXPECT_EQ(quickbooks::CaSuiItem, QStringLiteral("CA - Unemployment Company"));
  EXPECT_EQ(quickbooks::CaEttItem, QStringLiteral("CA - Employee Training Tax"));
  EXPECT_EQ(payroll::CaEttRate, base::Currency::fromRaw(1000));  // 0.1 %
  EXPECT_EQ(quickbooks::SwhItemCount, 12);
  EXPECT_EQ(quickbooks::SdiItemCount, 3);
  EXPECT_EQ(t.payItemRow(QStringLiteral("CA - Unemployment Company")).section(u'|', 3, 5),
            QStringLiteral("CA|Comp. SUI|398-4216-5"));
  EXPECT_EQ(t.payItemRow(QStringLiteral("NY - Yonkers Resident")).section(u'|', 6),
            QStringLiteral("NY - Yonkers City Resident"));
}

TEST_F(ItemRoads, TheSpreadsheetRoadFillsPayItemsWithoutAskingAnything) {
  choose(20, 2025, 1);
  gather();
  const std::size_t messagesBefore = port->messages().size();

  quickbooks::GetPayItemList();

  EXPECT_EQ(port->messages().size(), messagesBefore);
  EXPECT_TRUE(windows().keysReceived().isEmpty());
  EXPECT_EQ(quickbooks::ExcelOK, QStringLiteral("Y"));
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(payItemRows(), static_cast<int>(sampleCompany()->items.size()));
  expectSampleCompanyItems(*this);
  // The workbook's wordings reach PayItems in the listing's: rates in percent, the types normalised.
  EXPECT_EQ(payItemRow(QStringLiteral("Social Security Employee")),
            QStringLiteral("Federal Tax|-6.2|176100| |SS Tax|94-3176582| "));
  EXPECT_EQ(payItemRow(QStringLiteral("Hourly Rate")).section(u'|', 0, 1), QStringLiteral("Hourly Wage|0"));
  EXPECT_EQ(quickbooks::PayItemTags[2], QStringLiteral("Hourly Wage - NVK - Gross"));
  // The data source saved the list into the work folder's workbook.
  const auto book = platform::sheet::readXlsx(shell::WorkDir + u"PayItems.xlsx");
  ASSERT_TRUE(book.has_value());
  EXPECT_EQ(book->sheets.at(0).usedRowCount(), static_cast<int>(sampleCompany()->items.size()) + 1);
  EXPECT_FALSE(QFile::exists(cachedListing()));
}

TEST_F(ItemRoads, TheWindowRoadPrintsTheListingAndTheNextGatheringUsesItsCache) {
  shell::UseExcelSource = QStringLiteral("N");
  choose(20, 2025, 1);
  gather();
  port->expectMessage(kQuestion, base::Answer::Ok, QStringLiteral("Getting Payroll Items"));

  quickbooks::GetPayItemList();

  const base::Message& question = port->messages().back();
  EXPECT_EQ(question.icon, base::Icon::Exclamation);
  EXPECT_TRUE(question.systemModal);
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(quickbooks::QbUiVersion, QStringLiteral("2002"));
  EXPECT_EQ(payItemRows(), static_cast<int>(sampleCompany()->items.size()) + 1);  // and the title line
  expectSampleCompanyItems(*this);
  EXPECT_EQ(payItemRow(QStringLiteral("Social Security Employee")),
            QStringLiteral("Federal Tax|-6.2%|176,100.00| |SS Tax|94-3176582| "));
  EXPECT_TRUE(windows().maximized());
  // The path typed into the file dialog arrived as it is: the package wrote the file there.
  EXPECT_TRUE(windows().keysReceived().contains(platform::winauto::sendKeysLiteral(shell::ExportFolder) +
                                                u"BWKPayItem.txt{ENTER}"));
  EXPECT_TRUE(QFile::exists(cachedListing()));
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"BWKPayItem.txt"));
  // The fixed pauses of a run add up to more than a minute of the package's time.
  EXPECT_GT(clock.slept(), 67000);

  // The next gathering finds every heading of its payroll report in the cached listing.
  const int keysBefore = static_cast<int>(windows().keysReceived().size());
  const std::size_t messagesBefore = port->messages().size();
  gatherAgain();
  quickbooks::GetPayItemList();
  EXPECT_EQ(static_cast<int>(windows().keysReceived().size()), keysBefore);
  EXPECT_EQ(port->messages().size(), messagesBefore);
  EXPECT_EQ(quickbooks::ExcelOK, QString());  // the spreadsheet road did not run
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  expectSampleCompanyItems(*this);
}

// Writes the cached listing as the window road would, less the lines of the named items.
void writeCacheWithout(const QString& path, const QStringList& dropped) {
  std::vector<bool> shown;
  for (const auto& c : platform::qbsim::listingColumns()) {
    shown.push_back(c.shownAtFirst || c.title == u"State" || c.title == u"Locality" ||
                    c.title == u"Account ID" || c.title == u"Gross or Net");
  }
  QByteArrayList lines = platform::qbsim::printedListing(*sampleCompany(), shown, true,
                                                         platform::qbsim::PrintFormat::TabDelimited)
                             .split('\n');
  QByteArray text;
  for (const QByteArray& line : lines) {
    const QList<QByteArray> cells = line.split('\t');
    if (cells.size() > 1 && dropped.contains(QString::fromUtf8(cells[1]))) continue;
    text += line + (line.isEmpty() ? "" : "\n");
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

TEST_F(ItemRoads, ACachedListingThatLacksAReportedItemSendsTheRunToTheSpreadsheet) {
  writeCacheWithout(cachedListing(), {QStringLiteral("Medicare Company")});
  choose(20, 2025, 1);
  gather();

  quickbooks::GetPayItemList();

  EXPECT_EQ(quickbooks::ExcelOK, QStringLiteral("Y"));
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_NE(payItemRow(QStringLiteral("Medicare Company")), QStringLiteral("(none)"));
  EXPECT_TRUE(windows().keysReceived().isEmpty());
}

TEST_F(ItemRoads, ReportsWithoutAPayrollReportUseTheCachedListingAsItIs) {
  writeCacheWithout(cachedListing(), {QStringLiteral("Medicare Company")});
  choose(24, 2025, 1);
  gather();

  quickbooks::GetPayItemList();

  EXPECT_EQ(quickbooks::ExcelOK, QString());
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(payItemRow(QStringLiteral("Medicare Company")), QStringLiteral("(none)"));
}

TEST_F(ItemRoads, AnOutdatedCacheWithoutTheSpreadsheetAsksForACurrentList) {
  writeCacheWithout(cachedListing(), {QStringLiteral("Medicare Company")});
  shell::UseExcelSource = QStringLiteral("N");
  choose(20, 2025, 1);
  gather();
  port->expectMessage(kCurrentQuestion, base::Answer::Cancel, QStringLiteral("Getting Payroll Items"));

  quickbooks::GetPayItemList();

  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_TRUE(windows().keysReceived().isEmpty());
  // What the earlier source loaded stays.
  EXPECT_EQ(quickbooks::FederalItem, QStringLiteral("Federal Withholding"));
}

// A data source that writes the given rows.
class FakeDataSource : public platform::spreadsheet::RunningInstanceFinder,
                       public platform::spreadsheet::RunningInstance,
                       public platform::spreadsheet::PayrollDataModule {
 public:
  using Rows = std::vector<std::vector<const char*>>;
  explicit FakeDataSource(Rows rows) : rows_(std::move(rows)) {}
  static void install(const Rows& rows) {
    platform::spreadsheet::setRunningInstanceFinderFactory(
        [rows] { return std::make_unique<FakeDataSource>(rows); });
  }
  std::unique_ptr<RunningInstance> getAnyInstance() override {
    return std::make_unique<FakeDataSource>(rows_);
  }
  std::unique_ptr<PayrollDataModule> getModule(const QString&) override {
    return std::make_unique<FakeDataSource>(rows_);
  }
  void getPayrollData(platform::spreadsheet::Sheet& sheet, const QString&, const QString&) override {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      for (std::size_t c = 0; c < rows_[r].size(); ++c) {
        sheet.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, QString::fromUtf8(rows_[r][c]));
      }
    }
  }

 private:
  Rows rows_;
};

TEST_F(ItemRoads, TheSpreadsheetRoadsCaliforniaStopIsNotOverriddenAfterAnOutdatedCache) {
  writeCacheWithout(cachedListing(), {QStringLiteral("Medicare Company")});
  // A list without a California withholding item.
  FakeDataSource::install(
      {{"Locality", "Name", "Type", "Rate", "Limit", "Jurisdiction", "Tax Tracking", "Tax ID", "Active"},
       {"", "Federal Withholding", "Federal Tax", "", "", "", "Federal Withholding", "94-3176582", "True"},
       {"", "Salary", "Salary", "", "", "", "Compensation", "", "True"}});
  choose(20, 2025, 1);
  gather();
  pick(w->Combo2,
       shell::catalogueIndexOf(shell::ReportCode::CaDe9));  // the California DE 9, chosen after the request
  port->expectMessage(QStringLiteral("Could not find California Withholding Payroll Item"));

  quickbooks::GetPayItemList();

  EXPECT_EQ(quickbooks::ExcelOK, QStringLiteral("Y"));
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
}

TEST_F(ItemRoads, AWorkbookTheReaderRefusedDoesNotStopARunWhoseListingSucceeds) {
  // The data source's sheet lacks the "Active" title: its reader fails silently with "N".
  FakeDataSource::install(
      {{"Locality", "Name", "Type", "Rate", "Limit", "Jurisdiction", "Tax Tracking", "Tax ID"},
       {"", "Salary", "Salary", "", "", "", "Compensation", ""}});
  choose(20, 2025, 1);
  gather();
  port->expectMessage(kQuestion, base::Answer::Ok);

  quickbooks::GetPayItemList();

  EXPECT_EQ(quickbooks::ExcelOK, QStringLiteral("N"));
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  expectSampleCompanyItems(*this);
}

TEST_F(ItemRoads, AReportThatCannotBeCheckedCountsAsNotCovered) {
  writeCacheWithout(cachedListing(), {});
  qb->failRequests(qb::QueryKind::PayrollDetailReport, -1, 3200,
                   QStringLiteral("The report could not be made."));
  choose(20, 2025, 1);
  gather();
  port->expectMessage(QStringLiteral("Unexpected Error has occured in Checking Payroll Items."),
                      base::Answer::Ok, QStringLiteral("Error"));

  quickbooks::GetPayItemList();

  EXPECT_EQ(quickbooks::ExcelOK, QStringLiteral("Y"));  // the spreadsheet road ran after the check
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
}

TEST_F(ItemRoads, AnEmployerIdFromTheCompanyNeverReachesAPath) {
  qb::Company company = *sampleCompany();
  company.info.ein = QStringLiteral("../x");
  for (qb::PayrollItem& item : company.items) {
    if (item.tracking == u"Federal") item.agencyId = QStringLiteral("../x");
  }
  company.finish();
  useCompany(std::make_shared<const qb::Company>(std::move(company)));
  // A listing planted where "PI" & "../x" & ".txt" would point.
  ASSERT_TRUE(QDir(shell::WorkDir).mkpath(QStringLiteral("PI..")));
  writeCacheWithout(shell::WorkDir + u"PI../x.txt", {});
  shell::UseExcelSource = QStringLiteral("N");
  choose(20, 2025, 1);
  gather();
  ASSERT_EQ(quickbooks::CompanyEIN, QStringLiteral("../x"));
  const QStringList filesBefore = filesUnderRoot();
  port->expectMessage(kQuestion, base::Answer::Ok);  // the planted file was not taken as the cache

  quickbooks::GetPayItemList();

  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(quickbooks::CompanyEIN, QStringLiteral("../x"));
  // The fresh listing was read, and kept under no name made from the ID.
  QStringList expected = filesBefore;
  expected << QDir(dir.path()).relativeFilePath(shell::WorkDir + u"BWKPayItem.txt");
  expected.sort();
  EXPECT_EQ(filesUnderRoot(), expected);
}

TEST_F(ItemRoads, AnEmptyEmployerIdLooksForNoPiTxt) {
  writeCacheWithout(shell::WorkDir + u"PI.txt", {});
  shell::UseExcelSource = QStringLiteral("N");
  choose(20, 2025, 1);
  gather();
  quickbooks::CompanyEIN.clear();
  port->expectMessage(kQuestion, base::Answer::Cancel);

  quickbooks::GetPayItemList();

  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
}

}  // namespace
