/*
 * Turns elevation texts from the jury screen into numbers and keeps them in four globals until the
 * next set or reset. Start values take the leading number of the text, while finish values convert
 * the whole trimmed text.
 */
#include "racefile/JuryElevations.h"

#include "common/NumberText.h"
#include "common/TextHelpers.h"

namespace racefile {

double StartElevation1 = 0;
double StartElevation2 = 0;

void SetStartElevation1(const std::string& text) {
  StartElevation1 = common::LeadingNumber(common::TrimStr(text));
}

void SetStartElevation2(const std::string& text) {
  StartElevation2 = common::LeadingNumber(common::TrimStr(text));
}

void ResetStartElevations() {
  StartElevation1 = 0;
  StartElevation2 = 0;
}

double FinishElevation1 = 0;
double FinishElevation2 = 0;

void SetFinishElevation1(const std::string& typed) {
  const std::string text = common::TrimStr(typed);
  FinishElevation1 = text.empty() ? 0 : common::ToDouble(text);
}

void SetFinishElevation2(const std::string& typed) {
  const std::string text = common::TrimStr(typed);
  FinishElevation2 = text.empty() ? 0 : common::ToDouble(text);
}

void ResetFinishElevations() {
  FinishElevation1 = 0;
  FinishElevation2 = 0;
}

}  // namespace racefile
