#include "output/RacerCsvFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace rf = racefile::rf;

namespace output {

namespace {

std::string Res(int number) { return common::GetResString(number); }
const std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }
std::string Trim(int field) { return common::TrimStr(Fld(field)); }

std::string Right8(const std::string& value) {
  std::string t = std::string(8, ' ') + value;
  return t.substr(t.size() - 8);
}

std::string Mark(int field) { return "* " + Fld(field) + " *"; }

const std::string kStars = "*********";

// What the first pass learns about the whole field.
struct FieldFlags {
  bool noTimes = true;
  bool twoRuns = true;
  bool runTwo = false;
  int groups = 0;
};

void Unpack(const racefile::RacerRecord& record) {
  racefile::RacerRec = record;
  racefile::UnpackRacerRecord();
}

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool HasStatus() { return !Trim(rf::Run1Status).empty() || !Trim(rf::Run2Status).empty(); }

// The racer file of one run of the writer: every record read once, the live ones in file
// order, what the field teaches and each racer's working total.
struct CsvRun {
  std::vector<racefile::RacerRecord> records;  // index 0 unused
  std::vector<size_t> live;
  FieldFlags flags;
  std::vector<float> working;
};

// Set-up: the racer file must hold records, and the folder is chosen; "" when the run ends
// (its messages shown).
std::string CsvPath(const std::string& racerPath) {
  if (racefile::RacerFileRecordCount(racerPath) == 0) {
    common::ShowMsgNo(3);
    common::ShowMsgNo(43);
    return "";
  }
  std::string folder = shell::ChooseFolder(Res(4477), "*.csv", "Triv Outputs");
  if (common::TrimStr(folder).empty()) {
    common::ShowMsgNo(43);
    return "";
  }
  if (folder.back() != '/' && folder.back() != '\\') folder += "/";
  return common::AddExt(folder + racefile::RaceName, "CSV");
}

CsvRun ReadRacers(const std::string& racerPath) {
  CsvRun run;
  run.records.resize(1);
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count =
      racefile::OpenRecordsIfPresent(file.get(), racerPath, racefile::kRacerRecordLength);
  run.records.reserve(static_cast<size_t>(count) + 1);
  for (long long r = 1; r <= count; ++r) {
    racefile::RacerRecord record;
    record.SetBytes(common::GetRecord(file.get(), r));
    run.records.push_back(record);
  }
  for (size_t r = 1; r < run.records.size(); ++r)
    if (!run.records[r].IsDeleted()) run.live.push_back(r);
  return run;
}

// Whether times exist and whether the race runs in one or two runs, from the whole field
// before any total is stored.
FieldFlags LearnField(const CsvRun& run) {
  FieldFlags flags;
  for (const size_t r : run.live) {
    Unpack(run.records[r]);
    if (!Trim(rf::Group).empty()) ++flags.groups;
    if (HasStatus() || Trim(rf::Run1Time).empty()) continue;
    flags.noTimes = false;
    if (Trim(rf::Run2Time).empty()) flags.twoRuns = false;
    else flags.runTwo = true;
  }
  return flags;
}

// The scan: each live racer's working total into field 38 of his record.
void StoreWorkingTotals(CsvRun& run, const std::string& racerPath) {
  run.working.assign(run.records.size(), 0.0f);
  common::ProgressGuard progress(0, static_cast<int>(run.live.size()), 4480, "None");
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), racerPath, common::FileMode::Random, racefile::kRacerRecordLength);
  for (const size_t r : run.live) {
    Unpack(run.records[r]);
    double w = 0;
    if (HasStatus()) {
      w = 599.99;
    } else if (!Trim(rf::Run1Time).empty()) {
      const double t1 = common::LeadingNumber(Fld(rf::Run1Time));
      if (Trim(rf::Run2Time).empty() || !run.flags.twoRuns) w = t1;
      else
        w = std::floor((t1 + common::LeadingNumber(Fld(rf::Run2Time))) * 100.0 + 0.5 + 1e-9) /
            100.0;
    }
    run.working[r] = static_cast<float>(w);
    run.records[r].SetSingle(rf::UnofficialTotal, run.working[r]);
    common::PutRecord(file.get(), static_cast<long long>(r), run.records[r].Bytes());
    common::StepProgress();
  }
}

// The run-1 start positions before any time exists, else the working total ascending with
// the racers without time last.
std::vector<size_t> WritingOrder(const CsvRun& run) {
  std::vector<size_t> order = run.live;
  if (run.flags.noTimes) {
    std::vector<float> start(run.records.size(), 0.0f);
    for (const size_t r : run.live) {
      Unpack(run.records[r]);
      start[r] = static_cast<float>(common::LeadingNumber(Fld(rf::Run1Start)));
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return start[a] < start[b]; });
  } else {
    const std::vector<float>& working = run.working;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      const bool timedA = working[a] > 0, timedB = working[b] > 0;
      if (timedA != timedB) return timedA;
      return working[a] < working[b];
    });
  }
  return order;
}

// Fields 1 and 9 to 12 of the racer unpacked: position, the two run columns, the total
// and the points, by his statuses and what the field taught.
struct RunColumns {
  std::string pos, time1, time2, total, points;
};

RunColumns RunColumnsOf(int n, float working, const FieldFlags& flags) {
  const bool s1 = !Trim(rf::Run1Status).empty(), s2 = !Trim(rf::Run2Status).empty();
  const std::string t1 = Fld(rf::Run1Time), t2 = Fld(rf::Run2Time);
  const double t2Value = common::LeadingNumber(t2);
  const std::string missing = (!flags.twoRuns && flags.runTwo) ? "MISSING" : "";
  RunColumns c;
  if (!s1 && !s2 && !(working > 0)) {
    c.pos = Fld(rf::Run1Start);
  } else if (s2) {
    c.pos = "***";
    c.time1 = s1 ? Mark(rf::Run1Status) : Right8(t1);
    c.time2 = Mark(rf::Run2Status);
    c.total = kStars;
  } else if (s1) {
    c.pos = "***";
    c.time1 = Mark(rf::Run1Status);
    c.total = kStars;
    if (!(t2Value > 0)) c.time2 = missing.empty() ? kStars : missing;
    else c.time2 = flags.twoRuns ? Right8(t2) : common::TrimStr(t2);
  } else {
    c.pos = std::to_string(n);
    c.time1 = Right8(t1);
    if (t2Value > 0) c.time2 = flags.twoRuns ? Right8(t2) : common::TrimStr(t2);
    else c.time2 = missing;
    c.total = Right8(Trim(rf::UnofficialTotal));
    c.points = Trim(rf::RacePoints) == "9999.99" ? "" : Trim(rf::RacePoints);
  }
  return c;
}

// The 14 fields of the racer unpacked.
std::string CsvLine(const RunColumns& c, const FieldFlags& flags, bool para) {
  const std::vector<std::string> fields = {c.pos,
                                           Trim(rf::Bib),
                                           Trim(rf::Card),
                                           Trim(rf::Category),
                                           RightTrimmed(Fld(rf::Name)),
                                           Trim(rf::BirthYear),
                                           Trim(rf::Nation),
                                           Trim(rf::Club),
                                           c.time1,
                                           c.time2,
                                           c.total,
                                           c.points,
                                           flags.groups > 1 ? Trim(rf::Group) : "",
                                           para ? Trim(rf::ParaFactor) : ""};
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : ",") + CsvField(fields[i]);
  return line;
}

// False when a line or the close failed (its message shown): the file is not put in place,
// the old one stays.
bool WriteCsv(const CsvRun& run, const std::vector<size_t>& order, const std::string& csvPath,
              bool heading) {
  common::ProgressGuard progress(0, static_cast<int>(order.size()), 4481, "None");
  int out = common::GetFreeFile();
  std::string line;
  if (const int error = common::RWFILE(out, csvPath, "OW", line); error > 0) {
    common::ShowMsgNo(0, common::FileErrorText(error));  // the open itself tells nothing
    return false;
  }
  const auto write = [&] {
    if (common::RWFILE(out, csvPath, "W", line) == 0) return true;
    common::DiscardFile(out);
    return false;
  };
  if (heading) {
    line = Res(4500);
    if (!write()) return false;
  }
  const bool para = points::RaceParaFactors().isParaActive();
  int n = 0;
  for (const size_t r : order) {
    Unpack(run.records[r]);
    ++n;
    line = CsvLine(RunColumnsOf(n, run.working[r], run.flags), run.flags, para);
    if (!write()) return false;
    common::StepProgress();
  }
  return common::RWFILE(out, csvPath, "C", line) == 0;
}

}  // namespace

std::string CsvField(const std::string& value) {
  if (value.find_first_of(",\"") == std::string::npos) return value;
  std::string out = "\"";
  for (const char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

void OutputCsvFile(bool heading) {
  racefile::DefineRecordFields("RCR");
  common::LoadMessageTable();
  const std::string racerPath = racefile::RaceFilePath("RCR");
  const std::string csvPath = CsvPath(racerPath);
  if (csvPath.empty()) return;
  bool written = false;
  const bool completed = common::TrapErrors("OutputCsvFile", [&] {
    CsvRun run = ReadRacers(racerPath);
    run.flags = LearnField(run);
    StoreWorkingTotals(run, racerPath);
    written = WriteCsv(run, WritingOrder(run), csvPath, heading);
  });
  // A file that could not be written whole is no output: the old one stays, and the failure
  // shown is not followed by the completion notice.
  if (!completed || !written) {
    common::ShowMsgNo(43);
    return;
  }
  common::QueryBox(Res(4478), Res(1101), Res(1082));
}

}  // namespace output
