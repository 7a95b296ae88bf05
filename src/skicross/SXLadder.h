#pragma once
// The ski cross ladder in heats of four: heats 1..8 the round of eight (a ladder of 32
// starts there), 9..12 the quarter-finals (16), 13 and 14 the semi-finals (8), 15 the
// small and 16 the big final; the text lines the ladder report prints and the heat numbers
// it shows. CurrentLadder is the program's one ladder, kept from command to command and
// emptied when another race is opened.
// racefile::ResetAllRaceState empties it through skicross::ResetLadderState, together with
// LadderSizeText. Its heat-number questions go through the dialog layer.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "skicross/SXHeat.h"

namespace skicross {

class SXLadder {
 public:
  SXLadder();

  // Start numbers of the round of eight, quarter-finals, semi-finals and finals leave room
  // for each round the ladder of this size runs (32: all four, 16: the last three, 8: the
  // last two); for any other size any of those three conditions will do.
  bool CheckHeatNumbering(int ladderSize, int16_t start8, int16_t start4, int16_t start2,
                          int16_t start1) const;
  // Places a racer by heat key ("4_10_3": round, the ladder's heat number, slot). A key
  // whose heat is not in its round (round 1: heat 15 the small final, any other the big
  // final), whose slot is not 1..4 or whose parts are not whole numbers places nothing.
  void AddRacer(const std::string& heatKey, const std::string& name, const std::string& bib,
                const std::string& status, const std::string& rank, const std::string& division,
                const std::string& nation, int16_t place);
  // Places a racer into heat 1..16, slot 1..4; anything else places nothing.
  void AddracerNum(int16_t heat, int16_t slot, const std::string& name, const std::string& bib,
                   const std::string& status, const std::string& rank, const std::string& division,
                   const std::string& nation, int16_t place);
  // Asks whether the heat numbers are standard and, if not, the start number of each
  // round; numbers that pass the check become the heats' display numbers.
  void HeatNumbering();

  // For the ladder report.
  void ClearAllHeats();
  void MoveEmptySlotsDown();
  // Fills the heats from the heat-slot records of a ladder file (slots 1..4), with names
  // from its racer list and ranks from its rank records. Reads only.
  void LoadHeatsFromFile(const std::string& path);
  // Text lines 1..10 and the rounds' start numbers (records 211..214) of a ladder file.
  void LoadFileTexts(const std::string& path);
  // Text lines from the race header; an empty header changes nothing.
  void LoadLadderHeader();

  // The HTML and PDF ladder report (skicross/LadderReport.cpp). PrintLadder prints a ladder
  // file with its places and texts; PrintLadderMemory builds the ladder from the race in
  // memory (LdrOut) with the header's texts and the operator's heat numbers.
  void PrintLadder(const std::string& path);
  void PrintLadderMemory();

  // Heat 1..16; any other number is error 9.
  SXHeat& Heat(int number);
  const SXHeat& Heat(int number) const;

  std::array<std::string, 6> TitleLines;   // 1..5
  std::array<std::string, 4> FooterLines;  // 1..3
  std::string VersionText;
  std::string VersionText2;
  bool RoundOfEightFlag = false;
  bool QuarterFinalFlag = false;

 private:
  using PlaceholderValues = std::map<std::string, std::string>;  // placeholder -> HTML text

  // Fills the template of the ladder's size and writes the HTML beside the race (empty
  // path) or beside the ladder file, then has it converted to PDF.
  void WriteHtmlLadder(const std::string& path);
  // The page's values: style sheet, title and footer lines, version texts.
  void FillHeaderPlaceholders(PlaceholderValues& values) const;
  void FillHeatPlaceholders(PlaceholderValues& values) const;
  static std::string HeatColourName(int16_t colour);
  static void ConvertLadderToPdf(const std::string& htmlPath, const std::string& pdfPath);

  std::array<SXHeat, 17> heats_;  // by heat number 1..16
};

extern SXLadder CurrentLadder;

// Empties CurrentLadder and LadderSizeText (opening another race; tests).
void ResetLadderState();

}  // namespace skicross
