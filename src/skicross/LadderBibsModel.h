#pragma once
// The ladder bibs form's rules without its widgets: one bib box per ladder place, the six
// buttons that fill, clear, save or cancel them, and the exchange with the rank store
// through LadderSize, LadderBibs and LadderBibsSaved. The window (frmLdrBibs) only shows
// the boxes, hands on typing and clicks, and closes when the model does.
#include <cstdint>
#include <string>
#include <vector>

namespace skicross {

// Ladder places (8, 16 or 32), set by the rank store before the form opens.
extern int16_t LadderSize;
// Indexed by rank from 1 (entry 0 unused). On opening: the bib of the racer of each rank
// within the ladder, one blank beyond it. After Save: entries 1..LadderSize hold the
// ladder bibs right-aligned in three characters.
extern std::vector<std::string> LadderBibs;
// True only when the form closed with Save.
extern bool LadderBibsSaved;

// The bib of a ladder place no racer fills: the last place gets 999.
int LadderPlaceholderBib(int place);

class LadderBibsModel {
 public:
  enum Button { kNoChange = 0, kOneToN = 1, kFirstToN = 2, kEnterAll = 3, kSave = 4, kCancel = 5 };

  // The form's load: every box empty and disabled; LadderBibsSaved cleared.
  LadderBibsModel();

  int Places() const { return places_; }
  // Translated caption of a button, 0..5; the ladder size stands in 1 and 2.
  std::string ButtonCaption(int index) const;
  // Box of a place, 1..Places(); empty for any other place.
  std::string Box(int place) const;
  bool BoxEnabled(int place) const;
  // The operator's text in an enabled box (the window filters the keys).
  void TypeBox(int place, const std::string& text);
  // Where Enter in a place's box moves the focus: the next place, after the last the first.
  int NextPlace(int place) const;
  // The place to focus after a click, 0 for none.
  int FocusPlace() const { return focus_; }

  // A button by index. Save with valid boxes and Cancel close the form; a closed form
  // ignores clicks.
  void Click(int index);
  bool IsOpen() const { return open_; }

 private:
  void Fill(const std::vector<std::string>& values);
  void FirstBibUpwards();
  bool Save();
  void Unload();

  int places_;
  std::vector<std::string> boxes_;  // 1..places_
  std::vector<bool> enabled_;
  int focus_ = 0;
  bool open_ = true;
};

// Empties the exchange (tests; opening another race).
void ResetLadderBibsState();

}  // namespace skicross
