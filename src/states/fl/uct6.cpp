#include "states/fl/uct6.h"

#include "base/format.h"
#include "shell/windowvalues.h"
#include "states/common/uct6frame.h"

namespace states::fl {

void CalcFLUCT6() {
  common::calcQuarterUiFigures(common::JobTraining::None);
  shell::enableUploadFileButton();
}

std::optional<QString> totalDueRefusal(base::Currency taxDue, base::Currency penalty, base::Currency interest,
                                       base::Currency totalDue) {
  const base::Currency sum = taxDue + penalty + interest;
  if (totalDue == sum) return std::nullopt;
  const auto shown = [](base::Currency amount) {
    return base::formatPattern(amount, QStringLiteral("###,###,###,##0.00")).trimmed();
  };
  return QStringLiteral(
             "The UCT-6 Details box \"Total Due\" holds %1, but Tax Due %2, Penalty %3 and Interest %4 add "
             "up to %5. Correct the total in that box first.")
      .arg(shown(totalDue), shown(taxDue), shown(penalty), shown(interest), shown(sum));
}

}  // namespace states::fl
