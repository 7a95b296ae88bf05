// A racer file from outside opened as a race: its version recognised, an older layout
// converted after the question (answered yes, men's racers), the race's other files read,
// then every record read through the racer index and the sorted reader.
#include "FuzzSupport.h"
#include "common/StringTable.h"
#include "racefile/RaceState.h"
#include "racefile/RacerFileVersions.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerIndex.h"
#include "shell/RaceOpen.h"
#include "support/ScriptedDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzsupport::Begin("R1.RCR", data, size);
  testsupport::ScriptedDialogs dialogs;
  dialogs.Answer(common::GetResString(2005), "1");  // convert the older racer file
  dialogs.Answer(common::GetResString(1491), "1");  // its racers are men
  fuzzsupport::Run([&] {
    float version = 0;
    racefile::GetRacerFileVersion(path, version);
    racefile::OpenRaceFile(path, 0);
    if (!racefile::RaceOpen) return;
    racers::BuildRacerIndex(path);
    racefile::LoadSortedRacers(path, 4, "SORT", "A", {});
  });
  return 0;
}
