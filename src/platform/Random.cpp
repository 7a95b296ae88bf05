#include "platform/Random.h"

#include <QRandomGenerator>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace platform {

namespace {

std::optional<std::mt19937>& Generator() {
  static std::optional<std::mt19937> generator;
  return generator;
}

uint32_t FirstSeed() {
  if (const char* fixed = std::getenv("TRIV_RANDOM_SEED")) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(fixed, &end, 10);
    if (end != fixed && *end == '\0') return static_cast<uint32_t>(value);
  }
  return QRandomGenerator::system()->generate();
}

std::mt19937& Source() {
  if (!Generator()) Generator().emplace(FirstSeed());
  return *Generator();
}

}  // namespace

uint32_t RandomBelow(uint32_t n) {
  if (n == 0) return 0;
  // Numbers at or above the last whole multiple of n are drawn again, so that every
  // remainder is equally likely.
  const uint64_t range = uint64_t{1} << 32;
  const uint64_t limit = range - range % n;
  std::mt19937& source = Source();
  uint64_t value;
  do value = source();
  while (value >= limit);
  return static_cast<uint32_t>(value % n);
}

void SeedRandom(uint32_t seed) { Generator().emplace(seed); }

void ResetRandom() { Generator().reset(); }

}  // namespace platform
