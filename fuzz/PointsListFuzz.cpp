// A points list from outside read racer by racer as the import reads it: the first byte
// chooses the list's file name (its format follows the name), the rest is the file; OPEN,
// then READ until "*EOF*" or "*ERR*", then CLOSE.
#include "FuzzSupport.h"
#include "points/PointsReader.h"

namespace {

// clang-format off
const char* const kNames[] = {
    "FISALP-list.csv", "FISACA-list.csv", "FISORG-list.csv", "FISSKX-list.csv",
    "FISWEBCALC-list.csv", "FISWEBPUB-list.csv", "NATACA-list.csv", "NATOLD-list.csv",
    "NAT-list.pts", "ALPPNTSWEBREG-list.csv", "ALPPNTSWEBPARA-list.csv", "LGRACA-list.csv",
    "REGACA-list.csv", "REGOLD-list.csv", "SRSOLD-F-list.csv", "list.txt",
};
// clang-format on

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string path =
      fuzzsupport::Begin(kNames[data[0] % (sizeof kNames / sizeof kNames[0])], data + 1, size - 1);
  fuzzsupport::Run([&] {
    if (points::ReadRacerRec(path, "OPEN", 1, ",", 0) != "*OPN*") return;
    points::RacerLine racer;
    for (int n = 0; n < 1000000; ++n) {
      const std::string line = points::ReadRacerRec(path, "READ", 1, ",", 0, &racer);
      if (line == "*EOF*" || line == "*ERR*") break;
    }
    points::ReadRacerRec(path, "CLOSE", 1, ",", 0);
  });
  return 0;
}
