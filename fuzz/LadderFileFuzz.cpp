// A ladder file from outside (the timing program's result file) read as the ladder report
// reads it: heats, texts and rank records. Any input must load without a crash, a hang or
// a sanitizer report, and reading must leave the file as it was.
#include <cstdlib>

#include "FuzzSupport.h"
#include "skicross/LadderFile.h"
#include "skicross/SXLadder.h"
#include "support/ScriptedDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzsupport::Begin("SX1-M32.MRC", data, size);
  testsupport::ScriptedDialogs dialogs;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  skicross::SXLadder& ladder = skicross::CurrentLadder;
  fuzzsupport::Run([&] {
    ladder.LoadHeatsFromFile(path);
    ladder.MoveEmptySlotsDown();
    ladder.LoadFileTexts(path);
    std::string rank;
    for (int seed = 0; seed <= 50; ++seed)
      skicross::ReadLadderRankRecord(path, std::to_string(seed), rank);
    for (int h = 1; h <= 16; ++h)
      for (int16_t c = 1; c <= 4; ++c) {
        ladder.Heat(h).returnracerplace(c);
        ladder.Heat(h).returnFinishPlace(c);
      }
  });
  if (testsupport::ReadFileBytes(path) != bytes) std::abort();  // reading wrote into the file
  return 0;
}
