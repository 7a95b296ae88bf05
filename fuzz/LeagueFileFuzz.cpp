// A league state file (LGR) from disk restored as opening a league race restores it. Any
// bytes must either restore a league that saves back to a text that restores the same, or
// leave the league empty; the load never writes the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/Headless.h"
#include "common/TextHelpers.h"
#include "league/LeagueFile.h"
#include "racefile/RaceState.h"

namespace {

std::string Folder() {
  static const std::string folder = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("triv-league-fuzz." + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
  }();
  return folder;
}

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  common::Headless = true;
  racefile::RaceFolder = Folder();
  racefile::RaceName = "SL1";
  const std::string path = Folder() + "SL1.LGR";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  league::ResetState();
  league::LoadLeagueFile();
  league::LGR& league = league::CurrentLeague();
  const std::string saved = league.Serialize();
  if (league.IsDamaged() && saved != league::LGR().Serialize()) std::abort();  // half filled
  if (!league.IsDamaged() && !bytes.empty()) {
    league::LGR again;
    if (!again.Unserialize(saved) || again.Serialize() != saved) std::abort();
  }
  if (ReadBack(path) != bytes) std::abort();  // the load wrote into the file
  league::SaveLeagueFile();
  if (league.IsDamaged() ? ReadBack(path) != bytes : ReadBack(path) != saved) std::abort();
  return 0;
}
