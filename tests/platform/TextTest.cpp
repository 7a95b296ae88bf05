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

// Names as the federations' lists spell them, and what a race file can hold of them.
TEST(Encoding, LettersWindows1252LacksBecomeTheirNearestLetter) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  };
  const Case cases[] = {
      {"ŁUKASZEWSKI Michał", "LUKASZEWSKI Michal"},              // Polish
      {"ŻÓŁTOWSKA Gabriela", "ZÓLTOWSKA Gabriela"},              // Ó is Windows-1252's own
      {"WĄSOWICZ Ewelina Ęba", "WASOWICZ Ewelina Eba"},          // ogonek
      {"DVOŘÁK Tomáš", "DVORÁK Tomáš"},                          // Czech: š is Windows-1252's own
      {"RŮŽIČKA Jiří", "RUŽICKA Jirí"},                          // ů, č, ř
      {"KOVÁČOVÁ Ľubica", "KOVÁCOVÁ Lubica"},                    // Slovak
      {"ŠTUHEC Žan Črnivec", "ŠTUHEC Žan Crnivec"},              // Slovenian
      {"ĐUKIĆ Dragan Đorđe", "DUKIC Dragan Dorde"},              // Croatian đ has no decomposition
      {"HŐGYE Ünőke Űrsula", "HOGYE Ünoke Ursula"},              // Hungarian double acute
      {"ȘTEFĂNESCU Țuțu Şerban", "STEFANESCU Tutu Serban"},      // Romanian comma and cedilla
      {"BĒRZIŅŠ Kārlis Ģirts", "BERZINŠ Karlis Girts"},          // Latvian
      {"JANKAUSKAITĖ Ūla Ąžuolas", "JANKAUSKAITE Ula Ažuolas"},  // Lithuanian
      {"YILDIZ İlkın", "YILDIZ Ilkin"},                          // dotted capital, dotless small
      {"ĦAĠAR ŧ ŀ", "HAGAR t l"},
      {"Ǖ Ǻ ẞ", "Ü Å ß"},  // nearest that Windows-1252 has
      {"BÉLANGER Müller Groß Œuvre", "BÉLANGER Müller Groß Œuvre"},  // kept as they are
      {"ДМИТРИЙ 中 €™ ≠", "??????? ? €™ ?"},                         // no letter near: "?"
      {"Ĳssel", "?ssel"},                                            // a ligature has no one letter
      {"WIŚNIEWSKA Gdańsk ŃÓW", "WISNIEWSKA Gdansk NÓW"},            // small stays small
      {"Ḁḁ Ḃ ỹ Ỹ", "Aa B y Y"},  // the first and last letters of the second table
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::Cp1252ToUtf8(platform::Utf8ToCp1252(c.utf8)), c.cp1252) << c.utf8;
}

// Text saved decomposed (a letter, then its mark) reads as the letter with the mark where
// Windows-1252 has it, and as the bare letter where it does not.
TEST(Encoding, CombiningMarksJoinOrDrop) {
  EXPECT_EQ(platform::Cp1252ToUtf8(platform::Utf8ToCp1252("Be\xCC\x81langer")), "Bélanger");
  EXPECT_EQ(platform::Cp1252ToUtf8(platform::Utf8ToCp1252("Dvor\xCC\x8C"
                                                          "a\xCC\x81k")),
            "Dvorák");
  EXPECT_EQ(platform::Cp1252ToUtf8(platform::Utf8ToCp1252("S\xCC\x8C")), "Š");
  EXPECT_EQ(platform::Cp1252ToUtf8(platform::Utf8ToCp1252("Pe\xCC\x80re A\xCC\x80")), "Père À");
  EXPECT_EQ(platform::Cp1252ToUtf8(platform::Utf8ToCp1252("n\xCC\x83o c\xCC\xA7"
                                                          "a")),
            "ño ça");
  EXPECT_EQ(platform::Utf8ToCp1252("\xCC\x81"
                                   "a"),
            "a");  // a mark with no letter before it
}
