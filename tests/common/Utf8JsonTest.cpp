/*
 * Checks the writing of UTF-8 files and the lenient JSON reader. The write tests compare the bytes
 * on the disk and count the entries of the test folder, so that a lost old file or a leftover
 * temporary one is noticed. WriteUTF8FileEx returns an empty text on success and a message on
 * failure. ParseJsonText gives a result that tests false when the text is no document, so each
 * test asserts it before looking inside.
 */
#include "common/Utf8Json.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "CommonFixture.h"

using namespace common;
namespace fs = std::filesystem;

namespace {

class LibUtf8Json : public libtest::LibTest {
 protected:
  // Files in the test folder other than the ones named.
  int CountFiles() const {
    int n = 0;
    // Only the top level is walked, and folders count like files.
    for (const auto& e : fs::directory_iterator(tmp.path())) (void)e, ++n;
    return n;
  }
};

}  // namespace

TEST_F(LibUtf8Json, WritesUtf8BytesOnly) {
  const std::string path = tmp.file("results.xml");
  // The text comes in as Windows-1252, where FC is u with umlaut, and goes out as C3 BC. The file
  // starts with the letter itself, without a byte order mark.
  EXPECT_EQ(WriteUTF8FileEx(path, "Z\xFCrich"), "");
  EXPECT_EQ(testsupport::ReadFileBytes(path), "\x5A\xC3\xBC\x72\x69\x63\x68");
  // 80 is the euro sign in Windows-1252 and becomes the three bytes E2 82 AC.
  EXPECT_EQ(WriteUTF8FileEx(path, "<a>\r\n\x80</a>"), "");  // replaces, no line-end change
  EXPECT_EQ(testsupport::ReadFileBytes(path), "<a>\r\n\xE2\x82\xAC</a>");
  EXPECT_EQ(CountFiles(), 1) << "no temporary file is left";

  EXPECT_EQ(WriteUTF8FileEx(path, ""), "");
  EXPECT_FALSE(fs::exists(path)) << "an empty text deletes the file and writes none";
  // Deleting again with no file there counts as success too.
  EXPECT_EQ(WriteUTF8FileEx(path, ""), "");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ConvertToUTF8(""), "");
  EXPECT_FALSE(ArrayHasData(""));
  EXPECT_TRUE(ArrayHasData("x"));
}

TEST_F(LibUtf8Json, FailedWriteIsReportedAndLeavesTheOldFile) {
  // The failure names the file and says what went wrong.
  EXPECT_EQ(WriteUTF8FileEx(tmp.file("none/out.xml"), "x"),
            "WriteUTF8FileEx 76: Path not found\r\nThe file " + tmp.file("none/out.xml") +
                ": the file or its folder does not exist");
  // The missing folder is not created on the way.
  EXPECT_FALSE(fs::exists(tmp.path() / "none"));

  // A target that cannot be replaced (a folder with content) stays as it was.
  fs::create_directories(tmp.path() / "busy.xml" / "inside");
  const std::string result = WriteUTF8FileEx(tmp.file("busy.xml"), "new");
  // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(result.rfind("WriteUTF8FileEx ", 0), 0u) << result;
  EXPECT_TRUE(fs::is_directory(tmp.path() / "busy.xml" / "inside"));
  EXPECT_EQ(CountFiles(), 1) << "the temporary file is removed";
  EXPECT_TRUE(Prompts().empty());
}

// A write that fails half-way (here: the file-size limit, as a full disk would) keeps the
// old file byte for byte and leaves no temporary file.
TEST_F(LibUtf8Json, AWriteFailingHalfWayKeepsTheOldFileByteForByte) {
  const std::string target = tmp.file("results.xml");
  // E9 on its own is not valid UTF-8, so a conversion of the old content would show in the byte
  // comparison.
  const std::string old = "<old>\r\n\xE9t\xE9</old>\r\n";
  testsupport::WriteFileBytes(target, old);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the function can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again afterwards. The 100000 bytes written
  // below exceed 4096 by far.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string result = WriteUTF8FileEx(target, std::string(100000, 'n'));
  // The limit holds for the whole process, so it is lifted before the checks, which may write
  // output of their own.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(result.rfind("WriteUTF8FileEx ", 0), 0u) << result;
  EXPECT_EQ(testsupport::ReadFileBytes(target), old);
  EXPECT_EQ(CountFiles(), 1) << "the temporary file is removed";
}

TEST_F(LibUtf8Json, UpdateCheckAnswer) {
  const auto doc = ParseJsonText(
      "{\"status\":\"ok\",\"data\":{\"info\":{\"version\":\"6.27.1\",\"size\":1.50}}}");
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["data"]["info"]["version"].text, "6.27.1");
  // The text keeps the spelling of the source, 1.50, next to the value 1.5.
  EXPECT_EQ((*doc)["data"]["info"]["size"].text, "1.50");
  EXPECT_DOUBLE_EQ((*doc)["data"]["info"]["size"].number, 1.5);
  // Looking up a missing member, or a member of a plain text, gives an Empty value, so lookups can
  // be chained without a check at each step.
  EXPECT_EQ((*doc)["data"]["missing"]["version"].kind, JsonValue::Kind::Empty);
  EXPECT_EQ((*doc)["status"]["info"].kind, JsonValue::Kind::Empty);
}

TEST_F(LibUtf8Json, LenientForms) {
  // Comments, round brackets about the whole and missing commas are all accepted.
  auto doc = ParseJsonText("  /* note */ ( {\"a\":1 \"b\":[1 2,3]} )");
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["a"].number, 1);
  ASSERT_EQ((*doc)["b"].size(), 3u);
  EXPECT_EQ((*doc)["b"][1].number, 2);
  EXPECT_EQ((*doc)["b"][2].number, 3);

  doc = ParseJsonText("{\"first name\":'x', // comment\n 'q:r' : true, plain: null, f: false}");
  ASSERT_TRUE(doc);
  // The blank inside the key is dropped, so "first name" is found as firstname. A colon within
  // quotes, as in q:r, stays part of the key.
  EXPECT_EQ((*doc)["firstname"].text, "x");
  EXPECT_TRUE((*doc)["q:r"].boolean);
  EXPECT_EQ((*doc)["plain"].kind, JsonValue::Kind::Null);
  EXPECT_EQ((*doc)["f"].kind, JsonValue::Kind::Boolean);

  doc = ParseJsonText("{\"a\":1,\"a\":2}");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->size(), 1u);
  EXPECT_EQ((*doc)["a"].number, 1);

  // A repeated key keeps the members before it and the document goes on after it.
  doc = ParseJsonText("{\"o\":{\"a\":1,\"a\":2,\"b\":3},\"c\":4}");
  ASSERT_TRUE(doc);
  // The inner object ends at the repeated key: b comes after it and is not kept, which leaves a
  // alone.
  EXPECT_EQ((*doc)["o"].size(), 1u);
  EXPECT_EQ((*doc)["c"].number, 4);

  // Escapes end up in Windows-1252: 20ac becomes 80, and 4e2d, which has no place there, becomes a
  // question mark. An unknown escape such as \q gives the letter itself.
  doc = ParseJsonText(
      "[\"x\\u00e9y\", \"a\\qb\", \"t\\t\\\"\\/\\\\\", \"\\u20ac\", \"\\u4e2d\", \"\\u00eXy\"]");
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)[0].text, "x\xE9y");
  EXPECT_EQ((*doc)[1].text, "aqb");
  EXPECT_EQ((*doc)[2].text, "t\t\"/\\");
  EXPECT_EQ((*doc)[3].text, "\x80");
  EXPECT_EQ((*doc)[4].text, "?");
  // clang-format off
  EXPECT_EQ((*doc)[5].text, "\x0E" "y");  // only the leading hexadecimal digits count
  // clang-format on

  std::string longText(20000, 'x');
  doc = ParseJsonText("[\"" + longText + "\"]");
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)[0].text, longText);
}

TEST_F(LibUtf8Json, NoResultForWhatIsNoDocument) {
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  const std::string depth64 = std::string(64, '[') + std::string(64, ']');
  const std::string depth65 = std::string(65, '[') + std::string(65, ']');
  // Shows that 64 levels are accepted, so the failure of depth65 below comes from its one extra
  // level.
  EXPECT_TRUE(ParseJsonText(depth64));
  const std::string failures[] = {
      "",
      "version 6",
      deep,
      depth65,
      std::string(10000, '{'),
      "{\"data\":{\"info\":{\"version\":\"6.2",
      "{\"data\":{\"info\":{\"version\":6.2",
      "{\"a\":[1,2",
      "{\"a\"",
      "[nope]",
      "{\"a\":-}",
      "{\"a\":1e}",
      "[\"unterminated\\",
      "{\"a\":1 /* never closed",
  };
  // The message is cut to 40 characters because some of these inputs are thousands long.
  for (const auto& text : failures) EXPECT_FALSE(ParseJsonText(text)) << text.substr(0, 40);
  // The two brackets bring the text to kJsonMaxInput + 2 characters.
  EXPECT_FALSE(ParseJsonText("[" + std::string(kJsonMaxInput, ' ') + "]"));
  // Reading stops where the document ends, so what follows it does no harm.
  EXPECT_TRUE(ParseJsonText("[1] trailing words are not read"));
}

TEST_F(LibUtf8Json, LongJsonObjectKeepsEveryKeyAndTheFirstOfARepeatedOne) {
  // How long a long object takes is measured in bench/common/Utf8JsonBench.cpp.
  std::string text = "{";
  const int count = 20000;
  for (int i = 0; i < count; ++i)
    text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // The repeated key comes last because an object takes no more members after one. The size is
  // therefore still 20000, k0 to k19999.
  text += "\"k7\":-1}";
  const auto doc = ParseJsonText(text);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->size(), static_cast<size_t>(count));
  EXPECT_EQ((*doc)["k7"].number, 7) << "the repeated key does not replace the first";
  EXPECT_EQ((*doc)["k19999"].number, 19999);
}
