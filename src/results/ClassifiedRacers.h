#pragma once
// The classified racers of a results report in results order, as the official results
// print them: what the result data step leaves for the reports.
#include <functional>
#include <string>

namespace results {

// The result data step (output::WriteResultDataFiles: SD3, SD7 and the order) that the
// program installs; while it is set, OrderClassifiedRacers hands every call to it.
using ResultDataStepHook = std::function<bool(const std::string& racerPath, const std::string& kind,
                                              const std::string& runs)>;
extern ResultDataStepHook ResultDataStep;

// Leaves in racefile::SortRecNo(1..RacerCount) the record numbers of the classified
// racers: live racers with a card of value other than 0, not of a special category (in a
// race that is not recreational), with a total other than "000.00" (a ranked ski cross
// racer who did not finish stays). Order: the sort keys of shell::SortKeyTable (10-
// character key texts, "A" ascending, other directions descending), then the total
// ascending (ski cross: the ski cross rank, field 23), then the run-1 start position.
// Kind "T" takes every such racer, whatever his total, by run-1 start position. In
// UnofficialMode nothing is ordered: true unless RptCancel is set already.
bool OrderClassifiedRacers(const std::string& racerFilePath, const std::string& kind,
                           const std::string& runs);

}  // namespace results
