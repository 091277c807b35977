// A state's outputs built as the user has them built, through the scripted-session tool on the large
// company (paid weekly, 2025) with every employee's unemployment lines moved to that one state: the
// start, Get Payroll Data, and then View Form or Create File, whose time holds the output's reader,
// the check of its employees' social security numbers, and its pages or its file. Each round runs
// the 941 road of the same company (Get Payroll Data and View Form of the first quarter) right
// before the state's road, as the baseline.
//
// - Texas C-3 wage file: "file / gather" is Create E-File's time over Get Payroll Data's, and
//   "file x 941 view" over the 941's View Form in the same round.
// - Texas C-3 wage file refused for one number given to two employees: "refusal / gather".
// - Florida UCT-6 View Form: "x 941 road" is the whole Florida road over the whole 941 road, and
//   "view x 941 view" the two View Forms.
//
// Each ratio is the median of the rounds with the least and the most beside it.
//
// BM_OutputGrowth times other outputs' own step (View Form, or the file dialog's Create File) on the
// same companies at 5,000 and 20,000 employees in the state and prints, at 20,000, the time's
// growth from 5,000 ("growth from 5000": 4 for an output whose cost grows with its employees, 16
// for one that grows with their square): the Texas C-4 list, the Florida UCT-6 upload file, the
// California DE 9 with its DE 9C pages, and the DE 9C XML file.
//
// BM_IllinoisUi340RespeltNames times the Illinois UI-3/40 View Form of the large company with every
// employee in Illinois, in plain letters, and again with every first and last name in letters the
// forms' fonts lack (Cyrillic, Greek, Chinese and Arabic in turn), each spelt in Latin letters and told:
// "respelt / plain" is the View Form's time over the plain one's in the same round.
//
// BM_GeorgiaDol4RespeltNames times the Georgia DOL-4 list the report engine draws, gathered and
// viewed on the large company with every employee in Georgia, in plain letters, and again with every
// name (QuickBooks' name of the employee too, so the gathering writes each to the payroll file in its
// Latin spelling and tells it) in other letters, a middle name among them: "gather respelt / plain"
// and "view respelt / plain" are the two steps' times over the plain ones in the same round.
//
// Run it from a Release build (README, "Performance").

#include "samplecompany/generator.h"
#include "session_tool.h"
#include "spread.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <array>
#include <map>

namespace {

using namespace Qt::StringLiterals;

QTemporaryDir& scratch() {
  static QTemporaryDir dir;
  return dir;
}

// The large company of that many employees, every one's unemployment in `state`; with `shared`, the
// second employee has the first one's social security number. Written once per run.
QString companyFile(int employees, const QString& state, bool shared = false) {
  static std::map<QString, QString> made;
  const QString name = QStringLiteral("large%1%2%3.xml")
                           .arg(employees)
                           .arg(state, shared ? QStringLiteral("shared") : QString());
  auto it = made.find(name);
  if (it != made.end()) return it->second;
  platform::qbsdk::Company company =
      samplecompany::withUnemploymentMoved(samplecompany::makeLargeCompany(employees, 2025), state);
  if (shared) company.employees[1].ssn = company.employees[0].ssn;
  const QString path = scratch().filePath(name);
  company.save(path);
  return made.emplace(name, path).first->second;
}

// The large company of that many employees, every one's unemployment in Illinois and every first and
// last name in letters the forms' fonts lack (Cyrillic, Greek, Chinese and Arabic in turn), so that
// each needs its Latin spelling: a first name of eight and a last name of a stem and an ending (a
// Chinese surname alone) for each script, so that names repeat as a large company's do. Written once.
QString respeltCompanyFile(int employees, const QString& state = u"IL"_s, bool quickBooksNames = false) {
  static std::map<QString, QString> made;
  const QString name =
      QStringLiteral("respelt%1%2%3.xml").arg(employees).arg(state, quickBooksNames ? u"named"_s : QString());
  if (const auto it = made.find(name); it != made.end()) return it->second;
  struct Script {
    std::array<const char16_t*, 8> first, stems, endings;
  };
  static const Script kScripts[] = {
      {{u"Ольга", u"Жанна", u"Дмитрий", u"Юлия", u"Фёдор", u"Анастасия", u"Григорий", u"Ксения"},
       {u"Жук", u"Объед", u"Щербак", u"Кузьм", u"Соколь", u"Лебед", u"Ершов", u"Чайк"},
       {u"ова", u"ин", u"ский", u"енко", u"ов", u"ева", u"ич", u"ук"}},
      {{u"Ελένη", u"Γιώργος", u"Δημήτρης", u"Σοφία", u"Θεόδωρος", u"Χρυσάνθη", u"Ψυχάρης", u"Ζωή"},
       {u"Παπαδ", u"Θεοδ", u"Χατζ", u"Ψαρ", u"Καραμ", u"Γεωργ", u"Νικολ", u"Ζαφειρ"},
       {u"οπούλου", u"ώρου", u"ής", u"ρά", u"ανλής", u"ίου", u"άκης", u"ίδης"}},
      {{u"小明", u"建国", u"秀英", u"志强", u"丽娟", u"海燕", u"国华", u"晓东"},
       {u"王", u"李", u"张", u"刘", u"陈", u"杨", u"黄", u"赵"},
       {u"", u"", u"", u"", u"", u"", u"", u""}},
      {{u"علي", u"فاطمة", u"يوسف", u"سعيد", u"مريم", u"خالد", u"نور", u"عمر"},
       {u"عباس", u"حسن", u"عمرو", u"الخطيب", u"النجار", u"الحداد", u"العطار", u"الصباغ"},
       {u"", u" بن علي", u" بن سعيد", u" الحلبي", u" المصري", u" الشامي", u" البغدادي", u" التونسي"}},
  };
  platform::qbsdk::Company company =
      samplecompany::withUnemploymentMoved(samplecompany::makeLargeCompany(employees, 2025), state);
  for (std::size_t i = 0; i < company.employees.size(); ++i) {
    const Script& script = kScripts[i % std::size(kScripts)];
    platform::qbsdk::Employee& e = company.employees[i];
    const std::size_t n = i / std::size(kScripts);
    e.firstName = QString::fromUtf16(script.first[n % 8]);
    e.lastName =
        QString::fromUtf16(script.stems[(n / 8) % 8]) + QString::fromUtf16(script.endings[(n / 64) % 8]);
    if (!quickBooksNames) continue;
    // Each QuickBooks name its own, as a company's are: the number keeps two namesakes apart.
    e.middleName = QString::fromUtf16(script.first[(n + 3) % 8]);
    e.name = e.firstName + u' ' + e.lastName + u' ' + QString::number(i);
  }
  if (quickBooksNames) company.finish();
  const QString path = scratch().filePath(name);
  company.save(path);
  return made.emplace(name, path).first->second;
}

bench::SessionTool& tool() {
  static bench::SessionTool t;
  return t;
}

// The Texas C-3 gathered, then Create E-File with the transmitter completed; `last` answers the
// end of it (the file made, or the refusal).
QStringList texasRoad(const QString& file, const QString& last) {
  return {
      QStringLiteral("report Texas - C-3 Quarterly Report"),
      QStringLiteral("year 2025"),
      QStringLiteral("quarter 1"),
      QStringLiteral("get-payroll-data"),
      QStringLiteral("press OK"),
      QStringLiteral("answer OK You have more than 5 employees"),
      QStringLiteral("answer OK The program has gathered all the data."),
      QStringLiteral("set Text1 18-462097-3"),
      QStringLiteral("set Text11 94-3176582"),
      QStringLiteral("set Text20 227"),
      QStringLiteral("set Text19 1"),
      QStringLiteral("press Create E-File"),
      QStringLiteral("press Check1"),
      QStringLiteral("set Text13 98-7654321"),
      QStringLiteral("set Text9 Dana Lee"),
      QStringLiteral("set Text14 512-555-0172"),
      QStringLiteral("set Text2 1450 Mission Street"),
      QStringLiteral("press Command1"),
      QStringLiteral("file ") + file,
      last,
      QStringLiteral("press Command3"),
  };
}

const QStringList kFloridaRoad = {
    QStringLiteral("report Florida - UCT-6"),
    QStringLiteral("year 2025"),
    QStringLiteral("quarter 1"),
    QStringLiteral("get-payroll-data"),
    QStringLiteral("press OK"),
    QStringLiteral("answer OK The program has gathered all the data."),
    QStringLiteral("view-form"),
};

struct Round {
  double road941 = 0, view941 = 0;  // the baseline's whole road and its View Form
  double road = 0, gather = 0, step = 0;
};

// Rounds of the 941 road then the state's road; the state's `step` is the time of the step that
// builds the output (the dialog's Create File, "press Command1", or "view-form").
std::vector<Round> rounds(benchmark::State& state, const QString& company, const QStringList& road,
                          const QString& step) {
  std::vector<Round> done;
  for (auto _ : state) {
    Round r;
    const bench::ToolRun base = tool().run(company, bench::road941Quarter());
    const bench::ToolRun run = base.ok ? tool().run(company, road) : base;
    if (!run.ok) {
      state.SkipWithError(run.output.toStdString().c_str());
      return {};
    }
    state.SetIterationTime(run.seconds);
    r.road941 = base.seconds;
    r.view941 = bench::stepSeconds(base.output, QStringLiteral("view-form"));
    r.road = run.seconds;
    r.gather = bench::stepSeconds(run.output, QStringLiteral("get-payroll-data"));
    r.step = bench::stepSeconds(run.output, step);
    done.push_back(r);
  }
  return done;
}

std::vector<double> ratios(const std::vector<Round>& rs, double Round::*over, double Round::*under) {
  std::vector<double> out;
  for (const Round& r : rs) out.push_back(r.*under > 0 ? r.*over / r.*under : 0);
  return out;
}

void setSeconds(benchmark::State& state, const char* name, const std::vector<Round>& rs,
                double Round::*field) {
  std::vector<double> values;
  for (const Round& r : rs) values.push_back(r.*field);
  state.counters[name] = bench::spreadOf(values).median;
}

void BM_TexasC3File(benchmark::State& state) {
  const int employees = static_cast<int>(state.range(0));
  const QString file = scratch().filePath(QStringLiteral("TX-UTAX.txt"));
  const std::vector<Round> rs =
      rounds(state, companyFile(employees, QStringLiteral("TX")),
             texasRoad(file, QStringLiteral("answer OK File Successfully Created.")),
             QStringLiteral("press Command1"));
  if (rs.empty()) return;
  setSeconds(state, "gather s", rs, &Round::gather);
  setSeconds(state, "file s", rs, &Round::step);
  bench::setSpreadCounters(state, "file / gather", ratios(rs, &Round::step, &Round::gather));
  bench::setSpreadCounters(state, "file x 941 view", ratios(rs, &Round::step, &Round::view941));
}

void BM_TexasC3SharedNumberRefused(benchmark::State& state) {
  const int employees = static_cast<int>(state.range(0));
  const QString file = scratch().filePath(QStringLiteral("TX-UTAX-refused.txt"));
  const std::vector<Round> rs =
      rounds(state, companyFile(employees, QStringLiteral("TX"), true),
             texasRoad(file, QStringLiteral("answer OK have the same social security number")),
             QStringLiteral("press Command1"));
  if (rs.empty()) return;
  setSeconds(state, "gather s", rs, &Round::gather);
  setSeconds(state, "refusal s", rs, &Round::step);
  bench::setSpreadCounters(state, "refusal / gather", ratios(rs, &Round::step, &Round::gather));
}

void BM_FloridaUct6View(benchmark::State& state) {
  const int employees = static_cast<int>(state.range(0));
  const std::vector<Round> rs =
      rounds(state, companyFile(employees, QStringLiteral("FL")), kFloridaRoad, QStringLiteral("view-form"));
  if (rs.empty()) return;
  setSeconds(state, "road s", rs, &Round::road);
  setSeconds(state, "941 road s", rs, &Round::road941);
  setSeconds(state, "view s", rs, &Round::step);
  bench::setSpreadCounters(state, "x 941 road", ratios(rs, &Round::road, &Round::road941));
  bench::setSpreadCounters(state, "view x 941 view", ratios(rs, &Round::step, &Round::view941));
}

const QStringList kGathered = {
    QStringLiteral("year 2025"),
    QStringLiteral("quarter 1"),
    QStringLiteral("get-payroll-data"),
    QStringLiteral("press OK"),
    QStringLiteral("answer OK The program has gathered all the data."),
};

QStringList gathered(const char* report) {
  return QStringList{QStringLiteral("report ") + QString::fromLatin1(report)} + kGathered;
}

// An output's road on the company of its state: the steps, and the step whose time is the output's.
struct OutputRoad {
  const char* name;
  const char* state;
  QStringList steps;
  QString timed;
};

std::vector<OutputRoad> outputRoads() {
  const QString folder = scratch().path() + u'/';
  return {
      {"Texas C-4 View Form", "TX", gathered("Texas - C-4 Continuation") << QStringLiteral("view-form"),
       QStringLiteral("view-form")},
      {"Florida UCT-6 upload file", "FL",
       gathered("Florida - UCT-6")
           << QStringLiteral("set Text1 2718436") << QStringLiteral("set Text11 94-3176582")
           << QStringLiteral("press Create Upload File") << QStringLiteral("window frmALMag")
           << QStringLiteral("press Check1") << QStringLiteral("set Text13 98-7654321")
           << QStringLiteral("set Text10 7654321") << QStringLiteral("set Text9 Dana Lee")
           << QStringLiteral("set Text14 850-555-0172") << QStringLiteral("set Text2 1450 Mission Street")
           << QStringLiteral("press Create File")
           << QStringLiteral("file ") + folder + QStringLiteral("UCT6.txt")
           << QStringLiteral("answer OK File Successfully Created") << QStringLiteral("press Exit"),
       QStringLiteral("press Create File")},
      {"California DE 9 View Form", "CA", gathered("California DE-9/DE-9C") << QStringLiteral("view-form"),
       QStringLiteral("view-form")},
      {"California DE 9C XML file", "CA",
       gathered("California DE-9/DE-9C")
           << QStringLiteral("press Command11") << QStringLiteral("set Text6 Payroll Services LLC")
           << QStringLiteral("set Text7 1450 Mission Street")
           << QStringLiteral("set Text8 San Francisco CA 94103") << QStringLiteral("set Text9 Dana Lee")
           << QStringLiteral("set Text10 1450 Mission Street")
           << QStringLiteral("set Text11 San Francisco CA 94103") << QStringLiteral("set Text12 415-555-0172")
           << QStringLiteral("press Create File")
           << QStringLiteral("file ") + folder + QStringLiteral("WageReport-DE9C.xml")
           << QStringLiteral("answer OK File Successfully Created") << QStringLiteral("press Exit"),
       QStringLiteral("press Create File")},
  };
}

void BM_OutputGrowth(benchmark::State& state) {
  static std::map<std::size_t, std::map<int, double>> taken;  // by output
  const std::size_t which = std::size_t(state.range(0));
  const int employees = static_cast<int>(state.range(1));
  const OutputRoad road = outputRoads().at(which);
  state.SetLabel(road.name);
  const QString company = companyFile(employees, QString::fromLatin1(road.state));
  std::vector<double> seconds;
  for (auto _ : state) {
    const bench::ToolRun run = tool().run(company, road.steps);
    if (!run.ok) {
      state.SkipWithError(run.output.toStdString().c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    seconds.push_back(bench::stepSeconds(run.output, road.timed));
  }
  const double median = bench::spreadOf(seconds).median;
  state.counters["step s"] = median;
  bench::setGrowthCounters(state, taken[which], employees, median, {5000});
}

// The Illinois UI-3/40 gathered and viewed; a return of respelt names answers the notice that tells
// them before the form is shown.
QStringList illinoisRoad(bool respelt) {
  QStringList road = gathered("Illinois - UI-3/40")
                     << QStringLiteral("set Text1 1234567-8") << QStringLiteral("set Text11 36-1234567")
                     << QStringLiteral("set Text39 2.7") << QStringLiteral("set Text46 (312) 555-0100")
                     << QStringLiteral("view-form");
  if (respelt) road << QStringLiteral("answer OK These values are shown on the form otherwise");
  return road;
}

void BM_IllinoisUi340RespeltNames(benchmark::State& state) {
  const int employees = static_cast<int>(state.range(0));
  const QString plain = companyFile(employees, QStringLiteral("IL"));
  const QString respelt = respeltCompanyFile(employees);
  std::vector<double> plainViews, respeltViews, ratios;
  for (auto _ : state) {
    const bench::ToolRun base = tool().run(plain, illinoisRoad(false));
    const bench::ToolRun run = base.ok ? tool().run(respelt, illinoisRoad(true)) : base;
    if (!run.ok) {
      state.SkipWithError(run.output.toStdString().c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    plainViews.push_back(bench::stepSeconds(base.output, QStringLiteral("view-form")));
    respeltViews.push_back(bench::stepSeconds(run.output, QStringLiteral("view-form")));
    ratios.push_back(plainViews.back() > 0 ? respeltViews.back() / plainViews.back() : 0);
  }
  state.counters["plain view s"] = bench::spreadOf(plainViews).median;
  state.counters["respelt view s"] = bench::spreadOf(respeltViews).median;
  bench::setSpreadCounters(state, "respelt / plain", ratios);
}

// The Georgia DOL-4 gathered and viewed; respelt names answer the gathering's notice and the list's.
QStringList georgiaRoad(bool respelt) {
  QStringList road{QStringLiteral("report Georgia - DOL-4 Continuation"),
                   QStringLiteral("year 2025"),
                   QStringLiteral("quarter 1"),
                   QStringLiteral("get-payroll-data"),
                   QStringLiteral("press OK"),
                   QStringLiteral("answer OK The program has gathered all the data.")};
  if (respelt)
    road << QStringLiteral("answer OK employee names were written to payroll.txt in another spelling");
  road << QStringLiteral("view-form");
  if (respelt) road << QStringLiteral("answer OK These values are shown on the form otherwise");
  return road;
}

void BM_GeorgiaDol4RespeltNames(benchmark::State& state) {
  const int employees = static_cast<int>(state.range(0));
  const QString plain = companyFile(employees, QStringLiteral("GA"));
  const QString respelt = respeltCompanyFile(employees, QStringLiteral("GA"), true);
  std::vector<double> plainViews, respeltViews, gatherRatios, viewRatios;
  for (auto _ : state) {
    const bench::ToolRun base = tool().run(plain, georgiaRoad(false));
    const bench::ToolRun run = base.ok ? tool().run(respelt, georgiaRoad(true)) : base;
    if (!run.ok) {
      state.SkipWithError(run.output.toStdString().c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    const auto over = [](double a, double b) { return b > 0 ? a / b : 0; };
    plainViews.push_back(bench::stepSeconds(base.output, QStringLiteral("view-form")));
    respeltViews.push_back(bench::stepSeconds(run.output, QStringLiteral("view-form")));
    viewRatios.push_back(over(respeltViews.back(), plainViews.back()));
    gatherRatios.push_back(over(bench::stepSeconds(run.output, QStringLiteral("get-payroll-data")),
                                bench::stepSeconds(base.output, QStringLiteral("get-payroll-data"))));
  }
  state.counters["plain view s"] = bench::spreadOf(plainViews).median;
  state.counters["respelt view s"] = bench::spreadOf(respeltViews).median;
  bench::setSpreadCounters(state, "gather respelt / plain", gatherRatios);
  bench::setSpreadCounters(state, "view respelt / plain", viewRatios);
}

BENCHMARK(BM_TexasC3File)->Arg(5000)->Arg(20000)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_TexasC3SharedNumberRefused)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_FloridaUct6View)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_IllinoisUi340RespeltNames)->Arg(20000)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_GeorgiaDol4RespeltNames)->Arg(20000)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK(BM_OutputGrowth)
    ->ArgNames({"output", "employees"})
    ->ArgsProduct({{0, 1, 2, 3}, {5000, 20000}})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
