/*
 * Puts the operator's questions: it works out what a box shows, hands that to the installed host
 * and turns the button pressed into a number, a caption or a text. QueryBox, QueryButtons and
 * QueryInput share BuildQueryBoxView and ShowQueryBox, and AskChoice repeats QueryInput until the
 * answer fits. In self-test mode each of them answers from the script before any window is built.
 * The globals tell other code whether a box is up and what the last one returned.
 */
#include "common/Dialogs.h"

#include <algorithm>
#include <cmath>

#include "common/DialogScript.h"
#include "common/Errors.h"
#include "common/KeyChecks.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"

namespace common {

bool DialogOpen = false;
// True just while the host's query box runs, a narrower span than DialogOpen.
bool QueryBoxLoaded = false;
// The last button as "1".."4", empty after a cancel.
std::string QueryAnswer;
// The field's text from the last QueryInput, also kept when it was cancelled.
std::string QueryText;

namespace {

constexpr size_t kWrapWidth = 80;
constexpr int kMaxInputLength = 70;
constexpr size_t kMaxChoices = 10;

// The whole-number value of a scripted answer: its leading number, rounded and held to
// 16 bits; 0 when the text does not start with a number (or names none that fits a double).
int AnswerNumber(const std::string& text) {
  double value = 0;
  try {
    value = std::nearbyint(LeadingNumber(text));
  } catch (const RunError&) {
    return 0;
  }
  // Clamped before the cast, since casting a double beyond the int range is undefined: "99999"
  // gives 32767.
  return static_cast<int>(std::clamp(value, -32768.0, 32767.0));
}

// Sets a flag for the time a window is up and puts it back afterwards, even when the
// host gives up with an exception.
class FlagScope {
 public:
  // The value for afterwards is copied before the flag changes, so passing the flag itself
  // restores its old state. A box opened from within another thus leaves DialogOpen true.
  FlagScope(bool& flag, bool during, bool after) : flag_(flag), after_(after) { flag_ = during; }
  ~FlagScope() { flag_ = after_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool after_;
};

int ShowQueryBox(const QueryBoxView& view, std::string* typed) {
  // Emptied first, so a host that throws leaves no answer from an earlier box.
  QueryAnswer.clear();
  int pressed = 0;
  {
    FlagScope loaded(QueryBoxLoaded, true, false);
    if (DialogHost* host = GetDialogHost()) pressed = host->QueryBox(view, typed);
  }
  // A number outside 1..4 counts as cancel; QueryButtons relies on this when it indexes the
  // captions.
  if (pressed < 0 || pressed > 4) pressed = 0;
  QueryAnswer = pressed > 0 ? std::to_string(pressed) : "";
  return pressed;
}

// An AskChoice entry holding "#" is a number pattern ("####.##"): digits before and after
// the point up to the pattern's counts, at least one digit.
bool MatchesNumberPattern(const std::string& pattern, const std::string& answer) {
  size_t point = pattern.find('.');
  // "####.##" allows 4 digits before the point and 2 after: 12.5 and .5 pass, 12345 and 1.234
  // fail. A sign is refused, and so is a point when the pattern has no "#" after one.
  int intMax = static_cast<int>(std::count(
      pattern.begin(), point == std::string::npos ? pattern.end() : pattern.begin() + point, '#'));
  int decMax = point == std::string::npos
                   ? 0
                   : static_cast<int>(std::count(pattern.begin() + point, pattern.end(), '#'));
  std::string text = TrimStr(answer);
  int intDigits = 0, decDigits = 0;
  bool seenPoint = false;
  for (char c : text) {
    if (c == '.') {
      if (seenPoint || decMax == 0) return false;
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      (seenPoint ? decDigits : intDigits)++;
    } else {
      return false;
    }
  }
  return intDigits + decDigits > 0 && intDigits <= intMax && decDigits <= decMax;
}

}  // namespace

DialogIcon QueryIconFor(const std::string& title) {
  if (title == GetResString(1102)) return DialogIcon::Critical;
  if (title == GetResString(1101)) return DialogIcon::Information;
  return DialogIcon::Question;
}

QueryBoxView BuildQueryBoxView(const std::string& prompt, const std::string& title,
                               const std::string& button1, const std::string& button2,
                               const std::string& button3, const std::string& button4,
                               const std::string& cancelCaption, bool forInput) {
  const std::string okay = GetResString(1082);
  QueryBoxView view;
  view.title = title;
  view.icon = QueryIconFor(title);
  view.prompt = prompt.empty() ? GetResString(2127) : prompt;
  // Button(1) keeps its design caption while hidden.
  view.buttons = {okay, "", "", ""};
  // A caption keeps its button number, so giving button2 alone shows Button(2) and the host
  // returns 2.
  const std::string* captions[4] = {&button1, &button2, &button3, &button4};
  int shown = 0;
  for (int i = 0; i < 4; ++i) {
    if (captions[i]->empty()) continue;
    view.buttons[i] = *captions[i];
    view.buttonVisible[i] = true;
    ++shown;
  }
  if (shown == 0) {
    view.buttons[0] = okay;
    view.buttonVisible[0] = true;
  }
  view.cancelCaption = GetResString(1013);
  view.cancelVisible = true;
  const std::string& b1 = view.buttons[0];
  const std::string& b2 = view.buttons[1];
  // The rules run one after the other; a later one overrides an earlier one.
  if (shown == 1 && b1 == okay) view.cancelCaption = GetResString(1006);
  if (!forInput) {
    if (shown == 1 && b1 == GetResString(2142)) view.cancelCaption = GetResString(2143);
    if (shown == 1 && b1 == GetResString(2143)) view.cancelCaption = GetResString(2142);
  }
  // The okay caption on Button(2) alone makes a plain notice without cancel, the form AskChoice
  // uses for its error message.
  if (shown == 1 && b2 == okay) view.cancelVisible = false;
  if (!forInput) {
    if (shown == 2 && b1 == GetResString(2012) && b2 == GetResString(2011)) {
      view.cancelCaption = GetResString(2013);
      view.cancelVisible = true;
    }
    if (shown == 1 && b1 == GetResString(2012)) {
      view.cancelCaption = GetResString(2011);
      view.cancelVisible = true;
    }
    // Runs last, so a caption given by the caller beats every rule above and brings back a hidden
    // cancel button.
    if (!cancelCaption.empty()) {
      view.cancelCaption = cancelCaption;
      view.cancelVisible = true;
    }
  }
  // Each visible button takes the focus in turn, so the highest-numbered one keeps it.
  view.focus = 0;
  for (int i = 0; i < 4; ++i)
    if (view.buttonVisible[i]) view.focus = i + 1;
  return view;
}

std::string WrapPrompt(const std::string& prompt, int& lineCount) {
  lineCount = 1;
  if (prompt.empty()) return prompt;
  std::string wrapped;
  int lines = 0;
  std::string delimiter = "\r";
  int position = 1;
  while (position != -1) {
    std::string piece = NextField(position, prompt, delimiter);
    // Two "\r" in a row give an empty piece that is skipped, while "\r\n\r\n" gives a piece
    // holding "\n", which is not empty yet and stays as a blank line.
    if (piece.empty()) continue;
    piece.erase(
        std::remove_if(piece.begin(), piece.end(), [](char c) { return c == '\r' || c == '\n'; }),
        piece.end());
    while (piece.size() > kWrapWidth) {
      size_t cut = kWrapWidth;
      // A blank at the width or just after it means that no word is split by cutting there.
      // Otherwise the cut follows the last blank: one at index 74 gives a line of 75 characters.
      // The cut is at least 1, so the loop ends.
      if (piece[kWrapWidth - 1] != ' ' && piece[kWrapWidth] != ' ') {
        size_t blank = piece.find_last_of(' ', kWrapWidth - 1);
        // A word longer than the line is broken at the width.
        cut = blank == std::string::npos ? kWrapWidth : blank + 1;
      }
      wrapped += piece.substr(0, cut) + "\r";
      piece.erase(0, cut);
      ++lines;
    }
    wrapped += piece + "\r";
    ++lines;
  }
  // A prompt made of separators alone still counts as one line.
  lineCount = std::max(lines, 1);
  return wrapped;
}

int QueryBox(const std::string& prompt, const std::string& title, const std::string& button1,
             const std::string& button2, const std::string& button3, const std::string& button4,
             const std::string& cancelCaption) {
  if (selftest::SelfTestMode) {
    std::string answer;
    // The scripted number is passed on as it is, not held to 1..4.
    if (selftest::GetScriptedAnswer(prompt, answer)) return AnswerNumber(answer);
    selftest::RecordDialog(prompt);
    return 0;
  }
  QueryBoxView view =
      BuildQueryBoxView(prompt, title, button1, button2, button3, button4, cancelCaption);
  FlagScope open(DialogOpen, true, DialogOpen);
  return ShowQueryBox(view, nullptr);
}

std::string QueryButtons(const std::string& prompt, const std::string& title,
                         const std::string& caption1, const std::string& caption2,
                         const std::string& caption3, const std::string& caption4,
                         const std::string& cancelCaption) {
  if (selftest::SelfTestMode) {
    std::string answer;
    if (selftest::GetScriptedAnswer(prompt, answer)) return answer;
    selftest::RecordDialog(prompt);
    return "";
  }
  QueryBoxView view =
      BuildQueryBoxView(prompt, title, caption1, caption2, caption3, caption4, cancelCaption);
  FlagScope open(DialogOpen, true, DialogOpen);
  int pressed = ShowQueryBox(view, nullptr);
  // Returns the caption shown, so callers compare texts. A cancel gives the cancel caption, even
  // when that button was hidden or no host is installed.
  return pressed > 0 ? view.buttons[pressed - 1] : view.cancelCaption;
}

int QueryInput(const std::string& prompt, const std::string& defaultText, float format,
               int maxLength, int decimals, std::string& answer, const std::string& title,
               const std::string& button1, const std::string& button2, const std::string& button3,
               const std::string& button4) {
  if (selftest::SelfTestMode) {
    // Counted before the script is read, so scripted answers also use up the limit that stops
    // endless asking.
    selftest::CountQueryInput();
    std::string scripted;
    if (selftest::GetScriptedAnswer(prompt, scripted)) {
      answer = scripted;
      return 1;
    }
    selftest::DialogLog += "[input] " + prompt + " -> '" + selftest::SelfTestInput + "'\r\n";
    answer = selftest::SelfTestInput;
    return 1;
  }
  // An empty default leaves the flag as it was; in this file ResetDialogState is what clears it.
  if (!defaultText.empty()) OvertypeOn = 1;
  QueryBoxView view =
      BuildQueryBoxView(prompt, title, button1, button2, button3, button4, "", true);
  view.hasInput = true;
  view.inputText = defaultText;
  view.format = format;
  view.maxLength = std::min(maxLength, kMaxInputLength);
  view.decimals = decimals;
  // Starts as the default, so without a host the caller gets the default text back along with 0.
  std::string typed = defaultText;
  int pressed;
  {
    FlagScope open(DialogOpen, true, false);
    pressed = ShowQueryBox(view, &typed);
  }
  QueryText = typed;
  // Written after a cancel too, so the return value must be tested before the answer is used.
  answer = typed;
  return pressed;
}

std::string AskChoice(const std::string& prompt, const std::string& choices) {
  const std::string list = TrimStr(choices);
  const std::string title = GetResString(1100);
  std::vector<std::string> entries;
  std::string delimiter = "/";
  int position = 1;
  while (position != -1 && entries.size() < kMaxChoices) {
    std::string entry = NextField(position, list, delimiter);
    if (position == -1 && entry.empty() && !entries.empty()) break;  // nothing after a "/"
    entries.push_back(entry);
  }
  // The longest entry sets the field length, at least 1; "<ESC>" does not count towards it.
  int answerLength = 1;
  for (const auto& e : entries)
    if (e != "<ESC>") answerLength = std::max(answerLength, static_cast<int>(e.size()));
  std::string asked = prompt;
  // Prompt, answer and 4 more characters must fit in 76. With a one-character answer a
  // 72-character prompt is cut to 72 - 1 = 71, and 71 + 1 + 4 = 76.
  if (asked.size() + answerLength + 4 > 76 || title.size() + 4 > 76)
    asked = asked.substr(0, static_cast<size_t>(std::max(0, 72 - answerLength)));
  for (;;) {
    std::string answer;
    // Cancel is the way out without a match, and an empty result tells the caller so.
    if (QueryInput(asked, "", 0, answerLength, 0, answer, title) == 0) return "";
    for (const auto& e : entries) {
      // The match is exact, including upper and lower case, whereas an answer to a number pattern
      // is trimmed before it is returned.
      if (answer == e) return answer;
      if (e.find('#') != std::string::npos && MatchesNumberPattern(e, answer))
        return TrimStr(answer);
    }
    // After the notice the question is put again. In a self-test whose input does not fit, the
    // dialog and input counters end this loop. \xC9 and \xCA are single-byte accented letters.
    QueryBox("RESPONSE MUST BE " + list + "\r\n\r\nLA R\xC9PONSE DOIT \xCATRE " + list,
             GetResString(1102), "", GetResString(1082));
  }
}

std::string QueryList(const std::string& prompt, const std::vector<std::string>& choices,
                      int defaultIndex) {
  if (selftest::SelfTestMode) {
    // A scripted answer chooses only an entry the list offers.
    std::string answer;
    // A scripted text that is not in the list is treated as unanswered and also counts as a
    // recorded dialog.
    if (selftest::GetScriptedAnswer(prompt, answer) && !answer.empty() &&
        std::find(choices.begin(), choices.end(), answer) != choices.end())
      return answer;
    selftest::RecordDialog(prompt);
    return "";
  }
  if (DialogHost* host = GetDialogHost()) return host->QueryList(prompt, choices, defaultIndex);
  return "";
}

void ResetDialogState() {
  DialogOpen = false;
  QueryBoxLoaded = false;
  QueryAnswer.clear();
  QueryText.clear();
  // Belongs to the reset because QueryInput sets it and it would carry over into the next case.
  OvertypeOn = 0;
}

}  // namespace common
