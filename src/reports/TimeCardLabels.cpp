/*
 * Asks for the label texts and the racer order, then writes the racers two at a time as five-line
 * labels. RACERLBL drives the run: the questions come first, then the racer file is opened, and
 * only then is the report started, so a run that ends early has no labels to discard. Each racer
 * passes through the shared field table cFLD, which holds one record at a time and from which
 * BuildLabel makes its text. LabelRun carries the failure mark, the result and the page position
 * between the steps, and every way out after the first question goes through the same closing
 * lambda.
 */
#include "reports/TimeCardLabels.h"

#include <array>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "reports/CardLabelText.h"
#include "reports/PageWriter.h"
#include "reports/RacerChoice.h"
#include "reports/ReportState.h"

namespace rf = racefile::rf;

namespace reports {
namespace {

using racefile::cFLD;
using Label = std::array<std::string, 5>;

constexpr const char* kSource = "RACERLBL";
// A row is five label lines and a blank one, so ten rows make 60 lines a page.
constexpr int kRowsPerPage = 10;

// Reads the record last unpacked, so the text changes as soon as another racer is loaded.
std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }

// Cuts or pads to exactly the width given, so an empty text becomes all spaces and the columns
// after it stay in place.
std::string Fit(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

// Six characters whatever the length of the text: four of the word, then the colon and a space.
std::string Caption(const std::string& text) { return Fit(text, 4) + ": "; }

struct LabelTexts {
  std::string date, event, location;
  bool nation = false;
};

// The racer in cFLD as a label; the left label is 41 characters wide, the right one 39.
Label BuildLabel(const LabelTexts& t, bool left) {
  // Two spaces bring the left label from 39 to 41 characters; the gap between the labels comes on
  // top of that in WriteLabelRow.
  const std::string tail = left ? "  " : "";
  const size_t width = left ? 41 : 39;
  // The leading space counts as one of the four caption characters, so only three of the word
  // remain: "Club" would give " Clu: ".
  const std::string clubCaption = Caption(" " + common::GetResString(t.nation ? 2095 : 2096));
  const std::string club = Fit(common::TrimStr(t.nation ? Field(rf::Nation) : Field(rf::Club)), 5);
  // The name line adds up to the label width: 6 for the caption, 22 for the name, 6 and 5 for the
  // club, which is 39, and 41 with the tail. The first two lines are not fitted here, so a change
  // in the width of one of their parts moves the right label's text in two-up.
  return {
      Caption(common::GetResString(2090)) + CardPointsText(Field(rf::SeedPoints)) + " " +
          LevelWord() + " Date:" + t.date + " St: " + NumberOrLine(Field(rf::Run1Start)) + tail,
      Caption(common::GetResString(2091)) + CardCodeText(Field(rf::Card)) + " " +
          Field(rf::Category) + " Yr: " + Field(rf::BirthYear2) + " Gen: " + racefile::RaceGender +
          " Bib:" + NumberOrLine(Field(rf::Bib)) + tail,
      Fit(Caption(common::GetResString(2092)) + t.event, width),
      Fit(Caption(common::GetResString(2093)) + t.location, width),
      Caption(common::GetResString(2094)) + Fit(Field(rf::Name), 22) + clubCaption + club + tail,
  };
}

// The answers offered: the header's date (a four-digit year loses its century), location
// and event; a race without header offers a date mask only.
LabelTexts HeaderDefaults() {
  LabelTexts d;
  d.date = "DD-MM-YY";
  if (HeaderDateAndLocation(d.date, d.location)) {
    // Keeps the first six characters and drops the two century digits: "24-01-1998" becomes
    // "24-01-98", the eight characters the date question takes.
    if (d.date.size() == 10) d.date = d.date.substr(0, 6) + d.date.substr(8);
    d.event =
        DefaultEvent(common::GetResString(racefile::RaceGender == "F" ? 4321 : 4320) + " ", 33);
  }
  return d;
}

// The layout, date, event, location and club-or-nation questions; false on Cancel or an
// empty answer.
bool AskLabelTexts(const LabelTexts& defaults, LabelTexts& t, bool& twoUp) {
  const std::string& date = defaults.date;
  const std::string& location = defaults.location;
  const std::string& event = defaults.event;
  const std::string title = common::GetResString(1100);
  const std::string okay = common::GetResString(1082);
  const std::string prompt = common::GetResString(2128) + "\r\n" + common::GetResString(2129) +
                             "\r\n" + common::GetResString(2130);
  const int layout =
      common::QueryBox(prompt, title, common::GetResString(2131), common::GetResString(2132));
  // Any answer other than the two layouts ends the questions; 1 is one-up and 2 is two-up.
  if (layout != 1 && layout != 2) return false;
  twoUp = layout == 2;
  // The trim is only for the test: an answer of blanks counts as empty, but an accepted answer is
  // kept with its spaces.
  auto ask = [&](int number, const std::string& preset, int length, float format,
                 std::string& answer) {
    return common::QueryInput(common::GetResString(number), preset, format, length, 0, answer,
                              title, okay) != 0 &&
           !common::TrimStr(answer).empty();
  };
  if (!ask(2134, date, 8, 2, t.date)) return false;
  // 33 characters after the six of the caption fill the 39 of the right label, so an answer of
  // full length is not cut.
  if (!ask(2135, event, 33, 0, t.event)) return false;
  if (!ask(2136, location, 33, 0, t.location)) return false;
  // Only FIS races are asked; at other levels nation keeps its default and the label shows the
  // club.
  if (racefile::RaceLevel == "FIS") {
    const int shown = common::QueryBox(common::GetResString(2148), title,
                                       common::GetResString(2104), common::GetResString(2103));
    if (shown != 1 && shown != 2) return false;
    t.nation = shown == 2;
  }
  return true;
}

// The two labels side by side when two up, else one under the other; endRow counts each
// row written.
void WriteLabelRow(const Label& left, const Label& right, bool twoUp,
                   const std::function<void()>& endRow) {
  const int file = RptFileNo;
  // Two-up puts both labels in one row, one-up makes two rows of them. Ten is even, so a one-up
  // page always breaks after the right label of a pair.
  if (twoUp) {
    for (size_t k = 0; k < 5; ++k) common::WriteLine(file, left[k] + "    " + right[k]);
    common::WriteLine(file, " ");
    endRow();
    return;
  }
  for (const std::string& line : left) common::WriteLine(file, line);
  common::WriteLine(file, " ");
  endRow();
  for (const std::string& line : right) common::WriteLine(file, line);
  common::WriteLine(file, " ");
  endRow();
}

// Where a run stands: a failed step ends it, and the rows of the current page.
struct LabelRun {
  bool failed = false;
  bool result = false;
  int p = 0;  // the pick-list position
  int page = 1;
  int rows = 0;

  // A failed write is reported; the run then ends without labels.
  bool Step(const std::function<void()>& work) {
    // Once a step has failed, later work is skipped, so callers can chain steps and test the
    // outcome at the end.
    if (!failed && !common::TrapErrors(kSource, work)) failed = true;
    return !failed;
  }
};

// The labels two at a time, left then right, in the chosen order or as the pick list
// yields them; a new page starts after every tenth row.
void WriteLabelPasses(LabelRun& run, const RacerChoice& choice, int racerFile,
                      const LabelTexts& texts, bool twoUp) {
  auto load = [&](int i) {
    racefile::RacerRec.SetBytes(
        common::GetRecord(racerFile, racefile::SortRecNo[static_cast<size_t>(i)]));
    racefile::UnpackRacerRecord();
  };
  auto endRow = [&] {
    // The new page starts as soon as the tenth row is written, whether or not another label
    // follows; rows is then 0, which tells the closing step that no row stands on the current
    // page.
    if (++run.rows < kRowsPerPage) return;
    ++run.page;
    int lineCount = 0;
    StartReportPage("", run.page, 1, 80, lineCount);
    run.rows = 0;
  };
  // Single blanks instead of no lines: an empty label still takes its five lines, which keeps the
  // six-line row in one-up.
  const Label empty = {" ", " ", " ", " ", " "};
  // In sort order i is the racer's place, and each pass uses two of them. With three racers the
  // passes start at 1 and 3; the second finds no racer 4, leaves the right label empty, and the
  // loop ends at 5. For picked racers i only steers the loop, while run.p keeps the position in
  // the list.
  for (int i = 1; !run.failed; ++i) {
    if (i > racefile::RacerCount) {
      run.result = true;
      break;
    }
    // The right label starts empty on each pass, so an odd last racer is not printed beside the
    // label of the pass before.
    Label left, right = empty;
    bool loaded = true;
    if (!run.Step([&] {
          if (choice.picked) loaded = NextPickedRacer(run.p, racerFile);
          else load(i);
          // The left label must be built before the right racer is loaded, because that load
          // replaces the fields in cFLD.
          if (loaded) left = BuildLabel(texts, true);
        }))
      break;
    if (!loaded) {
      // No further racer on the first pass means nobody was picked, so the run has no result; on a
      // later pass the list has simply run out.
      run.result = i > 1;
      break;
    }
    if (!run.Step([&] {
          if (choice.picked) {
            // A found racer sets i to 1, so the right label is built and the next pass starts at
            // 2, past the test for an empty pick. At the end of the list i goes beyond RacerCount,
            // which leaves the right label empty and ends the loop successfully after this row.
            i = NextPickedRacer(run.p, racerFile) ? 1 : racefile::RacerCount + 2;
          } else {
            ++i;
            if (i <= racefile::RacerCount) load(i);
          }
          if (i <= racefile::RacerCount) right = BuildLabel(texts, false);
        }))
      break;
    run.Step([&] { WriteLabelRow(left, right, twoUp, endRow); });
  }
}

}  // namespace

bool RACERLBL() {
  RptId = kSource;
  LabelRun run;
  common::TrapErrors(kSource, [] {
    racefile::DefineRecordFields("RCR");
    racefile::SetFieldLabels("RCR");
    common::LoadMessageTable();
  });
  LabelTexts texts;
  bool twoUp = true;
  common::FileNumberGuard racerFile;
  ReportBeside report;
  // The order matters: the form feed goes out while the report is still open, and its failure
  // clears the result before Finish is told whether to keep the report. Finish is not run through
  // Step, which would skip it after a failure.
  auto finish = [&] {
    // Rows is 0 when the last page was exactly filled, for example by 20 racers in two-up, and no
    // form feed is added then.
    if (run.rows != 0 && report.Started()) run.Step([] { common::WriteText(RptFileNo, "\f"); });
    if (run.failed) run.result = false;
    if (!common::TrapErrors(kSource, [&] { report.Finish(run.result); })) run.result = false;
    racerFile.reset(0);
    ReleaseSortTables();
    return run.result;
  };

  bool asked = false;
  // asked stays false when a question raises an error, so an error ends the run just as Cancel
  // does.
  common::TrapErrors(kSource, [&] { asked = AskLabelTexts(HeaderDefaults(), texts, twoUp); });
  if (!asked) return finish();
  const std::string path = racefile::RaceFilePath("RCR");
  RacerChoice choice;
  run.Step([&] { choice = ChooseRacerOrder(2137, path); });
  if (run.failed || choice.cancelled) return finish();
  if (!run.Step([&] {
        racerFile.reset(common::GetFreeFile());
        racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength);
      }))
    return finish();
  if (!run.Step([&] { report.Start(); })) return finish();
  WriteLabelPasses(run, choice, racerFile.get(), texts, twoUp);
  return finish();
}

}  // namespace reports
