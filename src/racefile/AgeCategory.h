#pragma once
// Racer categories from the birth year, the season and the race level, the special
// categories (recreational, masters, disabled) the operator marks in frmOptCat, and the
// width of the group/class column.
#include <functional>
#include <string>

namespace entry {

extern int GroupWidth;  // 3..10

// The category for a four-digit birth year at a level ("REC", "NAT" or "FIS"; an empty
// level becomes "NAT" in the caller's variable). Other levels, and birth years that are
// not four-character numbers, give the category back (trimmed). The result is also
// stored in category; category and birthYear come back trimmed.
std::string CalcAgeCategory(std::string& birthYear, std::string& category, std::string& level);

// The three check boxes of the special-category window.
struct SpecialCategoryTicks {
  bool recreational = false;  // chkRec
  bool masters = false;       // chkMst
  bool disabled = false;      // chkDis
};

// The boxes the window starts with for a racer's category: Recreational for a recreational
// code (IsSpecialCategory), and for a two-character code Masters when it begins with "M",
// Disabled when it begins with "D".
SpecialCategoryTicks TicksForCategory(const std::string& category);

// The code CategoryByRaceLevel starts from: "K1"; "MS" for Masters; with Recreational the
// first letter and "A" ("KA", "MA"); "DS" for Disabled whatever else is ticked.
std::string SpecialCategoryStartCode(const SpecialCategoryTicks& ticks);

// Shows frmOptCat modally for the racer's current category and returns its boxes as the
// operator left them; the program installs it.
extern std::function<SpecialCategoryTicks(const std::string& category)> ShowSpecialCategoryDialog;

// The window's answer; without the window (tests, the self-test) the boxes as it would open.
SpecialCategoryTicks AskSpecialCategory(const std::string& category);

// GroupWidth := 3, or the longest trimmed group/class of the live racers of the open race
// (at most 10). A missing racer file is not created.
void CalcGroupWidth();

// GroupWidth grows to hold the trimmed group of a racer just saved (at most 10), so the
// lists printed in the same session show it whole.
void WidenGroupWidth(const std::string& group);

}  // namespace entry
