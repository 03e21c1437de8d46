#include "core/element_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/text_util.h"

#include "tests/common/capture_stdout.h"
#include "tests/common/program_run.h"

TEST(ElementTable, ShippedTableIsHillOrderedAndComplete) {
  const elementTable& t = globalElements;
  struct Case { const char* sym; int z, valence; };
  const Case cases[] = {{"H", 1, 1}, {"HE", 2, 0}, {"B", 5, 3}, {"C", 6, 4}, {"N", 7, 3},
                        {"O", 8, 2}, {"F", 9, 1}, {"P", 15, 3}, {"S", 16, 2}, {"CL", 17, 1},
                        {"AR", 18, 0}, {"BR", 35, 1}, {"I", 53, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(t.numberOf(c.sym), c.z) << c.sym;
    EXPECT_EQ(t.get(c.z).valence, c.valence) << c.sym;
  }
  EXPECT_EQ(t.get(16).extraValence, 4);
  // Hill order: C, H, then the rest alphabetically; ranks distinct and below 10000.
  std::map<int, std::string> byRank;
  for (const auto& e : t.elements) {
    EXPECT_LT(e.second.formulaRank, 10000);
    EXPECT_TRUE(byRank.emplace(e.second.formulaRank, e.second.symbol).second);
    EXPECT_EQ(e.second.symbol, toUpperStr(e.second.symbol));
  }
  std::vector<std::string> order;
  for (const auto& r : byRank) order.push_back(r.second);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "C");
  EXPECT_EQ(order[1], "H");
  EXPECT_TRUE(std::is_sorted(order.begin() + 2, order.end()));
}

TEST(ElementTable, LookupsAndDefaults) {
  const elementTable& t = globalElements;
  EXPECT_EQ(t.numberOf("cl"), 17);
  EXPECT_EQ(t.numberOf("Cl"), 17);
  EXPECT_EQ(t.numberOf("Xx"), -1);
  EXPECT_EQ(t.symbol(17), "Cl");
  EXPECT_EQ(t.symbol(6), "C");
  EXPECT_EQ(captureStdout([&] { EXPECT_EQ(t.symbol(99), ""); }), "");
  std::string msg = captureStdout([&] { EXPECT_EQ(t.get(99).formulaRank, 10000); });
  EXPECT_EQ(msg, "\nERROR elementTable [unsupported element #99]\n\n");
}

TEST(ElementTable, ValenceOfChargedAtoms) {
  const elementTable& t = globalElements;
  int extra = -1;
  EXPECT_EQ(t.valence(16, 0, extra), 2);
  EXPECT_EQ(extra, 4);
  EXPECT_EQ(t.valence(7, 1, extra), 4);   // N+ is isoelectronic with C
  EXPECT_EQ(extra, 0);
  EXPECT_EQ(t.valence(8, -1, extra), 1);  // O- is isoelectronic with F
  EXPECT_EQ(t.valence(6, -1, extra), 3);  // C- like N
  // 11 electrons: no sodium in the table, one electron in 3s.
  EXPECT_EQ(t.valence(8, -3, extra), 1);
  std::string msg = captureStdout([&] { EXPECT_EQ(t.valence(6, 7, extra), 0); });
  EXPECT_EQ(msg, "\nERROR elementTable [invalid charge: 7]\n\n");
  msg = captureStdout([&] { EXPECT_EQ(t.valence(6, -200, extra), 0); });
  EXPECT_EQ(msg, "\nERROR elementTable [invalid charge: -200]\n\n");
}

TEST(ElementTable, OuterSubshell) {
  const elementTable& t = globalElements;
  struct Case { int n, result; const char* label; };
  const Case cases[] = {{0, 0, "1s"},  {1, 1, "1s"},  {2, 2, "1s"},   {3, 1, "2s"},
                        {6, 2, "2p"},  {10, 6, "2p"}, {11, 1, "3s"},  {21, 1, "3d"},
                        {102, 14, "5f"}, {103, -1, "1s"}, {-1, -1, "1s"}};
  for (const Case& c : cases) {
    std::string label = "?";
    EXPECT_EQ(t.outerSubshell(c.n, label), c.result) << c.n;
    EXPECT_EQ(label, c.label) << c.n;
  }
}

TEST(ElementTable, SortByFormulaRank) {
  std::map<int, std::pair<int, int>> out;
  sortByFormulaRank({{1, 10}, {6, 4}, {8, 1}}, out);
  std::vector<int> order;
  for (const auto& e : out) order.push_back(e.second.first);
  EXPECT_EQ(order, (std::vector<int>{6, 1, 8}));
  std::string msg = captureStdout([&] { sortByFormulaRank({{98, 1}, {99, 2}}, out); });
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(out.begin()->first, 10000);
  EXPECT_EQ(out.begin()->second.first, 98);
  EXPECT_EQ(msg, "\nERROR elementTable [unsupported element #98]\n\n"
                 "\nERROR elementTable [unsupported element #99]\n\n");
}

TEST(ElementTable, ReadingFaultyFiles) {
  scratchDir scratch;
  const std::string& dir = scratch.path();
  setenv("BRALO_TEST_ELM", dir.c_str(), 1);
  libPath p;
  p.setFromEnv("BRALO_TEST_ELM");
  elementTable t = globalElements;
  auto readText = [&](const std::string& text, int& rc) {
    writeFile(scratch.file("elm_tbl.dat"), text);
    return captureStdout([&] { rc = t.read("elm_tbl.dat", p); });
  };
  int rc = 0;
  EXPECT_EQ(readText("elementTable{\n}\n", rc), "0 elements loaded from [" + dir + "/elm_tbl.dat]\n");
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(readText("elementTable{ 1 element{ H 1 0 2 } 6 element{ C 4 0 1 } }", rc), "");
  EXPECT_EQ(rc, -1);
  EXPECT_EQ(t.elements.size(), 2u);  // entries before the unseen "}" stay
  readText("elementTable{ 6 element{ C 4 0 1 } 6 element{ X 2 0 5 } }\n", rc);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(t.elements.size(), 1u);
  EXPECT_EQ(t.get(6).symbol, "C");
  readText("elementTable{ 6 element{ C 4 0 1 oops 8 element{ O 2 0 3 } }\n", rc);
  EXPECT_EQ(rc, -1);
  readText("molecule{ }\n", rc);
  EXPECT_EQ(rc, -1);
  EXPECT_EQ(t.read("no_such_file.dat", p), -1);
  unsetenv("BRALO_TEST_ELM");
}

TEST(ElementTable, StartupLinesOfAProgram) {
  std::string probe = STARTUP_PROBE;
  std::string libDir = BRALO_LIB_DIR;
  std::string out = runProgram(probe, {}, libDir + "/..", "lib").output;
  EXPECT_EQ(out, "BRALO rev. 2023.04.20\n15 elements loaded from [lib/elm_tbl.dat]\n");
  // Without BRALO_LIB the table is read from the working directory.
  out = runProgram(probe, {}, libDir, nullptr).output;
  EXPECT_EQ(out, "BRALO rev. 2023.04.20\n15 elements loaded from [elm_tbl.dat]\n");
  programResult missing = runProgram(probe, {}, "/", nullptr);
  EXPECT_EQ(missing.output,
            "BRALO rev. 2023.04.20\nError reading elements.\n"
            "  file [elm_tbl.dat]; BRALO_LIB names the library folder (unset: the working "
            "directory).\n");
  EXPECT_EQ(missing.exitCode, 1);
  // A wrong folder: the message names the path tried.
  out = runProgram(probe, {}, "/", "/no/such/lib").output;
  EXPECT_EQ(out,
            "BRALO rev. 2023.04.20\nError reading elements.\n"
            "  file [/no/such/lib/elm_tbl.dat]; BRALO_LIB names the library folder.\n");
}
