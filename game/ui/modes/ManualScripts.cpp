/*
 * Holds currentPage within the page bounds and redraws after each change, so the active page
 * object and the page text agree.
 */
#include "game/ui/modes/ManualScripts.h"

#include <algorithm>

#include "game/data/format/NumberFormat.h"

namespace game {

void ManualScripts::Start() {
  currentPage = minPage;
  ShowCurrent();
}

void ManualScripts::ChangedPage(int32_t step) {
  // Added in 64 bits, so a large step cannot overflow before the clamp: 5 + 1 gives 6, held to 5.
  // std::max keeps the upper bound from falling below minPage, which std::clamp requires.
  const int64_t page = int64_t{currentPage} + step;
  currentPage = static_cast<int32_t>(std::clamp<int64_t>(page, minPage, std::max(minPage, maxPage)));
  ShowCurrent();
}

void ManualScripts::ShowCurrent() {
  for (int32_t i = 0; i <= maxPage; ++i) {
    if (i >= static_cast<int32_t>(PageObj.size())) break;
    NumberFormat::SetActiveIfChanged(PageObj[i].Get(), i == currentPage);
  }
  if (txtPage) txtPage->SetText("PAGE " + std::to_string(currentPage) + " / " + std::to_string(maxPage));
}

}  // namespace game
