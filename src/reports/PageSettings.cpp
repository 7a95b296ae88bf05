/*
 * Keeps each report code's page settings as texts in the settings store and converts them both
 * ways. LoadPageSettings accepts a code only as a complete set, and ApplyPageDefaults relies on
 * that to decide which codes get the table's defaults written back through SavePageSettings.
 */
#include "reports/PageSettings.h"

#include <charconv>
#include <cmath>

#include "common/NumberText.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "reports/ReportState.h"

namespace reports {
namespace {

constexpr const char* kSection = "Settings";

// The empty default makes a missing key and an empty value look the same to the caller.
std::string Get(const std::string& code, const char* suffix) {
  return platform::GetSetting(common::kProgramTitle, kSection, code + suffix, "");
}

void Put(const std::string& code, const char* suffix, const std::string& value) {
  platform::SaveSetting(common::kProgramTitle, kSection, code + suffix, value);
}

}  // namespace

// Built on the first call and shared from then on. The rows are positional: the left margin stands
// before the top lines, unlike the order in which the keys are written.
const std::vector<PageDefaults>& PageDefaultTable() {
  // clang-format off
  static const std::vector<PageDefaults> table = {
      {"LST",  9.0f, 0.0f, 3, 1, 0}, {"PTS",  9.0f, 0.5f, 3, 1, 0},
      {"LBL", 11.0f, 0.0f, 3, 1, 0}, {"DLB", 11.0f, 0.0f, 3, 1, 0},
      {"CRD", 11.0f, 0.0f, 0, 1, 0}, {"BRD", 40.0f, 0.0f, 0, 2, 2},
      {"RN1",  9.0f, 0.0f, 3, 1, 0}, {"RC1",  9.0f, 0.0f, 3, 1, 0},
      {"RN2",  9.0f, 0.0f, 3, 1, 0}, {"RC2",  9.0f, 0.0f, 3, 1, 0},
      {"SDW", 11.0f, 0.0f, 3, 1, 0}, {"SMF", 11.0f, 0.0f, 3, 1, 0},
      {"TRN",  9.0f, 0.0f, 3, 1, 0}, {"CLC",  9.5f, 0.5f, 3, 1, 0},
      {"UFC",  9.0f, 0.0f, 3, 1, 0}, {"OFC",  9.0f, 0.0f, 3, 1, 0},
      {"RGR",  8.0f, 0.0f, 3, 1, 0}, {"TMP", 11.0f, 0.0f, 3, 1, 0},
  };
  // clang-format on
  return table;
}

std::string PageSettingText(float value) {
  char buf[32];
  // Gives the shortest text that reads back as the same float, with a point whatever the locale.
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, res.ptr);
  // Stored without a leading zero before the point, as the settings have always held them.
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

int RoundHalfEven(double value) {
  // 2.5 gives 2 and 3.5 gives 4. The range tests come before the cast, which is undefined for
  // values an int cannot hold; NaN fails both comparisons and is caught after them.
  double r = std::nearbyint(value);  // the default rounding mode: halves to even
  if (r > 2147483647.0) return 2147483647;
  if (r < -2147483648.0) return -2147483647 - 1;
  if (std::isnan(r)) return 0;
  return static_cast<int>(r);
}

bool LoadPageSettings(const std::string& code, float& fontSize, float& leftMargin, int& topLines,
                      int& orientation, int& bold) {
  const std::string size = Get(code, "SzeFnt");
  const std::string top = Get(code, "TopPge");
  const std::string left = Get(code, "LftMrg");
  const std::string orient = Get(code, "PgeOrn");
  const std::string heavy = Get(code, "FntBld");
  // All five texts are fetched before the first output is set, so an incomplete set changes
  // nothing.
  if (size.empty() || top.empty() || left.empty() || orient.empty() || heavy.empty()) return false;
  fontSize = static_cast<float>(common::LeadingNumber(size));
  topLines = RoundHalfEven(common::LeadingNumber(top));
  leftMargin = static_cast<float>(common::LeadingNumber(left));
  orientation = RoundHalfEven(common::LeadingNumber(orient));
  bold = RoundHalfEven(common::LeadingNumber(heavy));
  return true;
}

void SavePageSettings(const std::string& code, float fontSize, float leftMargin, int topLines,
                      int orientation, int bold) {
  const platform::SettingsBatch batch;  // the five keys written to the file once
  Put(code, "SzeFnt", PageSettingText(fontSize));
  Put(code, "TopPge", std::to_string(topLines));
  Put(code, "LftMrg", PageSettingText(leftMargin));
  Put(code, "PgeOrn", std::to_string(orientation));
  Put(code, "FntBld", std::to_string(bold));
}

void ApplyPageDefaults() {
  // Read and written in one store: the file is read once and rewritten at most once.
  const platform::SettingsBatch batch;
  for (const PageDefaults& d : PageDefaultTable()) {
    // Loads into the live report globals, which therefore change from code to code.
    const bool loaded =
        LoadPageSettings(d.code, RptFontSize, RptLeftMargin, RptTopLines, RptOrientation, RptBold);
    // A failed load skips the size test, as RptFontSize then still belongs to an earlier code.
    // Exact comparison works because table sizes such as 9.5 are exact in a float and survive the
    // stored text.
    if (!loaded || RptFontSize != d.fontSize)
      SavePageSettings(d.code, d.fontSize, d.leftMargin, d.topLines, d.orientation, d.bold);
  }
}

}  // namespace reports
