// How the option dialogs are shown: control names, the self-test's script, and the host.
#include "reports/OptionDialogs.h"

#include "ReportsFixture.h"
#include "common/DialogScript.h"
#include "reports/ReportOptions.h"
#include "session/CalcState.h"

namespace {

class OptionDialogsTest : public reportstest::ReportsTest {};

// The name must match in full and the index must be a closed, non-negative number. An empty index,
// a minus sign, a missing bracket, a longer name or the four digits of 1234 give -1, which no real
// index can be.
TEST_F(OptionDialogsTest, ControlIndexReadsTheIndexOfItsOwnName) {
  // clang-format off
  const std::tuple<const char*, const char*, int> cases[] = {
      {"ChkRpt(0)", "ChkRpt", 0},  {"ChkRpt(9)", "ChkRpt", 9},   {"OptDisc(16)", "OptDisc", 16},
      {"ChkRpt(3)", "chkSort", -1}, {"ChkRpt()", "ChkRpt", -1},  {"ChkRpt(-1)", "ChkRpt", -1},
      {"ChkRpt(1", "ChkRpt", -1},  {"ChkRpt", "ChkRpt", -1},     {"ChkRptX(1)", "ChkRpt", -1},
      {"ChkRpt(1234)", "ChkRpt", -1},
  };
  // clang-format on
  for (const auto& [control, name, index] : cases)
    EXPECT_EQ(reports::ControlIndex(control, name), index) << control;
}

TEST_F(OptionDialogsTest, TheSelfTestAnswersFromItsScriptAndCancelsTheRest) {
  selftest::SelfTestMode = true;
  reports::RptIncNation = true;
  // cmdOkay closes the dialog as accepted, so the option set beforehand is kept and RptCancel
  // stays false.
  selftest::AddScriptedAnswer("frmOptRpt", "ChkRpt(0) cmdOkay");
  reports::ShowReportOptions();
  EXPECT_FALSE(results::RptCancel);
  EXPECT_TRUE(reports::RptIncNation);
  EXPECT_TRUE(reports::RptIncCardNo);
  EXPECT_FALSE(dialogs.WasAsked("frmOptRpt"));  // the host is not asked

  // Without a script the dialog counts as cancelled, and its name goes to the log, where the
  // missing answer can be seen.
  selftest::ClearScriptedAnswers();
  reports::ShowReportOptions();
  EXPECT_TRUE(results::RptCancel);
  EXPECT_NE(selftest::DialogLog.find("frmOptRpt"), std::string::npos);
}

TEST_F(OptionDialogsTest, AScriptThatLeavesTheDialogOpenCancelsIt) {
  // None of these words closes the dialog, as cmdOkay would, so the script runs out with it still
  // open.
  dialogs.Answer("frmOptRpt", "ChkRpt(1) nonsense ChkRpt(77)");
  reports::RptIncClub = true;
  reports::ShowReportOptions();
  EXPECT_TRUE(results::RptCancel);
  common::SetDialogHost(nullptr);  // no host at all: cancelled too
  // Put back by hand so that the true below can only come from the second call.
  results::RptCancel = false;
  reports::ShowReportOptions();
  EXPECT_TRUE(results::RptCancel);
}

}  // namespace
