#include "shell/Preferences.h"

#include <string>

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "reports/PageSettings.h"
#include "session/ShellState.h"
#include "shell/FieldHelp.h"
#include "shell/MenuNavigation.h"
#include "shell/StatusCommands.h"

namespace shell {

namespace {
constexpr int kLanguageProbe = 1000;

int StoredLanguage() {
  return static_cast<int>(common::LeadingNumber(
      platform::GetSetting(common::kProgramTitle, "Settings", "Language", "0")));
}
}  // namespace

const std::array<const char*, 15>& BlankLineReportCodes() {
  static const std::array<const char*, 15> codes = {"LST", "PTS", "LBL", "DLB", "RN1",
                                                    "RC1", "RN2", "RC2", "SMF", "TRN",
                                                    "CLC", "UFC", "OFC", "TMP", "RGR"};
  return codes;
}

Preferences::Preferences() : openingLanguage_(common::LangIndex), blankLines_(0) {
  float fontSize = 0, leftMargin = 0;
  int topLines = 0, orientation = 0, bold = 0;
  reports::LoadPageSettings("OFC", fontSize, leftMargin, topLines, orientation, bold);
  blankLines_ = topLines != 0 ? 1 : 0;
}

bool Preferences::LanguageOffered(int language) const {
  return common::LangList.find(static_cast<char>('0' + language)) != std::string::npos;
}

void Preferences::ChooseFieldHelp(int on) {
  FieldHelpOn = on != 0 ? 1 : 0;
  platform::SaveSetting(common::kProgramTitle, "Settings", "Field Help",
                        std::to_string(FieldHelpOn));
}

void Preferences::ChooseBlankLines(int three) {
  const int choice = three != 0 ? 1 : 0;
  if (choice == blankLines_) return;
  const int lines = choice == 1 ? 3 : 0;
  const platform::SettingsBatch batch;  // the codes' keys written to the file once
  for (const char* code : BlankLineReportCodes()) {
    float fontSize = 0, leftMargin = 0;
    int topLines = 0, orientation = 0, bold = 0;
    if (!reports::LoadPageSettings(code, fontSize, leftMargin, topLines, orientation, bold)) {
      // A code never stored takes its defaults, so no zero font size is written.
      for (const reports::PageDefaults& row : reports::PageDefaultTable())
        if (std::string(row.code) == code) {
          fontSize = row.fontSize;
          leftMargin = row.leftMargin;
          orientation = row.orientation;
          bold = row.bold;
        }
    }
    reports::SavePageSettings(code, fontSize, leftMargin, lines, orientation, bold);
  }
  blankLines_ = choice;
}

int Preferences::ChooseLanguage(int language) {
  common::LangIndex = language;
  if (common::CheckLanguage(kLanguageProbe)) return language;
  // CheckLanguage fell back to English and stored "0"; the opening language stays in use.
  common::LangIndex = openingLanguage_;
  return openingLanguage_;
}

void Preferences::Confirm() {
  // The language in use is the one to keep, also after a fallback stored "0".
  if (common::LangIndex != StoredLanguage())
    platform::SaveSetting(common::kProgramTitle, "Settings", "Language",
                          std::to_string(common::LangIndex));
  if (common::LangIndex != openingLanguage_) {
    common::LoadButtonCaptions();
    common::LoadMessageTable();  // the numbered messages speak the new language too
    LoadFieldHelpTexts();
    RecaptionMainWindow();
    RetranslateMenuForms();
  }
}

}  // namespace shell
