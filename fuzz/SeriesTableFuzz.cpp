// A series points table from outside given to the racers of a finished two-run slalom: the
// first byte chooses the World Cup table of the data folder ("WorlCup.SRS") or a table file
// the operator chooses, the rest is the table. Only the racers' points may change: a
// refused table leaves every race file as it was, a read one changes no file but the racer
// file, and that one keeps its length.
#include "FuzzSupport.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "results/SeriesPoints.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "support/ScriptedDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool worldCup = data[0] & 1;
  const std::string path =
      fuzzsupport::Begin(worldCup ? "WorlCup.SRS" : "table.srs", data + 1, size - 1);
  fuzzsupport::CopySampleRace("SLNAT");
  const std::string folder = fuzzsupport::Folder();
  racefile::RaceFolder = folder;
  racefile::RaceName = "SLNAT";
  racefile::RaceOpen = true;
  shell::DataFolder = folder;
  shell::ProgramFolder = folder;
  fuzzsupport::Run([&] { racefile::HDRREAD(folder + "SLNAT.HDR", racefile::HeaderMode::Read); });
  racefile::RaceLevel = "SRS";
  racefile::SeriesType = worldCup ? 1 : 3;
  shell::SetFileDialogHandler([path](const shell::FileDialogRequest&) { return path; });
  testsupport::ScriptedDialogs dialogs;
  dialogs.Answer("Error #", "3");  // Ignore: Abort, refused, would bring the error back
  dialogs.Answer("", "2");         // yes, a table file
  const fuzzsupport::Snapshot before = fuzzsupport::Files();
  fuzzsupport::Run([&] { results::CalcSeriesPoints(folder + "SLNAT.RCR"); });
  fuzzsupport::Snapshot after = fuzzsupport::Files();
  if (!results::RptCancel) {
    if (after["SLNAT.RCR"].size() != before.at("SLNAT.RCR").size()) std::abort();
    after["SLNAT.RCR"] = before.at("SLNAT.RCR");
  }
  fuzzsupport::ExpectAllKept(before, after);
  return 0;
}
