#include "states/wagefiles.h"

#include "efile/icesa.h"
#include "states/al/alwagefile.h"
#include "states/ca/de9cfiles.h"
#include "states/fl/uct6file.h"
#include "states/ma/wr1file.h"
#include "states/nj/wr30file.h"
#include "states/tx/c3file.h"

namespace states {

std::span<const efile::Layout* const> wageFileLayouts() {
  static const efile::Layout* const kLayouts[] = {&ca::kDe9cCsvLine,
                                                  &efile::icesa::kTransmitterRecord,
                                                  &efile::icesa::kEmployerRecord,
                                                  &tx::kC3Authorization,
                                                  &tx::kC3Wage,
                                                  &tx::kC3Totals,
                                                  &tx::kC3Final,
                                                  &ma::kWr1Wage,
                                                  &ma::kWr1Totals,
                                                  &ma::kWr1Final,
                                                  &al::kAlTransmitter,
                                                  &al::kAlMedia,
                                                  &al::kAlEmployer,
                                                  &al::kAlWage,
                                                  &al::kAlTotals,
                                                  &al::kAlFinal,
                                                  &nj::kWr30Employer,
                                                  &nj::kWr30Employee,
                                                  &fl::kUct6Transmitter,
                                                  &fl::kUct6Employer,
                                                  &fl::kUct6Employee,
                                                  &fl::kUct6Months,
                                                  &fl::kUct6Closing};
  return kLayouts;
}

}  // namespace states
