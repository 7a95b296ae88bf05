// The racer lists: the draw modes' numbered list, the multi-select list, and the racer
// picker's selections by code and by field.
#include "racers/PickLists.h"

#include "racers/RacerState.h"
#include "racers/RacersFixture.h"
#include "session/EntryModes.h"

using namespace racers;
using racefile::cFLD;
using racerstest::Racer;

namespace {

// Loads racer lists from a small racer file and checks their text by column, then the effect of
// choosing a line and of selecting picker lines. The entry mode, RaceLevel and PickListByName are
// globals that shape the list, so a test sets them before it loads and loads again after a change.
// Choices pass their result through the PickedRacer variables and PickListPosition. The picker
// tests need no file: they work on lines built in memory and a parallel vector of ticks.
class PickListsTest : public racerstest::RacersTest {
 protected:
  // Gives the records three different orders: file order is ZULU, ALPHA, MIKE; name order is
  // ALPHA, MIKE, ZULU; order by the points in field 4 is ALPHA 12.50, ZULU 45.20, MIKE 120.00. A
  // list in the wrong order therefore shows. Only ZULU has a bib (field 5) and only ALPHA a start
  // position (field 6).
  void WriteThree() {
    WriteRacers({{"ZULU Zed", "1", {{4, "45.20"}, {5, "  7"}}},
                 {"ALPHA Al", "2", {{4, "12.50"}, {6, " 11"}}},
                 {"MIKE Mo", "3", {{4, "120.00"}}}});
  }
  // Columns count from 1 and both ends are included: 5 to 11 becomes substr(4, 7). A line shorter
  // than from - 1 makes substr throw.
  static std::string Cols(const std::string& line, size_t from, size_t to) {
    return line.substr(from - 1, to - from + 1);
  }
};

TEST_F(PickListsTest, DrawModesNumberTheRacersBySeedPoints) {
  WriteThree();
  entry::BibEntryMode = true;
  std::vector<PickLine> lines = LoadPickList();
  ASSERT_EQ(lines.size(), 3u);
  // The number stands in columns 1-3 and the points in 5-11, with zeros up to three digits before
  // the decimal point. That way text order agrees with the order of the values; unpadded, 120.00
  // would sort before 45.20.
  EXPECT_EQ(Cols(lines[0].text, 1, 11), "  1  012.50");
  EXPECT_EQ(Cols(lines[1].text, 1, 11), "  2  045.20");
  EXPECT_EQ(Cols(lines[2].text, 1, 11), "  3  120.00");
  EXPECT_EQ(lines[0].recordNo, 2);
  // 67 is the sum of the parts: number 1-3, points 5-11, name and card 13-59, bib 61-63 and start
  // 65-67, with one column between neighbours.
  EXPECT_EQ(lines[0].text.size(), 67u);
  EXPECT_EQ(Cols(lines[1].text, 13, 59), PlainPickLine("ZULU Zed", "      1"));
  EXPECT_EQ(Cols(lines[1].text, 61, 63), "  7");
  EXPECT_EQ(Cols(lines[0].text, 65, 67), " 11");
  // Loading also sets these two globals; 7 and 11 are the only bib and start position in the file.
  EXPECT_EQ(LastAutoBib, 7);
  EXPECT_EQ(LastAutoStart, 11);
  EXPECT_EQ(PickListCaption(lines.size()), "Pick Racer ( 3 )");

  racefile::RaceLevel = "SRS";
  lines = LoadPickList();
  // At SRS the highest points come first, so MIKE leads and ALPHA is last, while the numbers still
  // run from 1 down the list.
  EXPECT_EQ(Cols(lines[0].text, 5, 11), " 120.00");
  EXPECT_EQ(Cols(lines[0].text, 1, 11), "  1  120.00");
  EXPECT_EQ(Cols(lines[2].text, 1, 11), "  3  012.50");

  // The level goes back before the switch to name order because the numbers still follow the
  // points: at SRS ALPHA would be number 3, not 1.
  racefile::RaceLevel = "NAT";
  PickListByName = true;
  lines = LoadPickList();
  EXPECT_EQ(Cols(lines[0].text, 1, 8), "ALPHA Al");
  // In name order the name part moves to the front and the number to columns 49-51. ZULU is third
  // by name but keeps number 2 from its points.
  EXPECT_EQ(Cols(lines[0].text, 49, 51), "  1");
  EXPECT_EQ(Cols(lines[2].text, 1, 8), "ZULU Zed");
  EXPECT_EQ(Cols(lines[2].text, 49, 51), "  2");
  EXPECT_EQ(Cols(lines[2].text, 61, 63), "  7");
}

TEST_F(PickListsTest, LineNumbersKeepTheirLastThreeDigits) {
  // Record i gets i / 10 points, from 0.1 to 100.0, so its place in points order equals its record
  // number and each expected line number can be read from recordNo.
  std::vector<Racer> racers;
  for (int i = 1; i <= 1000; ++i)
    racers.push_back({"R" + std::to_string(10000 + i) + " Ann",
                      std::to_string(i),
                      {{4, std::to_string(i / 10) + "." + std::to_string(i % 10)}}});
  WriteRacers(racers);
  entry::LateEntryMode = true;
  const std::vector<PickLine> lines = LoadPickList();
  ASSERT_EQ(lines.size(), 1000u);
  int shown = 0;
  for (const PickLine& line : lines) {
    if (line.recordNo == 1000) {
      // Three columns cannot hold 1000, so the leading digit is dropped and 000 is left.
      EXPECT_EQ(Cols(line.text, 1, 11), "000  100.00");
    } else if (line.recordNo == 999) {
      EXPECT_EQ(Cols(line.text, 1, 3), "999");
    } else if (line.recordNo == 1) {
      EXPECT_EQ(Cols(line.text, 1, 3), "  1");
    }
    // Counts the records that have a check above. If one were absent from the list its branch
    // would never run, and the test would pass without testing it.
    shown += line.recordNo == 1000 || line.recordNo == 999 || line.recordNo == 1;
  }
  EXPECT_EQ(shown, 3);
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(PickListsTest, ChoicesFollowTheMode) {
  WriteThree();
  entry::LateEntryMode = true;
  std::vector<PickLine> lines = LoadPickList();
  EXPECT_FALSE(ChoosePickListLine(lines[1], 1, 3));  // ZULU has bib 7
  EXPECT_TRUE(dialogs.WasAsked("RACER ALREADY HAS BIB AND / OR START POSITION"));
  // Even a refused choice moves the list position to its line.
  EXPECT_EQ(PickListPosition, 1);
  EXPECT_TRUE(ChoosePickListLine(lines[2], 2, 3));
  EXPECT_EQ(PickedRacerName, racefile::Fit("MIKE Mo", 40));
  EXPECT_EQ(PickedRacerCode, "      3");
  EXPECT_EQ(PickedRecordNo, 3);
  // Leaving in late entry mode hands back the given line and clears the picked name; the bib mode
  // call further down returns -1.
  EXPECT_EQ(ExitPickList(2), 2);
  EXPECT_TRUE(PickedRacerName.empty());
  EXPECT_TRUE(PickManyEmpty);

  // Late entry mode has to be off before bib mode is switched on, or both flags would be set when
  // the list is loaded again.
  entry::ResetEntryModes();
  entry::BibEntryMode = true;
  lines = LoadPickList();
  // ALPHA already has start position 11 but no bib, and bib mode accepts it without refusal.
  EXPECT_TRUE(ChoosePickListLine(lines[0], 0, 3));
  EXPECT_EQ(PickListPosition, 1);  // the next activation selects the next line
  EXPECT_TRUE(ChoosePickListLine(lines[2], 2, 3));
  EXPECT_EQ(PickListPosition, 2);  // the last stays the last
  EXPECT_EQ(ExitPickList(0), -1);
  PickListPosition = 7;
  // A position left over from a longer list is cut to the last line, 7 to 2 for three lines; with
  // no lines the result is -1.
  EXPECT_EQ(ActivatePickList(3), 2);
  EXPECT_EQ(ActivatePickList(0), -1);
}

TEST_F(PickListsTest, AnEmptyRaceSaysSo) {
  EXPECT_TRUE(LoadPickList().empty());
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY < SL1 >"));
  EXPECT_EQ(PickListCaption(0), "Pick Racer");
  EXPECT_TRUE(LoadPickManyList().empty());
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY < SL1 > "));
  // Neither load may create the racer file just by looking for it.
  EXPECT_FALSE(std::filesystem::exists(RacerFile()));
}

TEST_F(PickListsTest, TheMultiSelectListIsInIndexOrder) {
  WriteThree();
  const std::vector<std::string> lines = LoadPickManyList();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], PlainPickLine("ALPHA Al", "      2"));
  // ZULU, record 1 in the file, comes last by name; the card begins after the 40 characters of the
  // name.
  EXPECT_EQ(lines[2].substr(40), "      1");
}

// Picker lines as the points-list import writes them.
std::string PickerLine(const std::string& name, const std::string& nation, const std::string& club,
                       const std::string& category, const std::string& year,
                       const std::string& code) {
  std::string line(78, ' ');
  auto put = [&](const std::string& text, size_t column, size_t width, bool right = false) {
    // Text is fitted to exactly the width it replaces, so the line stays 78 long and the later
    // columns do not move.
    const std::string t = right ? racefile::FitRight(text, width) : racefile::Fit(text, width);
    line.replace(column - 1, width, t);
  };
  put(name, 1, 40);
  put(nation, 41, 5);
  put(club, 47, 5);
  put(category, 53, 3);
  put(year, 59, 4);
  put(code, 64, 7, true);
  return line;
}

TEST_F(PickListsTest, PickerSelectsByCodeAsText) {
  const std::vector<std::string> lines = {PickerLine("A Aa", "CAN", "ABC", "U16", "2008", "12345"),
                                          PickerLine("B Bb", "CAN", "XYZ", "", "2009", "12346"),
                                          PickerLine("C Cc", "USA", "ABC", "U16", "2008", "12345")};
  std::vector<bool> ticked(3, false);
  bool notFound = false;
  // Codes are compared as text: 012345 does not match 12345 although the numbers are equal. The
  // ticks stay as they were.
  EXPECT_EQ(PickByCode(lines, ticked, "012345", false, notFound), -1);
  EXPECT_TRUE(notFound);
  EXPECT_EQ(ticked, (std::vector<bool>{false, false, false}));
  // Both lines with this code are ticked, and the result is the index of the first.
  EXPECT_EQ(PickByCode(lines, ticked, "12345", false, notFound), 0);
  EXPECT_FALSE(notFound);
  EXPECT_EQ(ticked, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(PickByCode(lines, ticked, "ab1", false, notFound), -1);
  EXPECT_FALSE(notFound);  // not numeric: nothing happens

  // By Field replaces the ticks.
  EXPECT_EQ(PickByField(lines, ticked, {false, true, false, false}, {"", "ABC", "", ""}), 0);
  EXPECT_EQ(ticked, (std::vector<bool>{true, false, true}));
  // With two flags both fields must match: the first line has club ABC but nation CAN, so only the
  // third is ticked.
  PickByField(lines, ticked, {true, true, false, false}, {"USA", "ABC", "", ""});
  EXPECT_EQ(ticked, (std::vector<bool>{false, false, true}));
  PickByField(lines, ticked, {false, false, true, false}, {"", "", "", ""});
  EXPECT_EQ(ticked, (std::vector<bool>{false, true, false}));  // blank category
  // A blank value matches only a blank field. Each line has a club, so the result is -1 and the
  // earlier tick is gone.
  EXPECT_EQ(PickByField(lines, ticked, {false, true, false, false}, {"", "", "", ""}), -1);
  EXPECT_EQ(ticked, (std::vector<bool>{false, false, false}));
}

TEST_F(PickListsTest, PickerHeadingFollowsTheRace) {
  const std::string nat = PickerHeadingLine(true, false);
  ASSERT_EQ(nat.size(), 90u);
  // Offsets 40 and 46 are columns 41 and 47, where PickerLine puts nation and club.
  EXPECT_EQ(nat.substr(40, 5), "NAT  ");
  EXPECT_EQ(nat.substr(46, 5), " CLB ");
  EXPECT_EQ(nat.substr(18, 4), "NAME");
  EXPECT_EQ(PickerHeadingLine(false, false).substr(40, 5), "DIV  ");
  EXPECT_EQ(PickerHeadingLine(false, true).substr(40, 10), "  Group   ");
  EXPECT_EQ(PickerCountCaption(2), " Selection Options  -  Selected:2 ");
}

}  // namespace
