/*
 * Holds the tables through which the draw's steps hand results to one another, and one call that
 * empties them all together.
 */
#include "startorder/DrawState.h"

namespace startorder {

std::vector<int32_t> DrawNumber;
std::vector<int32_t> DrawOrder;
std::vector<std::array<int32_t, 3>> TopSeedTable;
std::vector<float> SortKeyValue;
std::vector<float> SortTieValue;
std::vector<int32_t> DrawBibs;

void ResetDrawState() {
  DrawNumber.clear();
  DrawOrder.clear();
  TopSeedTable.clear();
  SortKeyValue.clear();
  SortTieValue.clear();
  DrawBibs.clear();
}

}  // namespace startorder
