#pragma once
// What the entry cards and the time-card labels print alike: the race level word, the
// seed points and card code of a racer, the defaults of the date, event and location
// questions from the race header, and their report file, written beside the race's
// earlier one and put in its place only when the run ends with cards or labels.
// Both reach the pick list frmPickMany through the hook reports::ShowPickMany
// (reports/RacerChoice); their file is "<race>~.<ext>" until it goes in place
// (common::PutFileInPlace). How CRD and LBL files print is reports/ReportPrinting's.
#include <string>

namespace reports {

// "NAT" for a national race, "SRS" for a series race, "FIS" for any other (league too).
std::string LevelWord();

// The seed points text as printed: four zero-filled integer digits and two decimals of its
// leading number, a leading "0" turned into a blank (" 045.50", "1234.50", " 000.00").
std::string CardPointsText(const std::string& points);

// A card code of value 0 (blank included) as "0000000", any other right-aligned in 7.
std::string CardCodeText(const std::string& card);

// A bib or start position as stored, "___" when blank.
std::string NumberOrLine(const std::string& text);

// The race header's date (before the first "/") and location (up to the next "/"), both
// trimmed. False, with both untouched, when the header file holds no record.
bool HeaderDateAndLocation(std::string& date, std::string& location);

// The event line offered: the gender word, the discipline's name, " - " and the first
// title line, trimmed, cut to maxLength.
std::string DefaultEvent(const std::string& genderWord, int maxLength);

// Empties the sort tables and the racer index's record numbers a card or label run filled.
void ReleaseSortTables();

// The report file of a card or label run, written under a name of its own beside the
// race's file of the report code (RptId sets the code).
class ReportBeside {
 public:
  // Page 1 of the report (label mode: its top blank lines) under the race name with "~"
  // added; RptPath names that file while it is written.
  void Start();
  // Closes the report file. keep: the new file replaces the race's earlier one; otherwise
  // it is deleted and the earlier one stays as it was. RptPath names the race's file.
  void Finish(bool keep);
  // True once Start opened the file.
  bool Started() const { return !written_.empty(); }

 private:
  std::string written_;
  std::string final_;
};

}  // namespace reports
