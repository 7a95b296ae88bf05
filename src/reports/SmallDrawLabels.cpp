/*
 * Writes the race's draw labels as a text report, three labels across and ten rows to a page, then
 * shows it in the report viewer. RACERSDW loads the racers in sorted order, reads each record into
 * the shared cFLD table and has SmallDrawLabel lay the current values out as five lines of text.
 * The record must therefore be unpacked before a label is built. Steps that can fail are trapped
 * one by one, so one bad record does not stop the sheet.
 */
#include "reports/SmallDrawLabels.h"

#include <cstdint>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"
#include "reports/CardLabelText.h"
#include "reports/PageWriter.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"

namespace rf = racefile::rf;

namespace reports {
namespace {

using racefile::cFLD;

constexpr const char* kSource = "RACERSDW";
constexpr int kLabelWidth = 28;
constexpr int kLabelsPerRow = 3;
constexpr int kRowsPerPage = 10;

std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }

// Keeps the first width characters, so the padding count cannot drop below zero; a longer text
// loses its end.
std::string RightIn(const std::string& text, size_t width) {
  const std::string s = text.substr(0, width);
  return std::string(width - s.size(), ' ') + s;
}

// The group's first column: centred in columns 7-20, an exact half to the even column.
int GroupColumn(int length) {
  // Doubling keeps the half in whole numbers: length 4 gives 24 and column 12, length 3 gives 25
  // and stays at 12, length 1 gives 27 and moves from 13 to 14.
  const int twice = 14 + 14 - length;  // twice 7 + (14 - length) / 2
  int column = twice / 2;
  if (twice % 2 != 0 && column % 2 != 0) ++column;
  return column;
}

}  // namespace

// Reads the racer now in cFLD. The second and fourth lines stay blank, and every line starts at
// the full label width so that labels side by side keep their columns.
std::array<std::string, 5> SmallDrawLabel() {
  const std::string blank(kLabelWidth, ' ');
  std::array<std::string, 5> label = {blank, blank, blank, blank, blank};
  std::string& top = label[0];
  top = OverlayText(top, common::TrimStr(Field(rf::Card)), 1, 7);
  // The leading space makes the text at least one character long, so an empty gender prints a
  // blank instead of failing in substr.
  const std::string gender = " " + Field(rf::Gender);
  top = OverlayText(top, gender.substr(gender.size() - 1), 12, 1);
  top = OverlayText(top, RightIn(common::TrimStr(Field(rf::Bib)), 3), 14, 3);
  top = OverlayText(top, CardPointsText(Field(rf::SeedPoints)), 21, 7);
  label[2] = common::CenterText(Field(rf::Name), kLabelWidth, 1);
  std::string& bottom = label[4];
  bottom = OverlayText(bottom, common::TrimStr(Field(rf::Nation)), 1, 5);
  const std::string group = common::TrimStr(Field(rf::Group));
  if (!group.empty()) {
    const int length = static_cast<int>(group.size());
    bottom = OverlayText(bottom, group, GroupColumn(length), length);
  }
  bottom = OverlayText(bottom, RightIn(common::TrimStr(Field(rf::Club)), 6), 22, 6);
  return label;
}

void RACERSDW(const std::function<void()>& hideMenu, const std::function<void()>& menuBack) {
  RptId = kSource;
  common::TrapErrors(kSource, [] {
    racefile::DefineRecordFields("RCR");
    racefile::SetFieldLabels("RCR");
    common::LoadMessageTable();
  });
  const std::string level = common::TrimStr(racefile::RaceLevel);
  // LGR races are ordered by bib, all others by seed points; only SRS runs from high to low.
  const auto field = static_cast<int16_t>(level == "LGR" ? rf::Bib : rf::SeedPoints);
  const std::string direction = level == "SRS" ? "D" : "A";
  const std::string path = racefile::RaceFilePath("RCR");
  // Cleared first, so a load that fails before setting the count leaves no racers to print.
  racefile::RacerCount = 0;
  common::TrapErrors(kSource,
                     [&] { racefile::LoadSortedRacers(path, field, "SORT", direction, {}); });

  common::FileNumberGuard racerFile;
  common::TrapErrors(kSource, [&] {
    racerFile.reset(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength);
  });
  int page = 1;
  int lineCount = 0;
  RptFileNo = 0;
  const bool started =
      common::TrapErrors(kSource, [&] { StartReportPage("", page, 1, 80, lineCount); });

  int index = 0;
  int rows = 0;
  bool done = !started;
  while (!done) {
    std::array<std::array<std::string, 5>, kLabelsPerRow> labels;
    for (auto& label : labels) label.fill(std::string(kLabelWidth, ' '));
    int filled = 0;
    for (int k = 0; k < kLabelsPerRow; ++k) {
      // Sorted positions count from 1, so the index is raised before it is tested and used.
      if (++index > racefile::RacerCount) {
        done = true;
        break;
      }
      common::TrapErrors(kSource, [&] {
        racefile::RacerRec.SetBytes(
            common::GetRecord(racerFile.get(), racefile::SortRecNo[static_cast<size_t>(index)]));
        racefile::UnpackRacerRecord();
        labels[static_cast<size_t>(k)] = SmallDrawLabel();
      });
      // Counted even when the record could not be read: its place stays blank and the following
      // labels keep theirs.
      ++filled;
    }
    // Reached when the racers ran out exactly at the end of the previous row.
    if (filled == 0) break;
    common::TrapErrors(kSource, [&] {
      for (size_t line = 0; line < 5; ++line)
        common::WriteLine(RptFileNo,
                          labels[0][line] + "  " + labels[1][line] + "  " + labels[2][line]);
    });
    if (done) break;
    common::TrapErrors(kSource, [&] {
      // Rows one to nine are followed by a spacer line, the tenth by a form feed and the start of
      // a new page. The return leaves only this trapped step, not the loop.
      if (++rows < kRowsPerPage) {
        common::WriteLine(RptFileNo, " ");
        return;
      }
      common::WriteLine(RptFileNo, "\f");
      rows = 0;
      ++page;
      StartReportPage("", page, 1, 80, lineCount);
    });
  }
  if (started) {
    common::TrapErrors(kSource, [] {
      common::WriteLine(RptFileNo, "\f");
      common::CloseChecked(RptFileNo);
    });
  }
  racerFile.reset(0);
  // These tables are shared with other code, so the label order is not left behind in them.
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::SortKey.clear();
  racers::RacerRecNos.clear();

  if (hideMenu) hideMenu();
  if (ShowReportViewer) ShowReportViewer();
  if (menuBack) menuBack();
}

}  // namespace reports
