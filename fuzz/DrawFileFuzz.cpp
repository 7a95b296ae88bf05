// A draw file (DRW) from outside put back into a drawn slalom's racer file, as the start
// list command does after a list in another order: every line that names a racer gives
// back its start position and bib. The draw file is left as it was; no file but the racer
// file (which keeps its length) and the sort options may change.
#include "FuzzSupport.h"
#include "racefile/RaceState.h"
#include "shell/RaceOpen.h"
#include "startorder/DrawFile.h"
#include "support/ScriptedDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Begin("SLNAT.DRW", data, size);
  fuzzsupport::CopySampleRace("SLNAT", "SLNAT.DRW");
  testsupport::ScriptedDialogs dialogs;
  fuzzsupport::Run([] { racefile::OpenRaceFile(fuzzsupport::Folder() + "SLNAT.RCR", 0); });
  if (!racefile::RaceOpen) return 0;
  const fuzzsupport::Snapshot before = fuzzsupport::Files();
  fuzzsupport::Run([] { startorder::RestoreDrawnOrder(); });
  fuzzsupport::Snapshot after = fuzzsupport::Files();
  if (after["SLNAT.RCR"].size() != before.at("SLNAT.RCR").size()) std::abort();
  after["SLNAT.RCR"] = before.at("SLNAT.RCR");
  for (const char* written : {"SLNAT.SRT", "SLNAT.TMP"}) {
    if (before.count(written)) after[written] = before.at(written);
    else after.erase(written);
  }
  fuzzsupport::ExpectAllKept(before, after);
  return 0;
}
