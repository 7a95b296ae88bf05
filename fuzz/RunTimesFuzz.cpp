// A run-time file from outside loaded into a giant slalom of twelve men: the first byte
// chooses the timing program's result file or a described comma-separated file (its bib,
// time and status columns from the next three bytes) and the run; the rest is the file.
#include <string>

#include "FuzzSupport.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "results/CsvLoad.h"
#include "results/KalvoLoad.h"
#include "support/ScriptedDialogs.h"

namespace {

// Lays down the race the loaders work on: a header copied from the test data, an RN1 file holding
// only its LIST line, and twelve racer records joined into one racer file.
void WriteRace(const std::string& folder) {
  testsupport::WriteFileBytes(
      folder + "SL1.HDR",
      testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR"));
  testsupport::WriteFileBytes(folder + "SL1.RN1", "LIST\r\n");
  std::string racers;
  for (int bib = 1; bib <= 12; ++bib) {
    racefile::RacerRecord record;
    // Fields count from 1. Number fields 27 to 33 start at -1, the others at 0.
    for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
      if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
        record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
    record.SetText(1, "RACER " + std::to_string(bib));
    // Bib 1 gets 1000001 and bib 12 gets 1000012, so no two racers share this text.
    record.SetText(2, std::to_string(1000000 + bib));
    record.SetText(5, std::to_string(bib));
    record.SetText(6, std::to_string(bib));
    record.SetSingle(37, 1.0f);
    record.SetVersion(racefile::kRacerRecordVersion);
    record.SetLineEnd();
    racers += record.Bytes();
  }
  testsupport::WriteFileBytes(folder + "SL1.RCR", racers);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without this test size - 4 would wrap round to a huge length. Exactly four bytes give an empty
  // file.
  if (size < 4) return 0;
  const std::string path = fuzzsupport::Begin("times.dat", data + 4, size - 4);
  const std::string folder = fuzzsupport::Folder();
  WriteRace(folder);
  racefile::RaceFolder = folder;
  racefile::RaceName = "SL1";
  racefile::RaceOpen = true;
  racefile::HDRREAD(folder + "SL1.HDR", racefile::HeaderMode::Read);
  // Set after the header is read, so these values stand whatever the copied header holds.
  racefile::RaceLevel = "NAT";
  racefile::RaceDiscipline = " G";
  racefile::RaceGender = "M";
  shell::SetFileDialogHandler([path](const shell::FileDialogRequest&) { return path; });
  testsupport::ScriptedDialogs dialogs;
  // Bit 1 picks the run, bit 0 the loader: a first byte of 3 answers "1" and loads the
  // comma-separated file.
  dialogs.Answer("UPDATE RUN number", (data[0] & 2) ? "1" : "2");
  // The remainder keeps each column between '1' and '6': a byte of 7 gives '2'. Two columns may
  // coincide.
  const std::string bib(1, static_cast<char>('1' + data[1] % 6));
  const std::string time(1, static_cast<char>('1' + data[2] % 6));
  const std::string status(1, static_cast<char>('1' + data[3] % 6));
  results::ShowCsvDescription = [&] {
    if (!results::ConfirmCsvDescription(bib, time, status)) results::DialogCancelled = true;
  };
  fuzzsupport::Run([&] {
    if (data[0] & 1) results::LoadCsvRunTimes();
    else results::LoadKalvoRunTimes();
  });
  return 0;
}
