// The result data step and the national XML results file of a two-run para slalom over
// 2,000 and 20,000 racers (one in 50 did not start, one in 40 did not finish run 1, one in
// 30 run 2; every racer in a para class), each beside one LoadSortedRacers pass over the
// same racer file. The 20,000 field should stay within twelve times the 2,000 field's
// time: the data step's exchange sort and the writer's bib look-ups decide it.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "output/ResultDataFiles.h"
#include "output/XmlResults.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "session/ShellState.h"

namespace {

using bench::Answers;
using bench::Clock;
using bench::Milliseconds;
using bench::WriteBytes;

// Writes the five small files of the race besides its racers: header, jury, weather, forerunners
// and SD2. All but SD2 are fixed-width records laid end to end with no line breaks, so a value
// counts only at its exact offset. They do not depend on the field size, so main writes them once
// for both fields.
void WriteRaceFiles(const std::filesystem::path& folder) {
  // Records of 65 bytes share one string, so an offset is record * 65 + column, both counted from
  // 0: 5 * 65 + 46 = 371 is column 46 of the sixth record.
  std::string header(10 * 65, ' ');
  header.replace(0, 20, "BENCHMARK SKI CLUB  ");
  header.replace(65, 20, "BENCHMARK PARA CUP  ");
  header.replace(5 * 65, 27, "XXX12-01-2025/MONT-TREMBLANT");
  header.replace(5 * 65 + 46, 6, " SMNAT");
  WriteBytes(folder / "BENCH.HDR", header);
  std::string jury;
  for (int r = 1; r <= 10; ++r) {
    std::string record(75, ' ');
    // r % 10 turns the tenth number into 0, so the text stays five characters and the record 75
    // bytes.
    record.replace(0, 5, "1234" + std::to_string(r % 10));
    record.replace(21, 13, "O.FFICIAL CAN");
    // The comma operator puts both replacements under the one if; a semicolon there would write
    // the second value into every jury record.
    if (r == 3) record.replace(42, 4, "1650"), record.replace(59, 4, "1640");
    if (r == 4) record.replace(42, 4, "1300"), record.replace(59, 4, "1290");
    if (r == 8) record.replace(42, 9, "12.345.01");
    if (r == 10) record.replace(59, 7, "NAT1234");
    jury += record;
  }
  WriteBytes(folder / "BENCH.JRY", jury);
  std::string r1(75, ' ');
  r1.replace(0, 8, "WEATHER:");
  r1.replace(15, 5, "SUNNY");
  r1.replace(56, 4, "HARD");
  std::string r2(75, ' ');
  r2.replace(0, 12, "TEMPERATURE:");
  r2.replace(15, 20, "START: -5 FINISH: -2");
  // The third weather record is blank but still written, making the file 3 * 75 = 225 bytes.
  WriteBytes(folder / "BENCH.WTH", r1 + r2 + std::string(75, ' '));
  // Two values for each of the nine records below, in order: entries 0 and 1 go to the first
  // record, entries 14 and 15 ("45/43" and "44/42") to the eighth. The empty ones hold the places,
  // so removing one would shift all that follow.
  const std::vector<std::string> fields = {"A.SETTER CAN",
                                           "B.SETTER CAN",
                                           "F.ONE CAN",
                                           "F.TWO CAN",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "45/43",
                                           "44/42",
                                           "10:00",
                                           "13:00"};
  std::string forerunners;
  for (size_t r = 0; r < 9; ++r) {
    std::string record(61, ' ');
    // Replacing exactly as many characters as the value has keeps the record at 61 bytes; an empty
    // value leaves the blanks.
    record.replace(21, fields[2 * r].size(), fields[2 * r]);
    record.replace(42, fields[2 * r + 1].size(), fields[2 * r + 1]);
    forerunners += record;
  }
  WriteBytes(folder / "BENCH.FOR", forerunners);
  WriteBytes(folder / "BENCH.SD2", "12.34\r\n10.00\r\n730\r\n");
}

// The racers, and SD6 as the official results would leave it (ascending totals).
void WriteField(const std::filesystem::path& folder, int racers) {
  // Opening the file truncates it, so the second field replaces the first. The stream is flushed
  // and closed when this function returns, before main times any reading.
  std::ofstream out(folder / "BENCH.RCR", std::ios::binary);
  // One record serves every racer: what is set before the loop carries over to all of them, so a
  // field that differs between racers must be set again on each pass.
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  const char* classes[] = {"LW2", "LW3", "LW4", "LW6/8", "LW9", "B1", "B2"};
  // Keeps the sort key beside the finished SD6 line, so that sorting moves both together.
  struct Finisher {
    double total;
    std::string line;
  };
  std::vector<Finisher> finishers;
  for (int i = 0; i < racers; ++i) {
    // Visits every number from 1 to racers once in scattered order, because 7919 is prime and
    // divides neither field size. With 2,000 racers the first three are 1, 1920 and 1839. A size
    // that is a multiple of 7919 would give the same racer every time.
    const int n = (i * 7919) % racers + 1;
    // Bibs run from 1 to 999 and start again, so racer 1000 has bib 1 like racer 1. In larger
    // fields several racers share a bib, while the number in field 2 stays unique.
    const std::string bib = std::to_string((n - 1) % 999 + 1);
    record.SetText(1, "RACER" + std::to_string(100000 + n) + " Anna");
    record.SetText(2, std::to_string(100000 + n));
    record.SetText(3, "ABC");
    record.SetText(4, "0025.00");
    record.SetText(5, bib);
    record.SetText(6, common::RightAlignInt((n - 1) % 999 + 1));
    record.SetText(7, common::RightAlignInt((n - 1) % 999 + 1));
    record.SetText(19, "2001");
    record.SetText(21, "M");
    record.SetText(35, classes[n % 7]);
    record.SetSingle(37, 0.9f);
    // Run 1 lies between 45.00 and 59.99 and run 2 between 47.00 and 63.99. Racer 1 gets 45.37 and
    // 47.53, a total of 92.90.
    float run1 = 45.0f + static_cast<float>((n * 37) % 1500) / 100.0f;
    float run2 = 47.0f + static_cast<float>((n * 53) % 1700) / 100.0f;
    std::string status1 = "   ", status2 = "   ";
    // The first match wins, so the stated shares overlap: racer 200, divisible by both 50 and 40,
    // is DNS, and racer 120, divisible by 40 and 30, is DNF in run 1. A run that was not completed
    // is stored as 0.
    if (n % 50 == 0) status1 = "DNS", run1 = run2 = 0;
    else if (n % 40 == 0) status1 = "DNF", run1 = run2 = 0;
    else if (n % 30 == 0) status2 = "DNF", run2 = 0;
    // A total of 0 marks a racer without two completed runs, and the test further down keeps such
    // a racer out of SD6.
    const float total = run1 > 0 && run2 > 0 ? run1 + run2 : 0.0f;
    record.SetText(12, status1);
    record.SetText(13, status2);
    record.SetSingle(10, total);
    record.SetSingle(11, 10.0f + static_cast<float>(n % 100));
    record.SetSingle(15, run1);
    // Fields 17 and 18 are the times before the 0.9 of field 37, fields 15 and 16 the times after
    // it: racer 1 has 45.37 in field 15 and about 50.41 in field 17. The total adds the latter
    // pair, 15 and 16.
    record.SetSingle(17, run1 / 0.9f);
    record.SetSingle(16, run2);
    record.SetSingle(18, run2 / 0.9f);
    out << record.Bytes();
    if (total > 0) {
      const std::string t = common::FormatHMS(total, 2, 0);
      // The sort key is read back from the total's text form instead of taken from the float sum.
      // The line repeats values of the racer's record, so the two files must be changed together.
      finishers.push_back({static_cast<double>(common::LeadingNumber(common::STRNUM(total, 3, 2))),
                           "1;M;QLF;0;" + bib + ";" + bib + ";;RACER" + std::to_string(100000 + n) +
                               ";Anna;2001;;;" + t + ";12.00;" + common::STRNUM(run1, 3, 2) + ";" +
                               common::STRNUM(run2, 3, 2) + ";" + std::to_string(100000 + n) +
                               ";;ABC"});
    }
  }
  // Being stable, the sort leaves equal totals in the order of the racer file, so each run writes
  // the same SD6.
  std::stable_sort(finishers.begin(), finishers.end(),
                   [](const Finisher& a, const Finisher& b) { return a.total < b.total; });
  std::string sd6;
  for (const Finisher& f : finishers) sd6 += f.line + "\r\n";
  WriteBytes(folder / "BENCH.SD6", sd6);
}

// Times a single load of the racer file, the yardstick by which main divides its other times. The
// loaded racers are not looked at here.
double LoadOnce(const std::string& path) {
  const auto start = Clock::now();
  racefile::LoadSortedRacers(path, 10, "SORT", "A", {});
  return Milliseconds(start);
}

}  // namespace

// Runs the same steps for each field: write the racers, time one load, time the data step, then
// time the XML export. Only the calls between a start and its Milliseconds are measured; writing
// files and setting state stay outside.
int main() {
  const std::filesystem::path folder = bench::OpenBenchRace();
  std::filesystem::create_directories(folder / "out");
  shell::VersionText = "1.0.0";
  WriteRaceFiles(folder);
  // Takes the place of the folder dialog. The lambda refers to folder, which lives as long as main
  // does.
  shell::SetFolderPickerHandler(
      [&](const shell::FolderPickerRequest&) { return (folder / "out").string(); });
  const std::string path = racefile::RaceFilePath("RCR");

  // Kept from the 2,000 pass for the comparison at the end of the 20,000 pass, so the smaller
  // field must come first.
  double ms2000 = 0, ratio2000 = 0;
  for (const int racers : {2000, 20000}) {
    WriteField(folder, racers);
    const double once = LoadOnce(path);
    racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
    // Set after the header is read, so that the read cannot replace it. The XML file looked for
    // below carries this name.
    racefile::RaceCodex = "NAT1234";
    points::RaceParaFactors().SetParaActive();
    auto start = Clock::now();
    const bool done = output::WriteResultDataFiles(path, "N", false);
    const double data = Milliseconds(start);
    // Taken before the XML export runs, so that it is the count the data step left.
    const int classified = static_cast<int>(racefile::RacerCount);
    if (!done) std::printf("(result data step refused)\n");
    // Each question is matched by a piece of its prompt and the first match wins. An answer to a
    // question without an input field must be a number, since it is returned as the button.
    // Unmatched questions are printed, which shows when a changed prompt has cut the export short.
    Answers answers({{"HOST CLUB", "ABC"},
                     {"Is Save Location Correct", "2"},
                     {"TIMER & MODEL", "ALGE S4"},
                     {"National Points List", "7"}},
                    true);
    common::SetDialogHost(&answers);
    start = Clock::now();
    output::XMLOUT_NAT();
    const double xml = Milliseconds(start);
    // answers is destroyed at the end of this pass, so the host must not keep pointing to it.
    common::SetDialogHost(nullptr);
    // The export's call gives no result here, so the file's size is what shows its output; 0
    // stands for no file.
    const auto size = std::filesystem::exists(folder / "out" / "NAT1234.xml")
                          ? std::filesystem::file_size(folder / "out" / "NAT1234.xml")
                          : 0;
    const double both = data + xml;
    std::printf("racers                              %d\n", racers);
    std::printf("one LoadSortedRacers pass           %.2f ms\n", once);
    std::printf("result data files SD3 and SD7       %.2f ms  (%.1f x)  %d classified\n", data,
                data / once, classified);
    std::printf("national XML file, para lines       %.2f ms  (%.1f x)  %llu bytes\n", xml,
                xml / once, static_cast<unsigned long long>(size));
    std::printf("both                                %.2f ms  (%.1f x)\n", both, both / once);
    if (racers == 2000) {
      ms2000 = both;
      ratio2000 = both / once;
    } else {
      // Work that grows in step with the field gives about 10 x the time. The ratio compares
      // against the load pass: from 30 ms over 3 ms to 300 ms over 30 ms it stays at 1.0 x.
      std::printf("20,000 against 2,000                %.1f x the time, %.1f x the ratio\n",
                  both / ms2000, (both / once) / ratio2000);
    }
  }
  std::filesystem::remove_all(folder);
  return 0;
}
