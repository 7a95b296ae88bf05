#include "points/PointsImport.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Text.h"
#include "points/ParaFactors.h"
#include "points/SeriesOptions.h"
#include "racefile/FieldText.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racers/RacerState.h"
#include "racers/RacerTables.h"

namespace points {

std::string PointsDbPath;
std::unique_ptr<platform::TableDatabase> PointsDb;
std::unique_ptr<platform::TableRecordset> PointsRecordset;
bool PickListLoaded = false;
std::vector<std::string> PickRacerLines;

namespace {

constexpr const char* kSource = "LoadPointsListToDatabase";
constexpr int16_t kUnrecognised = 1229;

// The list is closed on every way out of the import (the reader's CLOSE also unloads the
// reader's progress window while the list is open).
class ListCloser {
 public:
  explicit ListCloser(const std::string& path) : path_(path) {}
  ~ListCloser() {
    try {
      ReadRacerRec(path_, "Close", kUnrecognised, ",", 0);
    } catch (...) {
    }
  }
  ListCloser(const ListCloser&) = delete;
  ListCloser& operator=(const ListCloser&) = delete;

 private:
  std::string path_;
};

std::string Fit(const std::string& text, size_t width) {
  std::string t = text.substr(0, std::min(text.size(), width));
  t.resize(width, ' ');
  return t;
}

std::string Cut(const std::string& text, size_t width) {
  return text.size() > width ? text.substr(0, width) : text;
}

std::string RightTrimmed(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

std::string Level() { return common::TrimStr(racefile::RaceLevel); }

// The file chooser with the checks of the file and its name; "" when cancelled.
std::string ChooseListFile(bool& seriesPermission) {
  const std::string filter = common::GetResString(1090) + " (*.txt,*.csv)|*.txt;*.csv|" +
                             common::GetResString(1091) + " (*.pts)|*.pts|" +
                             common::GetResString(1092) + " (*.*)|*.*";
  for (;;) {
    seriesPermission = false;
    const std::string path =
        shell::ChooseFileLastPath(common::GetResString(1089), "Points Path", filter, 1);
    if (path.empty()) return "";
    const int state = common::FileExists(path);
    common::ErrState = 0;
    if (state == -1) {
      entry::ShowErrorMessage(1115);
      continue;
    }
    std::string drive, folder;
    const std::string name = common::SplitFilePath(path, drive, folder);
    if (state != 1) {
      // Missing, a folder, or unreadable: named, and chosen again.
      entry::ShowErrorMessage(common::GetResString(2006) + "\r\n" + name);
      continue;
    }
    // Only a copy of the name is upper-cased; the path keeps its real case for opening.
    const std::string upper = common::UCase(name);
    bool known = false;
    for (const char* word : {"FIS", "ALFP", "ALEX", "FSEX", "NAT", "LGR", "SRS"})
      known = known || upper.find(word) != std::string::npos;
    if (!known) {
      common::ShowMsgNo(26);
      continue;
    }
    if (Level() == "SRS") {
      const size_t nat = upper.find("NAT");
      if (nat != std::string::npos && nat > 0) {
        common::ShowMsgNo(27);
        continue;
      }
      if (upper.find("FIS") != std::string::npos) {
        if (racefile::SeriesType == 0 && ShowSeriesOptions) ShowSeriesOptions();
        if (racefile::SeriesProvince != 9 && racefile::SeriesProvince != 11) {
          common::ShowMsgNo(28);
          continue;
        }
        seriesPermission = true;
      }
    }
    return path;
  }
}

void DeleteFileIfThere(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(common::NativePath(path), ec);
}

// The import given up: nothing stays open, the database file is gone.
std::string CleanUp() {
  ReleasePickDatabase(true);
  return "";
}

// Entries 9..16 put right for the table: missing and out-of-range discipline points take
// the default text (in a series race only when it loads a permitted FIS list).
void ApplyPointsRules(RacerLine& e, bool seriesPermission) {
  const bool series = Level() == "SRS";
  const std::string fallback = series ? "0.00" : "999.00";
  for (int f : {kSlotDH, kSlotSL, kSlotGS, kSlotSG, kSlotSC, kSlotKK}) {
    std::string& v = e.Field[f];
    if (v.empty()) v = fallback;
    if (series && !seriesPermission) continue;
    const double n = common::LeadingNumber(v);
    if (n > 999 || n == 990 || n == 999 || n == 999.99) v = fallback;
  }
  std::string& sx = e.Field[kSlotSX];
  if (sx.empty()) sx = "0.00";
  if (common::LeadingNumber(sx) > 1000) sx = "1000.00";
  std::string& rank = e.Field[kSlotSXRank];
  rank = rank.empty() ? "0" : common::TrimStr(rank);
}

void AddRow(platform::TableRecordset& table, const PickRow& row) {
  using platform::DbValue;
  table.AddNew();
  table.SetValue("Nam", DbValue::Text(row.Nam));
  table.SetValue("Nat", DbValue::Text(row.Nat));
  table.SetValue("Clb", DbValue::Text(row.Clb));
  table.SetValue("Cat", DbValue::Text(row.Cat));
  table.SetValue("Crd", DbValue::Text(row.Crd));
  table.SetValue("Gdr", DbValue::Text(row.Gdr));
  table.SetValue("BYr", DbValue::Text(row.BYr));
  table.SetValue("pDH", DbValue::Number(row.pDH));
  table.SetValue("pSL", DbValue::Number(row.pSL));
  table.SetValue("pGS", DbValue::Number(row.pGS));
  table.SetValue("pSG", DbValue::Number(row.pSG));
  table.SetValue("pSC", DbValue::Number(row.pSC));
  table.SetValue("pSX", DbValue::Number(row.pSX));
  table.SetValue("rSX", DbValue::Text(row.rSX));
  table.SetValue("pKK", DbValue::Number(row.pKK));
  table.SetValue("Grp", DbValue::Text(row.Grp));
  table.SetValue("Crd2", DbValue::Text(row.Crd2));
  table.Update();
}

// A stored row's picker line with the table's key: name, then card, each as the table
// compares its texts (by their UTF-8 bytes, trailing blanks not counting).
struct PickedLine {
  std::pair<std::string, std::string> key;
  std::string line;
};

PickedLine PickedLineOf(const PickRow& row) {
  return {{platform::Cp1252ToUtf8(RightTrimmed(row.Nam)),
           platform::Cp1252ToUtf8(RightTrimmed(row.Crd))},
          PickerLine(row)};
}

}  // namespace

PickRow PickRowOf(const RacerLine& racer) {
  const auto& e = racer.Field;
  PickRow row;
  row.Nam = Fit(e[kSlotLastName] + " " + e[kSlotFirstName], 40);
  // Texts longer than their columns are cut (a fixed-column club is ten characters wide).
  row.Nat = e[kSlotNation].empty() ? " " : Cut(e[kSlotNation], 5);
  row.Clb = e[kSlotClub].empty() ? " " : Cut(e[kSlotClub], 5);
  std::string category = e[kSlotCategory];
  category.erase(std::remove(category.begin(), category.end(), 'r'), category.end());
  if (category.empty()) category = "  ";
  if (e[kSlotCategory].empty() && e[kSlotBirthYear].empty()) category = "SR";
  row.Cat = Cut(category, 3);
  const std::string& card = e[kSlotCard];
  if (card.empty()) row.Crd = "0000000";
  else
    row.Crd =
        card.size() >= 7 ? card.substr(card.size() - 7) : std::string(7 - card.size(), ' ') + card;
  row.Gdr = Cut(e[kSlotGender], 1);
  row.BYr = e[kSlotBirthYear].empty() ? "1900" : Cut(e[kSlotBirthYear], 4);
  row.pDH = common::LeadingNumber(e[kSlotDH]);
  row.pSL = common::LeadingNumber(e[kSlotSL]);
  row.pGS = common::LeadingNumber(e[kSlotGS]);
  row.pSG = common::LeadingNumber(e[kSlotSG]);
  row.pSC = common::LeadingNumber(e[kSlotSC]);
  row.pSX = common::LeadingNumber(e[kSlotSX]);
  row.rSX = Cut(common::STRNUM(common::LeadingNumber(e[kSlotSXRank]), 4, 3), 10);
  row.pKK = common::LeadingNumber(e[kSlotKK]);
  row.Grp = Fit(common::UCase(e[kSlotGroup]), 10);
  row.Crd2 = Fit(e[kSlotCard2], 7);
  return row;
}

std::string PickerLine(const PickRow& row) {
  using reports::OverlayText;
  std::string line(78, ' ');
  line = OverlayText(line, row.Nam, 1, 40);
  if (RaceParaFactors().isParaActive()) {
    line = OverlayText(line, row.Grp, 41, 10);
  } else {
    line = OverlayText(line, row.Nat, 41, 5);
    line = OverlayText(line, row.Clb, 47, 5);
  }
  line = OverlayText(line, row.Cat, 53, 3);
  line = OverlayText(line, row.Gdr + " ", 57, 2);
  line = OverlayText(line, row.BYr, 59, 4);
  line = OverlayText(line, row.Crd, 64, 7);
  const std::string d = racefile::RaceDiscipline;
  const double* points = nullptr;
  if (d == " D" || d == "D" || d == "DH") points = &row.pDH;
  else if (d == " S" || d == "S" || d == "SL") points = &row.pSL;
  else if (d == " G" || d == "G" || d == "GS") points = &row.pGS;
  else if (d == "SG") points = &row.pSG;
  else if (d == "SC" || d == "AC") points = &row.pSC;
  else if (d == "SX") points = &row.pSX;
  else if (d == "KK") points = &row.pKK;
  std::string column(7, ' ');
  if (points) {
    const std::string text = common::STRNUM(*points, -4, 2);
    column = text.size() >= 7 ? text : std::string(7 - text.size(), ' ') + text;
  }
  return OverlayText(line, column, 72, 7);
}

void ReleasePickDatabase(bool deleteFile) {
  PointsRecordset.reset();
  if (PointsDb) PointsDb->Close();
  PointsDb.reset();
  if (deleteFile && !PointsDbPath.empty()) DeleteFileIfThere(PointsDbPath);
}

std::string LoadPointsListToDatabase() {
  bool seriesPermission = false;
  const std::string path = ChooseListFile(seriesPermission);
  if (path.empty()) return "";
  ListCloser closer(path);

  // The pick database made anew: an earlier one is let go and its file, of any size,
  // replaced.
  ReleasePickDatabase(false);
  PickRacerLines.clear();
  PointsDbPath = common::AddExt(racefile::RaceFolder + "PickRacers", "mdb");
  const bool made = common::TrapErrors(kSource, [] {
    ReleasePickDatabase(true);
    PointsDb = platform::TableDatabase::Create(common::NativePath(PointsDbPath));
    racers::CreateDbTable(*PointsDb, "PickRacers");
    PointsRecordset = std::make_unique<platform::TableRecordset>(*PointsDb, "PickRacers");
  });
  if (!made) return CleanUp();

  if (ReadRacerRec(path, "Open", kUnrecognised, ",", 0) != "*OPN*") return CleanUp();

  // Rows are added in one transaction; a second racer of the same name and card is
  // dropped, as the table's unique key would refuse it (trailing blanks do not count).
  const std::string gender = common::TrimStr(racefile::RaceGender);
  std::unordered_set<std::string> keys;
  std::vector<PickedLine> rows;
  std::string answer;
  common::TrapErrors(kSource, [] { PointsDb->BeginTransaction(); });
  for (;;) {
    common::ErrState = 0;
    RacerLine racer;
    answer = ReadRacerRec(path, "Read", kUnrecognised, ",", 0, &racer);
    if (answer == "*ERR*" || answer == "*EOF*") break;
    if (answer.empty()) continue;
    std::string& category = racer.Field[kSlotCategory];
    category.erase(std::remove(category.begin(), category.end(), 'r'), category.end());
    if (racer.Field[kSlotGender] != gender && gender != "B") continue;
    ApplyPointsRules(racer, seriesPermission);
    const PickRow row = PickRowOf(racer);
    if (!keys.insert(RightTrimmed(row.Nam) + '\n' + RightTrimmed(row.Crd)).second) continue;
    const bool added = common::TrapErrors(kSource, [&row] { AddRow(*PointsRecordset, row); });
    if (added) rows.push_back(PickedLineOf(row));
  }
  common::TrapErrors(kSource, [] { PointsDb->CommitTransaction(); });

  if (answer != "*EOF*") return CleanUp();
  if (rows.empty()) {
    common::ShowMsgNo(30);
    return CleanUp();
  }

  // The picker's lines in the table's key order, from the rows as they were stored.
  ReadRacerRec(path, "Close", kUnrecognised, ",", 0);
  const std::string discipline = racefile::RaceDiscipline;
  if (discipline == "SC" || discipline == "AC") racers::ScSeedDiscipline = discipline;
  common::ProgressGuard progress(0, static_cast<int>(rows.size()) + 1, 1497, "None");
  std::sort(rows.begin(), rows.end(),
            [](const PickedLine& a, const PickedLine& b) { return a.key < b.key; });
  PickRacerLines.reserve(rows.size());
  const size_t every = std::max<size_t>(1, rows.size() / 200);  // a repaint per line costs
  for (size_t k = 0; k < rows.size(); ++k) {
    PickRacerLines.push_back(std::move(rows[k].line));
    if ((k + 1) % every == 0) common::StepProgress(static_cast<int>(every));
  }
  common::TrapErrors(kSource, [] { PointsRecordset->SetIndex("PrimaryKey"); });
  return "Okay";
}

}  // namespace points
