/*
 * Turns ticked picker lines into racers of the race, by way of the shared cFLD field values. For
 * each line AddPickedRacers seeks the points-table row by name and card, FillRacerFields copies
 * that row into cFLD, FindRacerInIndex looks for the racer those fields describe, and
 * SaveRacerRecord stores a new one. ScSeedDiscipline decides which points seed a combined race, so
 * it is settled before the first row is copied.
 */
#include "racers/PickedRacers.h"

#include <array>

#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "common/RacerTexts.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "session/EntryModes.h"
#include "session/RaceFacts.h"

namespace rf = racefile::rf;

namespace racers {

using platform::DbValue;
using racefile::cFLD;

namespace {

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// Expects the discipline with its blanks already removed.
bool IsCombined(const std::string& discipline) { return discipline == "SC" || discipline == "AC"; }

// Points of a row as the per-discipline fields hold them ("12.50"); a row without points
// leaves the field blank (no points).
std::string PointsText(const DbValue& value) {
  if (value.IsNull()) return "";
  return common::STRNUM(value.AsNumber(), -4, 2);
}

// The discipline itself is stored first, so an answer other than 1 or 2 leaves "SC" or "AC". That
// seeds from pSC, and being non-empty it keeps the question from coming again. The blank in " D"
// matters, as the comparisons elsewhere include it.
void AskCombinedSeeding(const std::string& discipline) {
  ScSeedDiscipline = discipline;
  const int answer = common::QueryBox(
      common::GetResString(4492) + "\r\n" + common::GetResString(4493), common::GetResString(1100),
      common::GetResString(4306), common::GetResString(4302));
  if (answer == 1) ScSeedDiscipline = "SG";
  if (answer == 2) ScSeedDiscipline = " D";
}

void FillRacerFields(platform::TableRecordset& row, const std::string& discipline) {
  auto text = [&](const char* field) { return row.Value(field).AsText(); };
  // Tildes turn into blanks only after the name is split, so words joined by a tilde pass through
  // NormaliseBlanks as one word.
  cFLD[rf::Name][1] = common::TildeToBlank(NormaliseBlanks(FormatRacerName(text("Nam"))));
  cFLD[rf::Nation][1] = text("Nat");
  // Right-aligns the club in 5 columns: "ABC" becomes "  ABC", and a longer club keeps its last 5
  // characters.
  const std::string club = "     " + text("Clb");
  cFLD[rf::Club][1] = club.substr(club.size() - 5);
  cFLD[rf::Category][1] = text("Cat");
  if (!cFLD[rf::Category][1].empty() && SetLeagueCategory) SetLeagueCategory(cFLD[rf::Category][1]);
  cFLD[rf::Card][1] = text("Crd");
  cFLD[rf::Gender][1] = text("Gdr");
  cFLD[rf::BirthYear][1] = text("BYr");
  const std::string year = common::TrimStr(cFLD[rf::BirthYear][1]);
  // Only a four-character year gives a short one, 1987 giving "87"; otherwise the field is
  // emptied.
  cFLD[rf::BirthYear2][1] = year.size() == 4 ? year.substr(2) : "";
  // The order must follow the field numbers from rf::SeedDH upwards, since the loop finds each
  // field by adding the position in this list.
  static const std::array<const char*, 7> kColumns = {"pDH", "pSL", "pGS", "pSG",
                                                      "pSC", "pSX", "pKK"};
  for (size_t i = 0; i < kColumns.size(); ++i)
    cFLD[static_cast<size_t>(rf::SeedDH) + i][1] = PointsText(row.Value(kColumns[i]));
  // This must follow the loop, which has just put pSC into SeedSC; a downhill or SG choice
  // replaces it, and otherwise pSC stands.
  if (IsCombined(discipline)) {
    if (ScSeedDiscipline == " D") cFLD[rf::SeedSC][1] = PointsText(row.Value("pDH"));
    if (ScSeedDiscipline == "SG") cFLD[rf::SeedSC][1] = PointsText(row.Value("pSG"));
  }
  cFLD[rf::SxSeedRank][1] = text("rSX");
  cFLD[rf::Group][1] = text("Grp");
  const std::string seedColumn = DisciplineSeedPoints(discipline);
  if (!seedColumn.empty())
    cFLD[rf::SeedPoints][1] = common::STRNUM(row.Value(seedColumn).AsNumber(), 4, 2);
  const bool skiCross = discipline == "SX";
  // Crd belongs to the discipline being raced: in SX it is the SxCard and Crd2 the AlpineCard, in
  // other races the other way round.
  cFLD[skiCross ? rf::SxCard : rf::AlpineCard][1] = text("Crd");
  cFLD[skiCross ? rf::AlpineCard : rf::SxCard][1] = text("Crd2");
  double factor = 0;
  // ParaFactorOf may be unset, so it is tested before the call; the field is written only when it
  // reports a factor for the group.
  if (points::ParaEventActive && ParaFactorOf && ParaFactorOf(cFLD[rf::Group][1], factor))
    cFLD[rf::ParaFactor][1] = common::STRNUM(factor, 2, 7);
}

}  // namespace

// Takes the discipline with or without blanks. For a combined race the result depends on
// ScSeedDiscipline at the time of the call.
std::string DisciplineSeedPoints(const std::string& discipline) {
  const std::string d = WithoutBlanks(discipline);
  if (d == "D" || d == "DH") return "pDH";
  if (d == "S" || d == "SL") return "pSL";
  if (d == "G" || d == "GS") return "pGS";
  if (d == "SG") return "pSG";
  if (IsCombined(d)) {
    if (ScSeedDiscipline == " D") return "pDH";
    if (ScSeedDiscipline == "SG") return "pSG";
    return "pSC";
  }
  if (d == "SX") return "pSX";
  if (d == "KK") return "pKK";
  return "";
}

// The first word is known by out still being empty, which holds because the split yields no empty
// words. "SMITH   ann" becomes "SMITH Ann".
std::string NormaliseBlanks(const std::string& name) {
  if (common::TrimStr(name).empty()) return name;
  std::string out;
  for (const std::string& word : common::SplitNonEmpty(common::TrimStr(name), " "))
    out += out.empty() ? word : " " + common::ProperCase(word);
  return out;
}

void AddPickedRacers(platform::TableRecordset& pointsTable,
                     const std::vector<std::string>& tickedLines) {
  if (tickedLines.empty()) return;
  const std::string discipline = WithoutBlanks(racefile::RaceDiscipline);
  // Asked before any row is read, because both the SeedSC and the SeedPoints fields depend on the
  // answer.
  if (IsCombined(discipline) && ScSeedDiscipline.empty()) AskCombinedSeeding(discipline);

  // The index is taken from the file as it is now, so a racer already in the race is found;
  // the values on the entry form stay as they were.
  std::array<std::string, racefile::kFieldRows> kept;
  for (size_t f = 0; f < kept.size(); ++f) kept[f] = cFLD[f][1];
  BuildRacerIndex(racefile::RaceFilePath("RCR"));
  for (size_t f = 0; f < kept.size(); ++f) cFLD[f][1] = kept[f];

  // The index must be chosen before Seek, whose two values are the name and card of this key.
  pointsTable.SetIndex("PrimaryKey");
  const bool addMode = entry::AddRacerMode;
  entry::AddRacerMode = true;  // picked racers are always appended, never written over
  try {
    for (const std::string& line : tickedLines) {
      const std::string name =
          racefile::RightTrim(line.substr(0, std::min<size_t>(40, line.size())));
      // Column 64 is offset 63; a line that ends before it gives an empty card. Unlike the name,
      // the card is not trimmed for the search.
      const std::string card = line.size() > 63 ? line.substr(63, 7) : "";
      if (!pointsTable.Seek({DbValue::Text(name), DbValue::Text(card)})) continue;
      FillRacerFields(pointsTable, discipline);
      // The search takes no arguments, so the fields must be filled first. An IndexPos other than
      // 0 means the racer is already in the race.
      FindRacerInIndex();
      if (IndexPos != 0) continue;
      SaveRacerRecord();
      RacersPicked = true;
    }
  } catch (...) {
    // The caller's add mode is put back on failure too, before the error goes on; racers saved up
    // to then are not removed.
    entry::AddRacerMode = addMode;
    throw;
  }
  entry::AddRacerMode = addMode;
}

}  // namespace racers
