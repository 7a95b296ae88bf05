// A result data file from outside read back by the output commands of a finished race: the
// first byte chooses the race (international giant slalom, national slalom), the file it
// replaces (SD2, SD3, SD6, SD7 for the XML results file; OFC, UFC, CLC for the web copies)
// and the command; the rest is the file. Every question is answered so the command goes
// on. The race's files stay as they were (the XML command may sort SD7's lines, never lose
// or add one, and writes each line back trimmed and as long as the first); what is written
// goes to the output folder.
#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "common/TextHelpers.h"
#include "output/WebResults.h"
#include "output/XmlResults.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "shell/RaceOpen.h"
#include "support/ScriptedDialogs.h"

namespace {

// The lines as the re-sort writes them back (each field trimmed, a short line given the
// empty fields it lacks), in order: a re-sort that lost, added or altered a line differs.
std::vector<std::string> SortedLines(const std::string& bytes) {
  // Lines as the line files read them: ended by CR LF or a lone CR, a lone LF kept.
  std::vector<std::string> raw(1);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      raw.back() += bytes[i];
      continue;
    }
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    raw.emplace_back();
  }
  std::vector<std::string> lines;
  for (const std::string& line : raw) {
    std::string fields;
    size_t start = 0;
    for (size_t end = line.find(';'); start != std::string::npos; end = line.find(';', start)) {
      fields += common::TrimStr(line.substr(start, end - start)) + ";";
      start = end == std::string::npos ? end : end + 1;
    }
    while (!fields.empty() && fields.back() == ';') fields.pop_back();
    if (!fields.empty()) lines.push_back(fields);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kXmlFiles[] = {"SD2", "SD3", "SD6", "SD7"};
  static const char* const kWebFiles[] = {"OFC", "UFC", "CLC"};
  const bool fis = data[0] & 1;
  const bool xml = data[0] & 2;
  const std::string race = fis ? "GSFIS" : "SLNAT";
  const std::string extension =
      xml ? kXmlFiles[(data[0] >> 2) & 3] : kWebFiles[((data[0] >> 2) & 3) % 3];
  const std::string name = race + "." + extension;
  fuzzsupport::Begin(name, data + 1, size - 1);
  fuzzsupport::CopySampleRace(race, name);
  const std::string folder = fuzzsupport::Folder();
  const std::string out = folder + "out/";
  std::filesystem::create_directories(out);
  shell::SetFolderPickerHandler([out](const shell::FolderPickerRequest&) { return out; });
  testsupport::ScriptedDialogs dialogs;
  dialogs.Answer("Error #", "3");  // Ignore: Abort, refused, would bring the error back
  dialogs.Answer("", "2");         // yes, and "2" where a text is asked for
  fuzzsupport::Run([&] { racefile::OpenRaceFile(folder + race + ".RCR", 0); });
  if (!racefile::RaceOpen) return 0;
  const fuzzsupport::Snapshot before = fuzzsupport::Files();
  fuzzsupport::Run([&] {
    if (!xml) {
      if (data[0] & 64) output::UFCOUT();
      else output::OFCOUT();
    } else if (fis) {
      output::XMLOUT_FIS();
    } else {
      output::XMLOUT_NAT();
    }
  });
  fuzzsupport::Snapshot after = fuzzsupport::Files();
  const std::string sd7 = race + ".SD7";
  if (after.count(sd7) && before.count(sd7) &&
      SortedLines(after[sd7]) == SortedLines(before.at(sd7)))
    after[sd7] = before.at(sd7);
  fuzzsupport::ExpectAllKept(before, after);
  return 0;
}
