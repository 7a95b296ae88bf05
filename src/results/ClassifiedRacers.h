#pragma once
// The classified racers of a results report in results order, as the official results
// print them: what the result data step leaves for the reports.
// The hook keeps the output floor above this one: the program's main installs
// output::InstallResultDataStep (output/ResultDataFiles WriteResultDataFiles: SD7, SD3 and the
// order in one pass over the racer file); the self-test, the tests' reset list and the benchmarks
// install it too. Without it the results runs stop.
#include <functional>
#include <string>

namespace results {

// The result data step (output::WriteResultDataFiles: SD3, SD7 and the order) that the
// program installs; while it is set, OrderClassifiedRacers hands every call to it.
using ResultDataStepHook =
    std::function<bool(const std::string& racerPath, const std::string& kind, bool oneRun)>;
extern ResultDataStepHook ResultDataStep;

// Leaves in racefile::SortRecNo(1..RacerCount) the record numbers of the classified
// racers in results order, through the installed result data step; false when the step
// refuses, or when none is installed (RptCancel then set).
bool OrderClassifiedRacers(const std::string& racerFilePath, const std::string& kind, bool oneRun);

}  // namespace results
