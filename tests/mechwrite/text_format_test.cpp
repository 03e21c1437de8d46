#include "mechwrite/text_format.h"

#include <gtest/gtest.h>

#include "core/text_util.h"

TEST(TextFormat, NumberFields) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {formatSci(1.5e13, 11, 3), "  1.500e+13"},
      {formatSci(0.0, 11, 3), "  0.000e+00"},
      {formatSci(-2.5e-7, 11, 3), " -2.500e-07"},
      {formatSci(1.0e100, 11, 3), " 1.000e+100"},
      {formatSci(9.9996e4, 11, 3), "  1.000e+05"},
      {formatFixed(2.5, 8, 3), "   2.500"},
      {formatFixed(1.0, 2, 3), "1.000"},
      {formatFixed(-0.25, 10, 1), "      -0.2"},
      {formatFixed(0.0, 4, 0), "  0."},
      {formatFixed0(300.0, 5), "  300"},
      {formatFixed0(1500.0, 5), " 1500"},
      {formatInt(7, 3), "  7"},
      {formatInt(1234, 3), "1234"},
      {formatInt(2, 5), "    2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TextFormat, ThreeDigitExponentWithLeadingZeroIsShortened) {
  EXPECT_EQ(shortenExponent(" 1.500e+013", 11), "  1.500e+13");
  EXPECT_EQ(shortenExponent("-1.500e-013", 11), " -1.500e-13");
  EXPECT_EQ(shortenExponent(" 1.000e+100", 11), " 1.000e+100");
  EXPECT_EQ(shortenExponent("  1.500e+13", 11), "  1.500e+13");
  EXPECT_EQ(shortenExponent("1.5", 11), "1.5");
}

TEST(TextFormat, TextFields) {
  EXPECT_EQ(rightJustify("ab", 5), "   ab");
  EXPECT_EQ(leftJustify("C", 2), "C ");
  EXPECT_EQ(leftJustify("CH3CHO2", 2), "CH3CHO2");
  EXPECT_EQ(headBefore("CH4  fixture C 1", ' '), "CH4");
  EXPECT_EQ(headBefore("CH4", ' '), "CH4");
  EXPECT_EQ(headBefore(" CH4", ' '), "");
  EXPECT_EQ(trimBlanks("  C "), "C");
  EXPECT_EQ(trimBlanks("    "), "");
  EXPECT_EQ(trimBlanks(""), "");
  EXPECT_EQ(trimBlanks("\tC "), "\tC");
  EXPECT_EQ(toLowerStr("CL"), "cl");
  EXPECT_EQ(toLowerStr("Ab 12c\xc3\x89"), "ab 12c\xc3\x89");
}
