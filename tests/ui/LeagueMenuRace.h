#pragma once
// A league race for the report menus' window tests: the harness's race made a K1 league
// slalom of teams Red and Blue in one versus competition, two racers each with their run
// times, and its league file; optionally a third team Gold without racers, which the
// league check refuses. The real report viewer replaces the harness's recorder.
#include <QtTest>
#include <string>

#include "MenuWindowHarness.h"
#include "racefile/RacerRecord.h"
#include "reports/frmViewer.h"

namespace uitest {

inline std::string LeagueFileText(bool withGold) {
  std::string text =
      withGold ? "True,True,7,K1,A 1 V B 2 V C 3,1,3\r\n" : "True,True,7,K1,A 1 V B 2,1,2\r\n";
  text += "Red,0,0,0,0,0,1,2,0,2\r\nBlue,0,0,0,0,0,2,2,0,2\r\n";
  text += withGold ? "Gold,0,0,0,0,0,3,0,0,0\r\n" : ",0,0,0,0,0,0,0,0,0\r\n";
  for (int k = 0; k < 5; ++k) text += ",0,0,0,0,0,0,0,0,0\r\n";
  text += withGold ? "Red,Blue,Gold,,3\r\n" : "Red,Blue,,,2\r\n";
  for (int k = 0; k < 3; ++k) text += ",,,,0\r\n";
  return text;
}

inline void WriteLeagueRace(MenuWindowHarness& h, bool withGold) {
  h.Header("S", "LGR");
  std::string racers;
  const struct {
    const char* name;
    const char* team;
    const char* gender;
    float run1, run2;
  } entries[] = {{"RED Man", "Red", "M", 40.0f, 41.0f},
                 {"BLUE Man", "Blue", "M", 40.5f, 41.0f},
                 {"RED Woman", "Red", "F", 45.0f, 45.0f},
                 {"BLUE Woman", "Blue", "F", 44.0f, 45.0f}};
  int bib = 0;
  for (const auto& e : entries) {
    racefile::RacerRecord record;
    record.SetText(1, e.name);
    record.SetText(2, "1234567");
    record.SetText(5, std::to_string(++bib));
    record.SetSingle(15, e.run1);
    record.SetSingle(16, e.run2);
    record.SetText(21, e.gender);
    record.SetSingle(22, std::min(e.run1, e.run2));
    record.SetText(35, e.team);
    for (int field = 27; field <= 33; ++field) record.SetSingle(field, -1.0f);
    record.SetVersion(racefile::kRacerRecordVersion);
    record.SetLineEnd();
    racers += record.Bytes();
  }
  h.Write("RCR", racers);
  h.Write("LGR", LeagueFileText(withGold));
  shell::ProgramFolder = h.races.folder();
  testsupport::WriteFileBytes(h.races.file("LGR Registration.ini"),
                              "[K1-TEAM-CLUB]\r\nRed,Red Deer\r\nBlue,Bluewater\r\n");
  reports::InstallReportViewers();
}

// The viewer on screen with the file it shows.
inline reports::frmViewer* Viewer(MenuWindowHarness& h) {
  reports::frmViewer* viewer = nullptr;
  QTest::qWaitFor(
      [&] {
        viewer = h.window->findChild<reports::frmViewer*>();
        return viewer && viewer->isVisible();
      },
      10000);
  return viewer && viewer->isVisible() ? viewer : nullptr;
}

}  // namespace uitest
