#pragma once
// One run of the automatic draw as its dialogue (AutomaticDraw.cpp) and its placing of
// the racers (StartPositions.cpp) share it. Not for use outside the draw.
#include <cstdint>
#include <string>
#include <vector>

namespace startorder {

// The highest start position and bib the racer record holds (three characters).
constexpr int32_t kMaxStoredNumber = 999;

struct DrawRun {
  std::string path;           // the racer file
  int32_t entered = 0;        // N as the operator entered it
  int method = 0;             // 1 top seed, 2 random draw of all, 3 all by seed points
  int32_t cut = 0;            // T: the first start position after the top seed
  std::vector<int32_t> bibs;  // Bib(1..RacerCount + 1)
  bool keepBibs = false;
  int skipCount = 0;
  std::string skipList;      // ", 5, 7"
  std::string direction;     // seed-points order "A" or "D"
  std::string dateTime;      // fifth banner text of every report of the draw
  int32_t withBib = 0;       // racers holding a bib above 0
  int32_t withPosition = 0;  // racers holding a start position above 0
  int32_t withinTop = 0;     // racers holding a start position in 1..T-1
  bool redraw = true;        // the top seed is formed anew (else kept as it stands)
  int listFile = 0;          // the computed-draw listing, 0 while not open
  int listLines = 0;
  std::string cutPoints;  // seed points of the last top-seed racer, for the legends

  // Bib(position); a position outside the table is the run-time error "Subscript out of
  // range", never a read beyond it.
  int32_t BibAt(int32_t position) const;
};

// One racer of the seed order as its record stands.
struct SeedRacer {
  int32_t recNo = 0;
  std::string name;    // trimmed on the right
  std::string points;  // seed points text as stored
  double value = 0;    // its number (blank 0)
  std::string start;   // run-1 start position text as stored
  std::string bib;     // bib text as stored
};

// Reads and unpacks racer record recNo from the file open under racefile::RacerFileNo.
SeedRacer ReadSeedRacer(int32_t recNo);

// Rewrites fields of racer record recNo in the file open under RacerFileNo: the bib and
// the run-1 start position when given (empty clears), the run-2 start position cleared
// when asked. The other bytes stay as stored.
void WriteDrawFields(int32_t recNo, const std::string* bib, const std::string* start,
                     bool clearStart2);

// How the placing ended: normally, or as a random draw of the whole field.
enum class PlacingEnd { Normal, RandomDrawOfAll };

// Gives every racer of the seed order (racefile::SortRecNo 1..RacerCount) its start
// position and bib, asking what the top seed and racers on equal points need.
PlacingEnd PlaceRacers(DrawRun& run);

}  // namespace startorder
