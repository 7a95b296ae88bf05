/*
 * Copies the open race under a new name and gives the live racers of the copy the points held in a
 * freshly loaded list. MenuUpdateRacersPoints asks its first questions before copying, so a cancel
 * there releases the pick list and leaves the open race current. It then copies the files, makes
 * the copy the current race, settles the discipline and rewrites the racer records in place.
 * Racers pass one at a time through the shared cFLD table, and those the list lacks are gathered
 * for a report. The pick list must stay loaded until the last racer is looked up.
 */
#include "points/PointsUpdate.h"

#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "league/LeagueFile.h"
#include "platform/TableDb.h"
#include "points/ParaFactors.h"
#include "points/PointsImport.h"
#include "points/PointsReader.h"
#include "points/PointsReports.h"
#include "racefile/CopyOptions.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceCopy.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/InfoReport.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace points {

// The dialog has to set racefile::UpdateOptionsCancelled to false for the update to go on. With no
// hook set the flag stays true, and the update ends after the name question.
std::function<void()> ShowUpdateOptionsDialog;

namespace {

constexpr const char* kSource = "MenuUpdateRacersPoints";

using racefile::cFLD;

// Shows the calling window again on every way out.
class CallerHidden {
 public:
  // An empty function is allowed; hiding and showing are then both skipped.
  explicit CallerHidden(const std::function<void(bool)>& set) : set_(set) {
    if (set_) set_(false);
  }
  ~CallerHidden() {
    if (set_) set_(true);
  }
  // A copy would show the window a second time when it is destroyed.
  CallerHidden(const CallerHidden&) = delete;
  CallerHidden& operator=(const CallerHidden&) = delete;

 private:
  std::function<void(bool)> set_;
};

// The pick database let go (its file stays for the next import to replace).
void ReleasePickList() {
  ReleasePickDatabase(false);
  PickListLoaded = false;
}

std::string Text(int number) { return common::GetResString(number); }

// Deletes the known files of the race `name` in the race folder, and nothing else.
void DeleteRaceOfName(const std::string& name) {
  // DeleteRaceFiles works on the race the global RaceName names, so the name is swapped for the
  // call and then put back with the two values saved here.
  const std::string openName = racefile::RaceName;
  const int calcRuns = results::CalcRunsDone;
  const bool snowSeed = racefile::SnowSeedActive;
  racefile::RaceName = name;
  racefile::DeleteRaceFiles(kRaceFileExtensions);
  // What the deletion resets belongs to the open race, which keeps it.
  racefile::RaceName = openName;
  results::CalcRunsDone = calcRuns;
  racefile::SnowSeedActive = snowSeed;
}

// The new race's name, or "" when the operator cancelled.
std::string AskNewRaceName(const std::string& oldRacerFile) {
  std::string drive, folder;
  // Offers the old race's own name as a starting point; entered unchanged it leads to the old
  // racer file and is refused below.
  const std::string defaultName =
      common::StripExtension(common::SplitFilePath(oldRacerFile, drive, folder));
  for (;;) {
    common::ShowFlashMsg(1500, Text(2030), "C", Text(1101));
    std::string answer;
    const int pressed =
        common::QueryInput(Text(2031), defaultName, 1, 80, 0, answer, Text(1100), Text(1082));
    common::CloseFlashMsg();
    if (pressed == 0) return "";
    const std::string name = common::TrimStr(answer);
    // Checked before the name becomes part of a path.
    if (!IsSafeRaceName(name)) {
      common::ShowMsgNo(122);
      continue;
    }
    const std::string newRacerFile = racefile::RaceFolder + name + ".RCR";
    // Compared in upper case because Windows file names ignore case: "Race1" and "RACE1" are one
    // file, and the copy would be written over its own source.
    if (common::UCase(newRacerFile) == common::UCase(oldRacerFile)) {
      common::ShowMsgNo(69);
      continue;
    }
    if (common::FileExists(newRacerFile) != 0) {
      if (common::QueryBox(Text(4474), Text(1100), Text(2143)) != 0) continue;
      DeleteRaceOfName(name);
    }
    return name;
  }
}

// The copy letter of the racer and snow-seed files, "" when cancelled.
std::string AskCopyLetter() {
  // Button 2 of the first question gives "Y"; otherwise the second question gives "N" for its
  // button 1 and "O" for anything else. Only the first question can end in a cancel.
  const int blank = common::QueryBox(Text(2051), Text(1100), Text(2143), Text(2142));
  if (blank == 0) return "";
  if (blank == 2) return "Y";
  return common::QueryBox("COPY ALL Racer Run Times", Text(1100), Text(2142)) == 1 ? "N" : "O";
}

// The new discipline as the header holds it; the copied one when the question is cancelled.
std::string AskDiscipline() {
  for (;;) {
    std::string answer;
    const int pressed = common::QueryInput(Text(2032), common::TrimStr(racefile::RaceDiscipline), 0,
                                           2, 0, answer, Text(1100), Text(1082));
    // Returned untrimmed, so the caller's comparison with the copied discipline finds no change.
    if (pressed == 0) return racefile::RaceDiscipline;
    const std::string d = common::TrimStr(answer);
    // One-letter disciplines get a leading blank to fill two characters: "SL" and "S" both come
    // back as " S".
    if (d == "D" || d == "DH") return " D";
    if (d == "S" || d == "SL") return " S";
    if (d == "G" || d == "GS") return " G";
    if (d == "SG" || d == "SC" || d == "AC" || d == "SX") return d;
    // KK is accepted outside FIS races only; in a FIS race it falls through to a message of its
    // own and the question is asked again.
    if (d == "KK" && racefile::RaceLevel != "FIS") return d;
    common::QueryBox(Text(d == "KK" ? 2033 : 1213), Text(1101), Text(1082));
  }
}

// The seed-points field that field 4 takes in a race of this discipline.
int RaceDisciplineField(const std::string& discipline) {
  // The result is an index into cFLD. Trimming lets the header's " S" match and give 28, SC and AC
  // share 31, and 0 tells the caller to leave the seed points as they are.
  const std::string d = common::TrimStr(discipline);
  if (d == "D") return 27;
  if (d == "S") return 28;
  if (d == "G") return 29;
  if (d == "SG") return 30;
  if (d == "SC" || d == "AC") return 31;
  if (d == "SX") return 32;
  if (d == "KK") return 33;
  return 0;
}

// The list's group as the racer's class: the trimmed text, right-aligned in three
// characters when shorter.
std::string ClassOf(const std::string& group) {
  // Text longer than three characters is not cut here.
  const std::string g = common::TrimStr(group);
  return g.size() < 3 ? racefile::FitRight(g, 3) : g;
}

// The not-found line of the current racer.
std::string NotFoundLine() {
  // Fixed widths keep the report in columns: 40, 7, 5 and 5 characters with a blank after each put
  // the category at column 62.
  return racefile::Fit(cFLD[rf::Name][1], 40) + " " + racefile::Fit(cFLD[rf::Card][1], 7) + " " +
         racefile::Fit(cFLD[rf::Nation][1], 5) + " " +
         racefile::FitRight(common::TrimStr(cFLD[rf::Club][1]), 5) + " " + cFLD[rf::Category][1];
}

// Every live racer of the new race takes the points the list holds for its name and card.
std::vector<std::string> UpdateRacerPoints(const std::string& racerFile) {
  std::vector<std::string> notFound;
  const int seedField = RaceDisciplineField(racefile::RaceDiscipline);
  common::TrapErrors(kSource, [&] {
    // Emptied inside the trapped body, so a repeated run of it would not list a racer twice.
    notFound.clear();
    common::FileNumberGuard file(common::GetFreeFile());
    const long long count = racefile::OpenRecordsIfPresent(
        file.get(), racerFile, racefile::kRacerRecordLength, common::FileAccess::ReadWrite);
    if (count == 0) return;
    common::ProgressGuard progress(0, static_cast<int>(count), 1498, "None");
    // Seek searches through the index chosen here, so it must be set before the first lookup.
    PointsRecordset->SetIndex("PrimaryKey");
    for (long long r = 1; r <= count; ++r) {
      common::StepProgress();
      racefile::RacerRec.SetBytes(common::GetRecord(file.get(), r));
      // A deleted racer stays as it is, byte for byte.
      if (racefile::RacerRec.IsDeleted()) continue;
      // Unpacking fills cFLD with the racer's own values, so the fields not set below go back into
      // the record from there.
      racefile::UnpackRacerRecord();
      // Name and card must both match; the right name with another card counts as not found.
      const bool found = PointsRecordset->Seek(
          {platform::DbValue::Text(cFLD[rf::Name][1]), platform::DbValue::Text(cFLD[rf::Card][1])});
      if (!found) {
        notFound.push_back(NotFoundLine());
        // Points from the earlier list must not survive a miss, so these six fields get 0999.00,
        // while SX gets 0000.00 and the class is blanked.
        for (int f : {rf::SeedDH, rf::SeedSL, rf::SeedGS, rf::SeedSG, rf::SeedSC, rf::SeedKK})
          cFLD[static_cast<size_t>(f)][1] = "0999.00";
        cFLD[rf::SeedSX][1] = "0000.00";
        cFLD[rf::Group][1] = "   ";
      } else {
        // The order here must follow the order of the seed fields, since i indexes both: i = 2
        // writes pGS to the field two places after SeedDH.
        static const char* kColumns[] = {"pDH", "pSL", "pGS", "pSG", "pSC", "pSX", "pKK"};
        for (int i = 0; i < 7; ++i)
          cFLD[static_cast<size_t>(rf::SeedDH + i)][1] =
              common::STRNUM(PointsRecordset->Value(kColumns[i]).AsNumber(), 4, 2);
        cFLD[rf::SxSeedRank][1] = PointsRecordset->Value("rSX").AsText();
        // A list without a group column leaves the class as it was copied.
        if (ListHasGroup) cFLD[rf::Group][1] = ClassOf(PointsRecordset->Value("Grp").AsText());
      }
      // Stands after both branches, so a racer not found takes the fallback value as seed points
      // too.
      if (seedField != 0) cFLD[rf::SeedPoints][1] = cFLD[static_cast<size_t>(seedField)][1];
      racefile::PackRacerRecord();
      // Goes back under its own record number, so the order and number of racers do not change.
      common::PutRecord(file.get(), r, racefile::RacerRec.Bytes());
    }
    common::FlushFile(file.get());
  });
  return notFound;
}

void ReportNotFound(const std::vector<std::string>& lines) {
  // Taken once, so the whole report carries the same time.
  const std::string dateLine = InfoDateTimeLine();
  const std::string title = Text(2039);
  // Both counters run through all the print calls, and EndInfoPage finishes the page from where
  // the last line left them.
  int page = 0, lineCount = 0;
  UseInformationReportFile();
  for (const std::string& line : lines)
    reports::PrintInfoLine(reports::StandardInfoBanners(dateLine), title, "", line, page, 5, 74,
                           lineCount);
  common::TrapErrors(kSource, [&] {
    reports::EndInfoPage(title, page, 5, 74, lineCount);
    common::CloseChecked(reports::RptFileNo);
  });
  // Comes after the report file is closed, so the viewer opens a finished file.
  if (reports::ShowReportViewerModal) reports::ShowReportViewerModal();
}

}  // namespace

// Turns down blank names, control characters and the characters that have a meaning in a Windows
// path. The dot is among them, so neither ".." nor an extension can be typed.
bool IsSafeRaceName(const std::string& name) {
  if (common::TrimStr(name).empty()) return false;
  // Read as unsigned, because a signed char would make accented letters negative and the test for
  // values below 32 would refuse them.
  for (unsigned char c : name) {
    if (c < 32 || c == 127) return false;
    if (std::string("/\\:*?\"<>|.,;").find(static_cast<char>(c)) != std::string::npos) return false;
  }
  return true;
}

void MenuUpdateRacersPoints(const std::function<void(bool visible)>& setCallerVisible) {
  CallerHidden caller(setCallerVisible);
  // Must be worked out while RaceName still names the open race; every copy below reads from this
  // path.
  const std::string oldRacerFile = racefile::RaceFilePath("RCR");
  if (racefile::RacerFileRecordCount(oldRacerFile) == 0) {
    common::ShowMsgNo(0, Text(1483));
    return;
  }
  PickListLoaded = false;
  if (common::QueryBox(Text(2029), Text(1100), Text(2143), Text(2142)) != 2) return;
  if (LoadPointsListToDatabase() != "Okay") return;
  PickListLoaded = true;

  const std::string name = AskNewRaceName(oldRacerFile);
  if (name.empty()) return ReleasePickList();
  racefile::UpdateOptionsCancelled = true;
  if (ShowUpdateOptionsDialog) ShowUpdateOptionsDialog();
  if (racefile::UpdateOptionsCancelled) return ReleasePickList();
  const std::string letter = AskCopyLetter();
  if (letter.empty()) return ReleasePickList();

  // The new race: a copy of the open one, its state and its factor table.
  const std::string target = racefile::RaceFolder + name;
  const std::string newRacerFile = target + ".RCR";
  racefile::CopyRaceComponent(oldRacerFile, target, "HDR", "");
  racefile::CopyRaceComponent(oldRacerFile, target, "JRY", racefile::BlankJuryOption);
  racefile::CopyRaceComponent(oldRacerFile, target, "FOR", racefile::BlankForerunnerOption);
  racefile::CopyRaceComponent(oldRacerFile, target, "WTH", "Y");
  racefile::CopyRaceComponent(oldRacerFile, target, "SNS", letter);
  racefile::CopyRaceComponent(oldRacerFile, target, "RCR", letter);
  racefile::BackupRaceComponent(oldRacerFile, target, "FAC");
  // Loads the stored state of the old race so that the next line can write it beside the copied
  // files.
  racefile::ReadRaceStateFile(oldRacerFile);
  common::TrapErrors(kSource, [&] { shell::WriteRaceStateFile(newRacerFile); });

  // RaceFilePath follows RaceName, so the switch has to come before the header is read and
  // written; otherwise the old race's header would be changed.
  racefile::RaceName = name;
  racefile::LastRaceFile = newRacerFile;
  // A header written from the screen fields needs a header read into them.
  const bool hasHeader =
      racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Entry) == 0;

  // Kept before the question can replace it, to tell below whether the discipline really changed.
  const std::string copiedDiscipline = racefile::RaceDiscipline;
  racefile::RaceDiscipline = AskDiscipline();
  // The header is written from cFLD, so setting the global alone would leave the old discipline in
  // the file.
  cFLD[racefile::hf::Discipline][1] = racefile::RaceDiscipline;
  if (hasHeader) common::TrapErrors(kSource, [] { racefile::WriteHeaderFile(); });
  league::SaveLeagueFile();
  common::TrapErrors(kSource, [&] { shell::WriteRaceStateFile(newRacerFile); });
  // Run times copied into a para event carry the factors of the new discipline.
  ParaFactors& para = RaceParaFactors();
  // With the same discipline the copied run times keep the factors they came with.
  if (para.isParaActive() && racefile::RaceDiscipline != copiedDiscipline) {
    para.ChangeDisc_Factor(racefile::RaceDiscipline);
    para.RemoveFactorFromFile();
    para.AddFactorFromFile();
  }

  // Has to follow the discipline question, because the discipline decides which points become the
  // racer's seed points.
  const std::vector<std::string> notFound = UpdateRacerPoints(newRacerFile);
  if (!notFound.empty()) ReportNotFound(notFound);

  ReleasePickList();
  shell::SetMainCaption(std::string(common::kProgramTitle) + " " +
                        common::ShortPathForDisplay(newRacerFile));
}

// The hook is the one variable defined here, so nothing else needs clearing.
void ResetPointsUpdateState() { ShowUpdateOptionsDialog = nullptr; }

}  // namespace points
