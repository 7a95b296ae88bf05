// The program INI file from outside read for the validity periods of the points lists
// (section "FIS POINTS LIST"), as start-up reads it: every line's dates read or passed
// over, the INI file left as it was.
#include "FuzzSupport.h"
#include "points/PointsListPeriods.h"
#include "session/ShellState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Begin("Trivenko.ini", data, size);
  shell::ProgramFolder = fuzzsupport::Folder();
  shell::DataFolder = fuzzsupport::Folder();
  const fuzzsupport::Snapshot before = fuzzsupport::Files();
  fuzzsupport::Run([] { shell::ReadPointsListSection(); });
  if (shell::PointsListPeriodCount < 0 ||
      shell::PointsListPeriods.size() != static_cast<size_t>(shell::PointsListPeriodCount) + 1)
    std::abort();
  fuzzsupport::ExpectAllKept(before, fuzzsupport::Files());
  return 0;
}
