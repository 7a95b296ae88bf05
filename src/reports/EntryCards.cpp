/*
 * Prints one fixed-size text card for each racer of the open race, or for the picked ones.
 * RACERCRD indexes the racer file, asks for the card texts and the racer order, then loads one
 * record after another into the shared field table cFLD. EntryCardLines turns the racer held there
 * into lines, which go to RptFileNo, so a record must be unpacked before its card is built. Errors
 * are trapped step by step: a failing racer costs its own card and the loop goes on.
 */
#include "reports/EntryCards.h"

#include <algorithm>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/NumberText.h"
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

constexpr const char* kSource = "RACERCRD";
constexpr size_t kCardWidth = 39;

std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }

// Cuts or pads with blanks to the exact width, so an overlong text loses its end and a short one
// still fills its column.
std::string Fit(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

// A card line as its pieces: each text with the blanks before it. A line of values longer than
// the card (captions of another language longer than their widths) gives up blanks before its
// pieces, the rightmost first and one at least between two, so every value prints whole.
struct Piece {
  size_t blanks = 0;
  std::string text;
};

std::string Text(const Piece& p) { return std::string(p.blanks, ' ') + p.text; }

std::string CardLine(std::vector<Piece> pieces) {
  size_t length = 0;
  for (const Piece& p : pieces) length += p.blanks + p.text.size();
  // The test also steps i down, so the unsigned index never wraps inside the body. At 41
  // characters with 4 blanks before the last piece, spare is min(3, 2) = 2: that piece keeps 2
  // blanks and the length becomes 39.
  for (size_t i = pieces.size(); i-- > 0 && length > kCardWidth;) {
    // The inner min keeps the unsigned subtraction at zero for a piece without blanks. One blank
    // is held back on the first piece too, where it is the left margin.
    const size_t spare =
        std::min(pieces[i].blanks - std::min<size_t>(pieces[i].blanks, 1), length - kCardWidth);
    pieces[i].blanks -= spare;
    length -= spare;
  }
  std::string line;
  for (const Piece& p : pieces) line += Text(p);
  return Fit(line, kCardWidth);
}

// Text n, a colon and a blank, right-aligned in the width (whole when longer), after so many
// blanks: the caption's padding counts with them.
Piece Caption(size_t before, int number, int width) {
  // The colon and blank count towards the width: with 3 blanks before and a width of 6, a
  // 5-character caption gets 3 + 1 = 4 blanks, while one of 8 characters keeps just the 3.
  const std::string text = common::GetResString(number) + ": ";
  const size_t w = static_cast<size_t>(width);
  return {before + (text.size() < w ? w - text.size() : 0), text};
}

}  // namespace

std::vector<std::string> EntryCardLines(const std::string& date, const std::string& event,
                                        const std::string& location) {
  const std::string title = common::CenterText(common::GetResString(2072), 38, 0);
  const std::string club =
      Fit(common::TrimStr(racefile::FisRules ? Field(rf::Nation) : Field(rf::Club)), 5);
  // Texts centred or fitted to 38 take one leading blank to make 39. The run-2 and total lines
  // come to 1 + 24 + 15 = 40, so their last character falls to the final Fit; the run-1 line fills
  // 1 + 10 + 2 + 11 + 15 = 39 with a ten-character date.
  const std::vector<std::string> body = {
      "",
      " " + title,
      "",
      CardLine({Caption(1, 2074, 6), {0, Fit(Field(rf::Name), 32)}}),
      "",
      CardLine({Caption(1, 2075, 16),
                {0, NumberOrLine(Field(rf::Run1Start))},
                Caption(3, 2081, 6),
                {0, NumberOrLine(Field(rf::Bib))}}),
      "",
      CardLine({Caption(1, 2076, 10),
                {0, club},
                Caption(3, 2077, 7),
                {0, LevelWord()},
                Caption(2, 2078, 5),
                {0, Field(rf::Category)}}),
      "",
      CardLine({Caption(1, 2079, 5),
                {0, racefile::RaceGender},
                Caption(2, 2082, 6),
                {0, CardCodeText(Field(rf::Card))},
                Caption(2, 2080, 8),
                {0, CardPointsText(Field(rf::SeedPoints))}}),
      "",
      " " + Fit(event, 38),
      "",
      // The run-time fields end in underscores to write on: the card's edge cuts those.
      " " + date + "  " + Text(Caption(0, 2083, 11)) + CardTimeField(rf::Run1Time, 15),
      "",
      " " + Text(Caption(0, 2085, 24)) + CardTimeField(rf::Run2Time, 15),
      "",
      " " + Text(Caption(0, 2086, 24)) + CardTimeField(rf::TotalTime, 15),
      "",
      " " + Fit(location, 38),
      "",
  };
  std::vector<std::string> lines;
  lines.reserve(body.size());
  for (const std::string& line : body) lines.push_back(Fit(line, kCardWidth));
  return lines;
}

namespace {

struct CardTexts {
  std::string date, event, location;
};

// The date, event and location questions; false on Cancel.
bool AskCardTexts(CardTexts& t) {
  std::string date = "DD-MM-YYYY", location;
  std::string event;
  // The event stays empty unless the header call succeeds, since its default text is built only
  // then.
  if (HeaderDateAndLocation(date, location))
    event = DefaultEvent(racefile::RaceGender == "F" ? "WOMENS " : "MENS ", 38);
  const std::string title = common::GetResString(1100);
  const std::string okay = common::GetResString(1082);
  if (common::QueryBox(common::GetResString(2145) + "\r" + common::GetResString(2146), title) == 0)
    return false;
  // A blank date is asked again with the same default offered. The event and location below are
  // taken even when blank.
  for (;;) {
    std::string answer;
    if (common::QueryInput(common::GetResString(2134), date, 2, 10, 0, answer, title, okay) == 0)
      return false;
    if (!common::TrimStr(answer).empty()) {
      t.date = answer;
      break;
    }
  }
  if (common::QueryInput(common::GetResString(2135), event, 0, 38, 0, t.event, title, okay) == 0)
    return false;
  if (common::QueryInput(common::GetResString(2136), location, 0, 38, 0, t.location, title, okay) ==
      0)
    return false;
  return true;
}

}  // namespace

std::string CardTimeField(int field, int width) {
  // A negative width counts as 0, because the cast to size_t would turn it into a huge length.
  const std::string underscores(static_cast<size_t>(std::max(width, 0)), '_');
  const std::string value = common::TrimStr(Field(field));
  if (value.empty()) return underscores;
  std::string text;
  const double seconds = common::LeadingNumber(value);
  // A stored value that is not above zero, such as 0, is no time, so the status of the run is used
  // instead.
  if (seconds > 0) {
    text = common::FormatMinSec(seconds, 2);
  } else if (field == rf::Run1Time) {
    text = common::TrimStr(Field(rf::Run1Status));
  } else if (field == rf::Run2Time) {
    text = common::TrimStr(Field(rf::Run2Status));
  } else if (field == rf::TotalTime) {
    const std::string run1 = common::TrimStr(Field(rf::Run1Status));
    const std::string run2 = common::TrimStr(Field(rf::Run2Status));
    if (!run1.empty() && run1[0] == 'D') text = run1;
    if (!run2.empty() && run2[0] == 'D') text = run2;
  }
  // With a width of 15, the status DNF gives the word, a blank and 11 underscores. When no status
  // applies, text is empty and the field is a blank and 14 underscores.
  return (text + " " + underscores).substr(0, static_cast<size_t>(std::max(width, 0)));
}

bool RACERCRD() {
  RptId = kSource;
  bool result = false;
  int p = 0;
  common::TrapErrors(kSource, [] {
    racefile::DefineRecordFields("RCR");
    racefile::SetFieldLabels("RCR");
    common::LoadMessageTable();
  });
  CardTexts texts;

  common::FileNumberGuard racerFile;
  ReportBeside report;
  // The exits below all go through here. A report that fails to finish turns the result false, yet
  // the racer file and the sort tables are still released.
  auto finish = [&] {
    if (!common::TrapErrors(kSource, [&] { report.Finish(result); })) result = false;
    racerFile.reset(0);
    ReleaseSortTables();
    return result;
  };

  const std::string path = racefile::RaceFilePath("RCR");
  // Zeroed first, so the count of an earlier run cannot pass for this one when the index build
  // fails before setting it.
  racefile::RacerCount = 0;
  common::TrapErrors(kSource, [&] { racers::BuildRacerIndex(path); });
  if (racefile::RacerCount == 0) {
    common::ShowMsgNo(3);
    return finish();
  }
  bool asked = false;
  common::TrapErrors(kSource, [&] { asked = AskCardTexts(texts); });
  if (!asked) return finish();
  RacerChoice choice;
  common::TrapErrors(kSource, [&] { choice = ChooseRacerOrder(2147, path); });
  if (choice.cancelled) return finish();

  if (!common::TrapErrors(kSource, [&] {
        racerFile.reset(common::GetFreeFile());
        racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength);
      }))
    return finish();
  // Started after the questions and the opening of the racer file, so the exits above happen
  // before any report output is begun.
  if (!common::TrapErrors(kSource, [&] { report.Start(); })) return finish();

  for (int i = 1;; ++i) {
    if (i > racefile::RacerCount) {
      result = true;
      break;
    }
    bool loaded = true;
    // An error while loading leaves loaded at true and done at false, which skips the racer;
    // loaded turns false when the pick list yields no further racer.
    const bool done = common::TrapErrors(kSource, [&] {
      if (choice.picked) {
        loaded = NextPickedRacer(p, racerFile.get());
        return;
      }
      racefile::RacerRec.SetBytes(
          common::GetRecord(racerFile.get(), racefile::SortRecNo[static_cast<size_t>(i)]));
      racefile::UnpackRacerRecord();
    });
    if (!loaded) {
      // With nothing picked the first pass ends here with i at 1, and the result is false.
      result = i > 1;
      break;
    }
    if (!done) continue;
    common::TrapErrors(kSource, [&] {
      // The whole card is built before its first line is written, so an error in building it
      // leaves no partial card.
      for (const std::string& line : EntryCardLines(texts.date, texts.event, texts.location))
        common::WriteLine(RptFileNo, line);
    });
  }
  return finish();
}

}  // namespace reports
