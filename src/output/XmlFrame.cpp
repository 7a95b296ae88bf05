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
#include "racefile/WeatherFile.h"

namespace output {

std::string XmlText;

namespace {

std::string Res(int number) { return common::GetResString(number); }

std::string FieldText(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

}  // namespace

std::string XmlValue(const std::string& text, bool attribute) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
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
  if (!open.empty() && open.back() == '/') {
    open.pop_back();
    empty = true;
  }
  for (const XmlAttribute& a : attributes)
    open += " " + a.name + "=\"" + XmlValue(a.value, true) + "\"";
  if (empty) open += "/";
  std::string line = indent + "<" + open + ">";
  if (value != kXmlTag) line += XmlValue(value, false) + "</" + name + ">";
  XmlText += "\r\n" + line;
  ++lineCount;
}

std::string CleanName(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != '.' && c != ',') out += c;
  return out;
}

std::string XmlRunTime(const std::string& text) {
  if (common::TrimStr(text).empty()) return "";
  return common::TrimStr(common::FormatRunTime(common::TimeToSeconds(text)));
}

std::string PlainNumber(const std::string& text) {
  const double value = common::LeadingNumber(common::TrimStr(text));
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  std::string t(buffer, result.ptr);
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  if (t.empty() || t == "-0") t = "0";
  return t;
}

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
  d.season = std::to_string(month > 6 ? year + 1 : year);
  return d;
}

std::string RacePlace() {
  const std::string& text = racefile::RaceDateLocation;
  const size_t first = text.find('/');
  if (first == std::string::npos) return "";
  const size_t next = text.find('/', first + 1);
  return common::TrimStr(
      text.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1));
}

std::string DisciplineCode(bool allowKK) {
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  if (d == "S") return "SL";
  if (d == "D") return "DH";
  if (d == "G") return "GS";
  if (d == "SG" || d == "SC" || d == "AC" || d == "SX" || (allowKK && d == "KK")) return d;
  return "";
}

std::array<std::string, 20> ResultFields(const std::string& line) {
  std::array<std::string, 20> fields{};
  const std::vector<std::string> parts = common::SplitAt(line, ';');
  for (size_t i = 0; i < parts.size() && i < 19; ++i) fields[i + 1] = common::TrimStr(parts[i]);
  if (fields[2] == "F") fields[2] = "L";
  return fields;
}

bool ReadDataLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  int file = common::GetFreeFile();
  std::string line;
  if (common::RWFILE(file, path, "OR", line) > 0) {
    if (file != 0) common::RWFILE(file, path, "C", line);
    return false;
  }
  while (common::RWFILE(file, path, "R", line) == 0) lines.push_back(line);
  common::RWFILE(file, path, "C", line);
  return true;
}

int RankClassified(std::vector<std::array<std::string, 20>>& racers, bool check) {
  long long previous = 0;
  std::string rank;
  int counter = 0;
  for (auto& f : racers) {
    if (f[13].empty()) return 107;
    if (!check) continue;
    ++counter;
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

bool StatusMatches(const std::string& lineStatus, const std::string& scanCode) {
  if (lineStatus == scanCode) return true;
  return scanCode.size() == 3 && lineStatus == scanCode + "1";
}

std::string CodexFileName(const std::string& codex) {
  const std::string part = codex.substr(0, codex.find('.'));
  if (common::TrimStr(part).empty() || part.find_first_of("/\\:") != std::string::npos ||
      part.find("..") != std::string::npos)
    return "";
  return part;
}

void XmlRun::Execute(const std::string& source) {
  common::TrapErrors(source, [&] {
    try {
      Build();
    } catch (const XmlStop& stop) {
      if (stop.terminated) common::ShowMsgNo(43);
    }
  });
}

void XmlRun::Tag(int level, const std::string& name, const std::vector<XmlAttribute>& attributes) {
  bool missing = false;
  AppendXmlElement(Indent(level), name, kXmlTag, lineCount_, missing, attributes);
}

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

void XmlRun::Origin(int level, const std::string& name, const std::string& value,
                    const std::array<std::string, 20>& fields, const std::string& extra) {
  bool missing = false;
  AppendXmlElement(Indent(level), name, value, lineCount_, missing);
  if (!missing) return;
  common::ShowMsgNo(0, Res(1394) + " - " + fields[8] + " " + fields[9] + extra);
  Stop();
}

bool XmlRun::StartChecks() {
  common::LoadMessageTable();
  const int16_t header = racefile::HDRREAD(racefile::RaceFilePath("HDR"), "READ");
  if (racefile::RaceLevel == "SRS") {
    common::ShowMsgNo(76);
    return false;
  }
  if (header == 1) return false;
  if (racefile::ReadForerunnerFile(racefile::RaceFilePath("FOR")) == 1) {
    common::ShowMsgNo(11);
    return false;
  }
  for (int f = 1; f <= 18; ++f) forerunners_[static_cast<size_t>(f)] = FieldText(f);
  if (racefile::ReadWeatherFile(racefile::RaceFilePath("WTH")) == 1) {
    common::ShowMsgNo(12);
    return false;
  }
  for (int f = 1; f <= 4; ++f) weather_[static_cast<size_t>(f)] = FieldText(f);
  if (racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) {
    common::ShowMsgNo(9);
    return false;
  }
  for (int f = 1; f <= 30; ++f) jury_[static_cast<size_t>(f)] = FieldText(f);
  return true;
}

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
  if (o.number.empty()) o.number = "00000";
  return o;
}

void XmlRun::WriteFile(const std::string& path) {
  const std::string error = common::WriteUTF8FileEx(path, XmlText);
  if (!error.empty()) {
    common::ShowMsgNo(0, error);
    Stop(false);
  }
  common::QueryBox(Res(4483), Res(1101), Res(1082));
}

}  // namespace output
