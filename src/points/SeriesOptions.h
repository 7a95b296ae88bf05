#pragma once
// The series options of a series race: which series points system it scores (World Cup,
// the Canadian Alpine Points System, Other) and, for the Canadian system, the province.
// The answers live in the header globals racefile::SeriesType and SeriesProvince. The
// window frmOptions shows them and calls the rules below. (The text a seed-points box shows
// for what was typed, PointsEntryText, is the seed-points window's: racers/PointsEntry.h.)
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

}  // namespace points
