// Filling a form the way the multi-page builders do: load the template, set its fields, retitle
// them with the page number, save the page file; then merge the page files into the return.

#include "platform/pdfkit/pdfkit.h"

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

namespace {

const QString kTemplate = QStringLiteral(QM_BLANK_TEST);

// False when a step failed: timing a fill that failed measures nothing.
bool fillPage(platform::pdfkit::PdfKit& kit, int page, const QString& file) {
  bool ok = kit.LoadFromFile(kTemplate);
  // Captures ok by reference and stands the call before `&& ok`, so each field is still set after
  // an earlier failure, and one failure keeps the result false to the end.
  const auto set = [&](const QString& title, const QString& value) {
    ok = kit.SetFormFieldValueByTitle(title, value) && ok;
  };
  set(QStringLiteral("name"), QStringLiteral("Acme Payroll Services, Inc."));
  set(QStringLiteral("ein"), QStringLiteral("12-3456789"));
  set(QStringLiteral("address"), QStringLiteral("100 Main Street, Springfield, IL 62701"));
  set(QStringLiteral("wages"), QStringLiteral("1,234,567.89"));
  set(QStringLiteral("tax"), QStringLiteral("123,456.78"));
  set(QStringLiteral("final"), QStringLiteral("Yes"));
  set(QStringLiteral("quarter"), QStringLiteral("2"));
  set(QStringLiteral("schedule"), QStringLiteral("C"));
  for (const char* month : {"month1", "month2", "month3", "total"}) {
    set(QString::fromLatin1(month), QStringLiteral("41,152.26"));
  }
  set(QStringLiteral("v-amount"), QStringLiteral("9,999.99"));
  // Field numbers run from 1 to the count inclusive. Retitling comes after the filling because the
  // values are set by the template's own titles: on page 2, "name" becomes "name-2", which keeps
  // the titles of the three page files apart when they are merged.
  for (int i = 1; i <= kit.FormFieldCount(); ++i) {
    ok = kit.SetFormFieldTitle(i, kit.GetFormFieldTitle(i) + u'-' + QString::number(page)) && ok;
  }
  // The save stands first so that it runs, and is timed, even when a field failed.
  return kit.SaveToFile(file) && ok;
}

void BM_FillOnePage(benchmark::State& state) {
  QTemporaryDir dir;
  platform::pdfkit::PdfKit kit;
  for (auto _ : state) {
    if (!fillPage(kit, 1, dir.filePath(QStringLiteral("FilledInT31.pdf")))) {
      state.SkipWithError("fill failed");
      break;
    }
  }
}
BENCHMARK(BM_FillOnePage)->Unit(benchmark::kMillisecond);

void BM_FillThreePageFilesAndMerge(benchmark::State& state) {
  QTemporaryDir dir;
  platform::pdfkit::PdfKit kit;
  for (auto _ : state) {
    // The kit outlives the iteration, so the list is emptied first; otherwise the second round
    // would add its three files to the first round's three.
    kit.ClearFileList(QStringLiteral("T3"));
    for (int page = 1; page <= 3; ++page) {
      const QString file = dir.filePath(QStringLiteral("FilledInT3%1.pdf").arg(page));
      if (!fillPage(kit, page, file)) {
        state.SkipWithError("fill failed");
        // A break here would leave only the page loop and go on to the merge.
        return;
      }
      kit.AddToFileList(QStringLiteral("T3"), file);
    }
    if (!kit.MergeFileList(QStringLiteral("T3"), dir.filePath(QStringLiteral("FilledInT3.pdf")))) {
      state.SkipWithError("merge failed");
      break;
    }
  }
}
BENCHMARK(BM_FillThreePageFilesAndMerge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
