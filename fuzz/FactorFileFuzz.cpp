// A factor file from outside imported into a race's factor table that already holds
// factors: the first byte chooses the program folder's "Para Factors.txt" (the national
// load) or a file of the operator's own, the rest is the file. An import either succeeds or
// is refused whole: a refused one leaves the old table's database as it was.
#include "FuzzSupport.h"
#include "points/FactorFiles.h"
#include "points/ParaFactors.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"

namespace {

// A factor database as a good import leaves it, made once.
const std::string& GoodDatabase() {
  static const std::string bytes = [] {
    const std::string text = fuzzsupport::Folder() + "good.txt";
    testsupport::WriteFileBytes(text, "Class,DH,SL,GS,SG\r\nLW2,0.8,0.81,0.82,0.83\r\n");
    std::vector<points::ImportFieldDef> fields;
    points::ImportTextToTable(text, points::kFactorDescription, points::FactorDbPath(),
                              points::kFactorTable, points::kFactorColumns, points::kFactorKey,
                              fields);
    return testsupport::ReadFileBytes(points::FactorDbPath());
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool national = data[0] & 1;
  const std::string path =
      fuzzsupport::Begin(national ? "Para Factors.txt" : "factors.txt", data + 1, size - 1);
  racefile::RaceFolder = fuzzsupport::Folder();
  racefile::RaceName = "R1";
  racefile::RaceOpen = true;
  shell::ProgramFolder = fuzzsupport::Folder();
  const std::string good = GoodDatabase();
  if (good.empty()) std::abort();  // the good file no longer imports
  testsupport::WriteFileBytes(points::FactorDbPath(), good);
  const fuzzsupport::Snapshot before = fuzzsupport::Files();
  bool imported = false;
  fuzzsupport::Run([&] {
    if (national) {
      imported = points::RaceParaFactors().LoadNationalParaFactors();
    } else {
      std::vector<points::ImportFieldDef> fields;
      imported = points::ImportTextToTable(path, points::kFactorDescription, points::FactorDbPath(),
                                           points::kFactorTable, points::kFactorColumns,
                                           points::kFactorKey, fields);
    }
  });
  const fuzzsupport::Snapshot after = fuzzsupport::Files();
  fuzzsupport::ExpectKept(before, after, {national ? "Para Factors.txt" : "factors.txt"});
  if (!imported) fuzzsupport::ExpectKept(before, after, {"R1.FAC"});
  return 0;
}
