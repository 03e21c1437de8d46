#include "mechwrite/reaction_parser.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// Species of H, C and O with their compositions, and a few macros.
class ParserTest : public reactionTest {
 protected:
  void SetUp() override {
    thermo.reset();
    const std::pair<const char*, std::map<int, int>> species[] = {
        {"H", {{1, 1}}},           {"H2", {{1, 2}}},          {"O2", {{8, 2}}},
        {"OH", {{1, 1}, {8, 1}}},  {"H2O", {{1, 2}, {8, 1}}}, {"HO2", {{1, 1}, {8, 2}}},
        {"CH3", {{6, 1}, {1, 3}}}, {"CH4", {{6, 1}, {1, 4}}}, {"C2H6", {{6, 2}, {1, 6}}}};
    for (const auto& s : species) thermo.at(s.first).composition.atoms = s.second;
    for (const char* name : {"A", "B", "Rv/X", "Troe/T", "L"}) macros.macros[name] = rateMacro();
    macros.macros["Troe/T"].fallOff = 1;
  }

  // Parses one line; the printed message in `out`.
  int parse(const std::string& line) {
    return captured([&] { return classifyLine(line, reaction, thermo, macros); });
  }
};

}  // namespace

TEST_F(ParserTest, RejectedLinesPrintOneMessage) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"H O2 OH HO2", " Parse error.\n"},
      {"H O2 =", " Parse error.\n"},
      {"= OH $ A 0 1 Y", " Wrong number of reactants.\n"},
      {"H H H H = H2 H2 $ A 0 1 Y", " Wrong number of reactants.\n"},
      {"HX O2 = OH $ A 0 1 Y", " Unknown reactant [HX].\n"},
      {"CH3 H = CH4", " Parse error.\n"},
      {"CH3 H = CH4 $", " Parse error.\n"},
      {"CH3 H = $ A 0 1 Y", " Wrong number of produnts.\n"},
      {"C2H6 = H2 H2 H2 CH3 $ A", " Wrong number of produnts.\n"},
      {"CH4 = CH3 H2 $ A 0 1 Y", " Wrong Stoichiometry.\n"},
      {"H2 O2 = OH = OH $ A 0 1 Y", " Unknown product [=].\n"},
      {"ch4 = CH3 H $ A 0 1 Y", " Unknown reactant [ch4].\n"},
      {"CH4 = CH3 H $ NoSuchMacro", " Parse error.\n"},  // x1 is required before the lookup
      {"CH4 = CH3 H $ NoSuchMacro 0", " Unknown macro.\n"},
      {"CH4 = CH3 H $ A 0", " Parse error.\n"},
      {"CH4 = CH3 H $ A 0 1", " Parse error.\n"},
      {"CH4 = CH3 H $ [A]+[X] 0 1 Y", " Wrong sum-of-rates.\n"},
      {"CH4 = CH3 H $ A] 0 1 Y", " Wrong sum-of-rates.\n"},
      {"CH4 = CH3 H $ [A 0 1 Y", " Unknown macro.\n"},
      {"CH3 O2 = CH3 O2 $ Troe/T 0 1 Y 0 1 2 3", " Parse error.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse(c.line), -1) << c.line;
    EXPECT_EQ(out, c.message) << c.line;
  }
}

TEST_F(ParserTest, AcceptedLines) {
  ASSERT_EQ(parse(" H H H = H2 H $ A 1000 2 Y"), 0) << out;
  EXPECT_EQ(reaction.reactants, (std::vector<std::string>{"H", "H", "H"}));
  EXPECT_EQ(reaction.products, (std::vector<std::string>{"H2", "H"}));
  EXPECT_EQ(reaction.macroName, "A");
  EXPECT_EQ(reaction.eOffset, 1000);
  EXPECT_EQ(reaction.aMultiplier, 2);
  EXPECT_EQ(reaction.isReversible, 1);
  EXPECT_EQ(reaction.nOffset, 0);
  EXPECT_EQ(out, "");

  // Commas and blanks both separate; M passes the balance; x3 is read.
  ASSERT_EQ(parse("H,O2,M = HO2 M $ Rv/X 0 1 N 0.5 junk"), 0) << out;
  EXPECT_EQ(reaction.isReverseMacro, 1);
  EXPECT_EQ(reaction.isReversible, 0);
  EXPECT_EQ(reaction.nOffset, 0.5);

  // A number is the whole token: leading digits are not a number.
  EXPECT_EQ(parse("CH4 = CH3 H $ A abc 1 y"), -1);
  EXPECT_EQ(out, "Error: reaction line: activation-energy offset [abc] is not a number.\n");
  EXPECT_EQ(parse("CH4 = CH3 H $ A 0 12x y #c"), -1);
  EXPECT_EQ(out, "Error: reaction line: A-factor multiplier [12x] is not a number.\n");
  EXPECT_EQ(parse("CH4 = CH3 H $ A 0 1 y nan"), -1);
  ASSERT_EQ(parse("CH4 = CH3 H $ A 0 1.5e1 y #c"), 0);
  EXPECT_EQ(reaction.aMultiplier, 15);
  EXPECT_EQ(reaction.nOffset, 0);

  for (const char* yes : {"Y", "y", "yes", "Yes", "YES"}) {
    ASSERT_EQ(parse(std::string("CH4 = CH3 H $ A 0 1 ") + yes), 0);
    EXPECT_EQ(reaction.isReversible, 1) << yes;
  }
  for (const char* no : {"N", "no", "YeS", "1"}) {
    ASSERT_EQ(parse(std::string("CH4 = CH3 H $ A 0 1 ") + no), 0);
    EXPECT_EQ(reaction.isReversible, 0) << no;
  }
  for (const char* comment : {"!dn", "#dn"}) {
    ASSERT_EQ(parse(std::string("CH4 = CH3 H $ A 0 1 Y ") + comment + " 7"), 0);
    EXPECT_EQ(reaction.nOffset, 0) << comment;
  }
}

TEST_F(ParserTest, FallOffOverride) {
  ASSERT_EQ(parse("CH3 H = CH4 $ Troe/T 0 1 Y 0.1 10 -6.5 595.3 0.32 50 50000 10000 extra"), 0);
  EXPECT_EQ(reaction.hasTroeOverride, 1);
  EXPECT_EQ(reaction.nOffset, 0.1);
  EXPECT_EQ(reaction.troeOverride,
            (std::array<double, 7>{10, -6.5, 595.3, 0.32, 50, 50000, 10000}));
  ASSERT_EQ(parse("CH3 H = CH4 $ Troe/T 0 1 Y 0 ! no block"), 0);
  EXPECT_EQ(reaction.hasTroeOverride, 0);
  ASSERT_EQ(parse("CH3 H = CH4 $ A 0 1 Y 0 1 2 3"), 0);  // only "Troe/" labels read a block
  EXPECT_EQ(reaction.hasTroeOverride, 0);
}

TEST_F(ParserTest, SumLabels) {
  struct Case {
    const char* label;
    std::vector<double> coefficients;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"[A]+[B]", {1.0, 1.0}, {"A", "B"}},
      {"0.5[A]+2[B]", {0.5, 2.0}, {"A", "B"}},
      {"[A]+B]", {1.0}, {"A"}},
      {"[Rv/X]", {1.0}, {"Rv/X"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(parse(std::string("CH4 = CH3 H $ ") + c.label + " 0 1 Y"), 0) << c.label << out;
    EXPECT_EQ(reaction.isSum, 1);
    EXPECT_EQ(reaction.macroName, "sum-of-rates");
    EXPECT_EQ(reaction.isReverseMacro, 0);
    EXPECT_EQ(reaction.sumCoefficients, c.coefficients) << c.label;
    EXPECT_EQ(reaction.sumMacros, c.names) << c.label;
  }
  // Nothing of an earlier line survives the next parse.
  ASSERT_EQ(parse("CH4 = CH3 H $ A 0 1 N"), 0);
  EXPECT_EQ(reaction.isSum, 0);
  EXPECT_TRUE(reaction.sumMacros.empty());
}

TEST_F(ParserTest, LinesWithoutReactions) {
  for (const char* line : {"", "   ", " , ,", "# C = D $ A 0 1 Y", "#"})
    EXPECT_EQ(parse(line), 10) << line;
  for (const char* line : {"! note", "   ! note", ",! note"}) EXPECT_EQ(parse(line), 20) << line;
}
