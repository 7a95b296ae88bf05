#pragma once
// Small texts of the entry screens that the race file store, the reports and the start
// lists also need.
#include <string>

namespace entry {

// The current racer's four-digit birth year from racefile::cFLD: field 19 trimmed, or,
// when that is empty or holds "*", "19" and field 9 when field 9 is not blank; else "".
std::string BirthYearText();

// The value right-aligned in width characters, a blank and racefile::LengthUnit; a unit
// already present is dropped; an empty value gives width blanks, a blank and the unit.
std::string FormatUnitText(const std::string& text, int width);

// The message (a text, or a text number given as a number) in the query box with title
// text 1101 and the single button text 1082.
void ShowErrorMessage(const std::string& message);
void ShowErrorMessage(int textNumber);

// An official's line of exactly width characters: the name, blanks, and the nation (the
// last word before any "-") at the right edge, or before " - " and the trimmed part after
// the dash. The trimmed text when it is empty, already width long, or does not fit.
std::string FormatOfficialName(const std::string& text, int width);

// The number in the format of the box's field (racefile::FldParm): zero-filled to the
// field's width with its decimals. In a time field the first ":" counts as the point; an
// empty decimal field gives zero; any other empty text stays empty.
std::string FormatFieldNumber(const std::string& text, int box);

// The length of the longest of the six texts.
int MaxTextLength(const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d, const std::string& e, const std::string& f);

// "March 07 2025" (French: "07 mars 2025") from month, day and year texts. When any of
// them is empty, all three are taken from today's date and written back.
std::string DateTextDMY(std::string& month, std::string& day, std::string& year);

// The start elevations (racefile/JuryElevations) back to 0 (tests).
void ResetEntryTextState();

// The date against a format holding "DD", "MM" and "YYYY" (any case): exactly two "-",
// numeric parts, a year of 100 or more, a month 1..12 and a day of that month (leap years
// by the Gregorian rule). Only the first error is shown.
bool CheckDateText(const std::string& date, const std::string& format);

// The text trimmed, leading zeros of its integer part removed and, unless the field's
// type letter (racefile::cFLD column 2) is "T", trailing zeros of its decimals removed;
// a lone "." gives "".
std::string NormaliseNumberText(const std::string& text, int field);

}  // namespace entry

// Racer texts as the reports sort and print them, which the racer file and the racer
// screens read too.
namespace reports {

// By the trimmed code: "U6" "U06", "R6" "R06", "U8" "U08", "R8" "R08"; "SR" and "SA"
// give "U" and "R" followed by the racer's category field (racefile::cFLD row 8, not
// trimmed); any other code comes back as passed.
std::string NormaliseCategoryCode(const std::string& category);

// Position (from 1, in the trimmed name) of the blank between the capitalised last name
// and the first names: the blank before the first word written as a capital followed by
// lower case; else the last blank; 0 for a blank name or a name without blank.
int FindFirstNameStart(const std::string& name);

// Every "~" becomes a blank; a blank name comes back unchanged.
std::string TildeToBlank(const std::string& name);

// The four-digit year unless blank or holding "*"; else "19" + the two-digit year when
// that is not blank; else four blanks.
std::string BirthYearDisplay(const std::string& twoDigitYear, const std::string& fourDigitYear);

// The ski cross seed rank of the racer being entered.
extern std::string SxSeedRank;

}  // namespace reports
