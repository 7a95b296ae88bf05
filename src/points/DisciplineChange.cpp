/*
 * Moves a race from one discipline to another by rewriting the racer file, and serves the entry
 * form with seed points, best time and start position. A change passes the para check, then a
 * read-only scan for a live racer without points in the new discipline. If the scan finds none,
 * field 4 is reseeded; otherwise those racers are reported and field 4 is copied to the old
 * discipline's field. The scan also sets racefile::RacerCount, the progress range of the
 * reseeding, so it has to run first. The storing helpers work on racefile::cFLD, while the start
 * position check reads the racer file.
 */
#include "points/DisciplineChange.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "points/FactorFiles.h"
#include "points/ParaFactorText.h"
#include "points/ParaFactors.h"
#include "points/PointsReports.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"
#include "reports/InfoReport.h"
#include "reports/ReportState.h"
#include "session/EntryModes.h"

namespace rf = racefile::rf;

namespace points {

namespace {

constexpr const char* kSource = "ChangeRaceDiscipline";
constexpr int kErrInvalidProperty = 380;

using racefile::cFLD;
using racefile::RacerRecord;

// The seed-points field of a trimmed code in either form ("D" or "DH"), 0 for none.
int SeedField(const std::string& code) {
  if (code == "D" || code == "DH") return 27;
  if (code == "S" || code == "SL") return 28;
  if (code == "G" || code == "GS") return 29;
  if (code == "SG") return 30;
  if (code == "SC" || code == "AC") return 31;
  if (code == "SX") return 32;
  if (code == "KK") return 33;
  return 0;
}

// The discipline's name in reports, "" for a code outside the table.
std::string DisciplineName(const std::string& code) {
  // SC and AC share seed field 31 but have separate names, so the text number can't be derived
  // from the field.
  int text = 0;
  // clang-format off
  if (code == "D" || code == "DH") text = 4302;
  else if (code == "S" || code == "SL") text = 4303;
  else if (code == "G" || code == "GS") text = 4304;
  else if (code == "SG") text = 4305;
  else if (code == "SC") text = 4327;
  else if (code == "AC") text = 4330;
  else if (code == "SX") text = 4328;
  else if (code == "KK") text = 4329;
  // clang-format on
  return text == 0 ? "" : common::GetResString(text);
}

// -1 marks no points in any record; a 0 means none only in a record of version 0, and counts as
// real points in the others. Field 0, from an unknown code, never has points.
bool HasPoints(const RacerRecord& record, int field) {
  if (field == 0) return false;
  const float value = record.Single(field);
  if (value == -1.0f) return false;
  return !(record.Version() == 0.0f && value == 0.0f);
}

// Only the first "XdddX" is replaced, by a value of any length; a text without the marker comes
// back unchanged.
std::string WithPlaceholder(int textNumber, const std::string& value) {
  std::string text = common::GetResString(textNumber);
  const size_t at = text.find("XdddX");
  if (at != std::string::npos) text.replace(at, 5, value);
  return text;
}

// Run-time errors from the para check on: 380 is passed over, any other goes to the error
// dialog (Retry repeats); false when the step was given up.
bool Step(const std::function<void()>& body) {
  // ErrNum is looked at only after TrapErrors returns false, to tell a passed-over 380, which
  // still counts as success, from a step that was given up.
  return common::TrapErrors(kSource, body,
                            [](int number) { return number == kErrInvalidProperty; }) ||
         common::ErrNum == kErrInvalidProperty;
}

std::string TrimmedOr(const std::string& text, const std::string& fallback) {
  const std::string t = common::TrimStr(text);
  return t.empty() ? fallback : t;
}

}  // namespace

int DisciplinePointsField(const std::string& raceCode) {
  if (raceCode == "D") return 27;
  if (raceCode == "S") return 28;
  if (raceCode == "G") return 29;
  if (raceCode == "SG") return 30;
  if (raceCode == "SC" || raceCode == "AC") return 31;
  if (raceCode == "SX") return 32;
  if (raceCode == "KK") return 33;
  return 0;
}

namespace {

// A para race takes neither kids' nor ski cross points, and only a discipline whose column
// the factor table has; true when the change was refused (with its message).
bool ParaRefusesDiscipline(const std::string& next, const std::string& newCode) {
  ParaFactors& para = RaceParaFactors();
  if (!para.isParaActive()) return false;
  if (next == "KK" || next == "SX") {
    common::ShowMsgNo(0, WithPlaceholder(1447, common::GetResString(next == "SX" ? 4328 : 4329)));
    return true;
  }
  // The one-letter codes of the header find their columns ("D" is "DH").
  const std::string column = FactorColumnOf(para, next);
  // An empty column name skips the table lookup and is refused just like a column the table lacks.
  bool hasColumn = false;
  if (!column.empty()) hasColumn = TableHasField(FactorDbPath(), kFactorTable, column);
  if (!hasColumn) {
    common::ShowMsgNo(0, WithPlaceholder(1448, newCode));
    return true;
  }
  return false;
}

// The record number of the first live racer without points in the field, 0 when none;
// RacerCount takes the file's record count.
int32_t FirstRacerWithoutPoints(const std::string& path, int field) {
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count =
      racefile::OpenRecordsIfPresent(file.get(), path, racefile::kRacerRecordLength);
  racefile::RacerCount = static_cast<int32_t>(count);
  int32_t blocking = 0;
  // Record numbers start at 1, which leaves 0 free to mean that nobody blocks. The loop stops at
  // the first racer found, since the report makes its own full pass.
  for (long long r = 1; r <= count && blocking == 0; ++r) {
    RacerRecord record;
    record.SetBytes(common::GetRecord(file.get(), r));
    if (!record.IsDeleted() && !HasPoints(record, field)) blocking = static_cast<int32_t>(r);
  }
  return blocking;
}

// Every racer has points: field 4 from the new discipline's points.
void SeedFromNewDiscipline(const std::string& path, int field, const std::string& next,
                           const std::string& previous, const std::string& newCode, int entryRun) {
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = racefile::OpenRecordsIfPresent(
      file.get(), path, racefile::kRacerRecordLength, common::FileAccess::ReadWrite);
  common::ProgressGuard progress(0, racefile::RacerCount, 4011, "None");
  const bool combined = next == "SC" || next == "AC";
  for (long long r = 1; r <= count; ++r) {
    RacerRecord record;
    record.SetBytes(common::GetRecord(file.get(), r));
    if (record.IsDeleted()) continue;
    // A combined race may be seeded from downhill (27) or super-G (30) as ScSeedDiscipline says;
    // with any other setting it uses its own field 31.
    int from = field;
    if (combined) {
      if (racers::ScSeedDiscipline == " D" || racers::ScSeedDiscipline == "DH") from = 27;
      if (racers::ScSeedDiscipline == "SG") from = 30;
    }
    // The card field follows the discipline: entering SX puts the ski cross card in it, and
    // leaving SX (below) brings the alpine card back. A blank card becomes seven zeros.
    if (next == "SX" && previous != "SX")
      record.SetText(rf::Card, TrimmedOr(record.Text(rf::SxCard), "0000000"));
    const float value = from == 0 ? -1.0f : record.Single(from);
    // The scan tested field 31 for a combined race, while the points may come from 27 or 30, so -1
    // can still turn up here. Field 4 is then blanked and the seed discipline stays as it was.
    if (value == -1.0f) {
      record.SetText(rf::SeedPoints, "");
    } else {
      if (previous == "SX")
        record.SetText(rf::Card, TrimmedOr(record.Text(rf::AlpineCard), "0000000"));
      record.SetText(rf::SeedPoints, common::STRNUM(value, 4, 2));
      if (combined && entryRun < 2) record.SetSingle(rf::SeedSC, value);
      // Right-aligns the code in two characters: "D" is padded to "  D" and cut to " D", while
      // "SG" stays "SG".
      const std::string code = "  " + newCode;
      record.SetText(rf::SeedDiscipline, code.substr(code.size() - 2));
    }
    common::PutRecord(file.get(), r, record.Bytes());
    common::StepProgress();
  }
  common::FlushFile(file.get());
}

// Some racer has no points: the change is refused and those racers are reported; the old
// discipline's points keep what field 4 held.
void ReportRacersWithoutPoints(const std::string& path, int field, const std::string& next,
                               const std::string& previous, const std::string& dateLine) {
  common::QueryBox(common::GetResString(2041) + "\r" + common::GetResString(2042),
                   common::GetResString(1102), common::GetResString(1082));
  const std::string title = common::GetResString(2262);
  const std::string heading = DisciplineName(next);
  const int oldField = SeedField(previous);
  // Both live outside the steps because the closing step needs them: page stays 0 until a first
  // line is printed, so the report file is chosen once, and is closed only if something was
  // printed.
  int page = 0, lineCount = 0;
  Step([&] {
    common::FileNumberGuard file(common::GetFreeFile());
    const long long count = racefile::OpenRecordsIfPresent(
        file.get(), path, racefile::kRacerRecordLength, common::FileAccess::ReadWrite);
    for (long long r = 1; r <= count; ++r) {
      RacerRecord record;
      record.SetBytes(common::GetRecord(file.get(), r));
      // A deleted racer is left as it is.
      if (record.IsDeleted()) continue;
      // Tested before the old field is written below, because both codes can share a field: from
      // AC to SC, each uses 31, and the write would change the answer.
      if (!HasPoints(record, field)) {
        if (page == 0) UseInformationReportFile();
        reports::PrintInfoLine(reports::StandardInfoBanners(dateLine), title, heading,
                               record.Text(rf::Name), page, 5, 74, lineCount);
      }
      if (oldField == 0) continue;
      // The points of the old discipline are what field 4 held; a blank one is no points.
      const std::string seed = common::TrimStr(record.Text(rf::SeedPoints));
      // Blank text is stored as -1 so that HasPoints later sees no points; "0045.20" is stored as
      // 45.2.
      record.SetSingle(oldField,
                       seed.empty() ? -1.0f : static_cast<float>(common::LeadingNumber(seed)));
      common::PutRecord(file.get(), r, record.Bytes());
    }
    common::FlushFile(file.get());
  });
  if (page > 0) {
    Step([&] {
      reports::EndInfoPage(title, page, 5, 74, lineCount);
      common::CloseChecked(reports::RptFileNo);
    });
  }
}

}  // namespace

bool ChangeRaceDiscipline(const std::string& newCode, const std::string& oldCode, int entryRun) {
  const std::string next = common::TrimStr(newCode);
  const std::string previous = common::TrimStr(oldCode);
  // A blank new code is ignored only when leaving SX. After any other discipline it goes on with
  // field 0, for which every live racer counts as lacking points.
  if (next == previous || previous.empty() || (next.empty() && previous == "SX")) return false;
  const std::string dateLine = InfoDateTimeLine();
  if (ParaRefusesDiscipline(next, newCode)) return true;

  const std::string path = racefile::RaceFilePath("RCR");
  const int field = SeedField(next);
  int32_t blocking = 0;  // the first racer without points, 0 none
  // Giving up the scan returns false, the same answer as a completed change, but no record has
  // been written by then.
  if (!Step([&] { blocking = FirstRacerWithoutPoints(path, field); })) return false;
  if (blocking == 0) {
    Step([&] { SeedFromNewDiscipline(path, field, next, previous, newCode, entryRun); });
    return false;
  }
  ReportRacersWithoutPoints(path, field, next, previous, dateLine);
  return true;
}

// The caller's string is rewritten too, even when the code has no field: "12.5" comes back as
// "0012.50". Only the header's short codes find a field here, so "DH" or an untrimmed " D" stores
// nothing, unlike in SeedField.
void StoreDisciplinePoints(const std::string& raceCode, std::string& points) {
  const std::string typed = common::TrimStr(points);
  points = common::STRNUM(typed.empty() ? 0.0 : common::ToDouble(typed), 4, 2);
  const int field = DisciplinePointsField(raceCode);
  if (field == 0) return;
  cFLD[static_cast<size_t>(field)][1] = points;
  if (raceCode == "SX") cFLD[rf::SxSeedRank][1] = racers::SxSeedRank;
}

void UpdateBestRunTime(const std::string& newTime, int field) {
  std::string time = newTime;
  if (field == 17 || field == 18)
    time = entry::ParaFactorText(cFLD[rf::Group][1], cFLD[static_cast<size_t>(field)][1],
                                 cFLD[rf::ParaFactor][1]);
  // Brings a time to a fixed zero-padded width so that comparing text gives the numeric order:
  // "58.31" becomes "058.31", which sorts before "061.07". Zero turns into "999.99" so that it
  // loses to a real time, and blank stays blank.
  const auto form = [](const std::string& text) {
    const std::string t = common::TrimStr(text);
    if (t.empty()) return t;
    const std::string s = common::STRNUM(common::LeadingNumber(t), 3, 2);
    return s == "000.00" ? std::string("999.99") : s;
  };
  const std::string fresh = form(time);
  const std::string run1 = form(cFLD[rf::Run1Time][1]);
  const std::string run2 = form(cFLD[rf::Run2Time][1]);
  if (field < 15 || field > 18) {
    cFLD[rf::BestOfTime][1] = "";
    return;
  }
  // Fields 15 and 17 belong to run 1 and are compared with run 2; 16 and 18 the other way round.
  // The partner wins if the new time is blank or not faster: new "58.31" against "61.07" gives
  // "058.31", new "0" gives "061.07".
  const std::string& partner = field == 15 || field == 17 ? run2 : run1;
  cFLD[rf::BestOfTime][1] =
      partner.empty() || (!fresh.empty() && fresh < partner) ? fresh : partner;
}

bool CheckStartPosition(const std::string& position, const std::string& racerName,
                        const std::string& racerCard) {
  // Positions are compared as rounded numbers, not as text, so "7" and "007" are the same place.
  const auto whole = [](const std::string& text) {
    return std::nearbyint(common::LeadingNumber(common::TrimStr(text)));
  };
  const double wanted = whole(position);
  // Name and card, fitted to fixed widths, identify the racer, so that meeting the racer's own
  // record in the file is no conflict. Both sides must be built the same way.
  const std::string onForm =
      racefile::Fit(racerName, 40) + racefile::FitRight(common::TrimStr(racerCard), 7);
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                                         racefile::kRacerRecordLength);
  // Without records there is nothing to compare with, so any position is accepted, in late-entry
  // mode too.
  if (count == 0) return false;
  double highest = 0;
  for (long long r = 1; r <= count; ++r) {
    RacerRecord record;
    record.SetBytes(common::GetRecord(file.get(), r));
    if (record.IsDeleted()) continue;
    const double held = whole(record.Text(rf::Run1Start));
    // Taken before the skip below, since late-entry mode needs the highest position of all live
    // racers. That mode doesn't test whether the position is already held.
    highest = std::max(highest, held);
    if (entry::LateEntryMode || held != wanted) continue;
    const std::string holder = racefile::Fit(record.Text(rf::Name), 40) +
                               racefile::FitRight(common::TrimStr(record.Text(rf::Card)), 7);
    if (holder != onForm) {
      common::ShowMsgNo(111);
      return true;
    }
  }
  // Checked after the loop, when the highest position is final: with 57 as the highest, 58 is
  // accepted and 59 refused.
  if (entry::LateEntryMode && wanted > highest + 1) {
    common::ShowMsgNo(112);
    return true;
  }
  return false;
}

}  // namespace points
