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

std::string Fit(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

// Text n, a colon and a blank, right-aligned in the width (whole when longer).
std::string Caption(int number, int width) {
  std::string line;
  return RightJustify(line, common::GetResString(number) + ": ", width);
}

struct CardTexts {
  std::string title, date, event, location;
};

std::vector<std::string> CardLines(const CardTexts& t) {
  const std::string club =
      Fit(common::TrimStr(racefile::FisRules ? Field(rf::Nation) : Field(rf::Club)), 5);
  const std::vector<std::string> body = {
      "",
      " " + t.title,
      "",
      " " + Caption(2074, 6) + Fit(Field(rf::Name), 32),
      "",
      " " + Caption(2075, 16) + NumberOrLine(Field(rf::Run1Start)) + "   " + Caption(2081, 6) +
          NumberOrLine(Field(rf::Bib)),
      "",
      " " + Caption(2076, 10) + club + "   " + Caption(2077, 7) + LevelWord() + "  " +
          Caption(2078, 5) + Field(rf::Category),
      "",
      " " + Caption(2079, 5) + racefile::RaceGender + "  " + Caption(2082, 6) +
          CardCodeText(Field(rf::Card)) + "  " + Caption(2080, 8) +
          CardPointsText(Field(rf::SeedPoints)),
      "",
      " " + Fit(t.event, 38),
      "",
      " " + t.date + "  " + Caption(2083, 11) + CardTimeField(rf::Run1Time, 15),
      "",
      " " + Caption(2085, 24) + CardTimeField(rf::Run2Time, 15),
      "",
      " " + Caption(2086, 24) + CardTimeField(rf::TotalTime, 15),
      "",
      " " + Fit(t.location, 38),
      "",
  };
  std::vector<std::string> lines;
  lines.reserve(body.size());
  for (const std::string& line : body) lines.push_back(Fit(line, kCardWidth));
  return lines;
}

// The date, event and location questions; false on Cancel.
bool AskCardTexts(CardTexts& t) {
  std::string date = "DD-MM-YYYY", location;
  std::string event;
  if (HeaderDateAndLocation(date, location))
    event = DefaultEvent(racefile::RaceGender == "F" ? "WOMENS " : "MENS ", 38);
  const std::string title = common::GetResString(1100);
  const std::string okay = common::GetResString(1082);
  if (common::QueryBox(common::GetResString(2145) + "\r" + common::GetResString(2146), title) == 0)
    return false;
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
  const std::string underscores(static_cast<size_t>(std::max(width, 0)), '_');
  const std::string value = common::TrimStr(Field(field));
  if (value.empty()) return underscores;
  std::string text;
  const double seconds = common::LeadingNumber(value);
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
  texts.title = common::CenterText(common::GetResString(2072), 38, 0);

  common::FileNumberGuard racerFile;
  ReportBeside report;
  auto finish = [&] {
    if (!common::TrapErrors(kSource, [&] { report.Finish(result); })) result = false;
    racerFile.reset(0);
    ReleaseSortTables();
    return result;
  };

  const std::string path = racefile::RaceFilePath("RCR");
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
  if (!common::TrapErrors(kSource, [&] { report.Start(); })) return finish();

  for (int i = 1;; ++i) {
    if (i > racefile::RacerCount) {
      result = true;
      break;
    }
    bool loaded = true;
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
      result = i > 1;
      break;
    }
    if (!done) continue;
    common::TrapErrors(kSource, [&] {
      for (const std::string& line : CardLines(texts)) common::WriteLine(RptFileNo, line);
    });
  }
  return finish();
}

}  // namespace reports
