#include "shell/RaceOpen.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/DebugLog.h"
#include "common/Dialogs.h"
#include "common/ErrorMessageBox.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "league/LeagueFile.h"
#include "league/LeagueReset.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "racefile/AgeCategory.h"
#include "racefile/CopyOptions.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceCopy.h"
#include "racefile/RaceFileReset.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerFileVersions.h"
#include "racefile/RacerGender.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "results/ResultsReset.h"
#include "session/SessionReset.h"
#include "session/ShellState.h"
#include "skicross/SkiCrossReset.h"
#include "startorder/StartOrderReset.h"

namespace racefile {

namespace {

constexpr const char* kSource = "OpenRaceFile";
constexpr int kTextSameFile = 9610;
constexpr int kTextConversionStopped = 9611;
constexpr int kTextRacerFileCut = 9732, kTextCutFileNotCopied = 9733;

namespace fs = std::filesystem;

// A copy of a file that is known to be whole: the copy has the original's size.
bool CopyVerified(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::copy_file(common::NativePath(from), common::NativePath(to),
                fs::copy_options::overwrite_existing, ec);
  if (ec) return false;
  const long long size = FileSizeOrNone(from);
  return size >= 0 && FileSizeOrNone(to) == size;
}

bool AnswerYes(int textNumber) {
  return common::QueryBox(common::GetResString(textNumber), common::GetResString(1100),
                          common::GetResString(2142)) == 1;
}

void ConversionStopped() { common::ShowErrorMessage(common::GetResString(kTextConversionStopped)); }

// Converts the racer file from a backup already made (backup) into a new file beside
// the race, checks it holds every record, and only then puts it in the racer file's place.
bool ConvertFromBackup(const std::string& backup, long long expectedRecords) {
  const std::string racerFile = RaceFilePath("RCR");
  const std::string work = RaceFolder + RaceName + "~conversion.RCR";
  DeleteFileQuietly(work);
  CopyRaceComponent(backup, work, "RCR", "N");
  const long long size = FileSizeOrNone(work);
  if (expectedRecords <= 0 || size != expectedRecords * kRacerRecordLength) {
    DeleteFileQuietly(work);
    return false;
  }
  if (common::PutFileInPlace(work, racerFile) != 0) {
    DeleteFileQuietly(work);
    return false;
  }
  return true;
}

// The 138-byte layout: the race's files are kept under "Old " + the race name first.
bool Convert138() {
  if (!AnswerYes(2005)) return false;
  const std::string oldBase = RaceFolder + "Old " + RaceName;
  for (const char* ext : {"HDR", "FOR", "JRY", "WTH", "SNS"}) {
    const std::string from = RaceFilePath(ext);
    if (common::FileExists(from) == 0) continue;  // nothing of that kind to keep
    if (!CopyVerified(from, common::AddExt(oldBase, ext))) {
      ConversionStopped();
      return false;
    }
  }
  const std::string racerFile = RaceFilePath("RCR");
  const std::string oldRacerFile = common::AddExt(oldBase, "RCR");
  if (!CopyVerified(racerFile, oldRacerFile)) {
    ConversionStopped();
    return false;
  }
  if (!ConvertFromBackup(oldRacerFile,
                         common::RecordCountOfLength(FileSizeOrNone(oldRacerFile), 138))) {
    ConversionStopped();
    return false;
  }
  // The old racer file now lives only under its new name, as a move would have left it.
  return true;
}

// Versions 6.0 to 7.0 (and the 128-byte layout): the racer file is kept as the race's
// OLD file first.
bool ConvertVersion(int recordLength) {
  if (!AnswerYes(2005)) return false;
  const std::string header = RaceFilePath("HDR");
  const bool headerHasRecords =
      common::FileExists(header) == 1 && HDRREAD(header, racefile::HeaderMode::Check) == 0;
  if (headerHasRecords) {
    ConversionGender = RaceGender;
  } else {
    ConversionGender = entry::AskRacerGender();
    if (common::TrimStr(ConversionGender).empty()) {
      common::ShowMsgNo(118);
      return false;
    }
  }
  const std::string racerFile = RaceFilePath("RCR");
  const std::string oldFile = RaceFilePath("OLD");
  if (!CopyVerified(racerFile, oldFile) ||
      !ConvertFromBackup(oldFile,
                         common::RecordCountOfLength(FileSizeOrNone(oldFile), recordLength))) {
    ConversionStopped();
    return false;
  }
  return true;
}

bool IsConvertedVersion(int length, float version) {
  if (length == 128) return true;
  for (float v : {6.0f, 6.6f, 6.7f, 6.8f, 6.9f, 7.0f})
    if (version == v) return true;
  return false;
}

void FailOpen() {
  shell::SetMainCaption(common::kProgramTitle);
  shell::ShowSplash(0);
  common::ShowErrorMessage(1108);
  shell::ShowSplash(1);
  shell::SetToolbarButtons(false, false);
  shell::SetMainMenuEnabled(false);
  RaceOpen = false;
  SeriesType = 0;
  SeriesProvince = 0;
  shell::SetStatusPanel(0, "", 1);
  shell::ShowMainWindow();
}

// The gender of the source race's header (column 49 of its parameter record), "" when it
// has none.
std::string HeaderGenderOf(const std::string& racePath) {
  const std::string bytes = ReadWholeFileOrEmpty(common::AddExt(racePath, "HDR"));
  for (size_t at = 0; at < bytes.size(); at += kHeaderRecordLength) {
    const std::string rec = bytes.substr(at, kHeaderRecordLength);
    if (rec.compare(0, 3, "XXX") == 0 && rec.size() > 48) return common::TrimStr(rec.substr(48, 1));
  }
  return "";
}

// Racers of versions 6.7 and 6.8 carry no gender: they take the source header's, else the
// operator's answer. False (message 118) when there is none, and the racers are not copied.
bool GenderForCopiedRacers(const std::string& source) {
  float version = 0;
  if (GetRacerFileVersion(common::AddExt(source, "RCR"), version) == -1) return true;
  if (version != 6.7f && version != 6.8f) return true;
  ConversionGender = HeaderGenderOf(source);
  if (ConversionGender.empty()) ConversionGender = common::TrimStr(entry::AskRacerGender());
  if (!ConversionGender.empty()) return true;
  common::ShowMsgNo(118);
  return false;
}

// A new race: the race options, then optionally data and state taken from an old race.
void CreateRace() {
  shell::ShowSplash(0);
  if (ShowRaceOptionsDialog) ShowRaceOptionsDialog();
  if (AnswerYes(2001)) {
    const std::string source = common::TrimStr(shell::ChooseFileLastPath(
        common::GetResString(1112), "Race Path", common::GetResString(1014) + " (*.rcr)|*.rcr", 1));
    if (!source.empty()) {
      CopyHeaderData = false;
      CopyRacerData = false;
      if (ShowCopyOptionsDialog) ShowCopyOptionsDialog();
      if (common::SamePath(common::AddExt(source, "RCR"), LastRaceFile)) {
        // The new race cannot take its data from itself.
        common::ShowErrorMessage(common::GetResString(1125) + " <" + FileNameOf(source) + "> " +
                                 common::GetResString(kTextSameFile));
      } else {
        if (CopyHeaderData) {
          CopyRaceComponent(source, LastRaceFile, "HDR", "");
          CopyRaceComponent(source, LastRaceFile, "JRY", "");
          CopyRaceComponent(source, LastRaceFile, "FOR", HeaderCopyOption);
          CopyRaceComponent(source, LastRaceFile, "WTH", HeaderCopyOption);
          CopyRaceComponent(source, LastRaceFile, "DRW", "");
          CopyRaceComponent(source, LastRaceFile, "INC", "");
          CopyRaceComponent(source, LastRaceFile, "LGR", "");
        }
        if (CopyRacerData && GenderForCopiedRacers(source)) {
          CopyRaceComponent(source, LastRaceFile, "RCR", RacerCopyOption);
          CopyRaceComponent(source, LastRaceFile, "SNS", RacerCopyOption);
        }
        ReadRaceStateFile(source);
        common::TrapErrors(kSource, [] { shell::WriteRaceStateFile(LastRaceFile); });
      }
    }
  }
  shell::ShowSplash(1);
}

// An existing racer file: current as it stands, or converted from an older layout after a
// question. False when the open fails.
bool MakeRacerFileCurrent() {
  const std::string racerFile = RaceFilePath("RCR");
  RacerRecord first;
  if (!ReadRacerFileRecord(racerFile, 1, first)) first = RacerRecord{};
  if (first.HasLineEnd()) return true;

  std::string record138;
  {
    const int f = common::GetFreeFile();
    common::FileNumberGuard guard(f);
    common::OpenFile(f, racerFile, common::FileMode::Random, 138, common::FileAccess::Read);
    record138 = common::GetRecord(f, 1);
  }
  shell::ShowSplash(0);
  bool converted;
  if (record138.size() >= 138 && record138.compare(136, 2, "\r\n") == 0) {
    converted = Convert138();
  } else {
    float version = 0;
    const int length = GetRacerFileVersion(racerFile, version);
    if (length != -1 && IsConvertedVersion(length, version)) {
      converted = ConvertVersion(length);
    } else {
      common::ShowMsgNo(29);
      return false;
    }
  }
  if (!converted) return false;
  shell::ShowSplash(1);
  return true;
}

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), by);
  return text;
}

// A racer file cut inside a record: every reader would take the cut record with NULs for
// its missing bytes and the next write would keep them. The whole file is copied beside
// the race first (an earlier copy is never overwritten), then cut to its whole records,
// and the operator is told. False when that failed: the racer file is as it was.
bool SetAsideCutRacerFile() {
  const std::string racerFile = RaceFilePath("RCR");
  const long long size = FileSizeOrNone(racerFile);
  const long long over = size % kRacerRecordLength;
  if (size <= 0 || over == 0) return true;
  const long long whole = size / kRacerRecordLength;
  const std::string fileName = FileNameOf(racerFile);
  std::string copy;
  for (int n = 1; n <= 99 && copy.empty(); ++n) {
    const std::string candidate = racerFile + ".cut" + (n == 1 ? "" : std::to_string(n));
    std::error_code ec;
    if (!fs::exists(common::NativePath(candidate), ec) && !ec) copy = candidate;
  }
  std::error_code ec;
  const bool copied = !copy.empty() && CopyVerified(racerFile, copy);
  if (copied) {
    fs::resize_file(common::NativePath(racerFile),
                    static_cast<std::uintmax_t>(whole * kRacerRecordLength), ec);
  } else if (!copy.empty()) {
    DeleteFileQuietly(copy);
  }
  const auto tell = [](const std::string& text) {
    shell::ShowSplash(0);
    common::ShowErrorMessage(text);
    shell::ShowSplash(1);
  };
  if (!copied || ec) {
    tell(Replaced(common::GetResString(kTextCutFileNotCopied), "XfffX", fileName));
    return false;
  }
  std::string text = Replaced(common::GetResString(kTextRacerFileCut), "XfffX", fileName);
  text = Replaced(text, "XrrrX", std::to_string(whole));
  text = Replaced(text, "XbbbX", std::to_string(over));
  tell(Replaced(text, "XcccX", FileNameOf(copy)));
  return true;
}

// Choosing the racer file: the path given, a new race's path or the race the operator
// picks (cancelling opens the race opened last again). False when the open fails.
bool ChooseRacerFile(const std::string& path, int newRace) {
  if (!path.empty()) {
    // A file named on the command line must be a race or report file of a race whose
    // racer file exists; a path that names no file makes a new race there.
    std::error_code ec;
    if (fs::exists(common::NativePath(path), ec)) {
      if (!IsKnownRaceExtension(path) || common::FileExists(common::AddExt(path, "RCR")) == 0) {
        common::ShowMsgNo(29);
        return false;
      }
    }
    LastRaceFile = path;
  } else if (newRace != 0) {
    LastRaceFile.clear();
    shell::ShowSplash(0);
    const std::string chosen = shell::ChooseRacePath(common::GetResString(1431),
                                                     "Race Files(*.RCR)|*.RCR", "Race Path", true);
    if (chosen.empty()) return false;
    LastRaceFile = common::AddExt(chosen, "RCR");
  } else {
    const std::string chosen = shell::ChooseFileLastPath(
        common::GetResString(1399), "Race Path", common::GetResString(1014) + " (*.rcr)|*.rcr", 1);
    if (!chosen.empty()) {
      // A file whose race has no racer file of that exact name would open as a new,
      // empty race beside it ("sl1.rcr" is not "sl1.RCR" here).
      if (common::FileExists(common::AddExt(chosen, "RCR")) == 0) {
        common::ShowMsgNo(29);
        return false;
      }
      LastRaceFile = chosen;
    }
  }
  return !LastRaceFile.empty();
}

// A table database's journal beside it ("<database>-journal"): the database's name, else "".
std::string DatabaseOfJournal(const std::string& name) {
  constexpr std::string_view kJournal = "-journal";
  if (name.size() <= kJournal.size() || !name.ends_with(kJournal)) return "";
  return name.substr(0, name.size() - kJournal.size());
}

// What a writer's temporary name adds to its file's name: ".~", twelve hex digits, ".tmp".
constexpr size_t kTemporaryTail = 2 + 12 + 4;

// A writer's temporary of a file whose name ends so, in any case ("NAT1234.xml.~...tmp").
bool IsTemporaryOfExtension(const std::string& file, const std::string& extension) {
  if (!common::IsWriterTemporaryName(file)) return false;
  const std::string target = file.substr(0, file.size() - kTemporaryTail);
  return target.size() > extension.size() &&
         common::UCase(target.substr(target.size() - extension.size())) == extension;
}

// The ski cross ladder's draft, when its exchange folder is the race folder:
// "<race>-<gender><size>.<gender>RC.new".
bool IsLadderDraftOfRace(const std::string& file, const std::string& race) {
  const std::string tail = file.size() > race.size() ? file.substr(race.size()) : "";
  if (file.compare(0, race.size(), race) != 0 || tail.size() != 12) return false;
  const auto gender = [](char c) { return c == 'M' || c == 'F' || c == 'B'; };
  const std::string size = tail.substr(2, 2);
  return tail[0] == '-' && gender(tail[1]) && (size == "08" || size == "16" || size == "32") &&
         tail[4] == '.' && gender(tail[5]) && tail.compare(6, 6, "RC.new") == 0;
}

// A file that a write killed half way left beside the race: a whole-file writer's
// temporary (the XML's too, named after the codex), the time load's and the factor
// import's work copies with a table database's journal, the conversion's new racer file, a
// label or card report written under the race name and "~" before its rename, the ladder's
// draft. No other name is taken for one: a file of the user's own is never one.
bool IsLeftoverOfRace(const std::string& file, const std::string& race) {
  auto startsWith = [&file](const std::string& start) {
    return file.compare(0, start.size(), start) == 0;
  };
  if (const std::string database = DatabaseOfJournal(file); !database.empty()) {
    return database == race + ".FAC~import" ||
           (startsWith(race + ".") && common::IsWriterTemporaryName(database));
  }
  if (file == race + ".RCR.work" || file == race + "~conversion.RCR" ||
      file == race + ".FAC~import" || file == race + "~.LBL" || file == race + "~.CRD")
    return true;
  if ((startsWith(race + ".") || startsWith(race + "~.")) && common::IsWriterTemporaryName(file))
    return true;
  return IsTemporaryOfExtension(file, ".XML") || IsLadderDraftOfRace(file, race);
}

// A journal goes only with its database: while the database is held, so is the journal.
bool IsHeldJournal(const fs::path& file) {
  const std::string database = DatabaseOfJournal(file.string());
  return !database.empty() && common::IsHeldByWriter(common::MemoryPath(database));
}

// What stopped writes left goes; what a running write holds, of this copy of the program or
// another, stays (a second copy opening the race leaves the first one's write whole).
// A writer's temporary of that one file, or its table database's journal.
bool IsTemporaryOfFile(const std::string& file, const std::string& target) {
  const std::string database = DatabaseOfJournal(file);
  const std::string& name = database.empty() ? file : database;
  return name.size() == target.size() + kTemporaryTail &&
         name.compare(0, target.size(), target) == 0 && common::IsWriterTemporaryName(name);
}

void RemoveLeftoverWrites() {
  std::error_code ec;
  const std::string race = common::NativePath(RaceName);
  std::vector<fs::path> leftovers;
  // A race file linked from elsewhere is replaced beside its target: its writers' temporaries
  // are looked for there, by the target's own name.
  std::vector<fs::path> targets;
  for (fs::directory_iterator it(common::NativePath(RaceFolder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const fs::file_type type = it->symlink_status(ec).type();
    if (type == fs::file_type::symlink && name.compare(0, race.size() + 1, race + ".") == 0) {
      const fs::path target = fs::weakly_canonical(it->path(), ec);
      if (!ec && target.parent_path() != fs::weakly_canonical(it->path().parent_path(), ec))
        targets.push_back(target);
    }
    // A link is never taken for a leftover: only the writers' own plain files are.
    if (type != fs::file_type::regular) continue;
    if (IsLeftoverOfRace(name, race)) leftovers.push_back(it->path());
  }
  for (const fs::path& target : targets) {
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
      if (it->symlink_status(ec).type() == fs::file_type::regular &&
          IsTemporaryOfFile(it->path().filename().string(), target.filename().string()))
        leftovers.push_back(it->path());
    }
  }
  for (const fs::path& leftover : leftovers) {
    if (IsHeldJournal(leftover)) continue;
    if (common::RemoveUnheldLeftover(common::MemoryPath(leftover.string())))
      common::DebugLog().writeDebug("Removed what a stopped write left beside the race: " +
                                    common::MemoryPath(leftover.string()));
  }
}

// Naming the race: RaceName and RaceFolder from the racer file, the folder remembered,
// the race open. False when the file name cannot name the race's other files.
bool NameRace() {
  std::string drive, folder;
  const std::string fileName =
      common::SplitFilePath(common::AddExt(LastRaceFile, "RCR"), drive, folder);
  // Every race file is the race name with one extension; a name holding a full stop of
  // its own, or no name before the extension, cannot name the race's other files.
  if (fileName.find('.') != fileName.rfind('.') || fileName.find('.') == 0) {
    common::ShowMsgNo(29);
    return false;
  }
  RaceName = fileName.substr(0, fileName.find('.'));
  RaceFolder = drive + folder;
  if (!RaceFolder.empty() && RaceFolder.front() != '/') {
    std::error_code ec;
    const fs::path absolute = fs::absolute(common::NativePath(RaceFolder), ec);
    if (!ec) RaceFolder = common::MemoryPath(absolute.string());
    if (RaceFolder.back() != '/') RaceFolder += '/';
  } else if (RaceFolder.empty()) {
    std::error_code ec;
    RaceFolder = common::MemoryPath(fs::current_path(ec).string()) + "/";
  }
  // Every race file is RaceFolder + RaceName with its extension; so is the racer file.
  LastRaceFile = RaceFilePath("RCR");
  platform::SaveSetting(common::kProgramTitle, "Paths", "Last Path", RaceFolder);
  platform::SaveSetting(common::kProgramTitle, "Paths", "Race Path", RaceFolder);
  RaceOpen = true;
  return true;
}

// The racer file's length in bytes (the file made when missing), -1 when it cannot be
// opened.
long long RacerFileLength() {
  long long length = -1;
  common::TrapErrors(kSource, [&] {
    const int f = common::GetFreeFile();
    common::FileNumberGuard guard(f);
    common::OpenFile(f, LastRaceFile, common::FileMode::Random, kRacerRecordLength);
    length = common::FileLength(f);
  });
  return length;
}

// A new race (the racer file is empty): its options and what it takes from an old race.
void NewRace(const std::string& path) {
  // A race named by its path whose racer file is still empty but whose header holds
  // records is that race, not a new one: no new-race questions, nothing copied over it.
  const bool namedRaceWithHeader = !path.empty() && common::FileExists(RaceFilePath("HDR")) == 1;
  common::ErrState = 0;
  if (!namedRaceWithHeader) CreateRace();
}

// An existing race: its racer file current or converted, and whole records only. False
// when the open fails.
bool ExistingRace() {
  bool current = false;
  common::TrapErrors(kSource, [&] { current = MakeRacerFileCurrent(); });
  return current && SetAsideCutRacerFile();
}

// Finishing a successful open: menus and toolbar, the league's version and state, the
// race state file, the caption and status bar, the group width, jury and snow seed.
void FinishOpen() {
  shell::SetMainMenuEnabled(true);
  shell::SetToolbarButtons(true, CheckRecordFiles("H", "SILENT"));
  LeagueRegVersion.clear();
  if (RaceLevel == "LGR") {
    LeagueRegVersion = ReadLeagueRegVersion();
    league::LoadLeagueFile();
  }
  ReadRaceStateFile(LastRaceFile);
  shell::SetMainCaption(std::string(common::kProgramTitle) + " " +
                        common::ShortPathForDisplay(LastRaceFile));
  shell::SetStatusPanel(4, common::GetResString(1127), 2);
  if (!shell::IsMainWindowVisible()) shell::ShowMainWindow();
  common::TrapErrors(kSource, [] { entry::CalcGroupWidth(); });
  if (!RaceName.empty()) {
    const std::string jury = RaceFilePath("JRY");
    if (common::FileExists(jury) != 0) common::TrapErrors(kSource, [&] { ReadJuryFile(jury); });
    ReadSnowSeedFile();
  }
}

}  // namespace

bool IsKnownRaceExtension(const std::string& path) {
  static const char* kKnown[] = {"RCR", "WTH", "JRY", "FOR", "HDR", "LST", "PTS", "LBL", "CRD",
                                 "RN1", "RN2", "RC1", "RC2", "TRN", "CLC", "UFC", "OFC", "SD2",
                                 "SD3", "SD6", "SD7", "DRW", "INC", "SRT", "MSR"};
  const std::string ext = common::GetExtension(path);
  for (const char* k : kKnown)
    if (ext == k) return true;
  return false;
}

void ResetAllRaceState() {
  session::ResetRaceState();
  racefile::ResetRaceState();
  league::ResetRaceState();
  skicross::ResetRaceState();
  results::ResetRaceState();
  startorder::ResetRaceState();
}

void OpenRaceFile(const std::string& path, int newRace) {
  common::ErrState = 0;
  // Nothing of the race open so far may leak into the next one.
  ResetAllRaceState();
  if (!ChooseRacerFile(path, newRace) || !NameRace()) {
    FailOpen();
    return;
  }
  RemoveLeftoverWrites();
  const long long length = RacerFileLength();
  if (length < 0) {
    FailOpen();
    return;
  }
  if (length == 0) {
    NewRace(path);
  } else if (!ExistingRace()) {
    FailOpen();
    return;
  }
  FinishOpen();
}

std::string ReadLeagueRegVersion() {
  if (RaceLevel != "LGR") return "";
  IniFilePath = shell::ProgramFolder + "LGR Registration.ini";
  const std::string buffer = platform::ReadIniSectionBuffer(IniFilePath, "VERSION");
  IniSectionLength = static_cast<int>(buffer.size());
  return common::TrimStr(buffer.substr(0, buffer.find('\0')));
}

void ReadSnowSeedFile() {
  const std::string path = RaceFilePath("SNS");
  if (common::FileExists(path) == 0) {
    SnowSeedActive = false;
    return;
  }
  SnowSeedPositions.assign(1, "");
  for (std::string line : common::SplitLines(ReadWholeFileOrEmpty(path))) {
    line.resize(5, ' ');
    SnowSeedPositions.push_back(line.substr(3, 2));
  }
  SnowSeedActive = true;
}

}  // namespace racefile
