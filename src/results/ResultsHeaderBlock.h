#pragma once
// The block on page 1 of the results reports, under the page head: the jury and technical
// data, the course setters and forerunners, the weather, snow, temperatures and factors,
// centred over the report (68 wide, 85 for the combined events "SC" and "AC").
#include <string>

namespace results {

struct HeaderBlockOptions {
  // Forerunner records printed as empty lines (1-based; the ski cross one-run results).
  bool blankForerunners1And8 = false;
  // The temperature line ends after the finish temperature.
  bool noFactorText = false;
};

// Prints the block into the open report file (reports::RptFileNo) for one run or two,
// raising lineCount by each line. A race without jury records (message 9),
// forerunner records (message 11) or weather records (no message) sets RptCancel and
// returns false. A jury file of nine records is rewritten as ten first, its values kept.
bool PrintResultsHeaderBlock(bool twoRuns, int& lineCount, const HeaderBlockOptions& options = {});

}  // namespace results
