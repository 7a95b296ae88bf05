/*
 * Turns button clicks into box texts and, on a save, into the bib list shared through LadderBibs.
 * LadderSize must be set before a model is built, because the constructor fixes the number of
 * places from it. Fill locks the boxes it writes, while the enter-all button unlocks them for
 * TypeBox. LadderBibsSaved is settled before Unload runs, since Unload decides by it whether the
 * boxes are written back.
 */
#include "skicross/LadderBibsModel.h"

#include <algorithm>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"

namespace skicross {

int16_t LadderSize = 0;
std::vector<std::string> LadderBibs;
bool LadderBibsSaved = false;

namespace {

constexpr int kMostPlaces = 32;  // the form's boxes

std::string Res(int number) { return common::GetResString(number); }

// Replaces the first mark, five characters long; a text without it comes back unchanged.
std::string ReplaceMark(std::string text, const std::string& value) {
  const size_t at = text.find("XnnnX");
  if (at != std::string::npos) text.replace(at, 5, value);
  return text;
}

// Right-aligned in three characters; of a longer text its last three.
std::string Bib3(const std::string& text) {
  // "1234" gives "234", and "7" gets two blanks in front.
  if (text.size() >= 3) return text.substr(text.size() - 3);
  return std::string(3 - text.size(), ' ') + text;
}

// Boxes are compared by number, so "7" and " 7" count as the same bib.
double BoxValue(const std::string& text) { return common::LeadingNumber(common::TrimStr(text)); }

}  // namespace

// In a ladder of 16, place 1 gets 999 - 16 + 1 = 984.
int LadderPlaceholderBib(int place) { return 999 - LadderSize + place; }

// The clamp keeps a size outside 0 to 32 from reaching the vectors. They have one entry more than
// there are places, so a place indexes them directly. Members are initialised in declaration
// order, so places_ must stay declared ahead of both.
LadderBibsModel::LadderBibsModel()
    : places_(std::clamp<int>(LadderSize, 0, kMostPlaces)),
      boxes_(static_cast<size_t>(places_) + 1),
      enabled_(static_cast<size_t>(places_) + 1, false) {
  LadderBibsSaved = false;
}

std::string LadderBibsModel::ButtonCaption(int index) const {
  // The index picks the text, so this order must match the Button enum.
  static constexpr int kTexts[] = {2603, 2604, 2605, 2606, 2611, 1013};
  if (index < 0 || index > kCancel) return "";
  std::string size = std::to_string(LadderSize);
  // A size of 8 becomes " 8", as wide as 16 or 32.
  if (size.size() < 2) size.insert(0, 2 - size.size(), ' ');
  return ReplaceMark(Res(kTexts[index]), size);
}

std::string LadderBibsModel::Box(int place) const {
  if (place < 1 || place > places_) return "";
  return boxes_[static_cast<size_t>(place)];
}

bool LadderBibsModel::BoxEnabled(int place) const {
  return place >= 1 && place <= places_ && enabled_[static_cast<size_t>(place)];
}

void LadderBibsModel::TypeBox(int place, const std::string& text) {
  if (!open_ || !BoxEnabled(place)) return;
  boxes_[static_cast<size_t>(place)] = text;
}

int LadderBibsModel::NextPlace(int place) const { return place >= places_ ? 1 : place + 1; }

// values needs places_ + 1 entries, with entry 0 unused.
void LadderBibsModel::Fill(const std::vector<std::string>& values) {
  for (int r = 1; r <= places_; ++r) {
    boxes_[static_cast<size_t>(r)] = values[static_cast<size_t>(r)];
    enabled_[static_cast<size_t>(r)] = false;
  }
}

void LadderBibsModel::Click(int index) {
  if (!open_) return;
  // Cleared on each click, so an earlier enter-all does not keep pulling the focus to place 1.
  focus_ = 0;
  std::vector<std::string> values(static_cast<size_t>(places_) + 1);
  switch (index) {
    case kNoChange:
      // A rank past the end of LadderBibs shows its placeholder: with 10 racers in a ladder of 16
      // the list ends at entry 10, and place 11 shows 999 - 16 + 11 = 994.
      for (int r = 1; r <= places_; ++r)
        values[static_cast<size_t>(r)] = static_cast<size_t>(r) < LadderBibs.size()
                                             ? common::TrimStr(LadderBibs[static_cast<size_t>(r)])
                                             : std::to_string(LadderPlaceholderBib(r));
      Fill(values);
      break;
    case kOneToN:
      for (int r = 1; r <= places_; ++r) values[static_cast<size_t>(r)] = std::to_string(r);
      Fill(values);
      break;
    case kFirstToN: FirstBibUpwards(); break;
    case kEnterAll:
      for (int r = 1; r <= places_; ++r) {
        boxes_[static_cast<size_t>(r)].clear();
        enabled_[static_cast<size_t>(r)] = true;
      }
      if (places_ > 0) focus_ = 1;
      break;
    case kSave:
      // A failed check leaves the form open and the boxes unchanged. The flag has to be set ahead
      // of Unload, which otherwise closes without storing anything.
      if (Save()) {
        LadderBibsSaved = true;
        Unload();
      }
      break;
    case kCancel:
      LadderBibsSaved = false;
      Unload();
      break;
    default: break;
  }
}

// Places numbered from the bib the operator gives; nothing when he gives none or the last
// place would pass 999.
void LadderBibsModel::FirstBibUpwards() {
  std::string answer;
  common::QueryInput(Res(2607), "", 4, 3, 0, answer, Res(2600), "", Res(1082));
  if (common::TrimStr(answer).empty()) return;
  const int first = static_cast<int>(BoxValue(answer));
  // With 16 places the highest first bib is 984, as 984 + 15 = 999; 985 is refused, and the
  // message names 1000 - 16 = 984. The boxes then keep their texts.
  if (first + places_ - 1 > 999) {
    common::ShowMessageBox(ReplaceMark(Res(2608), std::to_string(1000 - places_)));
    return;
  }
  std::vector<std::string> values(static_cast<size_t>(places_) + 1);
  for (int r = 1; r <= places_; ++r) values[static_cast<size_t>(r)] = std::to_string(first + r - 1);
  Fill(values);
}

// Every place holds a bib other than 0, and no two places the same number.
bool LadderBibsModel::Save() {
  for (int r = 1; r <= places_; ++r) {
    const std::string& box = boxes_[static_cast<size_t>(r)];
    if (common::TrimStr(box).empty() || BoxValue(box) == 0) {
      common::ShowMessageBox(Res(2610));
      return false;
    }
  }
  // Each pair is compared once, and the message names the bib of the first clash found.
  for (int i = 1; i < places_; ++i)
    for (int j = i + 1; j <= places_; ++j)
      if (BoxValue(boxes_[static_cast<size_t>(i)]) == BoxValue(boxes_[static_cast<size_t>(j)])) {
        common::ShowMessageBox(
            ReplaceMark(Res(2609), common::TrimStr(boxes_[static_cast<size_t>(i)])));
        return false;
      }
  return true;
}

// Saved boxes go into LadderBibs; a place beyond the racers keeps its placeholder bib
// whatever its box shows.
void LadderBibsModel::Unload() {
  open_ = false;
  if (!LadderBibsSaved) return;
  for (int r = 1; r <= places_; ++r) {
    const size_t at = static_cast<size_t>(r);
    if (at < LadderBibs.size()) {
      LadderBibs[at] = Bib3(boxes_[at]);
    } else {
      // Growing by just this entry leaves the next place beyond the end too, so it also takes this
      // branch. Resizing to the full ladder beforehand would store box texts for places without a
      // racer.
      LadderBibs.resize(at + 1);
      LadderBibs[at] = Bib3(std::to_string(LadderPlaceholderBib(r)));
    }
  }
}

void ResetLadderBibsState() {
  LadderSize = 0;
  LadderBibs.clear();
  LadderBibsSaved = false;
}

}  // namespace skicross
