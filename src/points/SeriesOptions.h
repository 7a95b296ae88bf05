#pragma once
// The series options of a series race: which series points system it scores (World Cup,
// the Canadian Alpine Points System, Other) and, for the Canadian system, the province.
// The answers live in the header globals racefile::SeriesType and SeriesProvince. The
// window frmOptions shows them and calls the rules below. Also the text a seed-points box
// of the points entry shows for what was typed (PointsEntryText).
#include <cstdint>
#include <functional>
#include <string>

namespace points {

// Shows frmOptions modally (the program installs it; unset, nothing is shown).
extern std::function<void()> ShowSeriesOptions;

// What the window shows when it loads: the type button chosen (0 none), whether the
// province buttons are enabled, and the province chosen (0 none).
struct SeriesOptionsView {
  int type = 0;
  bool provincesEnabled = false;
  int province = 0;
};
SeriesOptionsView LoadSeriesOptions();

// A type button chosen (1..3): SeriesType becomes it; true when the province buttons are
// enabled (the Canadian system). The province buttons are cleared either way, while
// SeriesProvince keeps its value.
bool ChooseSeriesType(int index);
// A province button chosen (1..12).
void ChooseSeriesProvince(int index);
// The Okay button: message 24 without a type, message 25 for the Canadian system without
// a province, and false (the window stays); otherwise the entry form is marked changed and
// true (the window closes).
bool ConfirmSeriesOptions();

// The text of seed-points box `box` (1 DH, 2 SL, 3 GS, 4 SG, 5 SC, 6 SX, 7 KK, 8 ski cross
// seed rank) for what was typed: an empty box gets "999.00" ("0.00" for boxes 6 and 8) in
// national and international races, "0.00" in series races, "" otherwise; values above
// 999 are held to "999.00" (a ski cross race: "1000" from 1000 on) in national and
// international races; the number with two decimals, the seed rank as a whole number.
std::string PointsEntryText(const std::string& text, int16_t box);

}  // namespace points
