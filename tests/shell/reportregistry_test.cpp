#include "shell/reportregistry.h"
#include "shell/reportflags.h"

#include "support/scripted_port.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ReportGroupFlags, EachCodeSetsOnlyItsGroupsFlag) {
  const std::set<int> ui = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 22, 28, 29, 30, 31, 35, 41, 42};
  const std::set<int> stateWithholding = {27, 32, 33, 34, 36, 37, 47, 48};
  const std::set<int> federal = {20, 21, 50};
  for (int code = 1; code <= 52; ++code) {
    shell::SetReportGroupFlags(shell::ReportCode{code});
    EXPECT_EQ(shell::IsUIReport, ui.count(code) ? u"Y" : u"N") << code;
    EXPECT_EQ(shell::IsStateWHReport, stateWithholding.count(code) ? u"Y" : u"N") << code;
    EXPECT_EQ(shell::IsFederalReport, federal.count(code) ? u"Y" : u"N") << code;
  }
  shell::resetReportFlags();
  EXPECT_EQ(shell::IsFederalReport, u"N");
}

class Registry : public ::testing::Test {
 protected:
  void TearDown() override { shell::resetReportRegistry(); }
  test::ScriptedPort port;
};

TEST_F(Registry, RunsTheRoutineRegisteredForTheCodeAndKind) {
  std::vector<QString> ran;
  shell::registerReportHook(shell::ReportCode::TxC4, shell::ReportHook::ImportEnd,
                            [&] { ran.push_back(QStringLiteral("C-4 pages")); });
  shell::registerReportHook(shell::ReportCode::TxC4, shell::ReportHook::DetailDialog,
                            [&] { ran.push_back(QStringLiteral("C-4 dialog")); });
  shell::registerReportHook(shell::ReportCode::TxC3, shell::ReportHook::ImportEnd,
                            [&] { ran.push_back(QStringLiteral("C-3 page")); });

  EXPECT_TRUE(shell::runReportHook(shell::ReportCode::TxC4, shell::ReportHook::ImportEnd));
  EXPECT_TRUE(shell::runReportHook(shell::ReportCode::TxC3, shell::ReportHook::ImportEnd));
  EXPECT_EQ(ran, (std::vector<QString>{QStringLiteral("C-4 pages"), QStringLiteral("C-3 page")}));
  EXPECT_TRUE(shell::hasReportHook(shell::ReportCode::TxC4, shell::ReportHook::DetailDialog));
  EXPECT_FALSE(shell::hasReportHook(shell::ReportCode::TxC3, shell::ReportHook::DetailDialog));
}

TEST_F(Registry, ARoutineNobodyRegisteredSaysSoAndReportsNotRun) {
  shell::registerReportHook(shell::ReportCode::Federal941, shell::ReportHook::ImportEnd, [] {});
  port.expectMessage(QStringLiteral(
      "Making the pages and figures of \"Texas - C-4 Continuation\" is not available in this version."));
  EXPECT_FALSE(shell::runReportHook(shell::ReportCode::TxC4, shell::ReportHook::ImportEnd));
}

TEST_F(Registry, AnErrorOfTheRoutineReachesTheCaller) {
  shell::registerReportHook(shell::ReportCode::AkContribution, shell::ReportHook::ImportEnd,
                            [] { throw std::runtime_error("no AlaskaInfo"); });
  EXPECT_THROW(shell::runReportHook(shell::ReportCode::AkContribution, shell::ReportHook::ImportEnd),
               std::runtime_error);
}

template <class Routine>
constexpr bool registrableAsHook = requires(Routine routine) {
  shell::registerReportHook(shell::ReportCode::CaDe9, shell::ReportHook::FormOutput, routine);
};
static_assert(registrableAsHook<void (*)()>);
static_assert(!registrableAsHook<base::BuildResult (*)()>,
              "a build registered as a plain hook loses its result");

// A build's result goes to the caller of runReportBuild; run as a plain hook, its failure is shown
// and it does not count as run. A plain hook is made; a build's result cannot be registered away.
TEST_F(Registry, ABuildsResultReachesItsCallerAndAFailureIsShownByThePlainRunner) {
  using shell::ReportCode;
  using shell::ReportHook;
  shell::registerReportBuild(ReportCode::CaDe9, ReportHook::FormOutput, [] {
    return base::BuildResult::failed(75, QStringLiteral("FilledInDE9.pdf was not made."));
  });
  shell::registerReportBuild(ReportCode::CaDe6, ReportHook::FormOutput,
                             [] { return base::BuildResult::stopped(); });
  shell::registerReportHook(ReportCode::CaDe7, ReportHook::FormOutput, [] {});

  const base::BuildResult failed = shell::runReportBuild(ReportCode::CaDe9, ReportHook::FormOutput);
  ASSERT_TRUE(failed.isFailure());
  EXPECT_EQ(failed.number(), 75);
  EXPECT_EQ(failed.sentence(), u"FilledInDE9.pdf was not made.");
  EXPECT_TRUE(port.messages().empty()) << "the caller shows it";

  port.expectMessage(QStringLiteral("FilledInDE9.pdf was not made."), base::Answer::Ok,
                     QStringLiteral("Error"));
  EXPECT_FALSE(shell::runReportHook(ReportCode::CaDe9, ReportHook::FormOutput));
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(port.messages().back().icon, base::Icon::Exclamation);

  EXPECT_FALSE(shell::runReportHook(ReportCode::CaDe6, ReportHook::FormOutput));
  EXPECT_EQ(port.messages().size(), 1u) << "a stopped build has told the user already";
  EXPECT_TRUE(shell::runReportBuild(ReportCode::CaDe7, ReportHook::FormOutput).isMade());

  port.expectMessage(
      QStringLiteral("The form of \"Texas - C-4 Continuation\" is not available in this version."));
  const base::BuildResult missing = shell::runReportBuild(ReportCode::TxC4, ReportHook::FormOutput);
  EXPECT_FALSE(missing.isMade());
  EXPECT_FALSE(missing.isFailure());
  EXPECT_TRUE(port.allUsed());
}

}  // namespace
