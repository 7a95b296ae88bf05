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
#include "racefile/RecordFiles.h"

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

bool HasStatus() { return !Trim(12).empty() || !Trim(13).empty(); }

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
  if (racefile::RacerFileRecordCount(racerPath) == 0) {
    common::ShowMsgNo(3);
    common::ShowMsgNo(43);
    return;
  }
  std::string folder = shell::ChooseFolder(Res(4477), "*.csv", "Triv Outputs");
  if (common::TrimStr(folder).empty()) {
    common::ShowMsgNo(43);
    return;
  }
  if (folder.back() != '/' && folder.back() != '\\') folder += "/";
  const std::string csvPath = common::AddExt(folder + racefile::RaceName, "CSV");

  common::TrapErrors("OutputCsvFile", [&] {
    // The whole racer file once; live racers only take part.
    std::vector<racefile::RacerRecord> records(1);
    {
      common::FileNumberGuard file(common::GetFreeFile());
      const long long count =
          racefile::OpenRecordsIfPresent(file.get(), racerPath, racefile::kRacerRecordLength);
      records.reserve(static_cast<size_t>(count) + 1);
      for (long long r = 1; r <= count; ++r) {
        racefile::RacerRecord record;
        record.SetBytes(common::GetRecord(file.get(), r));
        records.push_back(record);
      }
    }
    std::vector<size_t> live;
    for (size_t r = 1; r < records.size(); ++r)
      if (!records[r].IsDeleted()) live.push_back(r);

    FieldFlags flags;
    for (const size_t r : live) {
      Unpack(records[r]);
      if (!Trim(35).empty()) ++flags.groups;
      if (HasStatus() || Trim(15).empty()) continue;
      flags.noTimes = false;
      if (Trim(16).empty()) flags.twoRuns = false;
      else flags.runTwo = true;
    }

    // The scan: each live racer's working total into field 38 of his record.
    std::vector<float> working(records.size(), 0.0f);
    {
      common::ProgressGuard progress(0, static_cast<int>(live.size()), 4480, "None");
      common::FileNumberGuard file(common::GetFreeFile());
      common::OpenFile(file.get(), racerPath, common::FileMode::Random,
                       racefile::kRacerRecordLength);
      for (const size_t r : live) {
        Unpack(records[r]);
        double w = 0;
        if (HasStatus()) {
          w = 599.99;
        } else if (!Trim(15).empty()) {
          const double t1 = common::LeadingNumber(Fld(15));
          if (Trim(16).empty() || !flags.twoRuns) w = t1;
          else w = std::floor((t1 + common::LeadingNumber(Fld(16))) * 100.0 + 0.5 + 1e-9) / 100.0;
        }
        working[r] = static_cast<float>(w);
        records[r].SetSingle(38, working[r]);
        common::PutRecord(file.get(), static_cast<long long>(r), records[r].Bytes());
        common::StepProgress();
      }
    }

    // Writing order.
    std::vector<size_t> order = live;
    if (flags.noTimes) {
      std::vector<float> start(records.size(), 0.0f);
      for (const size_t r : live) {
        Unpack(records[r]);
        start[r] = static_cast<float>(common::LeadingNumber(Fld(6)));
      }
      std::stable_sort(order.begin(), order.end(),
                       [&](size_t a, size_t b) { return start[a] < start[b]; });
    } else {
      std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const bool timedA = working[a] > 0, timedB = working[b] > 0;
        if (timedA != timedB) return timedA;
        return working[a] < working[b];
      });
    }

    common::ProgressGuard progress(0, static_cast<int>(order.size()), 4481, "None");
    int out = common::GetFreeFile();
    std::string line;
    common::RWFILE(out, csvPath, "OW", line);
    if (heading) {
      line = Res(4500);
      common::RWFILE(out, csvPath, "W", line);
    }
    const bool para = points::RaceParaFactors().isParaActive();
    int n = 0;
    for (const size_t r : order) {
      Unpack(records[r]);
      ++n;
      const bool s1 = !Trim(12).empty(), s2 = !Trim(13).empty();
      const std::string t1 = Fld(15), t2 = Fld(16);
      const double t2Value = common::LeadingNumber(t2);
      const std::string missing = (!flags.twoRuns && flags.runTwo) ? "MISSING" : "";
      std::string pos, time1, time2, total, points;
      if (!s1 && !s2 && !(working[r] > 0)) {
        pos = Fld(6);
      } else if (s2) {
        pos = "***";
        time1 = s1 ? Mark(12) : Right8(t1);
        time2 = Mark(13);
        total = kStars;
      } else if (s1) {
        pos = "***";
        time1 = Mark(12);
        total = kStars;
        if (!(t2Value > 0)) time2 = missing.empty() ? kStars : missing;
        else time2 = flags.twoRuns ? Right8(t2) : common::TrimStr(t2);
      } else {
        pos = std::to_string(n);
        time1 = Right8(t1);
        if (t2Value > 0) time2 = flags.twoRuns ? Right8(t2) : common::TrimStr(t2);
        else time2 = missing;
        total = Right8(Trim(38));
        points = Trim(11) == "9999.99" ? "" : Trim(11);
      }
      const std::vector<std::string> fields = {pos,
                                               Trim(5),
                                               Trim(2),
                                               Trim(8),
                                               RightTrimmed(Fld(1)),
                                               Trim(19),
                                               Trim(20),
                                               Trim(3),
                                               time1,
                                               time2,
                                               total,
                                               points,
                                               flags.groups > 1 ? Trim(35) : "",
                                               para ? Trim(37) : ""};
      line.clear();
      for (size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : ",") + CsvField(fields[i]);
      common::RWFILE(out, csvPath, "W", line);
      common::StepProgress();
    }
    common::RWFILE(out, csvPath, "C", line);
  });
  common::QueryBox(Res(4478), Res(1101), Res(1082));
}

}  // namespace output
