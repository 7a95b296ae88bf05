/*
 * Keeps the run status codes in one constant table and answers lookups by searching it in order.
 * File text is first brought to three upper-case characters, so Find can compare exactly; a typed
 * key is matched by its single character instead.
 */
#include "results/RunStatusCodes.h"

#include <array>

#include "common/TextHelpers.h"

namespace results {

namespace {

// clang-format off
constexpr std::array<RunStatusCode, 5> kCodes{{
    // code   key  meaning run1   any file
    {"DNS",  '-',  2187,   true,  true},
    {"DNF",  '*',  2188,   true,  true},
    {"DSQ",  '/',  2189,   true,  true},
    {"DNQ",  0,    2195,   false, true},
    {"NPS",  '+',  2196,   true,  false},
}};
// clang-format on

const RunStatusCode* Find(const std::string& code) {
  for (const RunStatusCode& c : kCodes)
    if (code == c.code) return &c;
  return nullptr;
}

}  // namespace

const RunStatusCode* RunStatusTable(int& count) {
  count = static_cast<int>(kCodes.size());
  return kCodes.data();
}

std::string KeyedRunStatus(const std::string& typed) {
  if (typed.size() == 1)
    for (const RunStatusCode& c : kCodes)
      if (c.key != 0 && typed[0] == c.key) return c.code;
  return typed;
}

std::string FileStatusText(const std::string& field) {
  std::string s = common::UCase(common::TrimStr(field)).substr(0, 3);
  // Padding keeps a short text from matching: "DN" becomes "DN " and finds no code, while "DNFX"
  // is cut to DNF and does.
  s.resize(3, ' ');
  return s;
}

std::string LoadedRunStatus(const std::string& statusText, int run, bool timingFile) {
  const RunStatusCode* c = Find(FileStatusText(statusText));
  if (c == nullptr) return "";
  if (run == 1 && !c->run1) return "";
  if (!timingFile && !c->fromAnyFile) return "";
  return c->code;
}

bool StartsWithRunStatus(const std::string& text) { return Find(FileStatusText(text)) != nullptr; }

}  // namespace results
