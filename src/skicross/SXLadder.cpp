/*
 * Keeps the sixteen heats of a ladder and fills them from heat keys, from heat and slot numbers or
 * from a ladder file. Both AddRacer and LoadHeatsFromFile end in AddracerNum, which hands the
 * racer to his SXHeat. Display numbers come either from the operator in HeatNumbering or from the
 * file in LoadFileTexts, and both first set them to 0, which makes a heat show its own number.
 * HeatNumbering reads the ladder size off the filled heats, so the racers must be in place before
 * it runs.
 */
#include "skicross/SXLadder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "skicross/LadderFile.h"

namespace skicross {

SXLadder CurrentLadder;

namespace {

// First heat number and heat count of each round, by round size (8, 4, 2; the finals
// are rounds of one heat each).
int FirstHeatOfRound(int roundSize) {
  switch (roundSize) {
    case 8: return 1;
    case 4: return 9;
    case 2: return 13;
    default: return 0;
  }
}

std::string NulsAsBlanks(std::string text) {
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

std::string WithoutNuls(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  return text;
}

// A field of NULs is not empty to std::string, so it is compared with a string of NULs of the
// field's full width; a field with even one other character counts as written.
bool IsUnwritten(const std::string& text, size_t width) {
  return text.empty() || text == std::string(width, '\0');
}

}  // namespace

SXLadder::SXLadder() {
  for (int h = 1; h <= 16; ++h) {
    SXHeat& heat = heats_[static_cast<size_t>(h)];
    heat.SetHeatNumber(static_cast<int16_t>(h));
    // SXHeat::Clear leaves both numbers alone, so setting them here once is enough.
    heat.SetHeatSet(static_cast<int16_t>(h <= 8 ? 8 : h <= 12 ? 4 : h <= 14 ? 2 : 1));
  }
}

SXHeat& SXLadder::Heat(int number) {
  if (number < 1 || number > 16)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  return heats_[static_cast<size_t>(number)];
}

const SXHeat& SXLadder::Heat(int number) const {
  if (number < 1 || number > 16)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  return heats_[static_cast<size_t>(number)];
}

bool SXLadder::CheckHeatNumbering(int ladderSize, int16_t start8, int16_t start4, int16_t start2,
                                  int16_t start1) const {
  // Eight, four and two heats must fit before the next round starts.
  const bool all = start8 != 0 && start4 != 0 && start2 != 0 && start1 != 0 &&
                   start4 - start8 > 7 && start2 - start4 > 3 && start1 - start2 > 1;
  // Starts 1, 5 and 7 pass for a ladder of 16 (5 - 1 = 4, 7 - 5 = 2); a semi-final start of 4
  // would fall on the fourth quarter-final and fails.
  const bool fromQuarter =
      start4 != 0 && start2 != 0 && start1 != 0 && start2 - start4 > 3 && start1 - start2 > 1;
  const bool fromSemi = start2 != 0 && start1 != 0 && start1 - start2 > 1;
  switch (ladderSize) {
    case 32: return all;
    case 16: return fromQuarter;
    case 8: return fromSemi;
    default: return all || fromQuarter || fromSemi;
  }
}

void SXLadder::AddRacer(const std::string& heatKey, const std::string& name, const std::string& bib,
                        const std::string& status, const std::string& rank,
                        const std::string& division, const std::string& nation, int16_t place) {
  const std::vector<std::string> parts = common::SplitAt(heatKey, '_');
  if (parts.size() < 3) return;
  // Each part must be a whole number as written ("1.5" is none).
  for (size_t i = 0; i < 3; ++i)
    if (common::TrimStr(parts[i]).find('.') != std::string::npos) return;
  int round = 0, heat = 0, slot = 0;
  if (!TryWholeNumber(parts[0], round) || !TryWholeNumber(parts[1], heat) ||
      !TryWholeNumber(parts[2], slot))
    return;
  if (round == 1) {
    heat = heat == 15 ? 15 : 16;
  } else {
    const int first = FirstHeatOfRound(round);
    // The middle part is the heat number in the whole ladder: round 4 takes 9..12, so "4_10_3" is
    // placed, while "4_02_3", the form LadderSlotOfSeed returns, places nothing.
    if (first == 0 || heat < first || heat >= first + round) return;
  }
  AddracerNum(static_cast<int16_t>(heat), static_cast<int16_t>(slot), name, bib, status, rank,
              division, nation, place);
}

void SXLadder::AddracerNum(int16_t heat, int16_t slot, const std::string& name,
                           const std::string& bib, const std::string& status,
                           const std::string& rank, const std::string& division,
                           const std::string& nation, int16_t place) {
  if (heat < 1 || heat > 16) return;
  heats_[static_cast<size_t>(heat)].AddRacer(slot, name, bib, status, rank, division, nation,
                                             place);
}

void SXLadder::HeatNumbering() {
  RoundOfEightFlag = !heats_[1].IsEmpty();
  QuarterFinalFlag = !heats_[9].IsEmpty();
  // Done before the question, so that leaving early, there or after a failed check, shows the
  // ladder's own heat numbers.
  for (int h = 1; h <= 16; ++h) heats_[static_cast<size_t>(h)].SetDisplayNumber(0);
  // Rounds the ladder does not run keep numbers out of the way of the others.
  std::array<std::string, 4> starts = {"0", "8", "12", "15"};  // round of eight .. finals

  const std::string title = common::GetResString(1100);
  if (common::QueryBox(common::GetResString(4525), title, common::GetResString(2142)) != 0) return;

  struct Ask {
    int round;  // 0 round of eight .. 3 finals
    const char* def;
  };
  std::vector<Ask> asks;
  int ladderSize = 8;
  if (RoundOfEightFlag) {
    ladderSize = 32;
    asks = {{0, "1"}, {1, "9"}, {2, "13"}, {3, "15"}};
  } else if (QuarterFinalFlag) {
    ladderSize = 16;
    asks = {{1, "1"}, {2, "5"}, {3, "7"}};
  } else {
    asks = {{2, "1"}, {3, "3"}};
  }
  // The prompt counts from 1 for the first round this ladder runs; in a ladder of 16, Round 1
  // fills starts[1], the quarter-finals.
  for (size_t i = 0; i < asks.size(); ++i) {
    std::string answer;
    common::QueryInput("Please Enter the starting heat number for Round " + std::to_string(i + 1),
                       asks[i].def, 4, 3, 0, answer, title);
    starts[static_cast<size_t>(asks[i].round)] = answer;
  }

  std::array<int, 4> n{};
  bool numbers = true;
  for (size_t r = 0; r < 4; ++r) numbers = TryWholeNumber(starts[r], n[r]) && numbers;
  if (!numbers ||
      !CheckHeatNumbering(ladderSize, static_cast<int16_t>(n[0]), static_cast<int16_t>(n[1]),
                          static_cast<int16_t>(n[2]), static_cast<int16_t>(n[3]))) {
    common::QueryBox("Please make sure your Heat numbers will not overlap, Terminating",
                     common::GetResString(1102));
    return;
  }
  // Answers 1, 5 and 7 in a ladder of 16 show heats 9..12 as 1..4, 13 and 14 as 5 and 6, and the
  // finals as 7 and 8.
  for (int h = 1; h <= 16; ++h) {
    int shown = 0;
    if (h <= 8) shown = n[0] + h - 1;
    else if (h <= 12) shown = n[1] + h - 9;
    else if (h <= 14) shown = n[2] + h - 13;
    else shown = n[3] + h - 15;
    heats_[static_cast<size_t>(h)].SetDisplayNumber(static_cast<int16_t>(shown));
  }
}

void SXLadder::ClearAllHeats() {
  for (int h = 1; h <= 16; ++h) heats_[static_cast<size_t>(h)].Clear();
}

void SXLadder::MoveEmptySlotsDown() {
  for (int h = 1; h <= 16; ++h) heats_[static_cast<size_t>(h)].MoveEmptyToBottom();
}

// Skipped records leave their slot as it was, so ClearAllHeats has to come first when the ladder
// held other racers.
void SXLadder::LoadHeatsFromFile(const std::string& path) {
  for (int16_t h = 1; h <= 16; ++h) {
    for (int16_t s = 1; s <= 4; ++s) {
      LadderFields f;
      bool whole = false;
      ReadLadderRecord(path, h, s, f, &whole);
      // A record cut short by the end of the file was never written whole.
      if (!whole) continue;
      std::string seed = f[1];
      const std::string bib = f[2];
      const std::string place = f[3];
      const std::string status = f[4];

      // A non-starter without seed: his seed from his first-round record, found by bib in
      // the first round of any ladder size (heats 1..14).
      bool lookedUp = false;
      const std::string trimmedBib = common::TrimStr(bib);
      if (status == "DNS" && !trimmedBib.empty() && common::TrimStr(seed) == "??") {
        lookedUp = true;
        // Emptied so that the search stops at the first seed it finds. If it finds none, the seed
        // stays empty and the record is skipped below.
        seed.clear();
        for (int16_t fh = 1; fh <= 14 && seed.empty(); ++fh)
          for (int16_t fs = 1; fs <= 6; ++fs) {
            LadderFields other;
            ReadLadderRecord(path, fh, fs, other);
            if (common::TrimStr(other[2]) != trimmedBib) continue;
            const std::string otherSeed = common::TrimStr(other[1]);
            if (common::IsNumericText(otherSeed, false, false) &&
                common::LeadingNumber(otherSeed) > 0) {
              seed = other[1];
              break;
            }
          }
      }

      std::string name, nation, division;
      const double seedValue = std::nearbyint(common::LeadingNumber(common::TrimStr(seed)));
      // The seed is the record number in the racer list; outside 1..99 nothing is read and the
      // name stays empty.
      if (seedValue >= 1 && seedValue <= 99) {
        LadderFields racer;
        ReadLadderRecord(path, 100, static_cast<int16_t>(seedValue), racer);
        // A racer-list record never written holds NULs: no name.
        name = common::TrimStr(WithoutNuls(racer[10]));
        nation = common::TrimStr(WithoutNuls(racer[11]));
        division = common::TrimStr(WithoutNuls(racer[12]));
      }

      // A slot counts only once seed, bib and place are all written, so a racer whose place is
      // still blank is not put into the heat.
      if (IsUnwritten(seed, 2) || IsUnwritten(bib, 3) || IsUnwritten(place, 2) || place == "  ")
        continue;
      // A place that is no whole number counts as none.
      int placeValue = 0;
      if (!TryWholeNumber(place, placeValue)) continue;

      std::string rank = lookedUp ? "??" : seed;
      std::string rankText;
      // Without a rank record the seed itself stands as the rank.
      if (rank != "??" && ReadLadderRankRecord(path, seed, rankText)) rank = rankText;
      AddracerNum(h, s, name, bib, status, rank, division, nation,
                  static_cast<int16_t>(placeValue));
    }
  }
}

void SXLadder::LoadFileTexts(const std::string& path) {
  std::array<std::string, 15> lines;  // 1..14
  for (int16_t i = 1; i <= 14; ++i) {
    LadderFields f;
    ReadLadderRecord(path, 200, i, f);
    lines[static_cast<size_t>(i)] = f[13];
  }
  for (size_t i = 1; i <= 5; ++i) TitleLines[i] = common::TrimStr(WithoutNuls(lines[i]));
  for (size_t i = 1; i <= 3; ++i) FooterLines[i] = common::TrimStr(WithoutNuls(lines[5 + i]));
  VersionText = common::TrimStr(WithoutNuls(lines[9]));
  VersionText2 = common::TrimStr(WithoutNuls(lines[10]));

  for (int h = 1; h <= 16; ++h) heats_[static_cast<size_t>(h)].SetDisplayNumber(0);
  constexpr int kFirst[4] = {1, 9, 13, 15};
  // The two finals share one start number: 15 shows the small final as 15 and the big one as 16.
  constexpr int kCount[4] = {8, 4, 2, 2};
  for (size_t r = 0; r < 4; ++r) {
    // Blanks instead of removal: digits on both sides of a NUL must not join into one number.
    const std::string text = common::TrimStr(NulsAsBlanks(lines[11 + r]));
    int n = 0;
    // A start number that is no whole number counts as blank.
    if (text.empty() || !TryWholeNumber(text, n) || n == 0) continue;
    for (int i = 0; i < kCount[r]; ++i)
      heats_[static_cast<size_t>(kFirst[r] + i)].SetDisplayNumber(static_cast<int16_t>(n + i));
  }
}

void SXLadder::LoadLadderHeader() {
  if (racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read) == 1) return;
  for (size_t i = 1; i <= 5; ++i) TitleLines[i] = common::TrimStr(racefile::HeaderTitles[i]);
  for (size_t i = 1; i <= 3; ++i) FooterLines[i] = common::TrimStr(racefile::HeaderFooters[i]);
  // These two do not come from the header titles or footers: the race name takes the second text,
  // where LoadFileTexts puts the file's own line.
  VersionText = shell::VersionText;
  VersionText2 = racefile::RaceName;
}

void ResetLadderState() {
  // A new ladder also drops texts, flags and display numbers, which ClearAllHeats would leave, and
  // its constructor numbers the heats again.
  CurrentLadder = SXLadder();
  LadderSizeText.clear();
}

}  // namespace skicross
