#pragma once
// The 941 job the PDF benchmarks time: one semiweekly depositor's quarter of Form 941 with its
// Schedule B, filled, saved as two page files and merged into FilledIn941.pdf in the work folder
// (shell::AppFolder and shell::WorkDir set by the benchmark), as the builder does it.

#include "dispatch/formfill.h"
#include "federal/f941/form941pdf.h"

#include <QtCore/QString>

namespace bench {

// A semiweekly depositor's quarter: every line filled and a liability on two days of each week.
inline federal::f941::Return941 semiweeklyQuarter() {
  using base::Currency;
  federal::f941::Return941 r;
  r.year = 2025;
  r.quarter = QStringLiteral("2");
  r.company = {QStringLiteral("Harbor & Pine Outfitters, Inc."),
               QStringLiteral("1450 Mission Street"),
               QStringLiteral("San Francisco, CA 94103"),
               QStringLiteral("94-3176582"),
               {}};
  for (const char* box :
       {"Text2", "Text3", "Text5A", "Text5B", "Text5C", "Text5D", "Text5E", "Text5F", "Text5G", "Text20",
        "Text7E", "Text6", "Text7A", "Text8", "Text22", "Text10", "Text11", "Text12"}) {
    r.boxes.insert(QString::fromLatin1(box), QStringLiteral("123,456.78"));
  }
  r.boxes.insert(QStringLiteral("Text1"), QStringLiteral("30"));
  r.boxes.insert(QStringLiteral("Text14"), QStringLiteral("CA"));
  r.ticked.insert(QStringLiteral("Check5"));
  for (int slot = 1; slot <= 93; slot += 3) r.liability[std::size_t(slot)] = Currency::fromCents(412345);
  for (int i = 94; i <= 97; ++i) r.liability[std::size_t(i)] = Currency::fromCents(4123456);
  return r;
}

// The return without its fifth page as the first page file, the Schedule B as the second, merged.
// False when a step failed.
inline bool build941(const federal::f941::Return941& r) {
  dispatch::FormBuild build(QStringLiteral("FilledIn941.pdf"));
  return build.load(federal::f941::template941(2025, 2)) && build.fill(federal::f941::fields941(r)) &&
         build.deletePages(5, 1) && build.retitleAll(QStringLiteral("-1")) &&
         build.savePage(QStringLiteral("FilledIn9411.pdf")) &&
         build.load(federal::f941::scheduleBTemplate(2025)) &&
         build.fill(federal::f941::scheduleBFields(r)) &&
         build.savePage(QStringLiteral("FilledIn9412.pdf")) && build.merge();
}

}  // namespace bench
