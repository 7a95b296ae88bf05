// Reading a JSON object of 200,000 keys (one repeated), a few MB as an update service may
// answer. Each key used to be checked against every earlier one, minutes for such an
// answer; a read well under a second shows the look-up stays near linear.
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "common/Utf8Json.h"

int main() {
  std::string text = "{";
  const int count = 200000;
  for (int i = 0; i < count; ++i)
    text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k7\":-1}";
  const auto start = bench::Clock::now();
  const auto doc = common::ParseJsonText(text);
  const double ms = bench::Milliseconds(start);
  std::printf("object of %d keys (%zu bytes): %.1f ms, %zu keys kept\n", count, text.size(), ms,
              doc ? doc->size() : 0);
  return doc ? 0 : 1;
}
