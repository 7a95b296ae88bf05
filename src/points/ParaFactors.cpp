#include "points/ParaFactors.h"

#include <charconv>
#include <functional>
#include <memory>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/TableDb.h"
#include "points/FactorFiles.h"
#include "points/ParaFactorText.h"
#include "points/PointsReports.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racefile/WeatherFile.h"
#include "reports/InfoReport.h"
#include "reports/ReportState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;
namespace wf = racefile::wf;

namespace points {

bool FactorReportPending = false;

namespace {

constexpr const char* kSource = "ParaFactors";

enum class Outcome {
  BlankClass,  // no class: factor 1
  Factor,      // row and column found, value not blank
  BlankValue,  // row and column found, value blank
  NoFactor,    // no row, no column, or a failure ended through the error dialog
};

struct LookupResult {
  Outcome outcome = Outcome::NoFactor;
  double factor = 1.0;
};

// The class's row in the open race's factor table, and the field of the race discipline's
// column in it. checkOnly stops at the column without reading its value.
LookupResult LookUp(const ParaFactors& para, const std::string& info, bool checkOnly) {
  LookupResult result;
  const std::string column = FactorColumnOf(para, racefile::RaceDiscipline);
  const std::string cls = common::TrimStr(info);
  if (cls.empty()) {
    result.outcome = Outcome::BlankClass;
    return result;
  }
  std::unique_ptr<platform::TableDatabase> db;
  std::unique_ptr<platform::TableRecordset> table;
  const auto step = [](const std::function<void()>& body) {
    return common::TrapErrors(kSource, body);
  };
  if (!step([&] { db = platform::TableDatabase::Open(common::NativePath(FactorDbPath())); }))
    return result;
  if (!step([&] { table = std::make_unique<platform::TableRecordset>(*db, kFactorTable); }))
    return result;
  if (!step([&] { table->SetIndex("PrimaryKey"); })) return result;
  if (!step([&] {
        table->MoveFirst();
        if (table->EndOfFile()) throw common::RunError(3021, "No current record.");
      }))
    return result;
  bool found = false;
  if (!step([&] { found = table->Seek({platform::DbValue::Text(cls)}); })) return result;
  // A class is the same class in any letter case, as typed in the factor file or the racer's
  // group ("lw2" is LW2).
  if (!found && !step([&] {
        const std::string wanted = common::UCase(cls);
        std::string keyField = kFactorKey;
        for (const platform::DbField& field : table->Fields())
          if (common::UCase(field.name) == common::UCase(kFactorKey)) keyField = field.name;
        for (table->MoveFirst(); !table->EndOfFile(); table->MoveNext()) {
          if (common::UCase(common::TrimStr(table->Value(keyField).AsText())) == wanted) {
            found = true;
            return;
          }
        }
      }))
    return result;
  if (!found) return result;
  std::string value;
  bool hasColumn = false;
  if (!step([&] {
        for (const platform::DbField& field : table->Fields()) {
          if (common::UCase(common::TrimStr(field.name)) != column) continue;
          hasColumn = true;
          if (!checkOnly) value = common::TrimStr(table->Value(field.name).AsText());
          return;
        }
      }))
    return result;
  if (!hasColumn) return result;
  if (checkOnly || value.empty()) {
    result.outcome = Outcome::BlankValue;
    return result;
  }
  result.outcome = Outcome::Factor;
  result.factor = common::ToDouble(value);
  return result;
}

// The F-value as the weather file's field 5 shows it: no blanks, no trailing zeros.
std::string FValueText(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// The F-value step and the racers' rewrite work in the field table and the racer record;
// the record the caller holds there (the header being saved) comes back as it was.
struct FieldTableKept {
  racefile::FieldTable fields = racefile::cFLD;
  racefile::RacerRecord racer = racefile::RacerRec;
  ~FieldTableKept() {
    racefile::cFLD = fields;
    racefile::RacerRec = racer;
  }
};

// The racer file written anew, every live record changed by `change`, deleted records and
// any bytes after the last whole record as they were. The new file replaces the old one only
// once all of it is written, so the times are all changed or all as they were, also when the
// program is killed half way; a failure is shown by the error dialog and answers false.
bool RewriteLiveRacers(int captionText, const std::function<void()>& change) {
  const FieldTableKept kept;
  const std::string path = racefile::RaceFilePath("RCR");
  if (racefile::FileSizeOrNone(path) < 0) return true;  // no racer file: nothing to change
  return common::TrapErrors(kSource, [&] {
    const std::string old = racefile::ReadWholeFile(path);
    const size_t length = racefile::kRacerRecordLength;
    const size_t count = old.size() / length;
    if (count == 0) return;
    common::ProgressGuard progress(0, static_cast<int>(count), captionText, "None");
    common::FileNumberGuard file(common::GetFreeFile());
    common::OpenFile(file.get(), path, common::FileMode::Output);
    for (size_t r = 0; r < count; ++r) {
      std::string record = old.substr(r * length, length);
      racefile::RacerRec.SetBytes(record);
      common::StepProgress();
      if (!racefile::RacerRec.IsDeleted()) {
        racefile::UnpackRacerRecord();
        change();
        racefile::PackRacerRecord();
        record = racefile::RacerRec.Bytes();
      }
      common::WriteText(file.get(), record);
    }
    common::WriteText(file.get(), old.substr(count * length));
    file.reset(0);
  });
}

}  // namespace

std::string FactorColumnOf(const ParaFactors& para, const std::string& discipline) {
  const std::string code = common::TrimStr(discipline);
  // A one-letter code stands for its two-letter discipline, as the header writes it.
  return para.GetFactorDisc(code.size() == 1 ? " " + code : code);
}

bool ParaFactors::LoadNationalParaFactors() {
  std::vector<ImportFieldDef> fields;
  return ImportTextToTable(shell::ProgramFolder + "Para Factors.txt", kFactorDescription,
                           FactorDbPath(), kFactorTable, kFactorColumns, kFactorKey, fields);
}

bool ParaFactors::LoadOtherParaFactors() {
  std::vector<ImportFieldDef> fields;
  return ChooseFactorFile(kFactorDescription, FactorDbPath(), kFactorTable, kFactorColumns,
                          kFactorKey, fields);
}

bool ParaFactors::FactorGroupOkay() {
  bool okay = true;
  const std::string dateLine = InfoDateTimeLine();
  const std::string title = common::GetResString(2266);
  int page = 0, lineCount = 0;
  common::TrapErrors(kSource, [&] {
    common::FileNumberGuard file(common::GetFreeFile());
    const long long count = racefile::OpenRecordsIfPresent(
        file.get(), racefile::RaceFilePath("RCR"), racefile::kRacerRecordLength);
    if (count == 0) return;
    common::ProgressGuard progress(0, static_cast<int>(count), 4486, "None");
    for (long long r = 1; r <= count; ++r) {
      racefile::RacerRecord record;
      record.SetBytes(common::GetRecord(file.get(), r));
      common::StepProgress();
      if (record.IsDeleted()) continue;
      if (CheckFactor(record.Text(rf::Group))) continue;
      okay = false;
      if (page == 0) UseInformationReportFile();
      FactorReportPending = true;
      reports::PrintInfoLine(reports::StandardInfoBanners(dateLine), title, "",
                             record.Text(rf::Bib) + " " + common::TrimStr(record.Text(rf::Name)),
                             page, 5, 74, lineCount);
    }
  });
  if (page > 0) {
    common::TrapErrors(kSource, [&] {
      reports::EndInfoPage(title, page, 5, 74, lineCount);
      common::CloseChecked(reports::RptFileNo);
    });
  }
  return okay;
}

double ParaFactors::GetFactor(const std::string& groupFactor) {
  const LookupResult r = LookUp(*this, groupFactor, false);
  return r.outcome == Outcome::Factor ? r.factor : 1.0;
}

double ParaFactors::Factor(const std::string& info, int& status) {
  const LookupResult r = LookUp(*this, info, false);
  status = r.outcome == Outcome::Factor || r.outcome == Outcome::BlankClass ? 0 : 1;
  return r.outcome == Outcome::Factor ? r.factor : 1.0;
}

std::string ParaFactors::GetFactorDisc(const std::string& displine) const {
  if (displine == " D" || displine == "DH") return "DH";
  if (displine == " S" || displine == "SL") return "SL";
  if (displine == " G" || displine == "GS") return "GS";
  if (displine == "SG" || displine == "SC" || displine == "AC" || displine == "KK") return displine;
  return "";
}

bool ParaFactors::CheckFactor(const std::string& info) {
  const LookupResult r = LookUp(*this, info, true);
  return r.outcome != Outcome::NoFactor;
}

void ParaFactors::ChangeDisc_Factor(const std::string& discIs) {
  const FieldTableKept kept;
  const std::string weather = racefile::RaceFilePath("WTH");
  common::TrapErrors(kSource, [&] { racefile::ReadWeatherFile(weather); });
  const std::string d = common::TrimStr(discIs);
  double& f = racefile::DisciplineFValue;
  // clang-format off
  if (d == "D") f = 1250;
  else if (d == "S") f = 730;
  else if (d == "G") f = 1010;
  else if (d == "SG") f = 1190;
  else if (d == "SC" || d == "AC") f = 1360;
  else if (d == "KK") f = isParaActive() ? 0 : 870;
  else if (d == "SX") f = 0;
  // clang-format on
  if (common::FileExists(weather) != 1) return;
  racefile::cFLD[wf::FValue][1] = FValueText(f);
  common::TrapErrors(kSource, [] { racefile::WriteWeatherFile(); });
}

bool ParaFactors::AddFactorFromFile() {
  using racefile::cFLD;
  return RewriteLiveRacers(4488, [] {
    for (int run = 0; run < 2; ++run) {
      const std::string factored = entry::ParaFactorText(
          cFLD[rf::Group][1], cFLD[rf::Run1Entered + run][1], cFLD[rf::ParaFactor][1]);
      cFLD[rf::Run1Time + run][1] =
          factored == entry::kFactorError ? cFLD[rf::Run1Entered + run][1] : factored;
    }
  });
}

bool ParaFactors::RemoveFactorFromFile() {
  using racefile::cFLD;
  return RewriteLiveRacers(4487, [] {
    cFLD[rf::Run1Time][1] = cFLD[rf::Run1Entered][1];
    cFLD[rf::Run2Time][1] = cFLD[rf::Run2Entered][1];
    cFLD[rf::ParaFactor][1] = "1.0";
  });
}

ParaFactors& RaceParaFactors() {
  static ParaFactors instance;
  return instance;
}

void ResetParaFactors() { RaceParaFactors().SetParaDeactive(); }

}  // namespace points
