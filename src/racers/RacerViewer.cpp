/*
 * Rebuilds the racer viewer's database from the race's racer file and works out the texts and
 * column widths shown around it. BuildViewerDatabase does this in a fixed order: release the old
 * database, delete its file, create a new one with its sort function, make the table, then pass
 * each live record to CopyRacer. The early steps run under one error trap that ends the build,
 * while errors during the copy cost no more than a cell or a row. The group width from
 * entry::CalcGroupWidth is shared state: the table, the copied values and ViewerDesignWidths
 * depend on it, so it must be worked out before them.
 */
#include "racers/RacerViewer.h"

#include <cmath>
#include <filesystem>
#include <functional>

#include "common/AccentFold.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/RacerTexts.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/AgeCategory.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"
#include "racers/RacerTables.h"

namespace rf = racefile::rf;

namespace racers {

namespace {

using platform::DbValue;

constexpr const char* kSource = "frmViewRCR";

// A nation marked "*" (or none) shows blank, as on the entry screens.
std::string NationShown(const std::string& nation) {
  // The star counts anywhere in the text, so "*CAN" and an empty nation both give five blanks.
  if (common::TrimStr(nation).empty() || nation.find('*') != std::string::npos)
    return std::string(5, ' ');
  return nation;
}

// A stored time of 0 means there is no time, so the cell stays empty instead of showing 0.
DbValue NumberOrNull(float value) {
  return value == 0.0f ? DbValue::Null() : DbValue::Number(value);
}

// Adds one record as one row. Fields are addressed by string table number, so the table must have
// been created under the same language and race settings as those in force here.
void CopyRacer(platform::TableRecordset& table, const racefile::RacerRecord& r) {
  auto name = [](int number) { return common::GetResString(number); };
  // Each value on its own: one the table refuses leaves only its cell empty.
  auto set = [&](int number, const std::function<DbValue()>& value) {
    try {
      table.SetValue(name(number), value());
    } catch (const std::exception&) {
    }
  };
  const bool league = racefile::RaceLevel == "LGR";
  const bool skiCross = common::TrimStr(racefile::RaceDiscipline) == "SX";
  table.AddNew();
  set(1900, [&] {
    std::string last, first;
    common::SplitRacerName(r.Text(rf::Name), last, first);
    return DbValue::Text(racefile::Fit(common::UCase(last) + " " + first, 40));
  });
  set(1901, [&] { return DbValue::Text(r.Text(rf::Card)); });
  set(1921, [&] { return DbValue::Text(r.Text(rf::Gender)); });
  set(racefile::FisRules ? 1902 : 1917,
      [&] { return DbValue::Text(NationShown(r.Text(rf::Nation))); });
  set(1903, [&] { return DbValue::Text(r.Text(rf::Club)); });
  set(1904, [&] { return DbValue::Text(r.Text(rf::SeedPoints)); });
  set(1905, [&] { return DbValue::Text(r.Text(rf::Bib)); });
  set(1906, [&] { return DbValue::Text(r.Text(rf::Run1Start)); });
  set(1907, [&] { return DbValue::Text(r.Text(rf::Run2Start)); });
  set(1915, [&] { return DbValue::Text(r.Text(rf::Category)); });
  set(1920, [&] {
    return DbValue::Text(racefile::Fit(r.Text(rf::Group), static_cast<size_t>(entry::GroupWidth)));
  });
  set(1916, [&] {
    return DbValue::Text(common::BirthYearDisplay(r.Text(rf::BirthYear2), r.Text(rf::BirthYear)));
  });
  // The same conditions decide in CreateDbTable whether these two fields exist, so a change there
  // is needed here too.
  if (league || skiCross) set(1922, [&] { return DbValue::Number(r.Single(rf::BestOfTime)); });
  if (skiCross)
    set(1923, [&] {
      // The rank is stored as text; blank or non-numeric text becomes an empty cell, so that the
      // column holds numbers only.
      const std::string rank = common::TrimStr(r.Text(rf::SxSeedRank));
      if (rank.empty() || !common::IsNumericText(rank, false, false)) return DbValue::Null();
      return DbValue::Number(common::LeadingNumber(rank));
    });
  set(1908, [&] { return NumberOrNull(r.Single(rf::Run1Time)); });
  set(1909, [&] { return DbValue::Text(r.Text(rf::Run1Status)); });
  set(1910, [&] { return NumberOrNull(r.Single(rf::Run2Time)); });
  set(1911, [&] { return DbValue::Text(r.Text(rf::Run2Status)); });
  set(1912, [&] {
    // One gate cell serves both runs. With only run 2 disqualified it shows the run 2 gate. With
    // both disqualified a league race shows the run 2 gate and other races the run 1 gate. In the
    // remaining cases the run 1 gate is taken.
    const bool run2Dsq = common::TrimStr(r.Text(rf::Run2Status)) == "DSQ";
    const bool run1Dsq = common::TrimStr(r.Text(rf::Run1Status)) == "DSQ";
    return DbValue::Text(run2Dsq && (!run1Dsq || league) ? r.Text(rf::Run2Gate)
                                                         : r.Text(rf::Run1Gate));
  });
  set(1913, [&] { return NumberOrNull(r.Single(rf::TotalTime)); });
  set(1914, [&] {
    // Points of 9999.99 stand for no points. The f suffix matters: compared with a double literal,
    // the stored float would never be equal.
    const float points = r.Single(rf::RacePoints);
    if (points == 9999.99f || r.Single(rf::TotalTime) == 0.0f ||
        common::IsRecreationalRace(racefile::RaceCodex))
      return DbValue::Null();
    return DbValue::Number(points);
  });
  // A row refused as a whole is abandoned, so the next racer's AddNew does not meet a half-filled
  // one.
  try {
    table.Update();
  } catch (const std::exception&) {
    table.CancelUpdate();
  }
}

}  // namespace

// Each early step returns at once on failure, and the refused flag tells the two failing results
// apart.
ViewerBuild BuildViewerDatabase(std::unique_ptr<platform::TableDatabase>& database,
                                int32_t& copied) {
  copied = 0;
  // The old database is let go before its file is deleted, because Windows does not delete a file
  // that is held open in the usual way.
  database.reset();
  ViewerDbPath = racefile::RaceFilePath("mdb");
  const std::string native = common::NativePath(ViewerDbPath);
  bool refused = false;
  // Runs one action under the error trap and tells whether it finished. Permission denied is
  // singled out, so that it raises message 2050 here and sets refused; after that no further
  // action is run.
  auto step = [&](const std::function<void()>& action) {
    if (refused) return false;
    const bool done = common::TrapErrors(
        kSource, action, [](int number) { return number == common::kErrPermissionDenied; });
    if (!done && common::ErrNum == common::kErrPermissionDenied) {
      refused = true;
      common::QueryBox(common::GetResString(2050), common::GetResString(1101), "",
                       common::GetResString(1082));
    }
    return done;
  };
  if (!step([&] {
        // A missing file is no error, as at the first activation. A file that cannot be removed is
        // raised as permission denied, which leads to the refused result.
        std::error_code ec;
        if (!std::filesystem::exists(native, ec)) return;
        if (!std::filesystem::remove(native, ec) || ec)
          throw common::RunError(common::kErrPermissionDenied, "Permission denied");
      }))
    return refused ? ViewerBuild::Refused : ViewerBuild::Stopped;
  if (!step([&] {
        // The sort function belongs to the database object, so each new one needs it defined again
        // before a query can sort by it.
        database = platform::TableDatabase::Create(native);
        database->DefineTextFunction(kViewerSortFunction, ViewerSortKey);
      }))
    return refused ? ViewerBuild::Refused : ViewerBuild::Stopped;
  // Needed before the table is made, and CopyRacer fits the group text to the same width.
  entry::CalcGroupWidth();
  std::unique_ptr<platform::TableRecordset> table;
  if (!step([&] {
        CreateDbTable(*database, "Racers");
        table = std::make_unique<platform::TableRecordset>(*database, "Racers");
      }))
    return refused ? ViewerBuild::Refused : ViewerBuild::Stopped;
  common::FileNumberGuard file;
  long long n = 0;
  if (!step([&] {
        file.reset(common::GetFreeFile());
        n = racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                           racefile::kRacerRecordLength);
      }))
    return refused ? ViewerBuild::Refused : ViewerBuild::Stopped;
  racefile::RacerRecord record;
  // If no transaction can be started, the rows are still copied without one.
  try {
    database->BeginTransaction();
  } catch (const std::exception&) {
  }
  // Records are numbered from 1. Unreadable and deleted ones are passed over and not counted; with
  // n at 0 the table stays empty and the result is still Built.
  for (long long r = 1; r <= n; ++r) {
    try {
      record.SetBytes(common::GetRecord(file.get(), r));
    } catch (const std::exception&) {
      continue;
    }
    if (record.IsDeleted()) continue;
    ++copied;
    CopyRacer(*table, record);
  }
  try {
    database->CommitTransaction();
  } catch (const std::exception&) {
  }
  return ViewerBuild::Built;
}

// The racer picker builds its sort keys by the same two calls, so both must change together to
// keep the same order.
std::string ViewerSortKey(const std::string& text) {
  return common::UCase(common::FoldAccents(text));
}

// A negative count has its minus sign where the leading blank would be: 25 gives "  25 " and -3
// gives " -3 ".
std::string ViewerCaption(int32_t copied) {
  const std::string count = copied < 0 ? std::to_string(copied) : " " + std::to_string(copied);
  return " " + count + " ";
}

// The product is taken in double, which keeps it clear of int overflow. A width of 805 in a window
// of 20000 twips gives 1091.5 and so 1092; in one of 10000 it would give 546, and the designed 805
// is kept.
int DoColWidth(int width, int mainWidthTwips) {
  const double scaled = std::nearbyint(static_cast<double>(width) * mainWidthTwips / 14750.0);
  return std::max(width, static_cast<int>(scaled));
}

std::vector<int> ViewerDesignWidths(int columns) {
  // One entry more than columns, since column 0 counts too: 10 gives 11 entries. A negative number
  // still gives one entry, and setWidth passes over columns beyond the end.
  std::vector<int> widths(static_cast<size_t>(std::max(columns, 0)) + 1, 900);
  auto setWidth = [&](int column, int width) {
    if (column >= 0 && column <= columns) widths[static_cast<size_t>(column)] = width;
  };
  setWidth(0, 255);
  setWidth(1, 2875);
  setWidth(2, 805);
  setWidth(6, 805);
  setWidth(3, 345);
  setWidth(4, 667);
  for (int c : {7, 8, 9, 13, 14, 17}) setWidth(c, 460);
  setWidth(11, 560);
  setWidth(15, 575);
  // 115 twips for each character of the group, with room for at least five: a width of 3 gives 575
  // and one of 8 gives 920.
  setWidth(18, 115 * std::max(entry::GroupWidth, 5));
  return widths;
}

}  // namespace racers
