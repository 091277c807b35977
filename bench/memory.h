#pragma once
// Resident memory of the benchmark's own process (Linux): what it holds now and its peak since the
// peak was last reset, in kB.

#include <QtCore/QFile>
#include <QtCore/QList>

#include <malloc.h>
#include <utility>

namespace bench {

inline std::pair<long, long> residentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  long now = 0, peak = 0;
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) now = line.mid(6).trimmed().split(' ').value(0).toLong();
      if (line.startsWith("VmHWM:")) peak = line.mid(6).trimmed().split(' ').value(0).toLong();
    }
  }
  return {now, peak};
}

// Gives back what earlier work freed and starts the peak from what is held now, so that the next
// peak shows the next step's own need.
inline void resetPeakResident() {
  malloc_trim(0);
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

}  // namespace bench
