/*
 * Prints draw-board labels, three racers to a page, through printer hooks that are set from
 * outside. RACERLDW asks for the disciplines, then for all or picked racers, then for the printer,
 * and a refusal at one of these steps returns false before a page is printed. After that it
 * unpacks one racer at a time into the shared field table, from which FillDrawLabelBlock fills one
 * block of named texts. Each page of blocks goes to printPage, and endDocument follows the last
 * one.
 */
#include "reports/DrawLabels.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "reports/DrawCardOption.h"
#include "reports/RacerChoice.h"
#include "reports/ReportState.h"

namespace rf = racefile::rf;

namespace reports {
namespace {

using racefile::cFLD;

constexpr const char* kSource = "RACERLDW";
constexpr int kBlocksPerPage = 3;

std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }

}  // namespace

DrawLabelPrinterHooks DrawLabelPrinter;

std::string DrawLabelPointsLine(const std::string& code) {
  int field = 0;
  if (code == "DH") field = rf::SeedDH;
  else if (code == "SL") field = rf::SeedSL;
  else if (code == "GS") field = rf::SeedGS;
  else if (code == "SG") field = rf::SeedSG;
  else if (code == "SC" || code == "AC") field = rf::SeedSC;
  else if (code == "KK") field = rf::SeedKK;
  if (field == 0) return "";
  // The points text of the record, seven characters (blanks when none).
  std::string points = Field(field);
  // Pads on the left, so "45.50" becomes "  45.50"; a longer text is kept whole.
  if (points.size() < 7) points.insert(0, 7 - points.size(), ' ');
  return code + "     " + points;
}

void FillDrawLabelBlock(DrawLabelFields& page, int block, const std::string& first,
                        const std::string& second) {
  // The block number is part of each field name: block 2 fills "txtDisc2(1)", "txtCard2" and so
  // on.
  const std::string k = std::to_string(block);
  const bool fis = racefile::RaceLevel == "FIS";
  page["txtDisc" + k + "(1)"] = DrawLabelPointsLine(first);
  page["txtDisc" + k + "(2)"] = DrawLabelPointsLine(second);
  page["lblCard" + k] = fis ? "FIS#" : "CARD#";
  page["txtCard" + k] = Field(rf::Card);
  page["txtCountry" + k] = fis ? Field(rf::Nation) : Field(rf::Club);
  page["lblName" + k] = "NAME";
  page["txtName" + k] = Field(rf::Name);
}

bool RACERLDW() {
  RptId = kSource;
  common::TrapErrors(kSource, [] {
    racefile::DefineRecordFields("RCR");
    racefile::SetFieldLabels("RCR");
    common::LoadMessageTable();
  });
  // Must come before the dialog, which takes DP1 as the race's own code and marks it as the first
  // choice.
  DP1 = DrawCardCode(racefile::RaceDiscipline);
  DP2.clear();
  ShowDrawCardOption();
  const std::string first = DP1;
  const std::string second = DP2;
  // An empty first code is how the dialog reports Cancel.
  if (first.empty()) return false;

  const std::string path = racefile::RaceFilePath("RCR");
  racefile::RacerCount = 0;
  common::TrapErrors(kSource, [&] {
    racers::BuildRacerIndex(path);
    const int32_t racers = racefile::RacerCount;
    // Copies the racer index into the sort table, so all racers print in index order. Both tables
    // count from 1.
    racefile::SortRecNo.assign(static_cast<size_t>(racers) + 11, 0);
    for (int32_t i = 1; i <= racers; ++i)
      racefile::SortRecNo[static_cast<size_t>(i)] = racers::RacerRecNos[static_cast<size_t>(i)];
  });

  const int all = common::QueryBox(common::GetResString(2133), common::GetResString(1100),
                                   common::GetResString(2143), common::GetResString(2142));
  // Answer 1 means picked racers and 2 all of them; any other answer ends the run.
  if (all != 1 && all != 2) return false;
  const bool picked = all == 1;
  int count = racefile::RacerCount;
  if (picked) {
    if (!ChoosePickedRacers()) return false;
    // A picked run counts the picks instead of all racers, for the progress bar as well as for the
    // loop.
    count = PickedCount();
  }

  // The printer dialog: Cancel (reported as an error) ends the run quietly.
  const bool chosen = DrawLabelPrinter.showDialog && DrawLabelPrinter.showDialog();
  // A showDialog hook that is not set counts as Cancel too.
  if (!chosen) {
    common::ErrNum = 0;
    common::ErrDesc.clear();
    common::ErrState = 1;
    return false;
  }

  common::FileNumberGuard racerFile;
  common::TrapErrors(kSource, [&] {
    racerFile.reset(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength);
  });
  common::ProgressGuard progress(0, count, 1425, "None");

  int j = 0;
  int p = 0;
  bool ended = false;
  for (;;) {
    // A new map for each page, so the unused blocks of a last page do not repeat racers from the
    // page before.
    DrawLabelFields page;
    for (int block = 1; block <= kBlocksPerPage && !ended; ++block) {
      // j runs on across pages. With 7 racers the third page fills block 1, then j becomes 8 and
      // the filling ends.
      ++j;
      if (j > count) {
        ended = true;
        break;
      }
      common::StepProgress();
      bool loaded = true;
      common::TrapErrors(kSource, [&] {
        if (picked) {
          loaded = TakePickedRacer(p, racerFile.get());
        } else {
          racefile::RacerRec.SetBytes(
              common::GetRecord(racerFile.get(), racefile::SortRecNo[static_cast<size_t>(j)]));
          racefile::UnpackRacerRecord();
        }
      });
      // The picks can run out before count is reached; the blocks filled so far are still printed
      // below.
      if (!loaded) {
        ended = true;
        break;
      }
      FillDrawLabelBlock(page, block, first, second);
    }
    common::TrapErrors(kSource, [&] {
      if (DrawLabelPrinter.printPage) DrawLabelPrinter.printPage(page);
    });
    // Testing j as well avoids an empty page after a full one: with 6 racers the loop ends after
    // the second page.
    if (ended || j >= count) break;
  }
  common::TrapErrors(kSource, [] {
    if (DrawLabelPrinter.endDocument) DrawLabelPrinter.endDocument();
  });
  racerFile.reset(0);
  progress.Unload();
  return true;
}

// Default hooks are unset, so RACERLDW ends at the printer step until new ones are given.
void ResetDrawLabels() { DrawLabelPrinter = DrawLabelPrinterHooks{}; }

}  // namespace reports
