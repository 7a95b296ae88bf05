#pragma once
// The XML results file of the open race for the points bodies: the international variant
// (XMLOUT_FIS, race level "FIS") and the national variant (XMLOUT_NAT, every other
// level), each written whole into the chosen folder, or not at all.
// The national writer reads the racer file once a run (Racers::LoadOnce, bib look-ups in memory).
// Both choose their folder through shell::ChooseFolder, as the comma-separated racer file and the
// web copies do.
#include <array>
#include <string>
#include <vector>

#include "common/DialogHost.h"
#include "racefile/RacerRecord.h"
#include "reports/OptionDialogs.h"

namespace output {

// International variant: codex of 9 to 12 characters, host nation, folder, ski cross
// formats, category (frmOptFIS for "FIS"), assistant TD, timer and points list
// (stored in shell::PointsListUsed; a cancel keeps the number it had).
void XMLOUT_FIS();
// National variant: national codex, host club, folder, timer and points list (emptied
// in shell::PointsListUsed); start lists from the racer file; para lines through Racers.
void XMLOUT_NAT();

// The category frmOptFIS returns ("" after Cancel).
extern std::string FisCategory;

// frmOptFIS: eight options YOG, FIS, JUN, NJC, NJR, CIT, UNI, CORP ("OptDisc(1)".."OptDisc(8)"),
// "FIS" selected when it opens; "Command1" (Okay) puts the first selected code into
// FisCategory, "Command2" (Cancel) empties it. No control box.
class FisCategoryDialog : public common::ControlDialog {
 public:
  FisCategoryDialog();
  std::string FormName() const override { return "frmOptFIS"; }
  void Click(const std::string& control) override;
  void Cancel() override;
  bool IsOpen() const override { return open_; }

  static const char* const kCodes[9];             // 1..8
  std::string caption;                            // " Indicate the FIS Category "
  std::string frameCaption;                       // text 4012
  std::array<reports::OptionControl, 9> OptDisc;  // 1..8
  reports::OptionControl Command1, Command2;

 private:
  bool open_ = true;
};

// The racer file by bib, for the national file's para lines: one record kept, the one the
// last successful findByBib found.
class Racers {
 public:
  // Reads the racer file of the open race (RacerCount becomes its record count); true at
  // the first live record whose trimmed bib is the trimmed bib given.
  bool findByBib(const std::string& bib);
  std::string getGroup() const;
  std::string getAuditRun1Time() const;
  std::string getAuditRun2Time() const;
  std::string getAuditTotalTime() const;

  // The whole racer file read once for a run of the writer (bib lookups then need no
  // further read); cleared when the run ends.
  void LoadOnce();
  void Release();

 private:
  racefile::RacerRecord record_;
  std::vector<racefile::RacerRecord> loaded_;
  bool useLoaded_ = false;
};
Racers& RacerLookup();

// Output state back to its start (tests): XmlText, FisCategory, the kept racer, and the
// results runs' hook to the result data step installed, as the program does at start.
void ResetOutputState();

}  // namespace output
