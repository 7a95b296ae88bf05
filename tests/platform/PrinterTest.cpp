// The texts of a page laid out in twips: a text wider than its box prints smaller down to its
// smallest size, then is cut to the whole characters that fit, so nothing reaches past the box.
#include <gtest/gtest.h>

#include "platform/Printer.h"

namespace {

// Ten twips a character a point: a text of n characters at s points is 10 * n * s twips wide.
double FakeWidth(const std::string& text, float points) {
  return 10.0 * static_cast<double>(text.size()) * points;
}

}  // namespace

TEST(PageTextFit, ShrinksInHalfPointsThenCutsWholeCharacters) {
  struct Case {
    std::string text;
    int width;
    float size, smallest;
    float fittedSize;
    std::string fitted;
  };
  const std::vector<Case> cases = {
      {"ABCDEFGHIJ", 3600, 36, 18, 36, "ABCDEFGHIJ"},  // fits as it is
      {"ABCDEFGHIJ", 3000, 36, 18, 30, "ABCDEFGHIJ"},  // 30 points fit
      {"ABCDEFGHIJ", 2990, 36, 18, 29.5f, "ABCDEFGHIJ"},
      {"ABCDEFGHIJ", 1000, 36, 18, 18, "ABCDE"},  // smallest size, then cut
      {"ABCDEFGHIJ", 1000, 36, 0, 36, "AB"},      // no shrinking: cut only
      {"ABCDEFGHIJ", 1000, 20, 30, 20, "ABCDE"},  // a smallest above the size: cut only
      {"ABCDEFGHIJ", 100, 36, 18, 18, ""},        // not one character fits
  };
  for (const Case& c : cases) {
    platform::PageText piece;
    piece.text = c.text;
    piece.width = c.width;
    piece.fontSize = c.size;
    piece.smallestFontSize = c.smallest;
    const platform::FittedText fitted = platform::FitPageText(piece, FakeWidth);
    EXPECT_FLOAT_EQ(fitted.fontSize, c.fittedSize) << c.width << " " << c.smallest;
    EXPECT_EQ(fitted.text, c.fitted) << c.width << " " << c.smallest;
  }
}
