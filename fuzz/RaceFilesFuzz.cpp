// The race's record and option files from outside, one reader per input: the first byte
// chooses the reader, the rest is the file. Header, jury, forerunner, weather, race state,
// draw, report column and sort option, snow seed files and the F-value of a weather file.
#include <vector>

#include "FuzzSupport.h"
#include "racefile/FValues.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/WeatherFile.h"
#include "reports/ReportOptionFiles.h"
#include "reports/SortSettings.h"
#include "shell/RaceOpen.h"

namespace {

struct Reader {
  const char* extension;
  void (*read)(const std::string& path);
};

// clang-format off
const Reader kReaders[] = {
    {"HDR", [](const std::string& p) { racefile::HDRREAD(p, racefile::HeaderMode::Read); }},
    {"HDR", [](const std::string& p) { racefile::HDRREAD(p, racefile::HeaderMode::Entry); }},
    {"JRY", [](const std::string& p) { racefile::ReadJuryFile(p); }},
    {"FOR", [](const std::string& p) { racefile::ReadForerunnerFile(p); }},
    {"WTH", [](const std::string& p) { racefile::ReadWeatherFile(p); }},
    {"WTH", [](const std::string& p) { double f = 0; points::GetFValue(p, f); }},
    {"MSR", [](const std::string& p) { racefile::ReadRaceStateFile(p); }},
    {"DRW", [](const std::string&) { std::vector<int> bibs(12); reports::ReadDrawFile(bibs); }},
    {"INC", [](const std::string&) { reports::ReadIncludeOptions(); }},
    {"SRT", [](const std::string&) { shell::LoadSortSettings(); }},
    {"SNS", [](const std::string&) { racefile::ReadSnowSeedFile(); }},
};
// clang-format on

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Reader& reader = kReaders[data[0] % (sizeof kReaders / sizeof kReaders[0])];
  const std::string path =
      fuzzsupport::Begin(std::string("R1.") + reader.extension, data + 1, size - 1);
  racefile::RaceFolder = fuzzsupport::Folder();
  racefile::RaceName = "R1";
  racefile::RaceOpen = true;
  fuzzsupport::Run([&] { reader.read(path); });
  return 0;
}
