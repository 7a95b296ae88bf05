#pragma once
// What both XML results writers share: the document text XmlText and its element lines,
// the start checks, the output folder and file name, the cleaning of values, the result
// data files (SD2, SD3, SD6 with its rank and order check, SD7 scanned by status) and the
// file written as UTF-8. Every value and attribute value is escaped once, as its line is
// written, so the file is always well formed.
// A run stops by throwing XmlStop inside XmlRun::Execute and writes the file only at its end
// (common/Utf8Json WriteUTF8FileEx: UTF-8, CR LF, tabs). XmlRun holds the elements both trees share
// (the header's opening, the race date, officials and the jury, course values and lines, the race
// information up to the timer, the classified and not-classified blocks with their competitor
// lines); each writer's Build is a short list of its own steps and gives its racers' result lines
// (RankedResult, NotRankedResult).
#include <array>
#include <string>
#include <vector>

#include "racefile/RecordFields.h"

namespace output {

// The document being built: the declaration line, then each element line after CR LF.
extern std::string XmlText;

inline constexpr const char* kXmlTag = "TAG";

struct XmlAttribute {
  std::string name;
  std::string value;
};

// Appends one element line at the indent (tab characters): value kXmlTag writes the bare
// tag "<name attributes>" (a name beginning with "/" closes, one ending in "/" is an empty
// element); any other value the element "<name>value</name>". An empty value appends
// nothing, sets missing and shows "<name> - " with text 1309; a value of blanks is kept.
void AppendXmlElement(const std::string& indent, const std::string& name, const std::string& value,
                      int& lineCount, bool& missing,
                      const std::vector<XmlAttribute>& attributes = {});

// The value or attribute text as it stands in the file: "&", "<", ">" and the double quote
// (and in an attribute the apostrophe) as entities, every control character below 32
// dropped; blanks are kept.
std::string XmlValue(const std::string& text, bool attribute);

// The name treatment of the writers: full stops and commas removed, everything else kept.
std::string CleanName(const std::string& text);

// A run time of a result data line ("071.48") in the form of the classified racers' times
// ("1:11.48"; below a minute "45.10"); a blank text stays empty.
std::string XmlRunTime(const std::string& text);

// A number text's value written plainly ("0125" -> "125", "12.50" -> "12.5", blank -> "0").
std::string PlainNumber(const std::string& text);

// The race date of RaceDateLocation (DD-MM-YYYY): day and month without leading zero, the
// year as typed, and the season (the year, plus one from July on).
struct RaceDateParts {
  std::string day, month, year, season;
};
RaceDateParts RaceDate();
// The place: between the first "/" of RaceDateLocation and the next one (or its end).
std::string RacePlace();
// "SL", "DH", "GS" for S, D, G; "SG", "SC", "AC", "SX" (and "KK" when allowed) as they
// stand; "" for any other discipline.
std::string DisciplineCode(bool allowKK);

// A result data line split at ";" into fields 1..19 (index 0 unused; fields beyond the
// line are empty); gender "F" becomes "L".
std::array<std::string, 20> ResultFields(const std::string& line);

// Reads the lines of a result data file; false when it cannot be opened.
bool ReadDataLines(const std::string& path, std::vector<std::string>& lines);

// SD6 lines with the rank and order check (totals compared as numbers to the hundredth):
// 0 done, 107 a missing total, 108 a total smaller than the one before.
int RankClassified(std::vector<std::array<std::string, 20>>& racers, bool check);

// The SD7 lines of one scan: each line whose status (field 3) is the code, or the code
// followed by "1" when the code has no run digit.
bool StatusMatches(const std::string& lineStatus, const std::string& scanCode);

// The file name part of a codex (up to its first "."); empty when it could leave the
// chosen folder or is empty (holds "/", "\", ":" or "..").
std::string CodexFileName(const std::string& codex);

// One writer run: the element lines with their missing-value stop, the start checks, the
// record fields the run reads, the questions of the frame and the file at its end. A stop
// is thrown as XmlStop and caught by the writer's entry point.
struct XmlStop {
  bool terminated = true;  // message 43 follows
};

// The jury officials both files carry, in file order (the assistant referee in speed
// events alone); cleaned: the international file cleans these officials' names.
struct JuryOfficial {
  const char* function;
  int field, label, message;
  bool cleaned;
  bool speedOnly;
};
extern const JuryOfficial kJuryOfficials[6];

using ResultLine = std::array<std::string, 20>;

class XmlRun {
 public:
  virtual ~XmlRun() = default;
  // Runs the writer: catches a stop (message 43 when it asks for it). Run-time errors go
  // to the common error dialog.
  void Execute(const std::string& source);

 protected:
  virtual void Build() = 0;
  // The variant's result lines of a classified and of a not-classified racer.
  virtual void RankedResult(const ResultLine& f) = 0;
  virtual void NotRankedResult(const ResultLine& f, const std::string& run,
                               const std::string& word) = 0;

  [[noreturn]] static void Stop(bool terminated = true) { throw XmlStop{terminated}; }
  static std::string Indent(int level) { return std::string(static_cast<size_t>(level), '\t'); }
  void Tag(int level, const std::string& name, const std::vector<XmlAttribute>& attributes = {});
  void Elem(int level, const std::string& name, const std::string& value,
            const std::vector<XmlAttribute>& attributes = {});
  // An origin value of a racer (gender, nation, year of birth): when empty, the missing
  // message, then text 1394 "Please Check - last first" (and extra), then the stop.
  void Origin(int level, const std::string& name, const std::string& value,
              const ResultLine& fields, const std::string& extra = "");

  // The frame's checks: false when the run ends (the messages are shown).
  bool StartChecks();
  // A typed answer (title 1100; the Okay button when asked): asked again while empty,
  // after emptyMessage when there is one; Cancel stops.
  std::string Ask(const std::string& prompt, float format, int length, bool okayButton,
                  int emptyMessage);
  // Folder picker, file name and the save question; the output path. fileName is the
  // name with its extension; the national writer turns "_" back into "." in it.
  std::string ChooseOutputPath(const std::string& pattern, const std::string& fileName);
  // An official's names and nation and his national number (GetPartAfterDash, "00000"
  // when none). Refused: the message (message 0: label + "'S NAME INCORRECT"), the stop.
  struct Official {
    std::string last, first, nation, number;
  };
  Official ParseOfficial(const std::string& entry, const std::string& label, int message);

  // The tree's opening: the declaration, the root, the race header up to its discipline
  // (message 70 and the stop when the discipline has no code). femaleGender stands for "F".
  void HeaderStart(const std::string& femaleGender, const std::string& codex,
                   const std::string& nation, bool allowKK);
  void RaceDateLines();
  // An official's last name, first name and nation under the prefix ("Td", "Jury"; with
  // no prefix "Lastname", "Firstname", "Nation"), the names cleaned when asked.
  void NameLines(int level, const std::string& prefix, const Official& o, bool clean);
  // One official's element at level 2 with its function, names and (when asked) number.
  void OfficialElement(const std::string& element, const std::string& function,
                       const std::string& prefix, const Official& o, bool clean,
                       bool nationalNumber);
  // The jury officials of kJuryOfficials, cleaned where the table and the variant say.
  void JuryLines(bool clean, bool nationalNumber);

  // A course's values: homologation ("." as "/"), elevations, length (withLength decides
  // whether run 1 has one; the combined events take run 2's own where given), gates,
  // turning gates and start time.
  struct CourseFacts {
    std::string homologation, start, finish, length, gates, turning, startTime;
  };
  CourseFacts CourseValues(int run, bool withLength) const;
  void CourseOpening(int run, const CourseFacts& c);
  void GateAndElevationLines(const CourseFacts& c, bool turning);
  void CourseSetter(int run, bool nationalNumber);

  // SD3 read; false when it cannot be read or holds fewer than two lines.
  bool ReadRunCount(std::vector<std::string>& sd3);
  // SD2 read; when it cannot be, firstMessage and message 81, then the stop.
  std::vector<std::string> ReadPenalties(int firstMessage);
  void PenaltyLines(const std::vector<std::string>& sd2);
  // The race information up to the timer's line (the timer question asked on the way).
  void RaceInfoStart();

  // The classified racers of SD6 after the rank and order check (message 81 when SD6
  // cannot be read or is empty, the check's message when it fails; then the stop).
  std::vector<ResultLine> ReadClassified(bool check);
  // The classified block: each racer's rank, order (when asked), bib, competitor and the
  // variant's results.
  void ClassifiedBlock(const std::vector<ResultLine>& classified, bool withOrder,
                       const std::string& nationNote);
  // Run 1 and (in two runs) run 2 and the total of a classified racer.
  void RunTimeLines(const ResultLine& f);
  // The not-classified block: SD7 sorted by bib, then scanned once a status code (the
  // run-1 codes with their run digit when runDigits; the run-2 codes when secondRun);
  // left out when SD7 holds no line. The status written is the code's word, or with
  // codeAsStatus the code itself (a run-1 non-starter without a run-2 time as "DNS").
  void NotClassifiedBlock(bool runDigits, bool secondRun, bool codeAsStatus);
  void Competitor(const ResultLine& f, const std::string& nationNote);

  // The closing tags and the file.
  void EndDocument(const std::string& path);
  void WriteFile(const std::string& path);

  std::array<std::string, racefile::jf::Codex + 1> jury_{};
  std::array<std::string, racefile::ff::StartTime2 + 1> forerunners_{};
  std::array<std::string, racefile::wf::TemperatureBottom + 1> weather_{};
  int lineCount_ = 0;
  // The sector of the element names, and where the variant finds a racer's code and nation.
  std::string sector_ = "AL";
  const char* codeElement_ = "Fiscode";
  size_t codeField_ = 7;
  size_t nationField_ = 11;
  bool twoRuns_ = false;
};

}  // namespace output
