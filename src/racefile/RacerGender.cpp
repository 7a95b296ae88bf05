/*
 * Asks for a racer's gender through the installed window or else a question box, and reduces both
 * kinds of answer to the same letter.
 */
#include "racefile/RacerGender.h"

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/StringTable.h"

namespace entry {

std::function<std::string()> ShowGenderDialog;

std::string AskRacerGender() {
  // An unset std::function tests false here; calling it would throw std::bad_function_call.
  if (ShowGenderDialog && !selftest::SelfTestMode) {
    const std::string tag = ShowGenderDialog();
    if (tag == "1") return "M";
    if (tag == "2") return "F";
    // Any other tag, even an empty one, counts as Abort.
    return "";
  }
  // The gender window's captions: Male, Female, and Abort as the cancel button.
  const int answer = common::QueryBox(common::GetResString(1491), common::GetResString(1490),
                                      common::GetResString(1492), common::GetResString(1493), "",
                                      "", common::GetResString(1494));
  if (answer == 1) return "M";
  if (answer == 2) return "F";
  return "";
}

}  // namespace entry
