#pragma once
// What the two xlsx fuzz programs ask of the reader: a workbook whose sheets can be walked, or a
// refusal that says why.

#include "platform/sheet/workbook.h"

#include <QtCore/QByteArray>
#include <cstdlib>

namespace fuzz {

inline void readWorkbook(const QByteArray& bytes) {
  QString error;
  const auto book = platform::sheet::readXlsxData(bytes, &error);
  if (book) {
    for (const auto& sheet : book->sheets) {
      static_cast<void>(sheet.usedRowCount());
      static_cast<void>(sheet.usedColumnCount());
    }
  } else if (error.isEmpty()) {
    std::abort();  // a refusal always says why
  }
}

}  // namespace fuzz
