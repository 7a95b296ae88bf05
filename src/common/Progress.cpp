/*
 * Keeps the state of the progress bar and the flash message in shared variables and passes it on
 * to the dialog host when there is one. The variables are written before the host is called, so a
 * headless run goes through the same steps without a window. ProgressGuard ties ShowProgress and
 * UnloadProgress to a scope, and a flash message is both opened and closed through ShowFlashMsg.
 */
#include "common/Progress.h"

#include "common/DialogHost.h"
#include "common/Errors.h"
#include "common/Headless.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"

namespace common {

bool ProgressShowing = false;
std::string ProgressCaption;
int ProgressMinimum = 0, ProgressMaximum = 0, ProgressValue = 0;

int FlashTop = 1000;
bool FlashShowing = false;
std::vector<std::string> FlashShownLines;
std::string FlashShownTitle;
std::string FlashShownAlignment;

namespace {
constexpr size_t kFlashLineWidth = 65;
constexpr size_t kFlashMaxLines = 22;

DialogHost* WindowHost() { return Headless ? nullptr : GetDialogHost(); }
}  // namespace

void ShowProgress(int startValue, int maximum, int textNumber, const std::string& text) {
  ErrState = 0;
  ProgressMinimum = startValue;
  ProgressMaximum = maximum;
  ProgressValue = startValue;
  ProgressCaption =
      UCase(text) == "NONE" ? GetResString(textNumber) : GetResString(textNumber) + " " + text;
  ProgressShowing = true;
  if (DialogHost* host = WindowHost())
    host->ShowProgress({ProgressCaption, ProgressMinimum, ProgressMaximum, ProgressValue});
}

void SetProgressValue(int value) {
  // The bar refuses values outside its range; the loop goes on regardless.
  if (value < ProgressMinimum || value > ProgressMaximum) return;
  ProgressValue = value;
  if (!ProgressShowing) return;
  if (DialogHost* host = WindowHost()) host->SetProgressValue(value);
}

// At the maximum a further step is refused and the value stays: with a maximum of 10, a step of 1
// from 10 asks for 11 and leaves 10.
void StepProgress(int by) { SetProgressValue(ProgressValue + by); }

void UnloadProgress() {
  bool wasShowing = ProgressShowing;
  // Cleared before the host call and the pause, so a second call made meanwhile returns at once.
  ProgressShowing = false;
  if (!wasShowing) return;
  if (DialogHost* host = WindowHost()) host->CloseProgress();
  Pause(0.51f);
}

void ProgressGuard::Show(int startValue, int maximum, int textNumber, const std::string& text) {
  showing_ = true;
  ShowProgress(startValue, maximum, textNumber, text);
}

void ProgressGuard::Unload() {
  if (!showing_) return;
  // Cleared first, so if UnloadProgress throws, the destructor does not run it a second time.
  showing_ = false;
  UnloadProgress();
}

ProgressGuard::~ProgressGuard() {
  // Unwinding from an error must not be turned into a second one.
  try {
    Unload();
  } catch (...) {
  }
}

std::vector<std::string> FlashLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') continue;
    if (c == '\r') {
      lines.push_back(line);
      line.clear();
      continue;
    }
    // Tested before the 66th character is added. With 60 letters, a blank and 4 letters held, the
    // 60 letters become a line and the 4 start the next; with no blank the word is cut at 65.
    if (line.size() == kFlashLineWidth) {
      size_t blank = line.rfind(' ');
      if (blank == std::string::npos) {
        lines.push_back(line);
        line.clear();
      } else {
        lines.push_back(line.substr(0, blank));
        line.erase(0, blank + 1);
      }
    }
    line += c;
  }
  // A carriage return at the very end adds no empty line here, while two in a row do give one
  // above.
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > kFlashMaxLines) lines.resize(kFlashMaxLines);
  return lines;
}

void ShowFlashMsg(int topOffset, const std::string& text, const std::string& alignment,
                  const std::string& title, const std::string& ownerName) {
  if (FlashShowing) {
    FlashShowing = false;
    if (DialogHost* host = WindowHost()) host->CloseFlash();
  }
  if (text.empty()) return;
  FlashTop = topOffset >= 0 ? topOffset : 1000;
  FlashShownLines = FlashLines(text);
  FlashShownTitle = title.empty() ? GetResString(1471) : title;
  FlashShownAlignment = alignment;
  FlashShowing = true;
  if (DialogHost* host = WindowHost())
    host->ShowFlash({FlashShownLines, alignment, FlashShownTitle, FlashTop, ownerName});
}

// The empty text makes ShowFlashMsg return after closing, so the other arguments are not used.
void CloseFlashMsg() { ShowFlashMsg(-1, "", "L", ""); }

void ResetProgressState() {
  ProgressShowing = false;
  ProgressCaption.clear();
  ProgressMinimum = ProgressMaximum = ProgressValue = 0;
  FlashTop = 1000;
  FlashShowing = false;
  FlashShownLines.clear();
  FlashShownTitle.clear();
  FlashShownAlignment.clear();
}

}  // namespace common
