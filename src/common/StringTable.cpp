/*
 * Keeps one map from text number to Windows-1252 text, filled from the embedded table on first use
 * and read by number plus a language offset. Lookups follow the shared LangIndex, but the button
 * captions are copies, so they must be loaded again after it changes. Loading a table replaces the
 * whole map, while a reset goes back to English and parses again only when needed.
 */
#include "common/StringTable.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "common/DialogScript.h"
#include "common/NumberText.h"
#include "platform/Settings.h"
#include "platform/Text.h"

namespace resources {
std::string_view EmbeddedStringTable();
}

namespace common {

int LangIndex = 0;
std::string LangList;
std::string CapOkay, CapCancel, CapYes, CapNo, CapRetry, CapAbort, CapIgnore;

namespace {

// True while the live table is the embedded one as parsed: a reset then keeps it instead
// of parsing the whole table again (the tests and fuzz targets reset before every case).
bool embeddedLoaded = false;

std::unordered_map<int, std::string>& Table() {
  static std::unordered_map<int, std::string> table;
  static bool loaded = false;
  if (!loaded) {
    // Set before the load, because LoadStringTable calls Table() again and would otherwise recurse
    // without end.
    loaded = true;
    LoadStringTable(resources::EmbeddedStringTable());
  }
  return table;
}

}  // namespace

void LoadStringTable(std::string_view tsv) {
  auto& table = Table();
  table.clear();
  // Compares address and length, not contents, so an equal copy of the embedded text counts as
  // another table.
  embeddedLoaded = tsv.data() == resources::EmbeddedStringTable().data() &&
                   tsv.size() == resources::EmbeddedStringTable().size();
  size_t pos = 0;
  while (pos < tsv.size()) {
    size_t end = tsv.find('\n', pos);
    if (end == std::string_view::npos) end = tsv.size();
    std::string_view line = tsv.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    size_t t1 = line.find('\t');
    if (t1 == std::string_view::npos) continue;
    size_t t2 = line.find('\t', t1 + 1);
    int number = std::atoi(std::string(line.substr(0, t1)).c_str());
    std::string_view english =
        line.substr(t1 + 1, t2 == std::string_view::npos ? line.npos : t2 - t1 - 1);
    // A repeated number overwrites the earlier text.
    table[number] = platform::Utf8ToCp1252(english);
    // A line without a second tab gives no French entry; with one, 1082 is also stored as 11082.
    if (t2 != std::string_view::npos)
      table[number + 10000] = platform::Utf8ToCp1252(line.substr(t2 + 1));
  }
}

bool HasResText(int tableNumber) { return Table().count(tableNumber) != 0; }

std::string GetResString(double number) {
  long looked = std::lround(number) + 10000L * LangIndex;
  auto& table = Table();
  auto it = table.find(static_cast<int>(looked));
  if (it != table.end()) return it->second;
  selftest::MsgBox("Resource File Missing Res #" + SignedText(looked) + " Please Add!!",
                   selftest::MB_OK);
  return "";
}

std::string GetResString(const std::string& numberText) {
  return GetResString(LeadingNumber(numberText));
}

bool CheckLanguage(int number) {
  if (HasResText(number + 10000 * LangIndex)) return true;
  selftest::MsgBox("Requested Language Not Yet Available", selftest::MB_OK, "Kalvo Message");
  std::string digit = std::to_string(LangIndex);
  std::string kept;
  // Withdraws the missing language from the offer: with LangIndex 2, "012" becomes "01".
  for (char c : LangList)
    if (std::string(1, c) != digit) kept += c;
  LangList = kept;
  LangIndex = 0;
  platform::SaveSetting(kProgramTitle, "Settings", "Language", "0");
  // The text is discarded; the call serves to report a number that English lacks too.
  GetResString(number);
  return false;
}

void LoadButtonCaptions() {
  CapOkay = GetResString(1082);
  CapCancel = GetResString(1013);
  CapYes = GetResString(2142);
  CapNo = GetResString(2143);
  CapRetry = GetResString(2012);
  CapAbort = GetResString(2011);
  CapIgnore = GetResString(2013);
}

void ResetLanguageState() {
  LangIndex = 0;
  LangList.clear();
  if (!embeddedLoaded || Table().empty()) LoadStringTable(resources::EmbeddedStringTable());
  LoadButtonCaptions();
}

}  // namespace common
