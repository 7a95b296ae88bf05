/*
 * Holds the parts that the XML results runs share: escaping and appending elements, turning race
 * file texts into XML values, and the steps of the XmlRun base class. A run starts in Execute,
 * which calls the derived Build; StartChecks copies the race files into the object, HeaderStart
 * begins the document, and the block methods append to the global XmlText until EndDocument writes
 * it. Required values go through Elem or Origin, where an empty one shows a message and ends the
 * run through Stop. Stop leaves by the XmlStop exception that Execute catches, so steps need no
 * return codes. Several methods leave an element open, and their caller has to close it.
 */
#include "output/XmlFrame.h"

#include <charconv>
#include <cmath>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "common/Utf8Json.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/WeatherFile.h"

namespace jf = racefile::jf;
namespace wf = racefile::wf;
namespace ff = racefile::ff;

namespace output {

// The document under construction, shared by the runs. HeaderStart replaces it, the element
// functions append to it and WriteFile saves it.
std::string XmlText;

namespace {

std::string Res(int number) { return common::GetResString(number); }

// cFLD is one table that the file readers fill in turn, so a value must be copied out before the
// next file is read.
std::string FieldText(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

}  // namespace

// Control characters, tabs and line breaks among them, are dropped and not replaced by a blank.
// The apostrophe is escaped in attributes alone; the other four marks are escaped in both places.
// Escape a text once: a second pass would turn "&amp;" into "&amp;amp;".
std::string XmlValue(const std::string& text, bool attribute) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would be dropped by the
    // test for values below 32.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32) continue;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += attribute ? "&apos;" : "'"; break;
      default: out += c;
    }
  }
  return out;
}

// Appends one line to XmlText. An empty value appends nothing, shows a message with the element
// name and sets missing, leaving the decision to the caller. The value kXmlTag writes the tag
// alone, which serves for opening tags and, with a name that begins with "/", for closing ones.
// Names are written as given; attribute and element values are escaped.
void AppendXmlElement(const std::string& indent, const std::string& name, const std::string& value,
                      int& lineCount, bool& missing, const std::vector<XmlAttribute>& attributes) {
  missing = false;
  if (value.empty()) {
    missing = true;
    common::ShowMsgNo(0, "<" + name + "> - " + Res(1309));
    return;
  }
  std::string open = name;
  bool empty = false;
  // The slash is taken off and put back after the attributes, so "Finalformat/" with Perheat 4
  // becomes <Finalformat Perheat="4"/>.
  if (!open.empty() && open.back() == '/') {
    open.pop_back();
    empty = true;
  }
  for (const XmlAttribute& a : attributes)
    open += " " + a.name + "=\"" + XmlValue(a.value, true) + "\"";
  if (empty) open += "/";
  std::string line = indent + "<" + open + ">";
  // The closing tag is built from name and not from open, which by now holds the attributes too.
  if (value != kXmlTag) line += XmlValue(value, false) + "</" + name + ">";
  // The line break goes in front, so the document ends without one and the XML declaration stays
  // first.
  XmlText += "\r\n" + line;
  ++lineCount;
}

// "J.P." becomes "JP". A name made of dots and commas alone becomes empty, which Elem then treats
// as missing.
std::string CleanName(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != '.' && c != ',') out += c;
  return out;
}

// A blank time stays blank, so that Elem can tell a missing time from a time of zero.
std::string XmlRunTime(const std::string& text) {
  if (common::TrimStr(text).empty()) return "";
  return common::TrimStr(common::FormatRunTime(common::TimeToSeconds(text)));
}

// Writes six decimals and then strips what is not needed: "1850.50" becomes 1850.500000 and then
// 1850.5. to_chars uses a point whatever the locale is.
std::string PlainNumber(const std::string& text) {
  const double value = common::LeadingNumber(common::TrimStr(text));
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  std::string t(buffer, result.ptr);
  while (!t.empty() && t.back() == '0') t.pop_back();
  // The point has held back the stripping of zeros until now, so 1200.000000 becomes "1200." and
  // then "1200", not "12".
  if (!t.empty() && t.back() == '.') t.pop_back();
  // A tiny negative value rounds to -0.000000 and would otherwise be written as "-0".
  if (t.empty() || t == "-0") t = "0";
  return t;
}

// Reads day, month and year from the first ten characters of the race's date and place text. Day
// and month lose leading zeros; the year is kept as it is written.
RaceDateParts RaceDate() {
  const std::string date = racefile::RaceDateLocation.substr(0, 10);
  const std::vector<std::string> parts = common::SplitAt(date, '-');
  RaceDateParts d;
  auto number = [](const std::string& t) {
    return std::to_string(static_cast<long long>(common::LeadingNumber(t)));
  };
  if (!parts.empty()) d.day = number(parts[0]);
  const double month = parts.size() > 1 ? common::LeadingNumber(parts[1]) : 0;
  if (parts.size() > 1) d.month = number(parts[1]);
  if (parts.size() > 2) d.year = parts[2];
  const long long year = static_cast<long long>(common::LeadingNumber(d.year));
  // From July on, a race counts for the next year's season: 05-12-2024 gives 2025, and 05-03-2025
  // gives 2025 as well.
  d.season = std::to_string(month > 6 ? year + 1 : year);
  return d;
}

// Takes the text between the first and second slash, or to the end when there is no second one.
// Without a slash the result is "", which ends the run when it is passed to Elem.
std::string RacePlace() {
  const std::string& text = racefile::RaceDateLocation;
  const size_t first = text.find('/');
  if (first == std::string::npos) return "";
  const size_t next = text.find('/', first + 1);
  return common::TrimStr(
      text.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1));
}

// Returns "" for a discipline the file has no code for; HeaderStart refuses the race on that.
std::string DisciplineCode(bool allowKK) {
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  if (d == "S") return "SL";
  if (d == "D") return "DH";
  if (d == "G") return "GS";
  if (d == "SG" || d == "SC" || d == "AC" || d == "SX" || (allowKK && d == "KK")) return d;
  return "";
}

// Shifts the pieces by one so that indexes match field numbers counted from 1; entry 0 stays
// empty. Missing pieces are left empty and those after the nineteenth are dropped. SD6 and SD7
// lines both pass through here, and the same number can mean different things in them.
std::array<std::string, 20> ResultFields(const std::string& line) {
  std::array<std::string, 20> fields{};
  const std::vector<std::string> parts = common::SplitAt(line, ';');
  for (size_t i = 0; i < parts.size() && i < 19; ++i) fields[i + 1] = common::TrimStr(parts[i]);
  // The result files hold "F" for women, while the competitor's Gender element gets "L".
  if (fields[2] == "F") fields[2] = "L";
  return fields;
}

// True means the file could be opened, not that it held lines, so callers test the number of lines
// they need.
bool ReadDataLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  int file = common::GetFreeFile();
  std::string line;
  if (common::RWFILE(file, path, "OR", line) > 0) {
    // A failed open may still have left a file number in use, which has to be closed.
    if (file != 0) common::RWFILE(file, path, "C", line);
    return false;
  }
  while (common::RWFILE(file, path, "R", line) == 0) lines.push_back(line);
  common::RWFILE(file, path, "C", line);
  return true;
}

// Returns 0 or the number of the message to show: 107 when a total time is missing, 108 when a
// racer is faster than the one before him. Racers must already be in time order. With times 61.20,
// 61.20 and 61.35 the second gets rank 1 and the third rank 3, because the counter goes on through
// ties. Without check, the presence of the time is all that is tested.
int RankClassified(std::vector<std::array<std::string, 20>>& racers, bool check) {
  long long previous = 0;
  std::string rank;
  int counter = 0;
  for (auto& f : racers) {
    if (f[13].empty()) return 107;
    if (!check) continue;
    ++counter;
    // Compares whole hundredths, since equal times held as floating point numbers could differ in
    // their last digits; rounding also keeps 61.23 from becoming 6122.
    const long long key = std::llround(common::TimeToSeconds(f[13]) * 100.0);
    if (counter == 1) {
      rank = "1";
    } else if (key == previous) {
      f[4] = rank;
    } else if (key > previous) {
      rank = std::to_string(counter);
      f[4] = rank;
    } else {
      return 108;
    }
    previous = key;
  }
  return 0;
}

// A code without a digit stands for run 1, so "DNF" finds both "DNF" and "DNF1" but not "DNF2". A
// code with a digit must match exactly.
bool StatusMatches(const std::string& lineStatus, const std::string& scanCode) {
  if (lineStatus == scanCode) return true;
  return scanCode.size() == 3 && lineStatus == scanCode + "1";
}

// Takes the codex up to its first dot, or all of it when there is none. Path separators are
// refused because the result is appended to the chosen folder and must remain a plain file name;
// "" means refused.
std::string CodexFileName(const std::string& codex) {
  const std::string part = codex.substr(0, codex.find('.'));
  if (common::TrimStr(part).empty() || part.find_first_of("/\\:") != std::string::npos ||
      part.find("..") != std::string::npos)
    return "";
  return part;
}

// The XmlStop is caught inside TrapErrors, so an intended stop is not handled as an unexpected
// error. Earlier file failures are cleared first, or message 43 could name a file from a previous
// action.
void XmlRun::Execute(const std::string& source) {
  common::ClearFileFailure();
  common::TrapErrors(source, [&] {
    try {
      Build();
    } catch (const XmlStop& stop) {
      // A file that failed on the way is named with what went wrong.
      if (stop.terminated) common::ShowMsgNoAboutFile(43);
    }
  });
}

void XmlRun::Tag(int level, const std::string& name, const std::vector<XmlAttribute>& attributes) {
  bool missing = false;
  AppendXmlElement(Indent(level), name, kXmlTag, lineCount_, missing, attributes);
}

// For required values: an empty one has already shown its message when Stop is called. Callers
// with an optional value must test it before they come here.
void XmlRun::Elem(int level, const std::string& name, const std::string& value,
                  const std::vector<XmlAttribute>& attributes) {
  bool missing = false;
  if (value == kXmlTag) {
    // A value that reads like the bare-tag marker is still a value.
    XmlText +=
        "\r\n" + Indent(level) + "<" + name + ">" + XmlValue(value, false) + "</" + name + ">";
    ++lineCount_;
    return;
  }
  AppendXmlElement(Indent(level), name, value, lineCount_, missing, attributes);
  if (missing) Stop();
}

// Like Elem, but a second message names the racer through fields 8 and 9, so the operator can find
// the entry to correct.
void XmlRun::Origin(int level, const std::string& name, const std::string& value,
                    const ResultLine& fields, const std::string& extra) {
  bool missing = false;
  AppendXmlElement(Indent(level), name, value, lineCount_, missing);
  if (!missing) return;
  common::ShowMsgNo(0, Res(1394) + " - " + fields[8] + " " + fields[9] + extra);
  Stop();
}

// Returns false after showing its own message, or quietly for an empty header, and Build then
// simply returns; message 43, which belongs to Stop, does not appear. On true, the forerunner,
// weather and jury values are held in this object and no longer depend on cFLD.
bool XmlRun::StartChecks() {
  common::LoadMessageTable();
  const int16_t header =
      racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
  if (racefile::RaceLevel == "SRS") {
    common::ShowMsgNo(76);
    return false;
  }
  if (header == 1) return false;
  if (racefile::ReadForerunnerFile(racefile::RaceFilePath("FOR")) == 1) {
    common::ShowMsgNo(11);
    return false;
  }
  // Must be finished before the weather file is read, as that read reuses cFLD; the same holds for
  // the weather values and the jury file.
  for (int f = ff::CourseSetter; f <= ff::StartTime2; ++f)
    forerunners_[static_cast<size_t>(f)] = FieldText(f);
  if (racefile::ReadWeatherFile(racefile::RaceFilePath("WTH")) == 1) {
    common::ShowMsgNo(12);
    return false;
  }
  for (int f = wf::Weather; f <= wf::TemperatureBottom; ++f)
    weather_[static_cast<size_t>(f)] = FieldText(f);
  if (racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) {
    common::ShowMsgNo(9);
    return false;
  }
  for (int f = jf::TechnicalDelegate; f <= jf::Codex; ++f)
    jury_[static_cast<size_t>(f)] = FieldText(f);
  return true;
}

// Answer 2 accepts the path shown, 0 ends the run, and another answer asks for the folder again.
// Nothing is written yet; the path is kept for EndDocument.
std::string XmlRun::ChooseOutputPath(const std::string& pattern, const std::string& fileName) {
  const std::string prompt = Res(4463) + " " + Res(5002);
  for (;;) {
    std::string folder = shell::ChooseFolder(prompt, pattern, "Triv Outputs");
    if (common::TrimStr(folder).empty()) Stop();
    if (folder.back() != '/' && folder.back() != '\\') folder += "/";
    const std::string path = folder + fileName;
    const int answer =
        common::QueryBox(Res(4468) + "\r" + "< " + path + " >", Res(1100), Res(2143), Res(2142));
    if (answer == 2) return path;
    if (answer == 0) Stop();
  }
}

XmlRun::Official XmlRun::ParseOfficial(const std::string& entry, const std::string& label,
                                       int message) {
  Official o;
  // Officials without a numbered message of their own name themselves in the message.
  const std::string role = message > 0 ? label : Res(1394);
  if (racefile::ParseOfficialName(role, entry, o.last, o.first, o.nation,
                                  static_cast<int16_t>(message)) != 0) {
    if (message <= 0) common::ShowMsgNo(0, label + "'S NAME INCORRECT");
    Stop();
  }
  o.number = racefile::GetPartAfterDash(entry);
  // Gives an official without a number after the dash a value, so that a required NAT_num element
  // does not end the run.
  if (o.number.empty()) o.number = "00000";
  return o;
}

// clang-format off
const JuryOfficial kJuryOfficials[6] = {
    {"ChiefRace",        jf::ChiefOfRace,      4108, 84, true,  false},
    {"Referee",          jf::Referee,          4106, 82, true,  false},
    {"Assistantreferee", jf::AssistantReferee, 4111, 83, true,  true},
    {"ChiefCourse",      jf::ChiefOfCourse,    4110, 85, false, false},
    {"Startreferee",     jf::StartReferee,     4113, 86, false, false},
    {"Finishreferee",    jf::FinishReferee,    4115, 87, false, false}};
// clang-format on

std::string XmlRun::Ask(const std::string& prompt, float format, int length, bool okayButton,
                        int emptyMessage) {
  // Asks again until the trimmed answer holds something, so callers get a non-empty text. Button 0
  // ends the run; the message for an empty answer appears when its number is above 0.
  for (;;) {
    std::string answer;
    const int button = common::QueryInput(prompt, "", format, length, 0, answer, Res(1100),
                                          okayButton ? Res(1082) : "");
    if (button == 0) Stop();
    answer = common::TrimStr(answer);
    if (!answer.empty()) return answer;
    if (emptyMessage > 0) common::ShowMsgNo(emptyMessage);
  }
}

void XmlRun::HeaderStart(const std::string& femaleGender, const std::string& codex,
                         const std::string& nation, bool allowKK) {
  // Assigns and does not append, so each document starts fresh whatever an earlier run left
  // behind.
  XmlText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  lineCount_ = 1;
  Tag(0, "Fisresults");
  // Raceheader stays open here: the caller adds its own lines and closes it. The sector must be
  // set by now, and femaleGender lets the caller choose the letter written for "F".
  Tag(1, "Raceheader",
      {{"Sector", sector_},
       {"Gender", racefile::RaceGender == "F" ? femaleGender : racefile::RaceGender}});
  Elem(2, "Season", RaceDate().season);
  Elem(2, "Codex", codex);
  Elem(2, "Nation", nation);
  const std::string discipline = DisciplineCode(allowKK);
  if (discipline.empty()) {
    common::ShowMsgNo(70);
    Stop();
  }
  Elem(2, "Discipline", discipline);
}

void XmlRun::RaceDateLines() {
  const RaceDateParts date = RaceDate();
  Tag(2, "Racedate");
  Elem(3, "Day", date.day);
  Elem(3, "Month", date.month);
  Elem(3, "Year", date.year);
  Tag(2, "/Racedate");
}

// The prefix also decides the capitals: "Td" gives Tdlastname, and an empty prefix gives Lastname.
// Cleaning touches the two names but not the nation.
void XmlRun::NameLines(int level, const std::string& prefix, const Official& o, bool clean) {
  auto name = [&](const char* bare, const char* word) {
    return prefix.empty() ? std::string(bare) : prefix + word;
  };
  Elem(level, name("Lastname", "lastname"), clean ? CleanName(o.last) : o.last);
  Elem(level, name("Firstname", "firstname"), clean ? CleanName(o.first) : o.first);
  Elem(level, name("Nation", "nation"), o.nation);
}

void XmlRun::OfficialElement(const std::string& element, const std::string& function,
                             const std::string& prefix, const Official& o, bool clean,
                             bool nationalNumber) {
  Tag(2, element, {{"Function", function}});
  NameLines(3, prefix, o, clean);
  if (nationalNumber) Elem(3, "NAT_num", o.number);
  Tag(2, "/" + element);
}

void XmlRun::JuryLines(bool clean, bool nationalNumber) {
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  const bool speed = d == "D" || d == "SG" || d == "SC" || d == "AC";
  for (const JuryOfficial& l : kJuryOfficials) {
    // An official skipped here is not parsed either, so a blank entry for him does not stop a race
    // that does not need him.
    if (l.speedOnly && !speed) continue;
    const Official o = ParseOfficial(jury_[static_cast<size_t>(l.field)], Res(l.label), l.message);
    // Names are cleaned when both the caller and the official's table row ask for it.
    OfficialElement("Jury", l.function, "Jury", o, clean && l.cleaned, nationalNumber);
  }
}

// Collects the values of one course without writing anything. The jury file holds a second set for
// run 2, which counts in SC and AC alone; a second value that is blank falls back to the first
// one. In other disciplines both runs show the same homologation and elevations, while gates and
// start time come from the forerunner file for each run.
XmlRun::CourseFacts XmlRun::CourseValues(int run, bool withLength) const {
  const auto& j = jury_;
  auto given = [&](size_t field) { return !common::TrimStr(j[field]).empty(); };
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  CourseFacts c;
  c.homologation = common::TrimStr(j[jf::Homologation]);
  c.start = PlainNumber(j[jf::StartElevation]);
  c.finish = PlainNumber(j[jf::FinishElevation]);
  if (withLength) c.length = PlainNumber(j[jf::CourseLength]);
  if (run == 2 && (d == "SC" || d == "AC")) {
    if (given(jf::Homologation2)) c.homologation = common::TrimStr(j[jf::Homologation2]);
    if (given(jf::StartElevation2)) c.start = PlainNumber(j[jf::StartElevation2]);
    if (given(jf::FinishElevation2)) c.finish = PlainNumber(j[jf::FinishElevation2]);
    // When run 2 has its own finish elevation but no length, the run 1 length would describe
    // another course, so it is cleared. The caller has to expect an empty length.
    if (given(jf::CourseLength2)) c.length = PlainNumber(j[jf::CourseLength2]);
    else if (given(jf::FinishElevation2)) c.length.clear();
  }
  // Dots become slashes, so "1234.05.20" is written as 1234/05/20.
  for (char& ch : c.homologation)
    if (ch == '.') ch = '/';
  // The fields of run 2 directly follow those of run 1, hence the offset. "58/56" gives 58 gates
  // and 56 turning gates; "58" leaves the turning gates empty, which ends the run if
  // GateAndElevationLines is asked to write them.
  const std::string& gates = forerunners_[static_cast<size_t>(ff::Gates - 1 + run)];
  const size_t slash = gates.find('/');
  c.gates = gates.substr(0, slash);
  if (slash != std::string::npos) c.turning = common::TrimStr(gates.substr(slash + 1));
  c.startTime = forerunners_[static_cast<size_t>(ff::StartTime - 1 + run)];
  return c;
}

// Leaves the Course element open, because the lines that follow differ from run to run; the caller
// closes it.
void XmlRun::CourseOpening(int run, const CourseFacts& c) {
  Tag(2, "Course", {{"Run", std::to_string(run)}});
  Elem(3, "Homologation", c.homologation);
  Elem(3, "Starttime", c.startTime);
}

void XmlRun::GateAndElevationLines(const CourseFacts& c, bool turning) {
  Elem(3, "Gates", c.gates);
  if (turning) Elem(3, "Turninggates", c.turning);
  Elem(3, "Startelev", c.start);
  Elem(3, "Finishelev", c.finish);
}

// One message number serves both runs, so the label carries the run: text 4202 for run 1, 4203 for
// run 2.
void XmlRun::CourseSetter(int run, bool nationalNumber) {
  const Official setter =
      ParseOfficial(forerunners_[static_cast<size_t>(ff::CourseSetter - 1 + run)],
                    Res(4204) + " - " + Res(run == 1 ? 4202 : 4203), 113);
  Tag(3, "Coursesetter");
  NameLines(4, "", setter, false);
  if (nationalNumber) Elem(4, "NAT_num", setter.number);
  Tag(3, "/Coursesetter");
}

// Both lines must be there, because callers index them without a further test.
bool XmlRun::ReadRunCount(std::vector<std::string>& sd3) {
  return ReadDataLines(racefile::RaceFilePath("SD3"), sd3) && sd3.size() >= 2;
}

// Three lines are required since PenaltyLines reads the first three. The caller's message comes
// first, then the general one, and the run ends.
std::vector<std::string> XmlRun::ReadPenalties(int firstMessage) {
  std::vector<std::string> sd2;
  if (!ReadDataLines(racefile::RaceFilePath("SD2"), sd2) || sd2.size() < 3) {
    common::ShowMsgNo(firstMessage);
    common::ShowMsgNo(81);
    Stop();
  }
  return sd2;
}

// The file has the calculated penalty first and the applied one second; the document wants them
// the other way round.
void XmlRun::PenaltyLines(const std::vector<std::string>& sd2) {
  Elem(3, "Appliedpenalty", sd2[1]);
  Elem(3, "Calculatedpenalty", sd2[0]);
  Elem(3, "Fvalue", sd2[2]);
}

// Leaves the race information element open for the caller's lines. The weather values are
// required, and the timer is asked for after they have been written, so a blank weather entry ends
// the run before that question.
void XmlRun::RaceInfoStart() {
  Tag(2, sector_ + "_raceinfo");
  Elem(3, "Snow", common::TrimStr(weather_[wf::Snow]));
  Tag(3, "Weather");
  Elem(4, "Weather", common::TrimStr(weather_[wf::Weather]));
  Tag(3, "/Weather");
  Elem(3, "Temperaturestart", common::TrimStr(weather_[wf::TemperatureTop]));
  Elem(3, "Temperaturefinish", common::TrimStr(weather_[wf::TemperatureBottom]));
  const std::string timer = Ask(Res(4459), 0, 40, true, 20);
  Elem(3, "Timingby", timer);
}

// All lines are read and ranked before the block is begun, so a refused list adds none of its
// racers to the document. With check on, ranks may be replaced by those worked out from the times.
std::vector<ResultLine> XmlRun::ReadClassified(bool check) {
  std::vector<std::string> sd6;
  if (!ReadDataLines(racefile::RaceFilePath("SD6"), sd6) || sd6.empty()) {
    common::ShowMsgNo(81);
    Stop();
  }
  std::vector<ResultLine> classified;
  classified.reserve(sd6.size());
  for (const std::string& line : sd6) classified.push_back(ResultFields(line));
  const int refused = RankClassified(classified, check);
  if (refused != 0) {
    common::ShowMsgNo(refused);
    Stop();
  }
  return classified;
}

// The code element, its field and the nation field are members, so a run can choose them without
// changing this method. Gender, nation and year go through Origin, whose message names the racer.
void XmlRun::Competitor(const ResultLine& f, const std::string& nationNote) {
  Tag(4, "Competitor");
  Elem(5, codeElement_, f[codeField_]);
  Elem(5, "Lastname", CleanName(f[8]));
  Elem(5, "Firstname", CleanName(f[9]));
  Origin(5, "Gender", f[2], f);
  Origin(5, "Nation", f[nationField_], f, nationNote);
  Origin(5, "Yearofbirth", f[10], f);
  Tag(4, "/Competitor");
}

void XmlRun::ClassifiedBlock(const std::vector<ResultLine>& classified, bool withOrder,
                             const std::string& nationNote) {
  const std::string& s = sector_;
  Tag(2, s + "_classified");
  for (const ResultLine& f : classified) {
    Tag(3, s + "_ranked", {{"Status", "QLF"}});
    Elem(4, "Rank", f[4]);
    if (withOrder) Elem(4, "Order", f[6]);
    Elem(4, "Bib", f[5]);
    Competitor(f, nationNote);
    Tag(4, s + "_result");
    // The derived run fills the result element; the tags around it are written here.
    RankedResult(f);
    Tag(4, "/" + s + "_result");
    Tag(3, "/" + s + "_ranked");
  }
  Tag(2, "/" + s + "_classified");
}

// Times are written as the file has them, without passing through XmlRunTime. The second run's
// line depends on twoRuns_, which must be set before the blocks are written.
void XmlRun::RunTimeLines(const ResultLine& f) {
  Elem(5, "Timerun1", f[15]);
  if (twoRuns_) Elem(5, "Timerun2", f[16]);
  Elem(5, "Totaltime", f[13]);
}

// Writes the racers grouped by status code, in the order of the codes list, and within a code in
// the order of the sorted file. A line whose status matches none of the codes is left out, and an
// empty SD7 gives no block at all.
void XmlRun::NotClassifiedBlock(bool runDigits, bool secondRun, bool codeAsStatus) {
  const std::string sd7Path = racefile::RaceFilePath("SD7");
  if (!common::SortDelimitedFile(sd7Path, ";", 5, 3, "A")) Stop();
  std::vector<std::string> sd7;
  if (!ReadDataLines(sd7Path, sd7) || sd7.empty()) return;
  std::vector<std::string> codes;
  // Without digits, StatusMatches lets "DNS" take in "DNS1" as well, so the one list serves files
  // with either spelling of a run 1 status.
  if (runDigits) codes = {"DNS1", "DNF1", "DSQ1"};
  else codes = {"DNS", "DNF", "DSQ"};
  if (secondRun) codes.insert(codes.end(), {"DNQ2", "DNS2", "DNF2", "DSQ2", "NPS1", "NPS2"});
  const std::string& s = sector_;
  Tag(2, s + "_notclassified");
  for (const std::string& code : codes) {
    const std::string word = code.substr(0, 3);
    // "DSQ2" splits into the word DSQ and run 2; a bare "DSQ" counts as run 1.
    const std::string run = code.size() == 3 ? "1" : code.substr(3, 1);
    for (const std::string& line : sd7) {
      const ResultLine f = ResultFields(line);
      if (!StatusMatches(f[3], code)) continue;
      std::string status = word;
      // When the full code is wanted, DNS1 still becomes DNS for a racer whose field 16 is empty;
      // the other codes are written unchanged.
      if (codeAsStatus) status = (code == "DNS1" && f[16].empty()) ? "DNS" : code;
      Tag(3, s + "_notranked", {{"Status", status}});
      Elem(4, "Run", run);
      Elem(4, "Bib", f[5]);
      Competitor(f, "");
      NotRankedResult(f, run, word);
      // In an SD7 line field 4 holds the gate, whereas in the classified lines it is the rank. The
      // gate is required for a disqualified racer: an empty one ends the run.
      if (word == "DSQ") Elem(4, "Gate", f[4]);
      Tag(3, "/" + s + "_notranked");
    }
  }
  Tag(2, "/" + s + "_notclassified");
}

// Closes the race element that the caller opened and the root element from HeaderStart, so
// elements opened in between must be closed already.
void XmlRun::EndDocument(const std::string& path) {
  Tag(1, "/" + sector_ + "_race");
  Tag(0, "/Fisresults");
  WriteFile(path);
}

void XmlRun::WriteFile(const std::string& path) {
  const std::string error = common::WriteUTF8FileEx(path, XmlText);
  if (!error.empty()) {
    common::ShowMsgNo(0, error);
    // The write error has just been shown, so the stop is marked as not needing message 43 from
    // Execute.
    Stop(false);
  }
  // Reached after a successful write alone, since Stop leaves the method.
  common::QueryBox(Res(4483), Res(1101), Res(1082));
}

}  // namespace output
