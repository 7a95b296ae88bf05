// The line readers of both run-time formats and the status table, as pure functions.
#include "results/RunTimeLines.h"

#include <gtest/gtest.h>

#include <random>

#include "results/RunStatusCodes.h"

namespace {

using results::LineVerdict;

// Feeds single texts and lines to the run-time readers and compares the verdict and fields they
// give back. ReadKalvoLine knows the timing layout and uses the run number to pick which time and
// status it reads, while ReadCsvLine is told the columns, counted from 1. Both results can be
// viewed as a RunTimeLine, which lets the random test hold them to the same rules. The small
// readers for bibs, times and statuses have tables of their own, and so do the checks on a file's
// bytes and on its list of bibs. The tests share no state and can run in any order.
TEST(RunStatusCodesTest, LoadedStatusByRunAndFormat) {
  // An empty code means that no status is loaded. DNQ and NPS appear twice because the run
  // decides: both give nothing in run 1 and stand in run 2.
  struct Case {
    const char* text;
    int run;
    bool timing;
    const char* code;
  };
  // clang-format off
  for (const Case& c : {Case{" dnf", 1, false, "DNF"}, Case{"DISQ", 1, true, ""},
                        Case{"dsq ", 2, false, "DSQ"}, Case{"DNS", 2, true, "DNS"},
                        Case{"DNQ", 1, true, ""},      Case{"DNQ", 2, false, "DNQ"},
                        Case{"NPS", 1, false, ""},     Case{"NPS", 2, true, "NPS"},
                        Case{"", 1, true, ""},         Case{"OK", 2, true, ""}}) {
    // clang-format on
    EXPECT_EQ(results::LoadedRunStatus(c.text, c.run, c.timing), c.code)
        << c.text << " run " << c.run;
  }
  EXPECT_EQ(results::FileStatusText(" dnf"), "DNF");
  // The text is trimmed, put in capitals and fitted to three characters, but not checked against
  // the codes: DISQ becomes DIS, and an empty text becomes three blanks.
  EXPECT_EQ(results::FileStatusText("DISQ"), "DIS");
  EXPECT_EQ(results::FileStatusText(""), "   ");
}

TEST(RunStatusCodesTest, KeyboardCharactersAndMeaningTexts) {
  EXPECT_EQ(results::KeyedRunStatus("-"), "DNS");
  EXPECT_EQ(results::KeyedRunStatus("*"), "DNF");
  EXPECT_EQ(results::KeyedRunStatus("/"), "DSQ");
  EXPECT_EQ(results::KeyedRunStatus("+"), "NPS");
  // A full code passes through unchanged, so keys and codes can go through the same call.
  EXPECT_EQ(results::KeyedRunStatus("DNQ"), "DNQ");
  int count = 0;
  const results::RunStatusCode* table = results::RunStatusTable(count);
  // An assertion that ends the test, because table[3] below would lie past the end of a shorter
  // table.
  ASSERT_EQ(count, 5);
  EXPECT_EQ(table[3].meaningText, 2195);
  EXPECT_FALSE(table[3].run1);
}

TEST(RunTimeLinesTest, BibsAreWholeNumbersFromOneTo999) {
  // The value counts, not the length: 0999 has four characters and is still 999.
  for (const char* good : {"1", "007", "999", "0999"})
    EXPECT_TRUE(results::IsBibText(good)) << good;
  // A decimal point is refused even where the value is whole, as in 12.0, and so are quotes and
  // inner blanks.
  for (const char* bad : {"", "0", "000", "1234", "12.7", "12.0", "-5", "1 2", "\"2\"", "x"})
    EXPECT_FALSE(results::IsBibText(bad)) << bad;
}

TEST(RunTimeLinesTest, RunTimesAsStored) {
  // A taken time becomes six characters of seconds: 1:02.35 is 60 + 2.35, stored as 062.35.
  // Anything above 999.99 is held there, so 1:02:03, which is 3723 seconds, gives 999.99. Seconds
  // or minutes after a colon must stay below 60, yet 75.10 without a colon is fine. A status code
  // such as dns counts as no time, 000.00, while DISQ is refused.
  struct Case {
    const char* field;
    bool ok;
    const char* time;
  };
  // clang-format off
  for (const Case& c : {Case{"1:02.35", true, "062.35"}, Case{"62.35", true, "062.35"},
                        Case{" 62.345 ", true, "062.35"}, Case{"", true, "000.00"},
                        Case{"dns", true, "000.00"},     Case{"3600", true, "999.99"},
                        Case{"1200.5", true, "999.99"},  Case{"999.996", true, "999.99"},
                        Case{"1:02:03", true, "999.99"}, Case{"0:45", true, "045.00"},
                        Case{"45.", true, "045.00"},      Case{"4x.10", false, ""},
                        Case{"1::2", false, ""},         Case{"-45.1", false, ""},
                        Case{"1:2:3:4", false, ""},      Case{"DISQ", false, ""},
                        Case{"1:59.99", true, "119.99"}, Case{"59.99", true, "059.99"},
                        Case{"75.10", true, "075.10"},   Case{"1:60.00", false, ""},
                        Case{"0:60", false, ""},         Case{"1:60:00", false, ""},
                        Case{"0:01:75.5", false, ""}}) {
    // clang-format on
    std::string time;
    EXPECT_EQ(results::ReadRunTimeText(c.field, time), c.ok) << c.field;
    // The time is compared only for accepted texts; what a refused one leaves in it is not laid
    // down here.
    if (c.ok) {
      EXPECT_EQ(time, c.time) << c.field;
    }
  }
}

TEST(RunTimeLinesTest, TimingFileLines) {
  // Run 1 takes the fourth and fifth fields, 45.10 and dnf; the 46.00 and DSQ further on belong to
  // run 2. The first field splits into M, SG and 1.
  const auto k = results::ReadKalvoLine("MSG1,12-01-2025, 12,45.10, dnf,0,46.00,DSQ,0", 1);
  EXPECT_EQ(k.verdict, LineVerdict::Take);
  EXPECT_EQ(k.gender, "M");
  EXPECT_EQ(k.discipline, "SG");
  EXPECT_EQ(k.runDigit, 1);
  EXPECT_TRUE(k.hasDate);
  EXPECT_EQ(k.date, "12-01-2025");
  EXPECT_EQ(k.bib, "12");
  EXPECT_EQ(k.time, "045.10");
  EXPECT_EQ(k.status, "DNF");
  EXPECT_TRUE(k.anyResult);

  // Without a date the later fields move one place left, so run 2 finds its time in field 6 and
  // its status in field 7.
  const auto run2 = results::ReadKalvoLine("FG 2,  7,45.10,,0,46.00,DSQ,0", 2);
  EXPECT_FALSE(run2.hasDate);  // the second field of three characters is the bib
  EXPECT_EQ(run2.bib, "7");
  EXPECT_EQ(run2.time, "046.00");
  EXPECT_EQ(run2.status, "DSQ");

  // The quoted bib must be refused as a whole, not read as bib 1 with the rest shifted into the
  // time.
  const auto quoted = results::ReadKalvoLine("MG 1,12-01-2025,\"1,2\",45.10,,0,,,0", 1);
  EXPECT_EQ(quoted.verdict, LineVerdict::BadBib);
  EXPECT_EQ(results::ReadKalvoLine("MG1", 1).verdict, LineVerdict::Skip);
  EXPECT_EQ(results::ReadKalvoLine("MG 1,12-01-2025,  7", 1).verdict, LineVerdict::TooFewFields);
  // The fields of run 1 are all there, but the line ends before the time of run 2.
  EXPECT_EQ(results::ReadKalvoLine("MG 2,12-01-2025,  7,45.10,,0", 2).verdict,
            LineVerdict::TooFewFields);
  EXPECT_EQ(results::ReadKalvoLine("MG 1,12-01-2025,1234,45.10,,0,,,0", 1).verdict,
            LineVerdict::BadBib);
  // The last character of the time is the letter O, not a zero.
  EXPECT_EQ(results::ReadKalvoLine("MG 1,12-01-2025, 12,45.1O,,0,,,0", 1).verdict,
            LineVerdict::BadTime);
  EXPECT_EQ(results::ReadKalvoLine("MG 1,12-01-2025, 12,1:60.00,,0,,,0", 1).verdict,
            LineVerdict::BadTime);
  // The time field is read from its first seven characters.
  EXPECT_EQ(results::ReadKalvoLine("MG 1,12-01-2025, 12,45.1234567,,0,,,0", 1).time, "045.12");
  // A line cut before its last field is cut, whatever the fields it still has.
  const auto cut = results::ReadKalvoLine("MG 1,12-01-2025,  2,46.", 1);
  EXPECT_EQ(cut.verdict, LineVerdict::TooFewFields);
  // The bib is filled in even though the line is refused, so a notice can name the racer.
  EXPECT_EQ(cut.bib, "2");
  EXPECT_EQ(results::ReadKalvoLine("MG 1,12-01-2025,  2,46.10,,0,,", 1).verdict,
            LineVerdict::TooFewFields);
  // Eight fields are enough here because there is no date; the line above also has eight but holds
  // a date, and so needs nine.
  EXPECT_EQ(results::ReadKalvoLine("MG 1,  2,46.10,,0,,,0", 1).verdict, LineVerdict::Take);
}

TEST(RunTimeLinesTest, DescribedFileLines) {
  // Bib, time and status are in columns 2, 3 and 4, and the blanks around them are dropped.
  auto r = results::ReadCsvLine("x, 12 ,1:02.35, dnf", 2, 3, 4);
  EXPECT_EQ(r.verdict, LineVerdict::Take);
  EXPECT_EQ(r.bib, "12");
  EXPECT_EQ(r.time, "062.35");
  EXPECT_EQ(r.status, "DNF");
  EXPECT_EQ(results::ReadCsvLine("12,45.10", 1, 2, 3).verdict, LineVerdict::TooFewFields);
  EXPECT_EQ(results::ReadCsvLine("   ", 1, 1, 1).verdict, LineVerdict::Skip);
  // Fewer fields than the file's lines have: cut, though the columns are there.
  r = results::ReadCsvLine("12,46.", 1, 2, 2, 3);
  EXPECT_EQ(r.verdict, LineVerdict::TooFewFields);
  EXPECT_EQ(r.bib, "12");
  // Empty fields count towards the number expected, so the same 46. that was cut above is now a
  // whole field and reads as a time.
  EXPECT_EQ(results::ReadCsvLine("12,46.,,", 1, 2, 2, 3).verdict, LineVerdict::Take);
  r = results::ReadCsvLine("Bib,Time,Status", 1, 2, 3);
  EXPECT_EQ(r.verdict, LineVerdict::BadBib);
  EXPECT_FALSE(r.bibIsNumber);
  // Both this line and the heading line give BadBib; bibIsNumber tells a number out of range from
  // a word.
  r = results::ReadCsvLine("1234,45.10,", 1, 2, 3);
  EXPECT_EQ(r.verdict, LineVerdict::BadBib);
  EXPECT_TRUE(r.bibIsNumber);
  EXPECT_EQ(results::ReadCsvLine("12,abc,", 1, 2, 3).verdict, LineVerdict::BadTime);
  // Time and status may share one column: a code there gives the status and a time of 000.00.
  r = results::ReadCsvLine("12,DNS", 1, 2, 2);
  EXPECT_EQ(r.time, "000.00");
  EXPECT_EQ(r.status, "DNS");
}

// A status field holds a code or nothing, and a line ends with its last field: a status cut
// short, a word that is no code, or lines run together are named, never read as no status.
TEST(RunTimeLinesTest, StatusesThatAreNoCodeAndTextAfterTheLastFieldAreBadLines) {
  // Lines run together without a break, grown past five million characters, must still end in a
  // plain verdict.
  std::string joined = "MG 1,12-01-2025,  1,45.10,,0,,,0";
  std::string csvJoined = "1,45.10,";
  while (joined.size() < 5'000'000) {
    joined += ",MG 1,12-01-2025,  2,46.00,,0,,,0";
    csvJoined += ",2,46.00,";
  }
  struct Case {
    std::string line;
    int run;
    LineVerdict verdict;
  };
  // Only the status of the run being loaded is judged, so XX in run 1's field does not stop run 2.
  // Blank fields after the last are allowed, text there is not. The limit is 40 characters, and
  // the 41 blanks that pass show that padding does not count towards it.
  const Case timing[] = {
      {"MG 1,12-01-2025, 12,45.10,DN,0,,,0", 1, LineVerdict::BadStatus},
      {"MG 1,12-01-2025, 12,,DISQ,0,,,0", 1, LineVerdict::BadStatus},
      {"MG 2,12-01-2025, 12,45.10,,0,46.00,OK,0", 2, LineVerdict::BadStatus},
      {"MG 2,12-01-2025, 12,45.10,XX,0,46.00,dnq,0", 2, LineVerdict::Take},  // run 1's field
      {"MG 1,12-01-2025, 12,,nps,0,,,0", 1, LineVerdict::Take},
      {"MG 1,12-01-2025, 12,45.10,,0,,,0,, ", 1, LineVerdict::Take},
      {"MG 1,12-01-2025, 12,45.10,,0,,,0,7", 1, LineVerdict::TooManyFields},
      {"MG 1, 12,45.10,,0,,,0,x", 1, LineVerdict::TooManyFields},
      {"MG 1,12-01-2025, 12,45.10,,0,,,0,,MG 1", 1,
       LineVerdict::TooManyFields},  // after a blank 10th
      {joined, 1, LineVerdict::TooManyFields},
      {"MG 1,12-01-2025, 12,45.10,46.20,0,,,0", 1, LineVerdict::BadStatus},  // a time is no status
      {"MG 2,12-01-2025, 12,45.10,,0,46.00,47.10,0", 2, LineVerdict::BadStatus},
      {"MG 1,12-01-2025, 12,45.10,,0,,," + std::string(5'000'000, 'x'), 1,
       LineVerdict::FieldTooLong},
      {"MG 1,12-01-2025, 12,45.10,,0,,," + std::string(40, 'x'), 1, LineVerdict::Take},
      {"MG 1,12-01-2025, 12,45.10,,0,,," + std::string(41, 'x'), 1, LineVerdict::FieldTooLong},
      {"MG 1,12-01-2025, 12,45.10," + std::string(41, ' ') + ",0,,,0", 1, LineVerdict::Take},
      {"MG 1," + std::string(41, '1') + ", 12,45.10,,0,,,0", 1, LineVerdict::FieldTooLong},
  };
  for (const Case& c : timing)
    EXPECT_EQ(results::ReadKalvoLine(c.line, c.run).verdict, c.verdict) << c.line.substr(0, 60);
  // With fileFields 0 the highest column named sets the limit: 12,45.10,,x has four fields against
  // column 3 and is refused, but is taken when fileFields is 4.
  struct CsvCase {
    std::string line;
    int time, status, fileFields;
    LineVerdict verdict;
  };
  const CsvCase described[] = {
      {"12,45.10,DN", 2, 3, 3, LineVerdict::BadStatus},
      {"12,45.10,DISQ", 2, 3, 3, LineVerdict::BadStatus},
      {"12,45.10,dnf ", 2, 3, 3, LineVerdict::Take},
      {"12,45.10,NPS", 2, 3, 3, LineVerdict::Take},
      {"12,1:02.35", 2, 2, 2, LineVerdict::Take},  // a time in the shared column
      {"12,45.10,,", 2, 3, 3, LineVerdict::Take},
      {"12,45.10,,x", 2, 3, 3, LineVerdict::TooManyFields},
      {"12,45.10,,x", 2, 3, 0, LineVerdict::TooManyFields},
      {"12,45.10,,x", 2, 3, 4, LineVerdict::Take},
      {"12,45.10,46.20", 2, 3, 3, LineVerdict::BadStatus},  // a time in a status column of its own
      {csvJoined, 2, 3, 3, LineVerdict::TooManyFields},
  };
  for (const CsvCase& c : described)
    EXPECT_EQ(results::ReadCsvLine(c.line, 1, c.time, c.status, c.fileFields).verdict, c.verdict)
        << c.line.substr(0, 60);
  // An over-long field is named by its place in the line and its length.
  const auto longField =
      results::ReadKalvoLine("MG 1,12-01-2025,  3,45.10,,0,,,0" + std::string(5'000'000, '9'), 1);
  EXPECT_EQ(longField.verdict, LineVerdict::FieldTooLong);
  // Fields are counted from 1 with the date included. The ninth is the closing 0 plus five million
  // nines, hence 5,000,001 characters.
  EXPECT_EQ(longField.longField, 9u);
  EXPECT_EQ(longField.longLength, 5'000'001u);
  EXPECT_EQ(longField.bib, "3");
  // A bad status keeps the line's bib for the notice.
  EXPECT_EQ(results::ReadCsvLine("12,45.10,DN", 1, 2, 3).bib, "12");
}

TEST(RunTimeLinesTest, ExcerptShowsSixtyCharactersWithoutControlCharacters) {
  // Four characters plus 70 make 74: the cut at 60 keeps the first four and 56 of the x, then adds
  // the dots. A text of exactly 60 gets none.
  const std::string excerpt = results::LineExcerpt(std::string("a\tb\x01") + std::string(70, 'x'));
  EXPECT_EQ(excerpt, "a?b?" + std::string(56, 'x') + "...");
  EXPECT_EQ(results::LineExcerpt("a\tb\x01"), "a?b?");
  EXPECT_EQ(results::LineExcerpt(std::string(60, 'x')), std::string(60, 'x'));
}

TEST(RunTimeLinesTest, EncodingsTheLoadersCannotRead) {
  using namespace std::string_literals;
  // The bytes are std::string literals with the s suffix, because a plain literal would end at its
  // first zero byte.
  struct Case {
    std::string bytes;
    const char* encoding;
  };
  // The UTF-32 mark starts with the same two bytes as the UTF-16 one, so the longer mark has to be
  // told apart first. Without a mark, zeros in every second byte give UTF-16 away, while a lone
  // zero among other bytes does not. In \0001 the escape ends after three digits, leaving the
  // character 1.
  for (const Case& c : {Case{"\xFF\xFEM\0G\0"s, "UTF-16"}, Case{"\xFE\xFF\0M\0G"s, "UTF-16"},
                        Case{"M\0G\0 \0001\0,\0"s, "UTF-16"}, Case{"\0M\0G\0 \0001"s, "UTF-16"},
                        Case{"\xFF\xFE\0\0M\0\0\0"s, "UTF-32"}, Case{"MG 1,12-01-2025,  1"s, ""},
                        Case{"\xEF\xBB\xBFMG 1,\xC3\xA9"s, ""}, Case{"M\0"s, ""}, Case{""s, ""},
                        Case{"\x01\x02\0\xff\xfe,\x80\x81"s, ""}}) {
    EXPECT_EQ(results::UnreadableEncoding(c.bytes), c.encoding) << c.bytes.size();
  }
}

TEST(RunTimeLinesTest, RepeatedBibNamesTheBibAndBothLines) {
  struct Case {
    std::vector<std::pair<std::string, int>> bibs;
    int bib, first, second;
  };
  const Case cases[] = {
      {{{"1", 1}, {"2", 2}, {"12", 4}, {"123", 5}, {"999", 6}}, 0, 0, 0},
      {{{"7", 2}, {"12", 3}, {"9", 5}, {"007", 8}, {"12", 9}}, 7, 2, 8},
      {{{"100", 1}, {"5", 2}, {"100", 3}}, 100, 1, 3},
      {{{"999", 4}, {"0999", 7}}, 999, 4, 7},
      {{{"123", 2}, {"12", 3}, {"123", 6}}, 123, 2, 6},
  };
  for (const Case& c : cases) {
    const auto twice = results::FindRepeatedBib(c.bibs);
    EXPECT_EQ(twice.bib, c.bib) << c.bib;
    EXPECT_EQ(twice.firstLine, c.first) << c.bib;
    EXPECT_EQ(twice.secondLine, c.second) << c.bib;
  }
}

// Random bytes never crash a reader, and whatever a reader takes is a bib of 1..999 and a
// run-time text.
TEST(RunTimeLinesTest, RandomBytesGiveAVerdict) {
  // The fixed seed gives the same lines on each run, so a failure can be repeated.
  std::mt19937 random(20251201);
  using namespace std::string_literals;
  const std::string alphabet = "0123456789,.: \"DNSFQPMGdnsx\r\xff\x00"s;
  for (int i = 0; i < 20000; ++i) {
    std::string line;
    const int length = static_cast<int>(random() % 80);
    // Odd rounds use any byte; even rounds draw from characters that real lines hold, which gives
    // the readers more commas, digits and code letters to work on.
    for (int j = 0; j < length; ++j)
      line += (i % 2) ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    for (int run = 1; run <= 2; ++run) {
      const auto k = results::ReadKalvoLine(line, run);
      // The bib column is 2 or 3 here, so it falls on the time column in run 1 and on the status
      // column in run 2.
      const auto c = results::ReadCsvLine(line, 1 + run, 2, 3);
      for (const results::RunTimeLine* r : {static_cast<const results::RunTimeLine*>(&k), &c}) {
        if (r->verdict != LineVerdict::Take) continue;
        ASSERT_TRUE(results::IsBibText(r->bib)) << line;
        ASSERT_EQ(r->time.size(), 6u) << line;
        // A taken line has a three-character status even when it holds no code.
        ASSERT_EQ(r->status.size(), 3u) << line;
      }
    }
  }
}

}  // namespace
