#include <gtest/gtest.h>

#include "platform/Text.h"

TEST(Encoding, AllBytesRoundTrip) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  std::string utf8 = platform::Cp1252ToUtf8(all);
  EXPECT_EQ(platform::Utf8ToCp1252(utf8), all);
}

TEST(Encoding, KnownCharacters) {
  EXPECT_EQ(platform::Cp1252ToUtf8("Z\xFCrich"), "Z\xC3\xBCrich");
  EXPECT_EQ(platform::Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro
  EXPECT_EQ(platform::Cp1252ToUtf8("\x96"), "\xE2\x80\x93");  // en dash
  EXPECT_EQ(platform::Cp1252ToUtf8("\x81"), "\xC2\x81");      // unassigned -> C1
  EXPECT_EQ(platform::Utf8ToCp1252("\xE2\x80\x93"), "\x96");
  EXPECT_EQ(platform::Utf8ToCp1252("\xE2\x82\xAC"), "\x80");
}

TEST(Encoding, OutsideWindows1252BecomesQuestionMark) {
  // clang-format off
  EXPECT_EQ(platform::Utf8ToCp1252("a\xE4\xB8\xAD" "b"), "a?b");       // CJK
  EXPECT_EQ(platform::Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");           // emoji
  EXPECT_EQ(platform::Utf8ToCp1252("\xC5\x81" "odz"), "?odz");          // Ł
  EXPECT_EQ(platform::Utf8ToCp1252("x\xC3"), "x?");                     // truncated
  EXPECT_EQ(platform::Utf8ToCp1252("\xFF" "a"), "?a");                  // invalid lead
  // clang-format on
  EXPECT_EQ(platform::Utf8ToCp1252("\xC3"
                                   "A"),
            "?A");  // no continuation
  EXPECT_EQ(platform::Utf8ToCp1252("\xE2\x82"
                                   "AB"),
            "??AB");  // cut short
}
