#pragma once
// The checks of one sample race: its committed result data consistent in themselves, the
// calculation redone in a work folder (CALC), the official results redone on it (OFFICIAL)
// and the XML file written from them (XML); and the file comparison they share.
// Folders are given with their trailing "/"; every outcome goes through TestFail and
// WriteResultLine.
// The XML check writes the international file for a FIS race, which the national writer refuses,
// and the national file otherwise; CALC, OFFICIAL and XML are redone through the program's own
// routines and compared line by line.
#include <exception>
#include <string>
#include <vector>

namespace selftest {

// During the XML baseline comparison: a line holding "<Version>" reads
// "<Version>*</Version>" on both sides.
extern bool MaskVersionLines;

// raceFolder RD, race name R, work folder W.
void TestRaceFiles(const std::string& raceFolder, const std::string& raceName);
void TestCalc(const std::string& raceFolder, const std::string& raceName,
              const std::string& workFolder);
void TestOfficial(const std::string& raceFolder, const std::string& raceName,
                  const std::string& workFolder);
void TestXml(const std::string& raceFolder, const std::string& raceName,
             const std::string& workFolder);

// The XML check writes the international file for a race of level "FIS", the national
// file for every other level.
bool WritesFisXml();
// The XML check's answers to the writer's questions (international or national).
void AddXmlAnswers(bool fis);

// The report and sort state of the official results: the include letters of the race's
// report options (N nation, C club, D category, G group, B birth year, Z zero cards,
// X card number, P blank without points), sorted as the results command sorts.
void SetOfficialReportState(const std::string& letters);

// committed folder + name + "." + extension against the same name in the regenerated
// folder, line by line (sorted: both sides in character-code order first); at most five
// line failures and one for the total. A missing committed file is a run-time error.
void CompareWithCommitted(const std::string& label, const std::string& name,
                          const std::string& extension, const std::string& committedFolder,
                          const std::string& regeneratedFolder, bool sorted);
// Every line of the file (CR LF, CR or LF ends one); a missing file is a run-time error.
void ReadLinesForCompare(const std::string& path, std::vector<std::string>& lines, int& count,
                         bool sorted);
// The work folder (one level; the work root must exist) with fresh copies of the race's
// committed files (every "name.*" of the race folder).
void CopyRaceFiles(const std::string& raceFolder, const std::string& raceName,
                   const std::string& workFolder);
// The race copied to the work folder and opened there as the race in use, its header read;
// false, with "<label>: HDRREAD returned n" counted as a failure, when the header is refused.
bool OpenWorkRace(const std::string& label, const std::string& raceFolder,
                  const std::string& raceName, const std::string& workFolder);
// Removes a file if it can; every error is ignored.
void DeleteFileQuiet(const std::string& path);
// A file (not a folder) at the path.
bool FileThere(const std::string& path);
// The lines of a text file; a missing file is error 53.
std::vector<std::string> FileLines(const std::string& path);
// The files of the folder whose extension is the given upper-case one in any case, by name.
std::vector<std::string> FilesWithExtension(const std::string& folder,
                                            const std::string& extension);
// A number with two decimals, as the checks print times and points.
std::string Fixed2(double value);
// "runtime error " + number + " " + description: the end of a check's failure for an
// error it caught (a run-time error's number, else the invalid-call number).
std::string RuntimeErrorText(const std::exception& e);
// A failure listing the dialogs logged unanswered, then an empty log; nothing when none.
void ReportUnexpectedDialogs(const std::string& label, const std::string& name);

// Back to a normal run (tests call it between cases).
void ResetRaceCheckState();

}  // namespace selftest
