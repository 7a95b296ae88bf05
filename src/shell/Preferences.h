#pragma once
// The preferences the operator keeps across races: field help on the entry screens, three
// blank lines at the top of reports, and the language. Field help and blank lines are
// stored the moment they are chosen; the language is used at once and stored by Okay.
// frmPreferences shows one of these and calls it for every click.
#include <array>

namespace shell {

class Preferences {
 public:
  // Remembers the language in use and the reports' blank-lines choice (read from "OFC").
  Preferences();

  int OpeningLanguage() const { return openingLanguage_; }
  int BlankLinesChoice() const { return blankLines_; }
  // Whether the option of language 0, 1 or 2 is offered (its digit is in LangList).
  bool LanguageOffered(int language) const;

  // FieldHelpOn and the setting "Field Help".
  void ChooseFieldHelp(int on);
  // 1: three blank lines at the top of every listed report code, 0: none; the other page
  // settings stay. The choice already made rewrites nothing.
  void ChooseBlankLines(int three);
  // Makes the language the one in use. A language without texts falls back (the operator
  // is told, the language is no longer offered); the opening language is then used again.
  // Returns the language in use afterwards.
  int ChooseLanguage(int language);
  // Okay: stores the language in use when it is not the stored one, and captions the main
  // window again when it changed while the window was open.
  void Confirm();

 private:
  int openingLanguage_;
  int blankLines_;
};

// The report codes whose blank lines at the top follow the preference.
const std::array<const char*, 15>& BlankLineReportCodes();

}  // namespace shell
