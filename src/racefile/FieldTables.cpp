/*
 * Fills the shared field tables for one record type at a time and derives from them the numeric
 * parameters that entry needs. DefineRecordFields resets the counts, runs the branch for the
 * record type, which places fields in entry order, and then lets SetFldParms work through the
 * finished list. The tables are globals, so a new preparation replaces the lists of the last one.
 * The branches also depend on race facts, entry-mode flags and, for the jury, masks that must be
 * set beforehand. FieldTable holds the texts and can put off making a row's value until the row is
 * touched.
 */
#include "racefile/FieldTables.h"

#include <cstring>

#include "common/DialogScript.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RecordFields.h"
#include "session/EntryModes.h"
#include "session/RaceFacts.h"

namespace racefile {

FieldTable cFLD;
std::array<std::array<int16_t, 6>, kFieldRows> iFLD{};
int16_t ActiveFieldCount = 0;
std::array<int16_t, 47> ShownFields{};
int16_t ShownFieldCount = 0;
std::array<std::array<int16_t, 5>, kLabelRows> iLBL{};
std::array<std::string, kLabelRows> cLBL;
int16_t LabelCount = 0;
std::array<FieldParm, 51> FldParm{};

namespace {

// Appends field k to the editable list.
void Append(int16_t k, int16_t& count) {
  // Counting up first makes positions start at 1. Column 0 is indexed by list position and column
  // 5 by field number, so one row can serve two unrelated fields: putting field 8 first sets
  // iFLD[1][0] = 8 and iFLD[8][5] = 1.
  ++count;
  iFLD[count][0] = k;
  iFLD[k][5] = count;
}

// Layout and texts of one field.
void SetLayout(int16_t k, int row, int col, int width, int help, const std::string& type,
               const std::string& mask, const std::string& start) {
  iFLD[k][1] = static_cast<int16_t>(row);
  iFLD[k][2] = static_cast<int16_t>(col);
  iFLD[k][3] = static_cast<int16_t>(width);
  iFLD[k][4] = static_cast<int16_t>(help);
  // Touching cFLD[k] makes a row that is still owed and clears its bit. The start text written
  // last therefore stays, and a later read can't replace it with the earlier record's value.
  cFLD[k][3] = mask;
  cFLD[k][2] = type;
  cFLD[k][1] = start;
}

// Layout and texts of one field, and its place on the editable list. A field left off the
// list also loses a list position an earlier preparation gave it (rows above 42 are not
// cleared by the preparation).
void Define(int16_t k, int row, int col, int width, int help, const std::string& type,
            const std::string& mask, const std::string& start, bool editable, int16_t& count) {
  if (editable) Append(k, count);
  else iFLD[k][5] = 0;
  SetLayout(k, row, col, width, help, type, mask, start);
}

void DefineHeader(int16_t& count) {
  // clang-format off
  struct Row { int16_t k; int row, col, width, help; };
  // The order of these rows is the entry order: Title1 gets position 1 and Footer3 position 12.
  static const Row rows[] = {
      {hf::Title1, 5, 21, 40, 52},
      {hf::Title2, 6, 11, 60, 54},
      {hf::Title3, 7, 8, 65, 56},
      {hf::Title4, 8, 8, 65, 57},
      {hf::Title5, 9, 8, 65, 58},
      {hf::Discipline, 12, 19, 2, 60},
      {hf::Level, 12, 39, 3, 62},
      {hf::Gender, 12, 61, 1, 61},
      {hf::DateLocation, 15, 19, 43, 59},
      {hf::Footer1, 18, 8, 65, 63},
      {hf::Footer2, 19, 8, 65, 64},
      {hf::Footer3, 20, 8, 65, 65}};
  // clang-format on
  for (const Row& r : rows) Define(r.k, r.row, r.col, r.width, r.help, "A", "", "", true, count);
}

void DefineJury(int16_t& count) {
  // These flags decide which fields join the editable list. A field that is left off still gets
  // its layout and an emptied value, so code that addresses it by number finds current
  // coordinates.
  const std::string disc = common::TrimStr(RaceDiscipline);
  const bool td = TdCandidateLine;
  const bool assist = disc == "D" || disc == "SG" || disc == "SC" || disc == "AC";
  const bool length = assist || disc == "SX";
  const bool comb = disc == "SC" || disc == "AC";
  const bool notSrs = RaceLevel != "SRS";
  auto text = [&](int16_t k, int row, int col, int width, int help, bool editable) {
    Define(k, row, col, width, help, "A", "", "", editable, count);
  };
  // Elevations and lengths: the jury command has set their masks; the width follows.
  auto number = [&](int16_t k, int row, int col, int help, bool editable) {
    // DefineRecordFields clears iFLD but not cFLD, which is why a mask set beforehand survives
    // until here. A mask of four characters gives a width of 4, and Define stores the same mask
    // again while emptying the value.
    const std::string mask = cFLD[k][3];
    Define(k, row, col, static_cast<int>(mask.size()), help, "I", mask, "", editable, count);
  };
  text(jf::TechnicalDelegate, 7, 19, 25, 21, true);
  text(jf::TdCandidate, 8, 19, 25, 66, td);
  text(jf::ChiefOfRace, 9, 19, 25, 26, true);
  text(jf::Referee, 10, 19, 25, 26, true);
  text(jf::AssistantReferee, 11, 19, 25, 26, assist);
  text(jf::ChiefOfCourse, 14, 19, 25, 26, true);
  text(jf::StartReferee, 15, 19, 25, 30, true);
  text(jf::FinishReferee, 16, 19, 25, 31, true);
  text(jf::RaceAdministrator, 17, 19, 25, 78, true);
  text(jf::ChiefOfTiming, 18, 19, 25, 79, true);
  // With two courses the first name moves left to column 44, because CourseName2 then takes column
  // 62. Otherwise the single name stands at 62 and CourseName2 is off the list. Homologation and
  // Homologation2 share the space in the same way.
  text(jf::CourseName, 8, comb ? 44 : 62, 16, 22, true);
  number(jf::StartElevation, 10, 62, 25, true);
  number(jf::FinishElevation, 11, 62, 27, true);
  number(jf::VerticalDrop, 12, 62, 29, true);
  number(jf::CourseLength, 13, 62, 50, length);
  text(jf::Homologation, 16, comb ? 44 : 62, 16, 32, true);
  text(jf::CourseName2, 8, 62, 16, 22, comb);
  // Fields passed with false get a layout but no list position, so the entry order skips them and
  // SetFldParms computes nothing for them.
  text(jf::TdCandidateValue, 9, 23, 4, 50, false);
  text(jf::TdCandidateValue2, 9, 23, 4, 50, false);
  number(jf::StartElevation2, 10, 72, 25, comb);
  number(jf::FinishElevation2, 11, 72, 27, comb);
  number(jf::VerticalDrop2, 12, 72, 29, comb);
  number(jf::CourseLength2, 13, 72, 50, comb);
  text(jf::FinishRefereeValue, 14, 62, 15, 30, false);
  text(jf::FinishRefereeValue2, 14, 62, 15, 30, false);
  text(jf::Homologation2, 16, 62, 16, 32, comb);
  text(jf::OldCodex, 17, 23, 4, 50, false);
  text(jf::RaceAdministratorValue2, 17, 23, 4, 50, false);
  text(jf::ChiefOfTimingValue, 18, 23, 4, 50, false);
  text(jf::Codex, 18, 62, 16, 51, notSrs);
}

void DefineForerunners(int16_t& count) {
  const bool skiCross = RaceDiscipline.find("SX") != std::string::npos;
  // clang-format off
  struct Row { int16_t k; int row, col, width, help; const char* type; const char* mask; };
  static const Row rows[] = {
      {ff::CourseSetter, 7, 28, 19, 33, "A", ""},
      {ff::Forerunner1, 9, 28, 19, 39, "A", ""},
      {ff::Forerunner2, 10, 28, 19, 39, "A", ""},
      {ff::Forerunner3, 11, 28, 19, 39, "A", ""},
      {ff::Forerunner4, 12, 28, 19, 39, "A", ""},
      {ff::Forerunner5, 13, 28, 19, 39, "A", ""},
      {ff::Forerunner6, 14, 28, 19, 39, "A", ""},
      {ff::Gates, 16, 28, 3, 35, "I", "###"},
      {ff::Turns, 16, 33, 3, 76, "I", "###"},
      {ff::StartTime, 17, 28, 5, 37, "T", "##.##"},
      {ff::CourseSetter2, 7, 50, 19, 34, "A", ""},
      {ff::Forerunner1Run2, 9, 50, 19, 40, "A", ""},
      {ff::Forerunner2Run2, 10, 50, 19, 40, "A", ""},
      {ff::Forerunner3Run2, 11, 50, 19, 40, "A", ""},
      {ff::Forerunner4Run2, 12, 50, 19, 40, "A", ""},
      {ff::Forerunner5Run2, 13, 50, 19, 40, "A", ""},
      {ff::Forerunner6Run2, 14, 50, 19, 40, "A", ""},
      {ff::Gates2, 16, 50, 3, 36, "I", "###"},
      {ff::Turns2, 16, 55, 3, 77, "I", "###"},
      {ff::StartTime2, 17, 50, 5, 38, "T", "##.##"}};
  // clang-format on
  for (const Row& r : rows) {
    // Leaving out the turns moves the later fields up: StartTime is at position 10 normally and at
    // 9 in ski cross, where the list has 18 fields instead of 20. Code should look positions up in
    // iFLD[k][5] rather than assume them.
    bool editable = !(skiCross && (r.k == ff::Turns || r.k == ff::Turns2));
    Define(r.k, r.row, r.col, r.width, r.help, r.type, r.mask, "", editable, count);
  }
}

void DefineWeather(int16_t& count) {
  const bool sx = RaceDiscipline == "SX";
  const bool fis = RaceLevel == "FIS";
  // Row offset for the whole block. The weather line lands on row 13 for a national race, on row 8
  // for ski cross at any level, and on row 11 otherwise.
  const int a = (!sx && RaceLevel == "NAT") ? 2 : (sx ? -3 : 0);
  std::string fStart;
  // A discipline value of zero or less leaves the start text empty.
  if (DisciplineFValue > 0) fStart = common::STRNUM(DisciplineFValue, -4, -1);
  const bool fisNotSx = fis && !sx;
  Define(wf::Weather, a + 11, 41, 30, 41, "A", "", "", true, count);
  Define(wf::Snow, a + 12, 41, 19, 42, "A", "", "", true, count);
  Define(wf::TemperatureTop, a + 13, 41, 3, 43, "N", "###", "", true, count);
  Define(wf::TemperatureBottom, a + 14, 41, 3, 44, "N", "###", "", true, count);
  Define(wf::FValue, a + 15, 41, 4, 45, "I", "####", fStart, (fis || RaceLevel == "NAT") && !sx,
         count);
  // The start texts "000.00" and "0" are stored as values even when the field is not editable at
  // this level.
  Define(wf::ZFactor, a + 16, 41, 6, 46, "N", "###.##", "000.00", fisNotSx, count);
  Define(wf::CategoryAdder, a + 17, 41, 2, 47, "I", "##", "0", fisNotSx, count);
  Define(wf::ClassLevel, a + 18, 41, 2, 90, "A", "", "", sx || fis, count);
  Define(wf::MinimumPenalty, a + 19, 41, 2, 47, "I", "##", "", fisNotSx, count);
  Define(wf::MaximumPenalty, a + 20, 41, 3, 47, "I", "###", "", fisNotSx, count);
}

void DefineRacer(int16_t& count, int16_t& shown) {
  // Screen offsets: s moves the run lines down one row, while l and p each move run 1 columns
  // three to the left. The bib column is thus 25, 22 with one of them, or 19 with both. Run 2
  // columns follow l alone.
  const int s = RaceLevel == "SRS" ? 1 : 0;
  const int l = RaceLevel == "LGR" ? -3 : 0;
  const int p = points::ParaEventActive ? -3 : 0;
  // clang-format off
  struct Row { int16_t k; int row, col, width, help; const char* type; const char* mask; };
  // Not static, unlike the header and forerunner tables: the offsets are computed on each call,
  // and a static table would freeze those of the first one.
  const Row rows[] = {
      {rf::Name, 6, 4, 40, 1, "A", ""},
      {rf::Nation, 6, 49, 5, 16, "A", ""},
      {rf::Card, 6, 59, 7, 17, "A", ""},
      {rf::Gender, 9, 12, 1, 80, "A", ""},
      {rf::BirthYear, 9, 23, 4, 48, "I", "####"},
      {rf::Club, 9, 36, 5, 19, "A", ""},
      {rf::Category, 9, 51, 3, 18, "A", ""},
      {rf::Group, 9, 61, 10, 8, "A", ""},
      {rf::SeedPoints, 6, 71, 7, 20, "D", "####.##"},
      {rf::Bib, s + 13, p + l + 25, 3, 71, "I", "###"},
      {rf::Run1Start, s + 15, p + l + 25, 3, 72, "I", "###"},
      {rf::Run1Entered, s + 16, p + l + 25, 7, 73, "T", "#:##.##"},
      {rf::Run1Time, s + 16, l + 34, 6, 73, "D", "###.##"},
      {rf::Run1Status, s + 17, p + l + 25, 3, 74, "A", ""},
      {rf::Run2Start, s + 15, l + 42, 3, 0, "I", "###"},
      {rf::Run2Entered, s + 16, l + 42, 7, 73, "T", "#:##.##"},
      {rf::Run2Time, s + 16, l + 51, 6, 73, "D", "###.##"},
      {rf::Run2Status, s + 17, l + 42, 3, 74, "A", ""},
      {rf::Run1Gate, s + 18, p + l + 25, 3, 75, "I", "###"},
      {rf::Run2Gate, s + 18, l + 42, 3, 0, "I", "###"},
      {rf::BestOfTime, s + 16, 58, 7, 0, "D", "####.##"},
      {rf::TotalTime, s + 16, 68, 7, 0, "D", "####.##"},
      {rf::RacePoints, s + 18, 68, 7, 0, "D", "####.##"}};
  // clang-format on
  for (const Row& r : rows) {
    // SelectEntryField chooses the list itself, so an unchanged count is the sign that the field
    // was not made editable and that an old position must be cleared.
    int16_t before = count;
    SelectEntryField(r.k, count, shown);
    if (count == before) iFLD[r.k][5] = 0;
    SetLayout(r.k, r.row, r.col, r.width, r.help, r.type, r.mask, "");
    // In run 2 the bib sits above the run 2 column. This has to follow SetLayout, which would
    // otherwise overwrite the column again.
    if (r.k == rf::Bib && entry::RunNumber == 2) iFLD[rf::Bib][2] = static_cast<int16_t>(l + 42);
  }
}

}  // namespace

// Chooses one of three places for the field and then applies it in one spot below. The starting
// choice is display-only, so a field number that no case or range names ends up on the shown list.
void SelectEntryField(int16_t field, int16_t& editableCount, int16_t& shownCount) {
  using namespace entry;
  enum { kEditable, kShown, kNeither } place = kShown;
  const bool addOrEdit = AddRacerMode || EditRacerMode;
  const bool bibModes = BibEntryMode || LateEntryMode || ChangeStartMode;
  switch (field) {
    // clang-format off
    case rf::Name:
      place = (AddRacerMode || EditRacerMode || DeleteRacerMode || ChangeNameMode ||
               BibEntryMode || LateEntryMode) ? kEditable : kShown;
      break;
    case rf::Card: case rf::Club: case rf::SeedPoints: case rf::Category:
    case rf::BirthYear: case rf::Nation: case rf::Gender: case rf::Group:
      place = addOrEdit ? kEditable : kShown;
      break;
    case rf::Bib:
      // With a run selected the bib is open for entry, and the bib, late-entry and start-change
      // modes open it without a run as well.
      place = (RunNumber > 0 || bibModes) ? kEditable : kShown;
      break;
    case rf::Run1Start:
      place = bibModes ? kEditable : kShown;
      break;
    case rf::Run1Status: case rf::Run1Gate: case rf::Run1Entered:
      place = RunNumber == 1 ? kEditable : kShown;
      break;
    case rf::Run2Status: case rf::Run2Entered: case rf::Run2Gate:
      place = RunNumber == 2 ? kEditable : kShown;
      break;
    case rf::Run2Start: case rf::TotalTime: case rf::RacePoints:
      place = kShown;
      break;
    case rf::Run1Time: case rf::Run2Time:
      // The two run times are never editable: they are shown in a para event and are on neither
      // list otherwise.
      place = points::ParaEventActive ? kShown : kNeither;
      break;
    case rf::BestOfTime:
      place = racefile::RaceLevel == "LGR" ? kShown : kNeither;
      break;
    // clang-format on
    default:
      if (field == rf::BirthYear2 || (field >= rf::Place && field <= rf::SxSeedRank) ||
          (field >= rf::SeedDiscipline && field <= rf::SxRaceRank))
        place = kNeither;
      break;
  }
  if (place == kEditable) {
    Append(field, editableCount);
  } else if (place == kShown) {
    ++shownCount;
    // Slot 0 stays unused, so that FindShownField can return 0 for "not shown".
    ShownFields[shownCount] = field;
  }
}

void DefineRecordFields(const std::string& recType) {
  // The branches count up from these values, so both must be 0 before one of them runs.
  // ShownFields itself keeps old entries past the new count.
  ActiveFieldCount = 0;
  ShownFieldCount = 0;
  // Rows up to 42 only: the rows above keep what an earlier screen set (see Define).
  for (int k = 1; k <= 42; ++k) iFLD[k].fill(0);
  if (recType == "HDR") {
    DefineHeader(ActiveFieldCount);
  } else if (recType == "JRY") {
    DefineJury(ActiveFieldCount);
  } else if (recType == "FOR") {
    DefineForerunners(ActiveFieldCount);
  } else if (recType == "WTH") {
    DefineWeather(ActiveFieldCount);
  } else if (recType == "RCR") {
    DefineRacer(ActiveFieldCount, ShownFieldCount);
  } else if (recType == "STR2") {
    // The start-number screen has one field and no record; it takes row 1.
    Define(1, 12, 40, 3, 0, "I", "###", "", true, ActiveFieldCount);
  }
  // Field 48 lies beyond the rows cleared above, so its layout is written afresh for every record
  // type. It is not appended, and therefore has no FldParm entry.
  iFLD[kCommonField][1] = 22;
  iFLD[kCommonField][2] = 55;
  iFLD[kCommonField][3] = 1;
  cFLD[kCommonField][3] = "";
  cFLD[kCommonField][2] = "A";
  cFLD[kCommonField][1] = "";
  // Must come last, because it reads the finished list with its widths, types and masks.
  SetFldParms();
}

// Results are stored by list position i, while the type, mask and width are looked up by the field
// number k found there. Call it again after changing the list or a mask, or FldParm describes the
// old state.
void SetFldParms() {
  for (int i = 1; i <= ActiveFieldCount; ++i) {
    const int k = iFLD[i][0];
    const std::string& m = cFLD[k][3];
    const int L = static_cast<int>(m.size());
    const std::string& t = cFLD[k][2];
    FieldParm& fp = FldParm[i];
    // Defaults that text and integer fields keep; the other types replace the digit counts from
    // the position of the point in the mask.
    fp.IntDigits = iFLD[k][3];
    fp.Width = iFLD[k][3];
    fp.Decimals = 0;
    // Counts from 1 and gives 0 when the character is absent, so p - 1 is the number of mask
    // characters before the point and L - p the number after it.
    auto pos = [&](char c, size_t from = 0) {
      size_t found = m.find(c, from);
      return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
    };
    if (t == "A") {
      fp.TypeCode = 0;
    } else if (t == "N") {
      fp.TypeCode = 3;
      int p = pos('.');
      if (p > 0) {
        // "###.##" has its point at 4 and length 6, which gives 3 integer digits and 2 decimals.
        fp.IntDigits = static_cast<int16_t>(p - 1);
        fp.Decimals = static_cast<int16_t>(L - p);
      } else {
        fp.IntDigits = static_cast<int16_t>(L);
        fp.Decimals = 0;
      }
    } else if (t == "I") {
      fp.TypeCode = 4;
    } else if (t == "D") {
      fp.TypeCode = 5;
      int p = pos('.');
      if (p > 0) {
        fp.IntDigits = static_cast<int16_t>(p - 1);
        fp.Decimals = static_cast<int16_t>(L - p);
      } else {
        // After the message the loop goes on, with the defaults of full width and no decimals for
        // this field.
        selftest::MsgBox("SetFldParms Error - Decimal Missing in 'D' cFLD$() Format",
                         selftest::MB_OK);
      }
    } else if (t == "T") {
      int c1 = pos(':');
      int c2 = pos(':', static_cast<size_t>(c1));  // searched from c1 + 1
      int p = pos('.');
      if (c1 > 0) {
        fp.TypeCode = 6;
        if (c2 > 0) fp.TypeCode = 7;
      }
      // A mask with a colon carries the number of characters before it as tenths: "#:##.##" has c1
      // = 2 and becomes 6.1. "##.##" has no colon and becomes 8.
      if (p > 0 && c1 == 0 && c2 == 0) fp.TypeCode = 8;
      else fp.TypeCode += 0.1f * static_cast<float>(c1 - 1);
      if (p > 0) {
        // Colons count as integer characters here, so "#:##.##" gives 4 and 2.
        fp.IntDigits = static_cast<int16_t>(p - 1);
        fp.Decimals = static_cast<int16_t>(L - p);
      } else {
        selftest::MsgBox("SetFldParms Error - Decimal Missing in 'T' cFLD$() Format",
                         selftest::MB_OK);
      }
    } else {
      selftest::MsgBox("SetFldParms Error - UnKnown Field Type <" + t + ">", selftest::MB_OK);
    }
  }
}

int16_t FindShownField(int16_t field) {
  // The search stops at the count because later slots may hold fields of an earlier preparation.
  for (int16_t i = 1; i <= ShownFieldCount; ++i)
    if (ShownFields[i] == field) return i;
  return 0;
}

void FieldTable::Owe(uint64_t rows, const char* bytes, RowMaker maker) {
  // Rows owed by the earlier record that this one does not owe keep that record's texts.
  if ((owed_ & ~rows) != 0) MakeAll();
  // The rows left over had to be made before this copy, since Make reads bytes_ and maker_. With
  // rows 1 and 2 owed and only row 1 owed again, bit 2 remains and forces MakeAll. The source must
  // supply kOwedRecordBytes bytes and may be reused afterwards.
  std::memcpy(bytes_.data(), bytes, kOwedRecordBytes);
  maker_ = maker;
  owed_ = rows;
}

void FieldTable::Make(size_t k) const {
  // Clearing the bit first means that a touch of the same row while it is being made doesn't start
  // making it again. The members are mutable, so even a read through a const table can change
  // them.
  owed_ &= ~(uint64_t{1} << k);
  rows_[k][1] = maker_(bytes_, k);
}

void FieldTable::MakeAll() const {
  for (size_t k = 0; owed_ != 0 && k < kFieldRows; ++k)
    if (IsOwed(k)) Make(k);
}

void FieldTable::Clear() {
  // Without this, the next touch of an owed row would bring back a text of the old record. Types
  // and masks are emptied too, so the jury masks must be set again before the next jury
  // preparation.
  owed_ = 0;
  for (Row& row : rows_) row.fill("");
}

void ResetFieldTables() {
  cFLD.Clear();
  // Clears the rows above 42 as well, which a preparation leaves alone.
  for (auto& row : iFLD) row.fill(0);
  ActiveFieldCount = 0;
  ShownFields.fill(0);
  ShownFieldCount = 0;
  for (auto& row : iLBL) row.fill(0);
  cLBL.fill("");
  LabelCount = 0;
  FldParm.fill(FieldParm{});
}

}  // namespace racefile
