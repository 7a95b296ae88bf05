// A ladder file from outside (the timing program's result file) read as the ladder report
// reads it: heats, texts and rank records. Any input must load without a crash, a hang or
// a sanitizer report, and reading must leave the file as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/Errors.h"
#include "common/TextHelpers.h"
#include "skicross/LadderFile.h"
#include "skicross/SXLadder.h"

namespace {

std::string LadderPath() {
  static const std::string path = [] {
    const auto dir =
        std::filesystem::temp_directory_path() / ("triv-ladder-fuzz." + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "SX1-M32.MRC").string();
  }();
  return path;
}

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  common::Headless = true;
  const std::string path = LadderPath();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  skicross::ResetLadderState();
  skicross::SXLadder& ladder = skicross::CurrentLadder;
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
  if (ReadBack(path) != bytes) std::abort();  // reading wrote into the file
  return 0;
}
