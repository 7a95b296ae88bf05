/*
 * The series choice lives straight in the header globals: a click takes effect at once, and the
 * check at Okay only decides whether the window may close.
 */
#include "points/SeriesOptions.h"

#include "common/Errors.h"
#include "racefile/HeaderFile.h"
#include "racers/RacerState.h"

namespace points {

std::function<void()> ShowSeriesOptions;

SeriesOptionsView LoadSeriesOptions() {
  SeriesOptionsView view;
  const int type = racefile::SeriesType;
  // Numbers without a button show as nothing chosen, and a province counts only beside type 2:
  // type 1 with province 5 gives province 0.
  if (type >= 1 && type <= 3) view.type = type;
  view.provincesEnabled = view.type == 2;
  const int province = racefile::SeriesProvince;
  if (view.provincesEnabled && province >= 1 && province <= 12) view.province = province;
  return view;
}

bool ChooseSeriesType(int index) {
  racefile::SeriesType = static_cast<int16_t>(index);
  return index == 2;
}

void ChooseSeriesProvince(int index) { racefile::SeriesProvince = static_cast<int16_t>(index); }

bool ConfirmSeriesOptions() {
  if (racefile::SeriesType <= 0) {
    common::ShowMsgNo(24);
    return false;
  }
  if (racefile::SeriesType == 2 && racefile::SeriesProvince == 0) {
    common::ShowMsgNo(25);
    return false;
  }
  // The header holds the choice: leaving the entry form asks to save it.
  racers::RecordChanged = true;
  return true;
}

}  // namespace points
