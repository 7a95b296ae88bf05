// What an entry box offers for editing when it gets the focus, and the number texts of the
// fields as the entry windows show them.
#include "entry/FieldPreparation.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryElevations.h"
#include "racers/RacerState.h"
#include "shell/StatusCommands.h"
#include "support/ResetState.h"

namespace {

// Covers the text helpers that turn a stored, padded value back into something short to edit. They
// are tested without the entry fixture; the tests further down run the same conversions through
// PrepareEntryField, which also handles focus flags and automatic numbers.
class FieldPreparationTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(FieldPreparationTest, FirstWordAndOfficialNames) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A single word is returned only if it is a number, so "abc" and "12:30" give nothing. When a
  // second word follows, the first is returned unchecked, as "ab cd" shows.
  const Case words[] = {{" 1500 m", "1500"}, {"1500", "1500"}, {"abc", ""},  {"", ""},
                        {"   ", ""},         {"12:30", ""},    {"-5", "-5"}, {"ab cd", "ab"}};
  for (const Case& c : words) EXPECT_EQ(entry::FirstWord(c.in), c.out) << c.in;
  // Undoes the padding of stored official names: outer blanks go, and the gap before the nation
  // shrinks to one blank.
  const Case names[] = {{"J.DOE         CAN", "J.DOE CAN"},
                        {" SMITH John      CAN ", "SMITH John CAN"},
                        {"SMITH", "SMITH"},
                        {"  ", ""}};
  for (const Case& c : names) EXPECT_EQ(entry::OfficialNameForEdit(c.in), c.out) << c.in;
}

class PrepareEntryFieldTest : public entrytest::EntryTest {
 protected:
  // Takes the text by value, so changes made to the box text are lost here; tests that need them
  // call PrepareEntryField directly. It also hides the fixture's Prepare, hence the qualified
  // EntryTest::Prepare calls. The box must be above 0, meaning the field is on the prepared
  // screen.
  std::string Prepare(int field, std::string text) {
    const int box = Box(field);
    EXPECT_GT(box, 0) << field;
    return entry::PrepareEntryField(box, text);
  }
};

TEST_F(PrepareEntryFieldTest, HeaderTitlesLoseTheirCentring) {
  EntryTest::Prepare("HDR");
  EXPECT_EQ(Prepare(1, "          SKI CLUB"), "SKI CLUB");
  EXPECT_TRUE(entry::ShowCheckedValue);
  EXPECT_EQ(Prepare(9, " footer "), "footer");
  EXPECT_FALSE(entry::ShowCheckedValue);
}

TEST_F(PrepareEntryFieldTest, JuryElevationsInOrder) {
  racefile::RaceDiscipline = "SG";  // a speed event has the length boxes
  for (int k : {8, 9, 11, 12, 14, 15, 17, 18}) racefile::cFLD[k][3] = "####";
  EntryTest::Prepare("JRY");
  EXPECT_EQ(Prepare(1, "J.DOE         CAN"), "J.DOE CAN");
  EXPECT_EQ(Prepare(8, "1500 m"), "1500");
  // Text that is not a number is offered as empty instead of being refused.
  EXPECT_EQ(Prepare(17, "ABC"), "");
  // The finish elevation waits for the start elevation, the drop for both in order.
  EXPECT_EQ(Prepare(11, "1150 m"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("Enter Start Elevation First"));
  racefile::SetStartElevation1("1200");
  EXPECT_EQ(Prepare(11, "1150 m"), "1150");
  EXPECT_EQ(Prepare(14, "  50 m"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("Enter Start and Finish Elevations First"));
  // The finish at 1500 now lies above the start at 1200, so the drop is refused and the box text
  // stays as it was.
  racefile::SetFinishElevation1("1500");
  std::string box = " 300 m";
  EXPECT_EQ(entry::PrepareEntryField(Box(14), box), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("Start Elevation must be greater than Finish Elevation"));
  EXPECT_EQ(box, " 300 m");
  // In order again: 1200 - 1150 = 50 agrees with the text in the box, which is offered without its
  // unit.
  racefile::SetFinishElevation1("1150");
  EXPECT_EQ(Prepare(14, "  50 m"), "50");
  EXPECT_EQ(Prepare(2, " GRAND PRIX "), "GRAND PRIX");
  EXPECT_FALSE(entry::ShowCheckedValue);
}

TEST_F(PrepareEntryFieldTest, ForerunnersAndWeather) {
  EntryTest::Prepare("FOR");
  EXPECT_EQ(Prepare(3, "ANNA BERG       SUI"), "ANNA BERG SUI");
  // Leading zeros of a stored time are dropped for editing.
  EXPECT_EQ(Prepare(17, "0010.30"), "10.30");
  EXPECT_TRUE(entry::ShowCheckedValue);
  EXPECT_EQ(Prepare(15, " 45 "), "45");
  EXPECT_FALSE(entry::ShowCheckedValue);
  EntryTest::Prepare("WTH");
  EXPECT_EQ(Prepare(1, " SUNNY "), "SUNNY");
  EXPECT_FALSE(entry::ShowCheckedValue);
}

TEST_F(PrepareEntryFieldTest, RacerNameAndRunTimes) {
  entry::AddRacerMode = true;
  EntryTest::Prepare("RCR");
  // The blanks inside the surname become tildes, so the one blank left marks where the first name
  // starts.
  EXPECT_EQ(Prepare(1, "VAN DER BERG Anna"), "VAN~DER~BERG Anna");
  EXPECT_EQ(Prepare(3, " ABC "), "ABC");
  EXPECT_FALSE(entry::ShowCheckedValue);
  // Add-racer mode from above has to go before run-time mode is switched on.
  entry::ResetEntryModes();
  entry::RunTimeMode = true;
  entry::RunNumber = 1;
  EntryTest::Prepare("RCR");
  EXPECT_EQ(Prepare(17, "0083.40"), "83.40");
  EXPECT_TRUE(entry::TimeFieldFocused);
  EXPECT_FALSE(entry::LastFieldPassed);
  EXPECT_EQ(Prepare(5, " 7"), "7");
  // Moving from the time to field 5 swaps the two flags: the last field counts as passed and the
  // time no longer has the focus.
  EXPECT_TRUE(entry::LastFieldPassed);
  EXPECT_FALSE(entry::TimeFieldFocused);
}

TEST_F(PrepareEntryFieldTest, SeedPointsMoveTheFocusOn) {
  entry::AddRacerMode = true;
  racefile::RaceLevel = "NAT";
  EntryTest::Prepare("RCR");
  Value(1) = "SMITH John";
  // Only the outer blanks go from seed points; the leading zeros stay. The field itself receives
  // the untrimmed text, and the Enter request moves the focus on.
  EXPECT_EQ(Prepare(4, " 0012.50 "), "0012.50");
  EXPECT_EQ(Value(4), " 0012.50 ");
  EXPECT_EQ(Value(34), "");
  EXPECT_TRUE(entry::EnterKeyRequest);
  // Cleared by hand so that the next check sees only a new request.
  entry::EnterKeyRequest = false;
  // Come back to from a later box or the Save button, the box keeps the focus.
  entry::CurrentField = static_cast<int16_t>(Box(4));
  EXPECT_EQ(Prepare(4, " 0012.50 "), "0012.50");
  EXPECT_FALSE(entry::EnterKeyRequest);
  // Arriving from the box just before counts as moving forward, so the request is made again.
  entry::CurrentField = static_cast<int16_t>(Box(4) - 1);
  EXPECT_EQ(Prepare(4, " 0012.50 "), "0012.50");
  EXPECT_TRUE(entry::EnterKeyRequest);
  entry::EnterKeyRequest = false;
  EXPECT_EQ(Prepare(4, "  "), entry::kEntryError);
  EXPECT_FALSE(entry::EnterKeyRequest);
  // Ski cross: the seed rank goes with the points.
  racefile::RaceDiscipline = "SX";
  racers::SxSeedRank = "";
  // An empty seed rank becomes "0" and is written to field 34 with four digits and three decimals;
  // 4.5 gives "0004.500".
  EXPECT_EQ(Prepare(4, "12"), "12");
  EXPECT_EQ(racers::SxSeedRank, "0");
  EXPECT_EQ(Value(34), "0000.000");
  racers::SxSeedRank = "4.5";
  Prepare(4, "12");
  EXPECT_EQ(Value(34), "0004.500");
}

TEST_F(PrepareEntryFieldTest, AutomaticBibAndStartPosition) {
  entry::BibEntryMode = true;
  EntryTest::Prepare("RCR");
  Value(1) = "SMITH John";
  racers::LastAutoBib = 12;
  racers::LastAutoStart = 3;
  std::string bib;
  EXPECT_EQ(entry::PrepareEntryField(Box(5), bib), "13");
  EXPECT_EQ(bib, "13");
  EXPECT_EQ(racers::LastAutoBib, 13);
  // The box is already filled, so no further number is used up. Without this rule, returning to
  // the box would skip a bib.
  EXPECT_EQ(entry::PrepareEntryField(Box(5), bib), "13");
  EXPECT_EQ(racers::LastAutoBib, 13);
  // A box holding only a blank counts as empty and gets the next start position, 3 + 1 = 4.
  std::string start = " ";
  EXPECT_EQ(entry::PrepareEntryField(Box(6), start), "4");
  EXPECT_EQ(racers::LastAutoStart, 4);
  // No racer, or numbering off: nothing handed out.
  Value(1).clear();
  bib.clear();
  EXPECT_EQ(entry::PrepareEntryField(Box(5), bib), "");
  Value(1) = "SMITH John";
  racers::LastAutoBib = 0;
  EXPECT_EQ(entry::PrepareEntryField(Box(5), bib), "");
  EXPECT_FALSE(entry::LastFieldPassed);
}

}  // namespace
