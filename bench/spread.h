#pragma once
// What the benchmarks print of repeated measures: the median, with the smallest and the largest
// beside it, so a reader sees how far one run may stray from another on the same machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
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

// Keeps `value`, measured at `size`, in `taken`, and sets "<name>growth from <n>" to its ratio over
// the value taken earlier in the run at each smaller size n of `from`: 4 from 5,000 to 20,000 for a
// cost that grows with the size, 16 for one that grows with its square.
inline void setGrowthCounters(benchmark::State& state, std::map<int, double>& taken, int size, double value,
                              std::initializer_list<int> from, const std::string& name = "") {
  taken[size] = value;
  for (const int n : from) {
    const auto earlier = taken.find(n);
    if (size <= n || earlier == taken.end() || earlier->second <= 0) continue;
    state.counters[name + "growth from " + std::to_string(n)] = value / earlier->second;
  }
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
