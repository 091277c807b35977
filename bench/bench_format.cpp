// Reading and showing amounts: every entry box and every report line goes through these.

#include "base/currency.h"
#include "base/format.h"

#include <benchmark/benchmark.h>

static void BM_ParseAmount(benchmark::State& state) {
  const QString text = QStringLiteral("123,456,789.0125");
  for (auto _ : state) benchmark::DoNotOptimize(base::Currency::parse(text));
}
BENCHMARK(BM_ParseAmount);

static void BM_FormatAmount(benchmark::State& state) {
  const auto value = base::Currency::fromRaw(1234567890125);
  const QString pattern = QStringLiteral("###,###,###,###.00");
  for (auto _ : state) benchmark::DoNotOptimize(base::formatPattern(value, pattern));
}
BENCHMARK(BM_FormatAmount);

BENCHMARK_MAIN();
