// Fuel input: compaction, block split, and the reading and checking of fuels.
#include <gtest/gtest.h>

#include "generator/fuel_input.h"
#include "tests/common/program_run.h"
#include "test_support.h"

namespace {

struct readResult {
  int result = 0;
  std::string output;
  std::vector<molecule> fuels;
};

readResult readFuels(const std::string& text) {
  scratchDir dir;
  writeFile(dir.file("fuel.inp"), text);
  readResult r;
  r.output = captureStdout(
      [&] { r.result = readFuelInput(dir.file("fuel.inp"), r.fuels, shippedGroups(), shippedTypes()); });
  return r;
}

}  // namespace

TEST(FuelInput, CompactionDropsCommentsAndWhiteSpace) {
  scratchDir dir;
  const std::pair<const char*, const char*> cases[] = {
      {"fuel{CCC}", "fuel{CCC}"},
      {"fuel{C C\r\n\tC}\n", "fuel{CCC}"},
      {"fuel{CCC} ! fuel{CCCC}\nalkane{4}", "fuel{CCC}alkane{4}"},
      {"! only a comment", ""},
      {"fuel{C\x01\x7f\xc3\xa9O}", "fuel{CO}"},
  };
  for (const auto& [file, compact] : cases) {
    writeFile(dir.file("f.inp"), file);
    std::string text = "stale";
    EXPECT_EQ(readCompactText(dir.file("f.inp"), text), 0);
    EXPECT_EQ(text, compact);
  }
  std::string text;
  EXPECT_EQ(readCompactText(dir.file("missing.inp"), text), -1);
}

TEST(FuelInput, BlockSplit) {
  struct splitCase {
    const char* text;
    std::vector<std::string> entries;  // empty: the split fails
    std::vector<int> kinds;
  };
  const splitCase cases[] = {
      {"fuel{CCC}", {"CCC"}, {1}},
      {"alkane{[nC7]7}fuel{CC}", {"[nC7]7", "CC"}, {0, 1}},
      {"alkane3(2-1)end_alkanefuel{C=C}", {"3(2-1)", "C=C"}, {0, 1}},
      {"alkane{}fuel{}fuel{CO}", {"CO"}, {1}},
      {"fuel{CC}xyz", {"CC"}, {1}},
      {"fuel{CC}abcdef", {"CC"}, {1}},
      {"fuel{CC}abcdefg", {}, {}},
      {"xfuel{CC}", {}, {}},
      {"fuel{CC", {}, {}},
      {"alkane7", {}, {}},
      {"alkane{}fuel{}", {}, {}},
      {"fuel{}", {}, {}},
      // A last block that is never closed loses a fuel: an error, not stray text.
      {"fuel{CC}fuel{C", {}, {}},
      {"fuel{CC}alkane", {}, {}},
  };
  for (const splitCase& c : cases) {
    std::vector<std::string> entries{"stale"};
    std::vector<int> kinds{9};
    const int result = splitFuelBlocks(c.text, entries, kinds);
    EXPECT_EQ(result, c.entries.empty() ? -1 : 0) << c.text;
    if (c.entries.empty()) continue;
    EXPECT_EQ(entries, c.entries) << c.text;
    EXPECT_EQ(kinds, c.kinds) << c.text;
  }
}

TEST(FuelInput, ReadsEchoesAndDropsDuplicates) {
  readResult r = readFuels("fuel{'nC3'CCC}\nfuel{C(C)C}\nalkane{[iC4]3(2-1)}\n");
  ASSERT_EQ(r.result, 0);
  ASSERT_EQ(r.fuels.size(), 2u);
  EXPECT_EQ(r.fuels[0].name, "nC3C3H8");
  EXPECT_EQ(r.fuels[1].name.compare(0, 3, "iC4"), 0);
  for (const molecule& fuel : r.fuels) {
    EXPECT_EQ(fuel.unique, 1);
    EXPECT_EQ(fuel.rxnFlag, 0);
  }
  EXPECT_NE(r.output.find("formula : C3H8\nname : nC3C3H8\nstructure :\n"), std::string::npos);
  EXPECT_NE(r.output.find("type: Alkane (80000000)\n! Ignored duplicated fuel input.\n"),
            std::string::npos);
  EXPECT_NE(r.output.find("name : " + r.fuels[1].name + "\n"), std::string::npos);
}

TEST(FuelInput, AnUnnamedCodeTakesItsBaseName) {
  readResult r = readFuels("alkane 7 end_alkane");
  ASSERT_EQ(r.result, 0);
  ASSERT_EQ(r.fuels.size(), 1u);
  EXPECT_EQ(r.fuels[0].name, "C7H16");
  EXPECT_NE(r.output.find("name : C7H16\n"), std::string::npos);
}

TEST(FuelInput, AcceptedFuelTypes) {
  const std::pair<const char*, bool> cases[] = {
      {"CCCC", true},   {"C1CCCCC1", true}, {"CC1CCCCC1", true}, {"C=CCC", true},
      {"OCCCC", true},  {"C=CC=C", false}, {"CC=O", false},     {"COC", false},
  };
  for (const auto& [smiles, accepted] : cases) {
    readResult r = readFuels(std::string("fuel{") + smiles + "}");
    EXPECT_EQ(r.result, accepted ? 0 : -1) << smiles;
    const bool refused = r.output.find(
        "unsupprted fuel type\nsupported fules are:\n - Alkanes (non- and mono-cyclic)\n"
        " - Alkenes (non-cyclic mono-ens)\n - Alkohols (non-cylic)\n") != std::string::npos;
    EXPECT_EQ(refused, !accepted) << smiles;
  }
}

TEST(FuelInput, NamesThatWouldBreakAFileAreRefused) {
  for (const char* name : {"a,b", "a$b", "a=b", "a]b", "abcdefghijklmnopqrs"}) {
    readResult r = readFuels(std::string("fuel{'") + name + "'CCC}");
    EXPECT_EQ(r.result, -1) << name;
    EXPECT_NE(r.output.find("ERROR fuel name ["), std::string::npos) << name;
  }
  readResult bracket = readFuels("alkane{[a[b]3}");
  EXPECT_EQ(bracket.result, -1);
  // The longest fuel name: a prefix as long as the generated species allow.
  readResult fits = readFuels("fuel{'abcde'C}");  // 5 + CH4 + a rule's affix and suffix = 18
  EXPECT_EQ(fits.result, 0) << fits.output;
  readResult tooLong = readFuels("fuel{'abcdef'C}");
  EXPECT_EQ(tooLong.result, -1);
  EXPECT_NE(tooLong.output.find("the longest prefix allowed for this fuel is 5 characters"), std::string::npos);
  EXPECT_EQ(speciesNameProblem(""), "is empty");
  EXPECT_EQ(speciesNameProblem("a\tb"), "contains a blank or a control character");
  EXPECT_EQ(speciesNameProblem("C7H16"), "");
}

TEST(FuelInput, Failures) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Wrong fuel input.\n"},
      {"! comment only\n", "Wrong fuel input.\n"},
      {"alkane{}fuel{}", "Wrong fuel input.\n"},
      {"fuel{CC}fuel{C", "Wrong fuel input.\n"},
      {"alkane{[x]nonsense}", "undefined macro: [nonsense].\n"},
      {"fuel{C(C}", "molSMILES: "},
  };
  for (const auto& [text, message] : cases) {
    readResult r = readFuels(text);
    EXPECT_EQ(r.result, -1) << text;
    EXPECT_NE(r.output.find(message), std::string::npos) << text << "\n" << r.output;
  }
  std::vector<molecule> fuels;
  std::string out = captureStdout(
      [&] { EXPECT_EQ(readFuelInput("/nonexistent/f.inp", fuels, shippedGroups(), shippedTypes()), -1); });
  EXPECT_NE(out.find("failed to read HC from [/nonexistent/f.inp].\n"), std::string::npos);
}
