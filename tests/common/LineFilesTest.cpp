/*
 * Checks reading and writing text files line by line through RWFILE, and sorting lists, tables and
 * delimited files. RWFILE takes a file number by reference and a command: "OR" or "OW" opens, "R"
 * or "W" moves one line, "C" closes and sets the number to 0. The in-memory sorts work over
 * shrinking gaps, exchange whole records and leave index 0 alone. Failures show up as return
 * codes, in ErrNum and LastFileFailure, or as recorded prompts, so the tests look at those as well
 * as at the data.
 */
#include <filesystem>
#include <variant>

#include "CommonFixture.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"

using namespace common;
namespace fs = std::filesystem;

namespace {

class LibLineFiles : public libtest::LibTest {
 protected:
  // Every line RWFILE gives for a file, and the code that ended the reading.
  std::vector<std::string> ReadAll(const std::string& path, int& endCode) {
    std::vector<std::string> lines;
    int n = GetFreeFile();
    std::string line;
    endCode = RWFILE(n, path, "OR", line);
    // A refused open skips the loop, and its code goes back to the caller in endCode.
    while (endCode == 0) {
      endCode = RWFILE(n, path, "R", line);
      // The code is tested before the line is kept: at the end RWFILE leaves the previous text in
      // line, which would otherwise be added a second time.
      if (endCode == 0) lines.push_back(line);
    }
    RWFILE(n, path, "C", line);
    return lines;
  }
};

using Table = std::vector<std::vector<std::string>>;

}  // namespace

TEST_F(LibLineFiles, RwfileWritesAndReadsLines) {
  const std::string path = tmp.file("SL1.SD7");
  int n = GetFreeFile();
  std::string line;
  EXPECT_EQ(RWFILE(n, path, "OW", line), 0);
  // The empty text becomes a bare CR LF, and 0xE9 goes out as that one byte, with no conversion to
  // UTF-8.
  for (std::string l : {"first;1", "", "third \xE9"}) EXPECT_EQ(RWFILE(n, path, "W", l), 0);
  EXPECT_EQ(RWFILE(n, path, "C", line), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(RWFILE(n, path, "C", line), 0) << "a second close does nothing";
  EXPECT_EQ(testsupport::ReadFileBytes(path), "first;1\r\n\r\nthird \xE9\r\n");
  int end = -1;
  EXPECT_EQ(ReadAll(path, end), (std::vector<std::string>{"first;1", "", "third \xE9"}));
  // Code 1 is the normal end of a file, not a failure, so no prompt is expected either.
  EXPECT_EQ(end, 1);
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibLineFiles, RwfileLineEndsOnReading) {
  const std::string path = tmp.file("in.txt");
  int n = GetFreeFile();
  std::string line = "unchanged";
  // The last line has no CR LF. It is still given in full with code 0, and the end is reported by
  // the next read.
  testsupport::WriteFileBytes(path, "a\r\nlast");
  RWFILE(n, path, "OR", line);
  EXPECT_EQ(RWFILE(n, path, "R", line), 0);
  EXPECT_EQ(RWFILE(n, path, "R", line), 0);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(RWFILE(n, path, "R", line), 1);
  EXPECT_EQ(line, "last") << "the line is not changed at the end";
  RWFILE(n, path, "C", line);

  // A closing CR LF ends the second line and does not start an empty third one.
  testsupport::WriteFileBytes(path, "a\r\nb\r\n");
  int end = -1;
  EXPECT_EQ(ReadAll(path, end).size(), 2u);
  // A lone LF does not end a line, so the whole file comes back as one line with both LFs in it.
  testsupport::WriteFileBytes(path, "a\nb\n");
  EXPECT_EQ(ReadAll(path, end), (std::vector<std::string>{"a\nb\n"}));
}

TEST_F(LibLineFiles, RwfileResultCodesAndMessages) {
  std::string line = "x";
  int zero = 0;
  // Number 0 means no open file: "R" and "W" give 98 without a prompt, unlike a number that was
  // reserved but not opened, which gives 52 and a prompt further down.
  EXPECT_EQ(RWFILE(zero, "", "R", line), 98);
  EXPECT_EQ(RWFILE(zero, "", "W", line), 98);
  EXPECT_TRUE(Prompts().empty());

  int n = GetFreeFile();
  EXPECT_EQ(RWFILE(n, tmp.file("missing.txt"), "OR", line), 53);
  EXPECT_TRUE(Prompts().empty()) << "a missing file is not shown";

  ErrNum = 1234;  // the shared error state is not touched
  EXPECT_EQ(RWFILE(n, "", "X", line), 99);
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("RWFILE ERROR - Unknown Command"), std::string::npos);
  EXPECT_EQ(ErrNum, 1234);

  // "OW" into a missing folder tells the caller (never 0) and keeps no number, so the lines
  // of a later "W" reach no file that took the number since; the failure is noted, named, for
  // the caller's message.
  ClearFileFailure();
  n = GetFreeFile();
  // Kept because the failed open sets n to 0, and the check below needs the number it had.
  const int failedNumber = n;
  EXPECT_EQ(RWFILE(n, tmp.file("none/out.txt"), "OW", line), 76);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Prompts().size(), 1u);
  EXPECT_EQ(LastFileFailure.path, tmp.file("none/out.txt"));
  EXPECT_EQ(LastFileFailure.number, 76);
  EXPECT_EQ(FileFailureText(LastFileFailure.path, LastFileFailure.number, LastFileFailure.osError),
            "The file " + tmp.file("none/out.txt") + ": the file or its folder does not exist");
  int other = GetFreeFile();
  // The freed number is handed out again, so a "W" still using it would land in other.txt. With n
  // at 0 the write gives 98 and other.txt stays empty.
  ASSERT_EQ(other, failedNumber);
  const std::string otherPath = tmp.file("other.txt");
  ASSERT_EQ(RWFILE(other, otherPath, "OW", line), 0);
  EXPECT_EQ(RWFILE(n, "", "W", line), 98);
  EXPECT_EQ(RWFILE(n, "", "C", line), 0);
  ASSERT_EQ(RWFILE(other, otherPath, "C", line), 0);
  EXPECT_EQ(testsupport::ReadFileBytes(otherPath), "");
  EXPECT_EQ(Prompts().size(), 1u);
  // A line written to a file that was never opened is shown as before.
  int closed = GetFreeFile();
  EXPECT_EQ(RWFILE(closed, "", "W", line), 52);
  ASSERT_EQ(Prompts().size(), 2u);
  EXPECT_NE(Prompts()[1].find("Bad file name or number"), std::string::npos);
}

TEST_F(LibLineFiles, SortGaps) {
  // A gap is half the one before, rounded up, down to 1: 5 gives 3, 2, 1. The closing gap of 1
  // compares neighbours; without it the order would not be complete.
  EXPECT_EQ(SortGaps(5), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(SortGaps(10), (std::vector<int>{5, 3, 2, 1}));
  EXPECT_EQ(SortGaps(1), (std::vector<int>{1}));
  EXPECT_TRUE(SortGaps(0).empty());
}

TEST_F(LibLineFiles, SortArrayLeavesElementZero) {
  // Element 0 keeps its place whatever the direction, so a list of one element has nothing to
  // sort.
  std::vector<std::string> list{"zero", "C", "A", "B"};
  SortArray(list, "A");
  EXPECT_EQ(list, (std::vector<std::string>{"zero", "A", "B", "C"}));
  SortArray(list, "D");
  EXPECT_EQ(list, (std::vector<std::string>{"zero", "C", "B", "A"}));
  std::vector<std::string> one{"x"};
  SortArray(one, "A");
  EXPECT_EQ(one, std::vector<std::string>{"x"});

  // character codes: capitals before small letters, a blank before digits, 0xE9 after "z"
  std::vector<std::string> texts{"", "apple", "\xE9t\xE9", "Zurich", "100", " 10"};
  SortArray(texts, "A");
  EXPECT_EQ(texts, (std::vector<std::string>{"", " 10", "100", "Zurich", "apple", "\xE9t\xE9"}));

  // Doubles compare by value; as texts, 100 would come before 9.
  std::vector<double> numbers{0, 10, 9, 100, -1};
  SortArray(numbers, "A");
  EXPECT_EQ(numbers, (std::vector<double>{0, -1, 9, 10, 100}));

  using Value = std::variant<double, std::string>;
  // Numbers come before texts whatever the texts hold, so 5.0 precedes "1". The leading 0.0 is
  // element 0 and is not sorted.
  std::vector<Value> mixed{0.0, std::string("a"), 5.0, std::string("1")};
  SortArray(mixed, "A");
  EXPECT_EQ(mixed, (std::vector<Value>{0.0, 5.0, std::string("1"), std::string("a")}));
}

TEST_F(LibLineFiles, EqualKeysFollowTheExchanges) {
  // Record by field: field 1 the key, field 2 the original position.
  Table rows{{"", "", ""}, {"x", "2", "a"}, {"x", "1", "b"}, {"x", "1", "c"}};
  SortRowsByKeys(rows, "1-A");
  EXPECT_EQ(rows[1][2], "c");  // gap 2 exchanges a and c, gap 1 keeps b after c
  EXPECT_EQ(rows[2][2], "b");
  EXPECT_EQ(rows[3][2], "a");
  EXPECT_EQ(rows[1][0], "x") << "field 0 is never exchanged";
  EXPECT_EQ(rows[0][1], "") << "record 0 takes no part";

  // Gap 2 compares a with c and b with d, finds equal keys and exchanges nothing. Gap 1 then moves
  // b before a, and d before c and a, which gives b, d, a, c. Another sorting method could order
  // equal keys differently.
  Table four{{"", "", ""}, {"", "2", "a"}, {"", "1", "b"}, {"", "2", "c"}, {"", "1", "d"}};
  SortRowsByKeys(four, "1-A");
  std::string order;
  for (size_t r = 1; r < four.size(); ++r) order += four[r][2];
  EXPECT_EQ(order, "bdac");
}

TEST_F(LibLineFiles, KeyedSortsOnSeveralKeys) {
  // Field by record: table[field][record].
  Table t(5, std::vector<std::string>(6));
  // Index 0 belongs to the record that is not sorted. Records a and d share the value 1, b and c
  // share 2, so the second key has to decide between them.
  const char* f3[] = {"", "1", "2", "2", "1", "3"};
  const char* f4[] = {"", "a", "b", "c", "d", "e"};
  for (int r = 0; r < 6; ++r) {
    t[3][static_cast<size_t>(r)] = f3[r];
    t[4][static_cast<size_t>(r)] = f4[r];
    t[1][static_cast<size_t>(r)] = std::to_string(r);
  }
  // Field 3 descending puts e (3) first, then c and b (2), then d and a (1); field 4 descending
  // settles both pairs.
  SortTableByKeys(t, "3-D,4-D");
  std::string order;
  for (int r = 1; r <= 5; ++r) order += t[4][static_cast<size_t>(r)];
  EXPECT_EQ(order, "ecbda");
  // Record b began at index 2 and now stands third, so its number in field 1 must be there too.
  EXPECT_EQ(t[1][3], "2") << "every field moves with its record";

  SortTableByKeys(t, " 4 ");  // one key, ascending
  order.clear();
  for (int r = 1; r <= 5; ++r) order += t[4][static_cast<size_t>(r)];
  EXPECT_EQ(order, "abcde");

  Table before = t;
  SortTableByKeys(t, "");
  EXPECT_EQ(t, before);
  // Blanks around the dash are accepted, and the 2 after the empty entry is not counted.
  EXPECT_EQ(ParseSortKeys("6-A, 3 - D,,2").size(), 2u);
  EXPECT_TRUE(ParseSortKeys("6-A, 3 - D")[1].descending);
}

TEST_F(LibLineFiles, SortDelimitedFile) {
  const std::string path = tmp.file("SL1.SD7");
  // A missing file counts as nothing to sort, so the result is true.
  EXPECT_TRUE(SortDelimitedFile(path, ";", 5, 3, "A"));
  EXPECT_FALSE(fs::exists(path)) << "a missing file is not created";
  testsupport::WriteFileBytes(path, "");
  EXPECT_TRUE(SortDelimitedFile(path, ";", 5, 3, "A"));
  EXPECT_EQ(testsupport::ReadFileBytes(path), "");

  testsupport::WriteFileBytes(path,
                              "a ; b ;c;d;10\r\n"
                              "e;f;g;h; 9\r\n"
                              "\"i;j\";k;l;m;100\r\n"
                              "short;x\r\n");
  // The order 9, 10, 100 is by number; plain text order would put 9 last. The short record gets
  // empty fields up to five and its empty key comes first. Blanks around fields are dropped, and
  // the field holding the delimiter keeps its quotes.
  EXPECT_TRUE(SortDelimitedFile(path, ";", 5, 3, "A"));
  EXPECT_EQ(testsupport::ReadFileBytes(path),
            "short;x;;;\r\n"
            "e;f;g;h;9\r\n"
            "a;b;c;d;10\r\n"
            "\"i;j\";k;l;m;100\r\n");
  EXPECT_TRUE(SortDelimitedFile(path, ";", 5, 3, "D"));
  // The 16 bytes are the first record up to its CR.
  EXPECT_EQ(testsupport::ReadFileBytes(path).substr(0, 16), "\"i;j\";k;l;m;100\r");
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibLineFiles, SortDelimitedFileFailureLeavesTheFile) {
  const std::string path = tmp.file("SL1.SD7");
  // The second line has three fields while the call names 2, which raises error 9. The bytes must
  // stay as they were and no file may remain open.
  const std::string bytes = "a;1\r\nb;2;extra\r\n";
  testsupport::WriteFileBytes(path, bytes);
  EXPECT_FALSE(SortDelimitedFile(path, ";", 2, 3, "A"));  // the error dialog, Ignore
  EXPECT_EQ(ErrNum, 9);
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("SortDelimitedFile"), std::string::npos);
  EXPECT_EQ(testsupport::ReadFileBytes(path), bytes);
  EXPECT_EQ(OpenFileCount(), 0);
}

TEST_F(LibLineFiles, ShortFieldInAFieldByRecordTableIsRefused) {
  // Field 2 holds fewer records than the record index: exchanging would write past it.
  std::vector<std::vector<std::string>> table{{"", "", "", ""}, {"", "c", "b", "a"}, {"", "x"}};
  // The keys c, b, a need exchanges, so an unchanged table shows that the refusal leaves nothing
  // half exchanged.
  const auto before = table;
  EXPECT_EQ(ErrorOf([&] { SortTableByKeys(table, "1-A"); }), 9);
  EXPECT_EQ(table, before);
}

TEST_F(LibLineFiles, HugeFieldNumberInAKeyList) {
  // The number is too big even for 64 bits. It must stay large and not wrap to a small one that
  // names a real field, and parsing goes on with the next key.
  const auto keys = ParseSortKeys("99999999999999999999-D,2");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_GT(keys[0].field, 99999);
  EXPECT_TRUE(keys[0].descending);
  EXPECT_EQ(keys[1].field, 2);
}

TEST_F(LibLineFiles, RecordsOfDifferentFieldCountsAreRefused) {
  // Exchanging only the fields both records have would mix two records' data.
  std::vector<std::vector<std::string>> rows{{}, {"", "b", "x1"}, {"", "a"}, {"", "c", "x3"}};
  const auto before = rows;
  // Record 2 has two fields, its neighbours three; the whole sort is refused with error 9.
  EXPECT_EQ(ErrorOf([&] { SortRowsByKeys(rows, "1-A"); }), 9);
  EXPECT_EQ(rows, before);
}
