// The preferences' confirmation of a new language: the numbered messages and the captions the
// menus' rules gave speak the new language; the entry form keeps its captions, and a text of
// a control's own, even one set over a numbered caption, stays.
#include <gtest/gtest.h>

#include "common/Errors.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "shell/FieldHelp.h"
#include "shell/MenuNavigation.h"
#include "shell/MenuState.h"
#include "shell/Preferences.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

using shell::MenuForm;

std::string TextIn(int number, int language) {
  const int kept = common::LangIndex;
  common::LangIndex = language;
  const std::string text = common::GetResString(number);
  common::LangIndex = kept;
  return text;
}

class PreferencesLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    common::LangList = "01";
  }
  void TearDown() override { testsupport::ResetAllState(); }
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(PreferencesLanguage, ANewLanguageCaptionsMessagesAndMenusAnew) {
  common::LoadMessageTable();
  shell::LoadForm(MenuForm::frmMenuRpt);
  shell::SetControlCaptionText(MenuForm::frmMenuRpt, "Command3", 1078);
  shell::SetControlCaptionText(MenuForm::frmMenuRpt, "lblTitle", 1157, true);
  shell::SetControlCaption(MenuForm::frmMenuRpt, "Caption", "A text of its own");
  shell::SetMenuCaptions(MenuForm::frmMenuRpt, 1016);
  shell::LoadForm(MenuForm::frmEntry);
  shell::SetControlCaptionText(MenuForm::frmEntry, "Command1", 1094);

  for (int language : {1, 0}) {
    shell::Preferences preferences;
    ASSERT_EQ(preferences.ChooseLanguage(language), language);
    preferences.Confirm();
    const auto* list = shell::FindControl(MenuForm::frmMenuRpt, "Command3");
    EXPECT_EQ(*list->caption, TextIn(1078, language));
    EXPECT_EQ(*shell::FindControl(MenuForm::frmMenuRpt, "lblTitle")->caption,
              common::StripHotKeys(TextIn(1157, language)));
    EXPECT_EQ(*shell::FindControl(MenuForm::frmMenuRpt, "Caption")->caption, "A text of its own");
    EXPECT_EQ(shell::FormState(MenuForm::frmMenuRpt).mnuMain, TextIn(1016, language));
    EXPECT_EQ(shell::FormState(MenuForm::frmMenuRpt).mnuMainRtn,
              TextIn(1086, language) + " " + TextIn(1016, language));
    EXPECT_EQ(*shell::FindControl(MenuForm::frmEntry, "Command1")->caption, TextIn(1094, 0));
    common::ShowMsgNo(8);
    EXPECT_EQ(dialogs.Prompts().back(), common::TrimStr(TextIn(1208, language)));
    EXPECT_EQ(shell::FieldHelpTexts[16].substr(0, 12), TextIn(1516, language).substr(0, 12))
        << "the field help speaks the new language";
  }
}

// A control captioned from a text number and then given a text of its own keeps its own text
// through a change of language, and a later numbered caption follows the language again.
TEST_F(PreferencesLanguage, AnOwnTextSetOverANumberedCaptionStaysItsOwn) {
  shell::LoadForm(MenuForm::frmMenuRpt);
  shell::SetControlCaptionText(MenuForm::frmMenuRpt, "Command4", 1078);
  shell::SetControlCaption(MenuForm::frmMenuRpt, "Command4", "Own after a number");
  shell::SetControlCaptionText(MenuForm::frmMenuRpt, "Command5", 1157, true);
  shell::SetControlCaption(MenuForm::frmMenuRpt, "Command5", "Own after a stripped one");
  for (int language : {1, 0}) {
    shell::Preferences preferences;
    ASSERT_EQ(preferences.ChooseLanguage(language), language);
    preferences.Confirm();
    EXPECT_EQ(*shell::FindControl(MenuForm::frmMenuRpt, "Command4")->caption, "Own after a number");
    EXPECT_EQ(*shell::FindControl(MenuForm::frmMenuRpt, "Command5")->caption,
              "Own after a stripped one");
  }
  shell::SetControlCaptionText(MenuForm::frmMenuRpt, "Command4", 1078);
  shell::Preferences preferences;
  ASSERT_EQ(preferences.ChooseLanguage(1), 1);
  preferences.Confirm();
  EXPECT_EQ(*shell::FindControl(MenuForm::frmMenuRpt, "Command4")->caption, TextIn(1078, 1));
}

}  // namespace
