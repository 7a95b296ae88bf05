/*
 * Brings a finished ladder result file back into the race. LoadLadderResults checks the ladder
 * code, the chosen file's name and its contents before it stores results, then copies the file
 * beside the race. ReadLadderRanking ranks the racers in a table by sorting it after each round,
 * and writes ranks and places into that copy, not into the chosen file. StoreRacerResults then
 * finds each racer's row by ladder bib and fills his record. The steps depend on this order: the
 * ranking needs the copy, and the records need the ranked table.
 */
#include "skicross/LadderResultsLoad.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "skicross/LadderFile.h"
#include "skicross/LadderOutput.h"
#include "skicross/LadderSlots.h"

namespace rf = racefile::rf;

namespace skicross {

namespace {

// Columns and rows count from 1, so tables are made one larger each way and index 0 stays unused.
// Column 1 holds the seed, 2 the bib, 3 the place, 6 the rank, 7 the slot code and 9 the sort key.
constexpr int kColumns = 9;
constexpr int kRows = 32;
// Sort key of a slot whose record has none; the ranking passes over rows that still carry it.
constexpr const char* kUnranked = "????????";

std::string Res(int n) { return common::GetResString(n); }

std::string RemoveNuls(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  return text;
}

// Keeps the last characters when the text is too long: at width 3, "7" becomes "  7" and "1234"
// becomes "234".
std::string RightAligned(const std::string& text, size_t width) {
  const std::string padded = std::string(width, ' ') + text;
  return padded.substr(padded.size() - width);
}

void Notice(int textNumber) { common::QueryBox(Res(textNumber), Res(1101), "", Res(1082)); }

// The file name of a path without its folder and from its first full stop on.
std::string BaseName(const std::string& path) {
  const size_t sep = path.find_last_of("/\\");
  const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  return name.substr(0, name.find('.'));
}

// The place the ranking takes from a heat-slot record: a place of "0" stands for the last
// two characters of the ladder rank.
std::string RankedPlace(const LadderFields& f) {
  std::string place = f[3];
  // With a place of "0" and a rank of " 12" the result is "12".
  if (common::TrimStr(place) == "0") place = f[6].size() > 2 ? f[6].substr(f[6].size() - 2) : f[6];
  return place;
}

// The whole result file, before anything is stored: 0 when it can be loaded, else the text
// of the refusal. Every number the ranking reads must be one, and some slot must hold a
// racer.
int CheckResultFile(const std::string& path) {
  bool anyRacer = false;
  for (int16_t h = 1; h <= 16; ++h) {
    for (int16_t s = 1; s <= 4; ++s) {
      LadderFields f;
      ReadLadderRecord(path, h, s, f);
      if (!common::TrimStr(RemoveNuls(f[2])).empty()) anyRacer = true;
      // A record with NULs in its seed or bib is never found, so its place is never read.
      if (f[1].find('\0') != std::string::npos || f[2].find('\0') != std::string::npos) continue;
      // Same conditions under which ReadLadderRanking turns a place into a number. A bad one is
      // refused here, before the old copy is deleted; a blank place, or one without a bib, is let
      // through.
      const std::string place = common::TrimStr(RankedPlace(f));
      int value = 0;
      if (!place.empty() && !common::TrimStr(f[2]).empty() && !TryWholeNumber(place, value))
        return 9692;
    }
  }
  return anyRacer ? 0 : 2278;
}

std::string CopyPath() {
  // Gender M gives MRC, every other gender LRC; race "CUP" with code M16 and gender M gives
  // CUP-M16.MRC.
  const std::string extension = common::UCase(racefile::RaceGender) == "M" ? "MRC" : "LRC";
  return common::AddExt(
      racefile::RaceFolder + racefile::RaceName + "-" + common::TrimStr(racefile::LadderCode),
      extension);
}

// The racer's ladder results from the table: true when his record changed.
bool StoreRacerResults(const LadderRanking& table, racefile::RacerRecord& rec) {
  // Kept for the comparison at the end, which spares unchanged records a rewrite and keeps the
  // results built on them.
  const std::string before = rec.Bytes();
  const std::string bib = common::TrimStr(rec.Text(rf::LadderBib));
  int row = 0;
  // A racer without ladder bib ranked beyond the ladder: he is in no row.
  if (!bib.empty()) {
    for (int r = 1; r <= kRows && row == 0; ++r)
      if (common::TrimStr(table[2][static_cast<size_t>(r)]) == bib) row = r;
  }
  if (row != 0) {
    const auto at = [&](int column) {
      return table[static_cast<size_t>(column)][static_cast<size_t>(row)];
    };
    rec.SetText(rf::LadderColumn4, racefile::Fit(at(4), 3));
    rec.SetText(rf::SxRaceRank, racefile::Fit(at(6), 3));
    rec.SetText(rf::HeatSlot, racefile::Fit(at(7), 8));
    rec.SetText(rf::LadderColumn8, racefile::Fit(at(8), 8));
    rec.SetText(rf::LadderColumn9, racefile::Fit(at(9), 8));
  } else {
    // Reached without a ladder bib or with one that is in no row. The qualification rank then
    // serves as race rank, "41" as " 41"; without one the record is left untouched.
    const std::string qualRank = common::TrimStr(rec.Text(rf::SxQualRank));
    if (qualRank.empty()) return false;
    rec.SetText(rf::SxRaceRank, RightAligned(qualRank, 3));
  }
  return rec.Bytes() != before;
}

}  // namespace

// Searches backwards from heat 16, slot 4, so a racer who stands in heats 1, 9 and 13 is found in
// heat 13, his latest. Blanks around seed and bib are ignored. When nothing matches, heat and slot
// keep the caller's values.
bool FindRacerInLadder(const std::string& path, const std::string& seedNumber,
                       const std::string& bib, int16_t& heat, int16_t& slot) {
  const std::string seed = common::TrimStr(seedNumber);
  const std::string wanted = common::TrimStr(bib);
  for (int16_t h = 16; h >= 1; --h) {
    for (int16_t s = 4; s >= 1; --s) {
      LadderFields f;
      ReadLadderRecord(path, h, s, f);
      if (common::TrimStr(f[1]) == seed && common::TrimStr(f[2]) == wanted) {
        heat = h;
        slot = s;
        return true;
      }
    }
  }
  return false;
}

// Fills the table round by round and leaves it sorted by rank. It also changes the file at path:
// the latest slot record found for a ranked row gets its new rank and place.
void ReadLadderRanking(const std::string& path, LadderRanking& table) {
  table.assign(kColumns + 1, std::vector<std::string>(kRows + 1));
  const auto cell = [&](int column, int row) -> std::string& {
    return table.at(static_cast<size_t>(column)).at(static_cast<size_t>(row));
  };
  const int16_t heatSize = LadderHeatSize();
  int c = 0;
  for (int16_t h = 1; h <= 16; ++h) {
    // The racers who went on into this round sort first and take its slots; those who went
    // out earlier keep their rows behind them.
    if (h == 9 || h == 13 || h == 15) {
      common::SortTableByKeys(table, "9-A,1-A");
      // Filling starts again at the top: with four slots a heat, heats 9 to 12 take rows 1 to 16
      // and rows 17 to 32 keep their earlier contents.
      c = 0;
    }
    for (int16_t s = 1; s <= heatSize; ++s) {
      LadderFields f;
      ReadLadderRecord(path, h, s, f);
      ++c;
      // Four slots in each of heats 1 to 8 fill the 32 rows exactly; a larger heat size would run
      // past the table and ends here.
      if (c > kRows) throw common::RunError(common::kErrSubscript, "Subscript out of range");
      for (int col = 1; col <= 8; ++col) cell(col, c) = RemoveNuls(f[static_cast<size_t>(col)]);
      cell(4, c) = common::TrimStr(cell(4, c));
      // Marks a slot without a seed; the DNS handling below knows an open seed by it.
      if (common::TrimStr(cell(1, c)).empty()) cell(1, c) = "??";
      std::string k = RemoveNuls(f[9]);
      if (common::TrimStr(k).empty()) k = kUnranked;
      bool givenUp = false;
      // A DNS gets a made-up key whose ZZ sorts as text behind heat numbers of the same round:
      // "4_ZZ_4" comes after "4_12_1" but before "8_01_1". In heat 15 it starts with 2 and in heat
      // 16 with 1, so the former ranks behind the latter.
      if (common::UCase(f[4]) == "DNS") {
        const bool openSeed = common::TrimStr(cell(1, c)) == "??";
        if (h <= 8) {
          k = "8_ZZ_4";
        } else if (h <= 12) {
          k = "4_ZZ_4";
          givenUp = openSeed;
        } else if (h <= 14) {
          k = "2_ZZ_4";
          givenUp = openSeed;
        } else {
          k = h == 15 ? "2_ZZ_4" : "1_ZZ_4";
          // The seed is the second sort key, so an open seed in the last two heats has it looked
          // up through its slot code.
          if (openSeed) cell(1, c) = SeedOfLadderSlot(path, cell(7, c));
        }
      }
      // An open seed that did not start in heats 9 to 14 uses up no row; the next slot is read
      // into the same one.
      if (givenUp) {
        --c;
      } else {
        cell(9, c) = k;
      }
    }
  }
  common::SortTableByKeys(table, "9-A,1-A");

  int n = 0;
  for (int r = 1; r <= kRows; ++r) {
    if (cell(9, r) == kUnranked) continue;
    cell(6, r) = "   ";
    // Rows with a bib are numbered in sorted order; those without stay blank until the second
    // loop, which counts on. With 14 bibs and 2 rows without, the latter get 15 and 16.
    if (!common::TrimStr(cell(2, r)).empty()) cell(6, r) = RightAligned(std::to_string(++n), 3);
    int16_t heat = 0;
    int16_t slot = 0;
    if (!FindRacerInLadder(path, cell(1, r), cell(2, r), heat, slot)) continue;
    LadderFields f;
    ReadLadderRecord(path, heat, slot, f);
    // Must be read before f[6] is replaced, because a place of "0" is taken from the old rank in
    // that field.
    std::string place = RankedPlace(f);
    if (!common::TrimStr(place).empty() && !common::TrimStr(f[2]).empty()) {
      const int value = WholeNumber(place);
      // Places above 4 are brought back to the range within a heat: 6 is written as " 2".
      if (value > 4) place = RightAligned(std::to_string(value - 4), 2);
    }
    f[3] = place;
    f[6] = cell(6, r);
    WriteLadderRecord(path, heat, slot, f);
  }
  // Rows without a bib rank after every row with one.
  for (int r = 1; r <= kRows; ++r) {
    if (cell(9, r) == kUnranked || !common::TrimStr(cell(2, r)).empty()) continue;
    int16_t heat = 0;
    int16_t slot = 0;
    if (!FindRacerInLadder(path, cell(1, r), cell(2, r), heat, slot)) continue;
    LadderFields f;
    ReadLadderRecord(path, heat, slot, f);
    cell(6, r) = RightAligned(std::to_string(++n), 3);
    f[6] = cell(6, r);
    WriteLadderRecord(path, heat, slot, f);
  }
  // Text order equals number order here because ranks are right-aligned to three characters: "  9"
  // sorts before " 10".
  common::SortTableByKeys(table, "6-A");
}

bool LoadLadderResults() {
  const std::string code = common::TrimStr(racefile::LadderCode);
  // Code "M16" gives "16". The length test keeps substr from throwing on an empty code. The text
  // is set even when the code is refused below.
  LadderSizeText = racefile::LadderCode.size() > 1 ? racefile::LadderCode.substr(1, 2) : "";
  // Every path below is built from the ladder code.
  if (!IsSafeLadderCode(code) || !IsSafeLadderCode(racefile::RaceGender + "08")) {
    // The gender is tested by joining it to a valid size: "M" becomes "M08" and passes, while a
    // blank one fails. The gender comparison below can therefore count on a first letter.
    common::ShowMsgNo(0, Res(9690));
    return false;
  }
  const std::string copyPath = CopyPath();

  shell::FileDialogRequest request;
  request.title = Res(2275);
  request.filter = Res(2276) + " (*.MdL or *.FdL)|*.MdL;*.FdL";
  request.startFolder = platform::GetSetting(common::kProgramTitle, "Paths", "Exchange Paths",
                                             shell::HomeDataFolder());
  const std::string chosen = common::TrimStr(shell::ShowFileDialog(request));
  if (chosen.empty()) return false;

  // In "CUP-M16" the third character from the end is the gender letter. It is compared before the
  // whole name so that a file of the other gender gets its own message.
  const std::string base = BaseName(chosen);
  if (base.size() >= 3 && common::UCaseChar(base[base.size() - 3]) !=
                              common::UCase(common::TrimStr(racefile::RaceGender))[0]) {
    Notice(2277);
    return false;
  }
  if (common::UCase(base) != common::UCase(racefile::RaceName + "-" + code)) {
    Notice(9691);
    return false;
  }
  if (common::FileExists(chosen) != 1) {
    Notice(2278);
    return false;
  }
  int refusal = 0;
  try {
    refusal = CheckResultFile(chosen);
  } catch (const std::exception&) {
    // A file that cannot be read through gets the same notice as one without racers.
    refusal = 2278;
  }
  if (refusal != 0) {
    Notice(refusal);
    return false;
  }
  const std::string racerPath = racefile::RaceFilePath("RCR");
  const int32_t count = racefile::RacerFileRecordCount(racerPath);
  // Without racer records there is nothing to store, so the old copy and the saved exchange path
  // are left alone.
  if (count == 0) return false;

  const std::string source = "LoadLadderResults";
  common::TrapErrors(source, [&] {
    if (common::FileExists(copyPath) != 0) racefile::DeleteFileQuietly(copyPath);
  });
  common::TrapErrors(source, [&] {
    std::string drive, folder;
    common::SplitPath(chosen, drive, folder);
    std::string exchange = drive + folder + "/";
    // Collapses doubled slashes one at a time, as when the folder already ended in one:
    // "/data/x//" becomes "/data/x/".
    for (size_t p; (p = exchange.find("//")) != std::string::npos;) exchange.erase(p, 1);
    platform::SaveSetting(common::kProgramTitle, "Paths", "Exchange Paths", exchange);
  });
  common::TrapErrors(source, [&] {
    std::error_code ec;
    std::filesystem::copy_file(common::NativePath(chosen), common::NativePath(copyPath),
                               std::filesystem::copy_options::overwrite_existing, ec);
    // copy_file reports through the error code and does not throw for a failed copy, so the
    // failure is raised here for TrapErrors.
    if (ec) throw common::RunError(common::kErrPathFileAccess, "Path/File access error");
  });
  // Given its full size at once, because StoreRacerResults indexes rows 1 to 32 without a bounds
  // check.
  LadderRanking table(kColumns + 1, std::vector<std::string>(kRows + 1));
  common::TrapErrors(source, [&] { ReadLadderRanking(copyPath, table); });

  bool changed = false;
  // Record numbers start at 1. Each record is read, filled and written inside its own trap, and
  // unreadable or deleted racers are passed over.
  for (int32_t r = 1; r <= count; ++r) {
    common::TrapErrors(source, [&] {
      racefile::RacerRecord rec;
      if (!racefile::ReadRacerFileRecord(racerPath, r, rec)) return;
      if (common::UCase(common::TrimStr(rec.Text(rf::Name))) == racefile::kDeletedRacerName) return;
      if (!StoreRacerResults(table, rec)) return;
      racefile::WriteRacerFileRecord(racerPath, r, rec);
      changed = true;
    });
  }
  // New ladder ranks outdate the points calculation and the results built on the old ones.
  if (changed) racefile::DeleteRaceFiles("CLC,OFC,SD2,SD3,SD6,SD7");
  common::QueryBox(Res(2279), Res(1100), "", Res(1082));
  return true;
}

}  // namespace skicross
