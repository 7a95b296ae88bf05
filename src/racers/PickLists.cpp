/*
 * Builds the text lines of the racer lists and turns a chosen line back into a racer. The loaders
 * rebuild the racer index, read each indexed record through the shared record buffer and the cFLD
 * values, and lay the fields out at fixed columns. The choosing functions read them back by column
 * number, so a width changed on one side must change on the other. LoadPickList resets
 * PickListPosition, ActivatePickList lowers it to fit the list and ChoosePickListLine moves it on.
 * PickByCode and PickByField work only on the lines and ticks handed to them.
 */
#include "racers/PickLists.h"

#include <algorithm>
#include <cmath>

#include "common/AccentFold.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"

namespace rf = racefile::rf;

namespace racers {

using racefile::cFLD;

namespace {

// The caller passes the text that follows the race name, because the two loaders end the message
// differently.
void ShowEmptyRace(const std::string& closing) {
  common::QueryBox(common::GetResString(1203) + " < " + racefile::RaceName + closing,
                   common::GetResString(1101), "", common::GetResString(1082));
}

// Rounds the number at the start of the text; under the default rounding a half goes to the even
// neighbour, so 2.5 gives 2. The negated less-than also sends NaN to 0, like sizes from 2e9 up,
// which might not fit the int cast.
int WholeNumber(const std::string& text) {
  const double n = common::LeadingNumber(common::TrimStr(text));
  if (!(std::fabs(n) < 2e9)) return 0;
  return static_cast<int>(std::nearbyint(n));
}

// Reads record r of the open file into the buffer and the field values.
void ReadIndexed(int fileNumber, int32_t recordNo) {
  // Each call overwrites both the buffer and cFLD, so after a loader's loop they hold the last
  // racer it read.
  racefile::RacerRec.SetBytes(common::GetRecord(fileNumber, recordNo));
  racefile::UnpackRacerRecord();
}

// Columns count from 1, as in the layouts below. A line that ends before the column gives an empty
// text, where substr alone could throw; a line that ends inside it gives the shorter piece.
std::string Column(const std::string& line, size_t column, size_t width) {
  if (line.size() < column) return "";
  return line.substr(column - 1, width);
}

}  // namespace

// The card is cut to 7 characters before the padding, so 7 - code.size() cannot wrap below zero. A
// card of "12345" becomes "  12345", which puts its last digit in column 47.
std::string PlainPickLine(const std::string& name, const std::string& card) {
  std::string code = card.substr(0, 7);
  code.insert(0, 7 - code.size(), ' ');
  return racefile::Fit(name, 40) + code;
}

bool NumberedPickList() { return entry::BibEntryMode || entry::LateEntryMode; }

std::vector<PickLine> LoadPickList() {
  PickListActive = true;
  PickListReload = false;
  // The index must be rebuilt before RacerCount and RacerRecNos are used; both are read from
  // position 1, not 0.
  BuildRacerIndex(racefile::RaceFilePath("RCR"));
  LastAutoBib = LastAutoStart = 0;
  PickListPosition = 0;
  std::vector<PickLine> lines;
  if (racefile::RacerCount == 0) {
    ShowEmptyRace(" >");
    return lines;
  }
  const bool numbered = NumberedPickList();
  const int pointsWidth = common::TrimStr(racefile::RaceDiscipline) == "SX" ? 4 : 3;
  {
    common::FileNumberGuard file(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                   racefile::kRacerRecordLength);
    for (int32_t i = 1; i <= racefile::RacerCount; ++i) {
      const int32_t recordNo = RacerRecNos[static_cast<size_t>(i)];
      ReadIndexed(file.get(), recordNo);
      // The highest bib and start number are taken over all racers, so this stands before the
      // branch that finishes plain lines early.
      LastAutoBib = std::max(LastAutoBib, WholeNumber(cFLD[rf::Bib][1]));
      LastAutoStart = std::max(LastAutoStart, WholeNumber(cFLD[rf::Run1Start][1]));
      const std::string plain =
          PlainPickLine(racefile::RacerRec.Text(rf::Name), racefile::RacerRec.Text(rf::Card));
      if (!numbered) {
        lines.push_back({plain, recordNo});
        continue;
      }
      // STRNUM gets a different width for SX, but FitRight brings the points to 7 columns either
      // way. Equal width and right alignment let the sort below compare the points as text.
      const std::string points = racefile::FitRight(
          common::STRNUM(common::LeadingNumber(cFLD[rf::SeedPoints][1]), pointsWidth, 2), 7);
      lines.push_back({points + " " + plain + " " + racefile::RacerRec.Text(rf::Bib) + " " +
                           racefile::RacerRec.Text(rf::Run1Start),
                       recordNo});
    }
  }
  if (numbered) {
    const bool series = racefile::RaceLevel == "SRS";
    // The whole line is compared, so racers with equal points are ordered by name, in reverse in a
    // series race. The ranking must come before the numbering, which follows the position in this
    // order.
    std::stable_sort(lines.begin(), lines.end(), [series](const PickLine& a, const PickLine& b) {
      return series ? b.text < a.text : a.text < b.text;
    });
    for (size_t k = 0; k < lines.size(); ++k) {
      // The number fills exactly 3 columns, or every later column would shift: 7 gives "  7" and
      // 1000 gives "000".
      std::string number = std::to_string(k + 1);
      number = number.size() > 3 ? number.substr(number.size() - 3)
                                 : std::string(3 - number.size(), ' ') + number;
      std::string line = number + " " + lines[k].text;
      // Number-led lines hold the number in columns 1-3, points in 5-11 and name with card in
      // 13-59. Leading with the name moves those 47 characters to the front and the first 11
      // behind them. The last 8 stay last, so bib and start keep columns 61-63 and 65-67 in both
      // layouts.
      if (PickListByName)
        line = line.substr(12, 47) + " " + line.substr(0, 11) + line.substr(line.size() - 8);
      lines[k].text = line;
    }
  }
  // The list keeps its lines in text order, whatever the case and the accents.
  std::stable_sort(lines.begin(), lines.end(), [](const PickLine& a, const PickLine& b) {
    // Number-led lines start with a blank-padded number, so "  9" stays ahead of " 10"; name-led
    // lines are put in name order here and keep the number they were given.
    return common::FoldAccents(common::UCase(a.text)) < common::FoldAccents(common::UCase(b.text));
  });
  return lines;
}

std::string PickListCaption(size_t lines) {
  const std::string caption = common::GetResString(3040);
  if (lines == 0) return caption;
  return caption + " ( " + std::to_string(lines) + " )";
}

// PickListPosition itself is lowered, not just the returned value: with 3 lines a position of 5
// becomes 2, and with no lines it ends at -1.
int ActivatePickList(size_t lines) {
  if (common::TrimStr(cFLD[rf::Name][1]).empty()) PickedRacerName.clear();
  while (PickListPosition >= 0 && PickListPosition >= static_cast<int>(lines)) --PickListPosition;
  PickManyEmpty = false;
  return PickListPosition;
}

bool ChoosePickListLine(const PickLine& line, int selected, int lineCount) {
  // In a number-led line the number, the points and their blanks take columns 1-12, so the name
  // starts at 13; otherwise the name leads the line.
  const size_t start = NumberedPickList() && !PickListByName ? 13 : 1;
  PickedRacerName = racefile::Fit(Column(line.text, start, 40), 40);
  PickedRacerCode = racefile::Fit(Column(line.text, start + 40, 7), 7);
  PickedRecordNo = line.recordNo;
  EnteredCardCode = PickedRacerCode;
  if (entry::ChangeNameMode) {
    NameDialogArmed = true;
    IndexPos = 0;
  }
  // Bib or start text in these columns refuses the choice. The Picked values are already set by
  // then, so a caller must go by the false result and not by them.
  if (entry::LateEntryMode && (!common::TrimStr(Column(line.text, 61, 3)).empty() ||
                               !common::TrimStr(Column(line.text, 65, 3)).empty())) {
    common::ShowMsgNo(48);
    PickListPosition = selected;
    return false;
  }
  PickListPosition = selected;
  // Bib entry steps down to the next racer; on the last line, such as 11 of 12 lines counted from
  // 0, the position stays.
  if (entry::BibEntryMode && selected + 1 < lineCount) PickListPosition = selected + 1;
  if (entry::ChangeNameMode) racefile::ReadRacerRecord(PickedRecordNo);
  return true;
}

int ExitPickList(int selected) {
  PickManyEmpty = true;
  if (entry::BibEntryMode && selected >= 0) --selected;
  if (entry::LateEntryMode) {
    PickedRacerName.clear();
    for (int field = 1; field <= racefile::kRacerFieldCount; ++field) cFLD[field][1].clear();
    if (ClearEntryForm) ClearEntryForm();
  }
  return selected;
}

std::vector<std::string> LoadPickManyList() {
  PickListActive = true;
  BuildRacerIndex(racefile::RaceFilePath("RCR"));
  std::vector<std::string> lines;
  if (racefile::RacerCount == 0) {
    ShowEmptyRace(" > ");
    // An empty race takes back the flag set at the start, so the list does not count as active.
    PickListActive = false;
    return lines;
  }
  common::FileNumberGuard file(common::GetFreeFile());
  racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                 racefile::kRacerRecordLength);
  for (int32_t i = 1; i <= racefile::RacerCount; ++i) {
    ReadIndexed(file.get(), RacerRecNos[static_cast<size_t>(i)]);
    lines.push_back(
        PlainPickLine(racefile::RacerRec.Text(rf::Name), racefile::RacerRec.Text(rf::Card)));
  }
  return lines;
}

std::string PickerHeadingLine(bool fisRules, bool paraEvent) {
  std::string line(90, ' ');
  auto centred = [&](int number, int column, int width) {
    line = reports::OverlayText(line, common::CenterText(common::GetResString(number), width, 0),
                                column, width);
  };
  centred(2074, 1, 40);
  // A para event has one heading across columns 41-50, where other races have two, at 41 and 47.
  if (paraEvent) {
    centred(1920, 41, 10);
  } else {
    line = reports::OverlayText(line, common::GetResString(fisRules ? 2117 : 2123), 41, 5);
    centred(2118, 47, 5);
  }
  centred(2120, 59, 4);
  centred(2111, 64, 7);
  centred(2108, 72, 7);
  return line;
}

std::string PickerCountCaption(size_t checkedCount) {
  return " " + common::GetResString(3031) + "  -  " + common::GetResString(3044) + ":" +
         std::to_string(checkedCount) + " ";
}

int PickByCode(const std::vector<std::string>& lines, std::vector<bool>& ticked,
               const std::string& code, bool paraEvent, bool& notFound) {
  notFound = false;
  const std::string wanted = common::TrimStr(code);
  // An unusable code returns before any tick is touched, and notFound stays false, which tells
  // this -1 apart from a search without a match.
  if (wanted.empty() || !common::IsNumericText(wanted, false, paraEvent)) return -1;
  // Resizing keeps the ticks already set, so several codes can be picked one after another.
  ticked.resize(lines.size(), false);
  int first = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string have = common::TrimStr(Column(lines[i], 64, 7));
    if (have.empty() || !common::IsNumericText(have, false, paraEvent) || have != wanted) continue;
    ticked[i] = true;
    if (first < 0) first = static_cast<int>(i);
  }
  notFound = first < 0;
  return first;
}

int PickByField(const std::vector<std::string>& lines, std::vector<bool>& ticked,
                const std::vector<bool>& use, const std::vector<std::string>& values) {
  // Start column and width of each field, in the order of use and values.
  static const size_t kColumns[4][2] = {{41, 5}, {47, 5}, {53, 3}, {59, 4}};
  std::string pattern;
  std::string wanted[4];
  for (size_t k = 0; k < 4; ++k) {
    const bool on = k < use.size() && use[k];
    pattern += on ? '1' : '0';
    if (on) wanted[k] = common::TrimStr(k < values.size() ? values[k] : "");
    // An empty wanted text means that the field cannot match. A blank category is a valid choice,
    // so it is held as two blanks, which no trimmed value can equal.
    if (on && k == 2 && wanted[k].empty()) wanted[k] = "  ";
  }
  ticked.assign(lines.size(), false);
  int firstMatch[4] = {-1, -1, -1, -1};
  int lastNoted = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string flags;
    for (size_t k = 0; k < 4; ++k) {
      const std::string have = common::TrimStr(Column(lines[i], kColumns[k][0], kColumns[k][1]));
      // The blank category value "  " stands for a blank category in the line.
      const std::string want = wanted[k] == "  " ? "" : wanted[k];
      const bool match = !wanted[k].empty() && want == have;
      flags += match ? '1' : '0';
      if (match && firstMatch[k] < 0) {
        firstMatch[k] = static_cast<int>(i);
        lastNoted = static_cast<int>(k);
      }
    }
    // All used fields must match: nation and category give the pattern "1010", and a line matching
    // only the nation gives "1000" and is unticked.
    ticked[i] = flags == pattern;
  }
  return lastNoted < 0 ? -1 : firstMatch[lastNoted];
}

}  // namespace racers
