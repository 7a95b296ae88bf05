#include "entry/RacerGender.h"

#include "common/Dialogs.h"
#include "common/StringTable.h"

namespace entry {

std::string AskRacerGender() {
  // The gender window's captions: Male, Female, and Abort as the cancel button.
  const int answer = common::QueryBox(common::GetResString(1491), common::GetResString(1490),
                                      common::GetResString(1492), common::GetResString(1493),
                                      "", "", common::GetResString(1494));
  if (answer == 1) return "M";
  if (answer == 2) return "F";
  return "";
}

}  // namespace entry
