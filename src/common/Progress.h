#pragma once
// The progress window of long loops and the flash message that stands beside a question.
// Both are modeless: the caller goes on while they show. Headless runs show nothing but
// keep the state, so tests can read what would be shown.
#include <string>
#include <vector>

namespace common {

// Opens the progress window (or resets it while open): bar from start to maximum, caption
// text n, a blank and the text; the text "NONE" (any case) shows only text n.
void ShowProgress(int startValue, int maximum, int textNumber, const std::string& text);
// Adds to the bar (callers add 1 after each item).
void StepProgress(int by = 1);
void SetProgressValue(int value);
// Unloads the progress window (then waits about half a second, except headless).
void UnloadProgress();

extern bool ProgressShowing;
extern std::string ProgressCaption;
extern int ProgressMinimum, ProgressMaximum, ProgressValue;

// Owns the progress window of one loop: the window it showed is unloaded when the guard
// goes out of scope, on every way out (a run-time error thrown through the loop included),
// so no window outlives its loop. Unload() ends it earlier; a second unload does nothing.
class ProgressGuard {
 public:
  ProgressGuard() = default;
  ProgressGuard(int startValue, int maximum, int textNumber, const std::string& text) {
    Show(startValue, maximum, textNumber, text);
  }
  ~ProgressGuard();
  ProgressGuard(const ProgressGuard&) = delete;
  ProgressGuard& operator=(const ProgressGuard&) = delete;
  void Show(int startValue, int maximum, int textNumber, const std::string& text);
  void Unload();
  bool Showing() const { return showing_; }

 private:
  bool showing_ = false;
};

// Replaces any flash message by a new one topOffset twips below its owner's top (negative:
// 1000), lines aligned "R", "C" or left, titled title (empty: text 1471). An empty text
// only closes the one showing. ownerName names the owner window; empty means the main one.
void ShowFlashMsg(int topOffset, const std::string& text, const std::string& alignment,
                  const std::string& title, const std::string& ownerName = "");
void CloseFlashMsg();

// The message cut into the flash window's lines: at most 65 characters, broken at the last
// blank, a carriage return ends a line, line feeds dropped; at most 22 lines.
std::vector<std::string> FlashLines(const std::string& text);

// The flash window's design height for so many lines, in twips.
constexpr int FlashHeightTwips(int lineCount) { return lineCount * 300 + 600; }

extern int FlashTop;
extern bool FlashShowing;
extern std::vector<std::string> FlashShownLines;
extern std::string FlashShownTitle;
extern std::string FlashShownAlignment;

// Both windows closed and their state cleared (tests call it between cases).
void ResetProgressState();

}  // namespace common
