#pragma once
// The weather file (WTH): three records of 75 characters, readable text lines, made of
// pieces of 13, 2, 30, 2, 9 and 19 characters; record 2 ends with the F-value in
// columns 72-75. Also the factor globals of races under FIS rules.
#include <cstdint>
#include <string>

namespace racefile {

constexpr int kWeatherRecordLength = 75;

extern std::string WeatherRec;      // record buffer, 75 characters
extern std::string RaceClassLevel;  // field 8 in FIS races, else empty
extern double ZFactor;
extern double CategoryAdder;
extern double WeatherValue9;   // minimum penalty
extern double WeatherValue10;  // maximum penalty

// Writes the open race's weather file from cFLD fields 1..10.
void WriteWeatherFile();
// Fills WeatherRec for record 1, 2 or 3 (key 1, 3 or 5); other keys change nothing.
void BuildWeatherRecord(int16_t key);
// Reads a weather file into cFLD fields 1..10 and the globals above. 1 when it holds no
// record (an empty file is then deleted; a missing one is not created).
int16_t ReadWeatherFile(const std::string& path);

void ResetWeatherState();

}  // namespace racefile
