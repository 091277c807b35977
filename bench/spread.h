#pragma once
// What the benchmarks print of repeated measures: the median, with the smallest and the largest
// beside it, so a reader sees how far one run may stray from another on the same machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <malloc.h>

namespace bench {

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

inline Spread spreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {values.front(), median, values.back()};
}

// The counters "<name> min", "<name>" (the median) and "<name> max".
inline void setSpreadCounters(benchmark::State& state, const std::string& name,
                              const std::vector<double>& values) {
  const Spread s = spreadOf(values);
  state.counters[name + " min"] = s.min;
  state.counters[name] = s.median;
  state.counters[name + " max"] = s.max;
}

// Memory the process frees stays with it for the next allocation instead of going back to the
// system: every block comes from the heap, never a mapping of its own, and the heap is not trimmed
// below 2 GB of free room. A measure repeated in one process then runs on pages it has touched
// before, whichever side of a comparison it is, and times the work rather than the page faults of
// the machine.
inline void keepFreedMemory() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

}  // namespace bench
