/*
 * Checks the date routines by running tables of inputs against expected texts, hour counts or
 * error numbers. ParseDate works from a layout given in the call, while GetDateOrder and
 * DateToLocalOrder depend on the regional short date, so those tests set the format before
 * calling. DateToLocalOrder's hour count is compared with what HoursSince1900 gives for the same
 * day, which ties the two together. The last tests cover the platform's own short date formatting
 * and parsing, with and without an override.
 */
#include "common/Dates.h"

#include "CommonFixture.h"

using namespace common;

namespace {

class LibDates : public libtest::LibTest {};

// The parts are joined without zero padding, so 5 March 2024 reads "2024-3-5" and expected values
// have to be written that way.
std::string Ymd(const DateValue& d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

}  // namespace

TEST_F(LibDates, ParseDateByLayout) {
  struct Case {
    const char* text;
    const char* layout;
    const char* date;
  };
  // Layout letters match in either case, and text parts are paired with layout parts by position.
  // Two-digit years switch century at 50: 49 becomes 2049 and 50 becomes 1950. The layout part X,
  // which has no text to pair with, does no harm.
  const Case cases[] = {
      {"03-15-2024", "MM-DD-YYYY", "2024-3-15"},
      {"15-03-24", "DD-MM-YY", "2024-3-15"},
      {"15-03-75", "dd-mm-yy", "1975-3-15"},
      {"15-03-2024", "DD-MM-YYYY-X", "2024-3-15"},
      {"02-29-2024", "MM-DD-YYYY", "2024-2-29"},
      {"12-31-2024", "MM-DD-YYYY", "2024-12-31"},
      {"01-01-2024", "MM-DD-YYYY", "2024-1-1"},
      {"02-29-2000", "MM-DD-YYYY", "2000-2-29"},
      {"15-03-50", "DD-MM-YY", "1950-3-15"},
      {"15-03-49", "DD-MM-YY", "2049-3-15"},
      {"2024-3-15", "YYYY-M-D", "2024-3-15"},
      {"1-2024-9-5", "D-YYYY-M-D", "2024-9-5"},  // the later part wins
      {"2.5-3-2024", "D-M-YYYY", "2024-3-2"},    // halves to even
      {"3.5-3-2024", "D-M-YYYY", "2024-3-4"},
  };
  for (const auto& c : cases) {
    const DateValue d = ParseDate(c.text, c.layout);
    EXPECT_EQ(Ymd(d), c.date) << c.text;
    // HoursSince1900 counts the hour field too, so an hour left over here would shift the result
    // for a plain date.
    EXPECT_EQ(d.hour, 0);
  }
}

TEST_F(LibDates, ParseDateFailures) {
  struct Case {
    const char* text;
    const char* layout;
    int error;
  };
  // The number tells the kind of failure. A part that is no number, such as "Mar" or an empty one,
  // gives 13, and a number as large as 40000 gives 6. The rest give 5: too few or too many parts,
  // a year that does not suit its layout, or a day that does not exist.
  const Case cases[] = {
      {"2024-03", "YYYY-MM-DD", 5},
      {"2024-03-15-1", "YYYY-MM-DD", 5},
      {"15-03-0099", "DD-MM-YYYY", 5},
      {"15-03-100", "DD-MM-YY", 5},
      {"15-03-2024", "DD-MM-YYY", 5},
      {"15-Mar-2024", "DD-MM-YYYY", 13},
      {"15--2024", "DD-MM-YYYY", 13},
      {"15-40000-2024", "DD-MM-YYYY", 6},
      // A day or month outside the calendar is refused, never rolled into the next one.
      {"02-30-2024", "MM-DD-YYYY", 5},
      {"02-29-2023", "MM-DD-YYYY", 5},
      {"02-29-1900", "MM-DD-YYYY", 5},
      {"04-31-2024", "MM-DD-YYYY", 5},
      {"13-01-2024", "MM-DD-YYYY", 5},
      {"00-10-2024", "MM-DD-YYYY", 5},
      {"03-00-2024", "MM-DD-YYYY", 5},
      {"03-32-2024", "MM-DD-YYYY", 5},
      {"32-03-24", "DD-MM-YY", 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorOf([&] { ParseDate(c.text, c.layout); }), c.error) << c.text;
  // Failures reach the caller as errors only; no message may be shown to the user.
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibDates, HoursSince1900) {
  EXPECT_EQ(HoursSince1900({1900, 1, 2}), 24);
  // Minutes are dropped, so 23:59 on the first day is still hour 23.
  EXPECT_EQ(HoursSince1900({1900, 1, 1, 23, 59, 0}), 23);
  EXPECT_EQ(HoursSince1900({1900, 1, 1}), 0);
  // Half an hour before the start gives -1, not 0: the count rounds down, where cutting off the
  // fraction would merge this hour with the first one of 1900.
  EXPECT_EQ(HoursSince1900({1899, 12, 31, 23, 30, 0}), -1);
  EXPECT_EQ(HoursSince1900({1900, 3, 1}), (31 + 28) * 24) << "1900 is no leap year";
  // 45364 days lie between 1 January 1900 and 15 March 2024, and 45364 * 24 = 1088736.
  EXPECT_EQ(HoursSince1900({2024, 3, 15}), 1088736);
}

TEST_F(LibDates, MonthCodes) {
  // Only one or two digits are taken, so "010" is refused although its value is 10, and a leading
  // blank is refused as well.
  const std::pair<const char*, const char*> codes[] = {
      // clang-format off
      {"3", "MAR"}, {"03", "MAR"}, {"10", "OCT"}, {"1", "JAN"}, {"12", "DEC"},
      {"13", "BAD"}, {"001", "BAD"}, {" 3", "BAD"}, {"0", "BAD"}, {"", "BAD"}, {"010", "BAD"},
      // clang-format on
  };
  for (const auto& [in, out] : codes) EXPECT_EQ(MonthCode(in), out) << in;
  // The code is 200 plus the month number, so "dec" gives 212. Case is ignored but the name must
  // be the three-letter one: "December" falls back to 200 like unknown text.
  const std::pair<const char*, const char*> numbers[] = {
      {"JAN", "201"},      {"dec", "212"}, {"Sep", "209"},
      {"December", "200"}, {"", "200"},    {"BAD", "200"},
  };
  for (const auto& [in, out] : numbers) EXPECT_EQ(MonthNumberCode(in), out) << in;
}

TEST_F(LibDates, GetDateOrderUnderInjectedShortDates) {
  // The result lists the places of day, month and year in that order. For "yyyy-MM-dd" the day is
  // third, the month second and the year first, hence "3;2;1". An M after the month's place marks
  // a month name, and the dotted pattern leaves day and month empty.
  const std::pair<const char*, const char*> cases[] = {
      {"dd/MM/yyyy", "1;2;3"}, {"MM/dd/yyyy", "2;1;3"},   {"M/d/yy", "2;1;3"},
      {"yyyy-MM-dd", "3;2;1"}, {"dd-MMM-yyyy", "1;2M;3"}, {"dd.MM.yyyy", ";;3"},
      {"d/M/yyyy", "1;2;3"},
  };
  for (const auto& [pattern, order] : cases) {
    platform::SetRegionalFormat(libtest::DecimalPoint(pattern));
    EXPECT_EQ(GetDateOrder(), order) << pattern;
  }
}

TEST_F(LibDates, RaceDateHoursWhateverTheShortDate) {
  // The input is always read as day, month, year, so one hour count holds for every pattern; only
  // the local text changes.
  const long hours = HoursSince1900({2024, 3, 15});
  struct Case {
    const char* pattern;
    const char* local;
  };
  const Case cases[] = {
      {"dd/MM/yyyy", "15-03-2024"},   {"MM/dd/yyyy", "03-15-2024"}, {"yyyy-MM-dd", "2024-03-15"},
      {"dd-MMM-yyyy", "15-MAR-2024"}, {"dd.MM.yyyy", "15-03-2024"},
  };
  for (const auto& c : cases) {
    platform::SetRegionalFormat(libtest::DecimalPoint(c.pattern));
    // Starts with a wrong value so that an output left unwritten would fail the comparison below.
    std::string local = "old";
    EXPECT_EQ(DateToLocalOrder("15-03-2024", local), hours) << c.pattern;
    EXPECT_EQ(local, c.local) << c.pattern;
  }
  // Slashes, a month name and a two-digit year are all accepted as input, here also with a decimal
  // comma in force.
  platform::SetRegionalFormat(libtest::DecimalComma("dd.MM.yyyy"));
  std::string local;
  EXPECT_EQ(DateToLocalOrder("15/3/2024", local), hours);
  EXPECT_EQ(DateToLocalOrder("15-MAR-2024", local), hours);
  EXPECT_EQ(DateToLocalOrder("15-03-24", local), hours);
}

TEST_F(LibDates, RaceDateThatIsNoDate) {
  std::string local;
  // Every unreadable text gives 13, even 31 February, although ParseDate reports a day outside the
  // calendar as 5. Dots are refused as separators in the input.
  for (const char* text : {"31-02-2024", "15.03.2024", "abc", "", "15-13-2024", "x-03-2024"})
    EXPECT_EQ(ErrorOf([&] { DateToLocalOrder(text, local); }), 13) << text;
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibDates, ExpandBirthYear) {
  // The century switches at 40 here, not at 50 as in ParseDate: "39" gives 2039 and "40" gives
  // 1940. Four digits pass unchanged, outer blanks are ignored, and zero or any other length gives
  // an empty text.
  const std::pair<const char*, const char*> cases[] = {
      // clang-format off
      {"5", "2005"}, {"39", "2039"}, {"40", "1940"}, {"99", "1999"}, {"00", ""}, {"0", ""},
      {"1985", "1985"}, {"198", ""}, {" 07 ", "2007"}, {"7a", ""}, {"", ""}, {"0000", ""},
      {"19850", ""}, {"-5", ""},
      // clang-format on
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ExpandBirthYear(in), out) << in;
}

TEST_F(LibDates, PlatformShortDate) {
  platform::SetRegionalFormat(libtest::DecimalPoint("dd-MMM-yyyy"));
  EXPECT_EQ(platform::FormatShortDate(1900, 12, 13), "13-Dec-1900");
  int y = 0, m = 0, d = 0;
  EXPECT_TRUE(platform::ParseShortDate("13-dec-1900", y, m, d));
  // Packs the three outputs into one number so that a single check covers them: 1900 * 10000 + 12
  // * 100 + 13 = 19001213.
  EXPECT_EQ(y * 10000 + m * 100 + d, 19001213);
  platform::SetRegionalFormat(libtest::DecimalPoint("M/d/yy"));
  EXPECT_EQ(platform::FormatShortDate(2024, 3, 5), "3/5/24");
  EXPECT_TRUE(platform::ParseShortDate("3/5/24", y, m, d));
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240305);
  // A day that does not exist and a text with a part missing are reported through the return
  // value.
  EXPECT_FALSE(platform::ParseShortDate("2/30/24", y, m, d));
  EXPECT_FALSE(platform::ParseShortDate("3/5", y, m, d));
}

TEST_F(LibDates, SystemFormatAndClockWithoutOverrides) {
  // With the overrides gone the values come from the machine running the test, so only properties
  // that hold on any sensible set-up are checked, not exact texts.
  platform::ResetRegionalFormat();
  const platform::RegionalFormat& f = platform::GetRegionalFormat();
  EXPECT_TRUE(f.decimalSeparator == '.' || f.decimalSeparator == ',');
  EXPECT_FALSE(platform::FormatShortDate(1900, 12, 13).empty());
  platform::ResetClock();
  const platform::LocalDateTime now = platform::Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
}

TEST_F(LibDates, RaceDateMonthNameInAShortDateWithMonthNames) {
  platform::SetRegionalFormat(libtest::DecimalPoint("dd-MMM-yyyy"));
  std::string local;
  EXPECT_EQ(DateToLocalOrder("15-mar-2024", local), HoursSince1900({2024, 3, 15}));
  // The month name comes out in capitals whatever the input's case, unlike FormatShortDate, which
  // writes "Dec".
  EXPECT_EQ(local, "15-MAR-2024");
  EXPECT_EQ(DateToLocalOrder("15/3/2024", local), HoursSince1900({2024, 3, 15}));
  EXPECT_EQ(local, "15-MAR-2024");
}

TEST_F(LibDates, ShortDateOfAMonthWithoutName) {
  platform::SetRegionalFormat(libtest::DecimalPoint("dd-MMM-yyyy"));
  // A month outside 1 to 12 has no name, so its bare number takes the name's place, without
  // padding: month 0 gives "0", while the day keeps its two digits.
  EXPECT_EQ(platform::FormatShortDate(2024, 13, 1), "01-13-2024");
  EXPECT_EQ(platform::FormatShortDate(2024, 0, 1), "01-0-2024");
}
