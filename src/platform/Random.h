#pragma once
// The one source of random numbers: the draw and the snow seed take every random number
// from here. It seeds itself once, at its first use, from the system's entropy (or from the
// environment variable TRIV_RANDOM_SEED when that holds a number, for scripted runs); tests
// fix the seed with SeedRandom. The generator (the 32-bit Mersenne Twister, whose output
// the C++ standard fixes) and the mapping to a range are our own code, not the library's
// distributions, so one seed gives the same numbers on every build and machine.
#include <cstdint>

namespace platform {

// A whole number from 0 to n - 1, each equally likely; 0 when n is 0.
uint32_t RandomBelow(uint32_t n);

// From now on the numbers of this seed.
void SeedRandom(uint32_t seed);

// Back to unseeded: the next number seeds the source afresh (tests call it between cases).
void ResetRandom();

}  // namespace platform
