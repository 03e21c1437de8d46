#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "mechwrite/text_format.h"
#include "mechwrite/thermo_normalise.h"
#include "mechwrite/thermo_record.h"
#include "mechwrite/thermo_table.h"
#include "test_support.h"

namespace {

// A methane record in the usual layout (constant-Cp polynomials, both ranges alike).
const char* const methaneText =
    "CH4               test  C   1H   4          G   300.000  5000.000 1000.00      1\n"
    " 4.30000000E+00 0.00000000E+00 0.00000000E+00 0.00000000E+00 0.00000000E+00    2\n"
    "-1.02832000E+04-2.09670000E+00 4.30000000E+00 0.00000000E+00 0.00000000E+00    3\n"
    " 0.00000000E+00 0.00000000E+00-1.02832000E+04-2.09670000E+00                   4\n";

std::array<std::string, 4> recordLines(const std::string& text) {
  std::array<std::string, 4> lines;
  std::size_t pos = 0;
  for (std::string& line : lines) {
    std::size_t end = text.find('\n', pos);
    line = text.substr(pos, end - pos);
    pos = end + 1;
  }
  return lines;
}

// Loads text as a user thermo file; the output of the load in `out`.
int loadTable(const std::string& text, thermoTable& table, std::string& out) {
  scratchDir pathFolder;
  std::string path = pathFolder.file("thm.dat");
  writeFile(path, text);
  table.reset();
  testing::internal::CaptureStdout();
  int r = table.loadUser(path);
  out = testing::internal::GetCapturedStdout();
  return r;
}

}  // namespace

TEST(ThermoRecord, ParsesCompositionTemperaturesAndCoefficients) {
  speciesThermo s;
  ASSERT_EQ(s.parse(recordLines(methaneText)), 0);
  EXPECT_EQ(s.composition.atoms, (std::map<int, int>{{1, 4}, {6, 1}}));
  EXPECT_EQ(s.tLow, 300);
  EXPECT_EQ(s.tHigh, 5000);
  EXPECT_EQ(s.tMid, 1000);
  EXPECT_EQ(s.coef[0], 4.3);
  EXPECT_EQ(s.coef[5], -10283.2);
  EXPECT_EQ(s.coef[6], -2.0967);
  EXPECT_EQ(s.coef[7], 4.3);
  EXPECT_EQ(s.coef[12], -10283.2);
  EXPECT_EQ(s.coef[13], -2.0967);
  EXPECT_EQ(s.used, 0);
  // Cp = 4.3 R: H(298.15) = -17.9 kcal/mol and S = 44.5 cal/(mol K), as for methane.
  EXPECT_NEAR(s.enthalpyRT(298.15) * 1.9872065 * 298.15 / 1000, -17.89, 0.01);
  EXPECT_NEAR(s.entropyR(298.15) * 1.9872065, 44.52, 0.01);

  // Lower-case and blank-padded symbols, a repeated element (first count stays),
  // an unknown symbol and a zero count.
  std::array<std::string, 4> lines = recordLines(methaneText);
  lines[0].replace(24, 20, " c 1 h 4  C   2XX  1");
  ASSERT_EQ(s.parse(lines), 0);
  EXPECT_EQ(s.composition.atoms, (std::map<int, int>{{1, 4}, {6, 1}}));
  lines[0].replace(24, 20, "C   0H   4          ");
  ASSERT_EQ(s.parse(lines), 0);
  EXPECT_EQ(s.composition.atoms, (std::map<int, int>{{1, 4}}));
}

TEST(ThermoRecord, CoefficientFieldsKeepEveryValidNumber) {
  struct Case {
    const char* field;
    double value;
  };
  const Case cases[] = {
      {" 1.23456789E+00", 1.23456789},  // the usual E15.8 form
      {"-1.23456789E-05", -1.23456789e-05},
      {"      1.234E+01", 12.34},  // right-aligned, fewer digits
      {"1.234E+01      ", 12.34},  // left-aligned
      {"  -0.5         ", -0.5},
      {"           1500", 1500},
      {"1.234567891E+00", 1.234567891},  // more digits than E15.8 holds
      {" 1.2345    E+00", 1.2345},       // blanks inside the number: template
      {"               ", 0.0},          // blank field: template zero
  };
  for (const Case& c : cases) {
    coefficientField f = readCoefficientField(c.field);
    EXPECT_DOUBLE_EQ(f.value, c.value) << c.field;
    ASSERT_EQ(f.text.size(), 15u) << c.field;
    EXPECT_EQ(std::strtod(f.text.c_str(), nullptr), f.value) << c.field << " -> " << f.text;
  }
  EXPECT_EQ(readCoefficientField(" 1.23456789E+00").text, " 1.23456789E+00");
  EXPECT_EQ(readCoefficientField("      1.234E+01").text, " 1.23400000E+01");
  EXPECT_EQ(readCoefficientField("1.234567891E+00").text, "1.234567891E+00");
  EXPECT_EQ(fillFromTemplate(" 1.2345    E+00"), " 1.23450000E+00");
  EXPECT_EQ(fillFromTemplate("      1.234E+01"), " 0.0001.234E+01");
  EXPECT_EQ(fillFromTemplate("  "), " 0");
  EXPECT_EQ(fillFromTemplate(""), "");
}

TEST(ThermoRecord, LineShorterThanItsFieldsIsCutShort) {
  speciesThermo s;
  const std::size_t keep[4] = {65, 60, 60, 45};
  for (int i = 0; i < 4; ++i) {
    std::array<std::string, 4> lines = recordLines(methaneText);
    lines[i].resize(keep[i]);
    EXPECT_EQ(s.parse(lines), -1) << "line " << i + 1;
    lines[i] += " 1";
    EXPECT_EQ(s.parse(lines), 0) << "line " << i + 1;
  }
  std::array<std::string, 4> empty;
  EXPECT_EQ(s.parse(empty), -1);
}

TEST(ThermoTable, ReadsSectionsKeywordsAndDuplicates) {
  std::string ch4 = methaneText;
  std::string ch3 = ch4;
  ch3.replace(0, 4, "CH3 ");
  ch3.replace(33, 1, "3");
  struct Case {
    std::string text;
    int result;
    std::vector<std::string> names;
    const char* count;
  };
  const Case cases[] = {
      {"thermo all\n   300.000  1000.000  5000.000\n" + ch4 + ch3 + "end\n",
       0,
       {"CH4", "CH3"},
       "2 "},
      {ch4 + ch3, 0, {"CH4", "CH3"}, "2 "},
      // A temperature line in column 1 is still the temperature line.
      {"THERMO\n300.000  1000.000  5000.000\n" + ch4, 0, {"CH4"}, "1 "},
      {"! note\n" + ch4 + "END\n" + ch3, 0, {"CH4"}, "1 "},
      {ch4 + ch4, 0, {"CH4"}, "1 "},
      {ch4 + ch3.substr(0, ch3.find('\n', 90) + 1), -1, {"CH4"}, nullptr},
  };
  for (const Case& c : cases) {
    thermoTable t;
    std::string out;
    EXPECT_EQ(loadTable(c.text, t, out), c.result) << c.text;
    EXPECT_EQ(t.loadOrder, c.names) << c.text;
    EXPECT_EQ(t.species.size(), c.names.size() + 2);  // with "m" and "M"
    if (c.count)
      EXPECT_EQ(out.substr(0, out.find("thermodata")), std::string(c.count)) << out;
    else
      EXPECT_EQ(out, "");
  }

  // The first data of a name stay; names are cut to 18 characters and case matters.
  thermoTable t;
  std::string out, other = ch4;
  other.replace(0, 22, "ch4_and_a_very_long_nm");
  other.replace(81, 15, " 9.90000000E+00");
  ASSERT_EQ(loadTable(ch4 + other, t, out), 0);
  EXPECT_TRUE(t.has("ch4_and_a_very_lon"));
  EXPECT_EQ(t.species["CH4"].coef[0], 4.3);
  EXPECT_EQ(t.species["ch4_and_a_very_lon"].coef[0], 9.9);
  EXPECT_EQ(thermoTable().read("/nonexistent/thm.dat", "x"), -1);
}

TEST(ThermoTable, UsedElementsAndMarks) {
  thermoTable t;
  std::string out;
  std::string ar = methaneText;
  ar.replace(0, 3, "AR ");
  ar.replace(24, 10, "AR  1     ");
  ASSERT_EQ(loadTable(std::string(methaneText) + ar, t, out), 0);
  EXPECT_TRUE(t.usedElements().empty());
  t.at("AR").used = 1;
  EXPECT_EQ(t.usedElements(), (std::set<int>{18}));
  t.markAllUsed();
  EXPECT_EQ(t.usedElements(), (std::set<int>{1, 6, 18}));
  EXPECT_EQ(t.species["M"].used, 1);
}

TEST(ThermoNormalise, FirstLine) {
  std::string line = std::string(methaneText).substr(0, 80);
  EXPECT_EQ(normaliseThermoLine1(line, 0), line);
  EXPECT_EQ(normaliseThermoLine1(line, 1).substr(24, 10), "c   1h   4");
  std::string odd = line;
  odd.replace(24, 20, " c1  h 4  X   2C   0");
  odd.replace(73, 7, "abcdef9");
  std::string want = line;
  want.replace(24, 20, "C   1H   4          ");
  EXPECT_EQ(normaliseThermoLine1(odd, 0), want);
  EXPECT_EQ(normaliseThermoLine1("CH4", 0), "CH4" + std::string(70, ' ') + "      1");
  EXPECT_EQ(normaliseThermoLine1(line + "overflow", 0), line);
}

TEST(ThermoNormalise, CoefficientLines) {
  std::string zero = " 0.00000000e+00";
  EXPECT_EQ(normaliseThermoLines("", 2), zero + zero + zero + zero + zero + "    2");
  EXPECT_EQ(normaliseThermoLines(std::string(80, ' '), 4),
            zero + zero + zero + zero + std::string(15, ' ') + "    4");
  std::string line4 = std::string(methaneText).substr(243, 60) + "rest of the line xyz";
  EXPECT_EQ(normaliseThermoLines(line4, 4),
            std::string(methaneText).substr(243, 60) + std::string(15, ' ') + "    4");
  EXPECT_EQ(normaliseThermoLines("      1.234E+01-1.0", 3).substr(0, 30),
            " 1.23400000E+01-1.00000000E+00");
}

// Every record of the fixture's user file, in all its layouts, reads back the
// same from its normalised lines.
TEST(ThermoNormalise, WrittenRecordsReadBackTheSame) {
  thermoTable t;
  ASSERT_EQ(t.read(fixture("user_thm.dat"), "user"), 0);
  ASSERT_GE(t.loadOrder.size(), 8u);
  for (const std::string& name : t.loadOrder) {
    const speciesThermo& s = t.species[name];
    std::array<std::string, 4> lines;
    lines[0] = normaliseThermoLine1(s.lines[0], 0);
    for (int l = 1; l < 4; ++l) lines[l] = normaliseThermoLines(s.lines[l], l + 1);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 80u) << name;
    speciesThermo back;
    ASSERT_EQ(back.parse(lines), 0) << name;
    EXPECT_EQ(back.composition.atoms, s.composition.atoms) << name;
    EXPECT_EQ(back.tMid, s.tMid) << name;
    EXPECT_EQ(back.coef, s.coef) << name;
    EXPECT_EQ(normaliseThermoLine1(lines[0], 0), lines[0]) << name;  // idempotent
  }
}
