#include "mechwrite/rate_macros.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_support.h"

namespace {

// Loads the text as rxn_macr.dat of a scratch folder; returns load's result and its output.
int loadText(const std::string& text, rateMacroTable& table, std::string& out) {
  scratchDir dirFolder;
  std::string dir = dirFolder.path();
  writeFile(dir + "/rxn_macr.dat", text);
  libPath folder;
  folder.setFromEnv("BRALO_TEST_UNSET_VARIABLE");
  testing::internal::CaptureStdout();
  int r = table.load(dir + "/rxn_macr.dat", folder);
  out = testing::internal::GetCapturedStdout();
  return r;
}

}  // namespace

TEST(RateMacros, PlainAndFallOffRecordsInAnyLayout) {
  rateMacroTable table;
  std::string out;
  ASSERT_EQ(loadText("! comment\nHabs/by-RO2/HO2 1.0e12 0 1000\n"
                     "Troe/Rcmb/RO-OH 2e13 0.5, -100 10 -6.5 595.3\n 0.32 50 50000 10000\n"
                     "troe/x 1 2 3 A 4 5 6 B 7 8 9\n"
                     "Habs/by-RO2/HO2 9 9 9\n",
                     table, out),
            0);
  EXPECT_NE(out.find("5 rate macros loaded from ["), std::string::npos) << out;
  ASSERT_EQ(table.macros.size(), 5u);
  const rateMacro& plain = table.get("Habs/by-RO2/HO2");  // the first definition wins
  EXPECT_EQ(plain.A, 1e12);
  EXPECT_EQ(plain.E, 1000);
  EXPECT_EQ(plain.fallOff, 0);
  const rateMacro& troe = table.get("Troe/Rcmb/RO-OH");
  EXPECT_EQ(troe.fallOff, 1);
  EXPECT_EQ(troe.n, 0.5);
  EXPECT_EQ(troe.E, -100);
  EXPECT_EQ(troe.lowA, 10);
  EXPECT_EQ(troe.lowN, -6.5);
  EXPECT_EQ(troe.lowE, 595.3);
  EXPECT_EQ(troe.troeAlpha, 0.32);
  EXPECT_EQ(troe.troeT3, 50);
  EXPECT_EQ(troe.troeT1, 50000);
  EXPECT_EQ(troe.troeT2, 10000);
  // Only "Troe/" in exactly this case carries a fall-off record.
  EXPECT_EQ(table.get("troe/x").fallOff, 0);
  EXPECT_TRUE(table.has("A") && table.has("B"));
  EXPECT_EQ(table.get("B").A, 7);
}

TEST(RateMacros, EmptyCutShortAndMissingFiles) {
  rateMacroTable table;
  std::string out;
  EXPECT_EQ(loadText("! nothing but a comment\n", table, out), 0);
  EXPECT_TRUE(table.macros.empty());
  EXPECT_NE(out.find("0 rate macros loaded from ["), std::string::npos);

  EXPECT_EQ(loadText("A 1 0 0\nTroe/B 1 0 0 10 -1 100\n", table, out), -1);
  EXPECT_EQ(out, "");
  EXPECT_TRUE(table.has("A"));
  EXPECT_FALSE(table.has("Troe/B"));

  EXPECT_EQ(loadText("A 1 0 0\nB 1 0 0", table, out), -1);  // last token without a separator
  EXPECT_TRUE(table.has("A"));

  libPath folder;
  EXPECT_EQ(table.load("/nonexistent/rxn_macr.dat", folder), -1);
  EXPECT_TRUE(table.macros.empty());
}

TEST(RateMacros, ArrheniusValue) {
  rateMacro m;
  m.A = 2e13;
  m.n = 0.5;
  m.E = 6000;
  EXPECT_DOUBLE_EQ(m.value(1000), 2e13 * std::sqrt(1000.0) * std::exp(-6000 / (1.9872065 * 1000)));
}
