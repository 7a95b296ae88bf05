// Faults found in the common library on review: each case failed (or hung, or overran)
// before its mend.
#include <chrono>
#include <cmath>

#include "common/Dates.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Utf8Json.h"
#include "lib_fixture.h"

using namespace common;

namespace {

class LibReview : public libtest::LibTest {};

// Minutes, a colon and the seconds in two digits with two decimals.
bool IsMinSec(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || text.size() != colon + 6) return false;
  for (size_t i = 0; i < colon; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  const std::string sec = text.substr(colon + 1);
  return sec[0] >= '0' && sec[0] <= '5' && sec[2] == '.';
}

}  // namespace

TEST_F(LibReview, StrnumAboveMaximumMessagesWordForWord) {
  EXPECT_EQ(STRNUM(999.995, 3, 2), "000.00");
  ASSERT_EQ(Prompts().size(), 2u);
  EXPECT_EQ(Prompts()[0], "STRNUM - Value is large than allowed in field <1000>");
  EXPECT_EQ(Prompts()[1], "999.99 is Maximum - Results may be Incorrect");
}

TEST_F(LibReview, StrnumWithoutDigitsToWriteIsAnOverflow) {
  // Beyond single precision, too many decimals for a double, or a width or decimals count
  // outside 16 bits: the caller's error handling gets error 6 (no stray exception).
  struct Case { double value; int width, decimals; };
  const Case cases[] = {
      {1e39, 3, 2}, {-1e39, -3, 2}, {1.7e308, 3, 2}, {1, 3, 400}, {0, 3, 400},
      {1, 40000, 2}, {1, -40000, 2}, {1, 3, 40000}, {1, -2147483647 - 1, 0},
      {1.7976931348623157e306, 3, 2},  // 15 digits of value x 100 pass the largest double
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorOf([&] { STRNUM(c.value, c.width, c.decimals); }), 6)
        << c.value << " w" << c.width << " d" << c.decimals;
}

TEST_F(LibReview, HugeTimesStillGiveATimeText) {
  // Subtracting 60 at a time never ended on these (60 is below their precision).
  for (double seconds : {2.20858e43, 1e300}) {
    const std::string text = FormatMinSec(seconds, 2);
    EXPECT_TRUE(IsMinSec(text)) << text.substr(0, 60);
  }
  for (double seconds : {2.35161e36, 1.27578e39, 4.14529e43}) {
    const std::string text = FormatHMS(seconds, 2, 0);
    EXPECT_NE(text.find(':'), std::string::npos) << text.substr(0, 60);
  }
  EXPECT_EQ(FormatMinSec(1e15, 2), "16666666666666:40.00");
}

TEST_F(LibReview, ZeroPadNumberComparesTheTrimmedLength) {
  EXPECT_EQ(ZeroPadNumber("1234567 ", 7), "1234567 ");
  EXPECT_EQ(ZeroPadNumber(" 1234.56", 7), " 1234.56");
}

TEST_F(LibReview, RaceDateMonthNameInAShortDateWithMonthNames) {
  platform::SetRegionalFormat(libtest::DecimalPoint("dd-MMM-yyyy"));
  std::string local;
  EXPECT_EQ(DateToLocalOrder("15-mar-2024", local), HoursSince1900({2024, 3, 15}));
  EXPECT_EQ(local, "15-MAR-2024");
  EXPECT_EQ(DateToLocalOrder("15/3/2024", local), HoursSince1900({2024, 3, 15}));
  EXPECT_EQ(local, "15-MAR-2024");
}

TEST_F(LibReview, ShortFieldInAFieldByRecordTableIsRefused) {
  // Field 2 holds fewer records than the record index: exchanging would write past it.
  std::vector<std::vector<std::string>> table{
      {"", "", "", ""}, {"", "c", "b", "a"}, {"", "x"}};
  const auto before = table;
  EXPECT_EQ(ErrorOf([&] { SortTableByKeys(table, "1-A"); }), 9);
  EXPECT_EQ(table, before);
}

TEST_F(LibReview, HugeFieldNumberInAKeyList) {
  const auto keys = ParseSortKeys("99999999999999999999-D,2");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_GT(keys[0].field, 99999);
  EXPECT_TRUE(keys[0].descending);
  EXPECT_EQ(keys[1].field, 2);
}

TEST_F(LibReview, LongJsonObjectIsReadInReasonableTime) {
  // Each key was checked against every earlier one: minutes for an answer of a few MB.
  std::string text = "{";
  const int count = 200000;
  for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k7\":-1}";
  const auto start = std::chrono::steady_clock::now();
  const auto doc = ParseJsonText(text);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->size(), static_cast<size_t>(count));
  EXPECT_EQ((*doc)["k7"].number, 7) << "the repeated key does not replace the first";
  EXPECT_LT(seconds, 10.0);
}

TEST_F(LibReview, ShortDateOfAMonthWithoutName) {
  platform::SetRegionalFormat(libtest::DecimalPoint("dd-MMM-yyyy"));
  EXPECT_EQ(platform::FormatShortDate(2024, 13, 1), "01-13-2024");
  EXPECT_EQ(platform::FormatShortDate(2024, 0, 1), "01-0-2024");
}

TEST_F(LibReview, RecordNumberBeyondAnyFileOffset) {
  const std::string path = tmp.file("SL1.JRY");
  OpenFile(1, path, FileMode::Random, 75);
  EXPECT_EQ(ErrorOf([&] { GetRecord(1, 4000000000000000000LL); }), 63);
  EXPECT_EQ(ErrorOf([&] { PutRecord(1, 4000000000000000000LL, "x"); }), 63);
  PutRecord(1, 2, "x");
  EXPECT_EQ(GetRecord(1, 2), "x" + std::string(74, ' '));
  CloseFile(1);
}

TEST_F(LibReview, ToDoubleOverflowIgnoredLeavesErrState) {
  EXPECT_EQ(ToDouble("1e999"), 0);  // unanswered error dialog: Ignore
  EXPECT_EQ(ErrNum, 6);
  EXPECT_EQ(ErrState, 1);
  EXPECT_EQ(ToDouble("2.5"), 2.5);
  EXPECT_EQ(ErrState, 0);
}

TEST_F(LibReview, RecordsOfDifferentFieldCountsAreRefused) {
  // Exchanging only the fields both records have would mix two records' data.
  std::vector<std::vector<std::string>> rows{{}, {"", "b", "x1"}, {"", "a"}, {"", "c", "x3"}};
  const auto before = rows;
  EXPECT_EQ(ErrorOf([&] { SortRowsByKeys(rows, "1-A"); }), 9);
  EXPECT_EQ(rows, before);
}
