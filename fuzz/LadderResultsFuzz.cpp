// A ladder result file from the timing program loaded into a ski cross race of 16: any
// input must load or be refused without a crash, a hang or a sanitizer report; a refusal
// must leave the racer file as it was and make no copy, and a load must keep the racer
// file's length.
#include <cstdlib>

#include "FuzzSupport.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "skicross/LadderResultsLoad.h"
#include "support/ScriptedDialogs.h"

namespace {

// Twenty racers: ladder bibs 21..36 for seeds 1..16, then one with a bib in no heat, one
// beyond the ladder, a deleted one and one without rank.
std::string Racers() {
  std::string bytes;
  for (int n = 1; n <= 20; ++n) {
    racefile::RacerRecord rec;
    rec.SetText(1, n == 19 ? "DELETED RECORD" : "RACER " + std::to_string(n));
    rec.SetText(23, n == 20 ? "" : std::to_string(n));
    rec.SetText(42, n <= 16 ? std::to_string(n + 20) : n == 17 ? "12" : n == 19 ? "21" : " ");
    rec.SetLineEnd();
    bytes += rec.Bytes();
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzsupport::Begin("SX1-M16.MdL", data, size);
  testsupport::ScriptedDialogs dialogs;
  racefile::RaceFolder = fuzzsupport::Folder();
  racefile::RaceName = "SX1";
  racefile::RaceOpen = true;
  racefile::RaceDiscipline = "SX";
  racefile::RaceGender = "M";
  racefile::LadderCode = "M16";
  const std::string racerPath = racefile::RaceFilePath("RCR");
  const std::string racers = Racers();
  testsupport::WriteFileBytes(racerPath, racers);
  shell::SetFileDialogHandler([&](const shell::FileDialogRequest&) { return path; });
  bool loaded = false;
  fuzzsupport::Run([&] { loaded = skicross::LoadLadderResults(); });
  const std::string after = testsupport::ReadFileBytes(racerPath);
  if (after.size() != racers.size()) std::abort();  // the racer file grew or shrank
  if (!loaded &&
      (after != racers || std::filesystem::exists(fuzzsupport::Folder() + "SX1-M16.MRC")))
    std::abort();  // a refusal stored something
  return 0;
}
