// The xlsx reader: any bytes give a workbook or a reason.
#include "fuzz_support.h"
#include "workbook_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::readWorkbook(fuzz::bytesOf(data, size));
  return 0;
}
