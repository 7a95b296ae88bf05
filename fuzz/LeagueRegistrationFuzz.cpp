// A league registration file from outside read by the league draw's readers and the team
// report's club look-up. The first byte of the input picks the group code, the rest is the
// file. Every date the list offers must also be taken when chosen, the team list never
// holds more than eight teams, and nothing writes into the file.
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
#include "league/League.h"
#include "league/Registration.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"

namespace {

std::string Folder() {
  static const std::string folder = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("triv-registration-fuzz." + std::to_string(static_cast<long>(::getpid())));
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
  if (size == 0) return 0;
  common::Headless = true;
  shell::ProgramFolder = Folder();
  racefile::RaceFolder = Folder();
  racefile::RaceName = "SL1";
  const std::string path = league::RegistrationFilePath();
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  league::ResetState();
  league::LGR& league = league::CurrentLeague();
  league.SetGroupCode(std::to_string(data[0] % 16));
  league.SetCatagory(data[0] & 0x80 ? "U8" : "K1");
  const std::string prefix = league::RegistrationSectionPrefix(league.GetCatagory());
  if (league::ReadLeagueGroups(prefix + "-GROUPS", path)) {
    if (league.GetNumberofTeams() > league::kMaxTeams) std::abort();
    for (int k = 0; k < league.GetNumberofTeams(); ++k)
      league::ClubNameOfTeam(league.TeamAt(k).TeamName);
  }
  for (const std::string& date : league::ListLeagueScheduleDates(prefix + "-SCHEDULE", path)) {
    league.ResetTeamAndVs();
    if (!league::ReadLeagueSchedule(prefix + "-SCHEDULE", path, date)) std::abort();
    if (!league.IsVsSet()) std::abort();
  }
  if (ReadBack(path) != bytes) std::abort();
  return 0;
}
