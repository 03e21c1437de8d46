// Name registry: the suffix numbering and the worked naming sequences.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

#include "generator/name_control.h"
#include "test_support.h"

TEST(NameRegistry, SuffixNumberingRoundTrips) {
  const std::pair<int, const char*> table[] = {
      {0, ""},    {1, "a"},    {2, "b"},    {26, "z"},    {27, "aa"},     {52, "az"},
      {53, "ba"}, {398, "oh"}, {702, "zz"}, {703, "aaa"}, {18278, "zzz"}, {18279, "aaaa"},
  };
  for (const auto& [index, suffix] : table) {
    EXPECT_EQ(baseNameCntrl::idxToSfx(index), suffix) << index;
    EXPECT_EQ(baseNameCntrl::sfxToIdx(suffix), index) << suffix;
  }
  for (int index : {475254, 475255, 12356630, INT_MAX - 1})
    EXPECT_EQ(baseNameCntrl::sfxToIdx(baseNameCntrl::idxToSfx(index)), index) << index;
}

TEST(NameRegistry, TextsThatAreNoSuffix) {
  for (const char* text : {"A", "OO", "a1", "OH", "\xc3\xa9"})
    EXPECT_EQ(baseNameCntrl::sfxToIdx(text), -1) << text;
  // Indices from INT_MAX on could not be counted past: they are no suffix.
  EXPECT_EQ(baseNameCntrl::sfxToIdx(baseNameCntrl::idxToSfx(INT_MAX)), -1);
  EXPECT_EQ(baseNameCntrl::sfxToIdx("zzzzzzz"), -1);
  EXPECT_EQ(baseNameCntrl::sfxToIdx(std::string(40, 'z')), -1);
  std::string out = captureStdout([] { EXPECT_EQ(baseNameCntrl::idxToSfx(-1), ""); });
  EXPECT_EQ(out, "ERROR baseNameCntrl::idxToSfx [idx < 0]\n");
}

TEST(NameRegistry, AutomaticNamesOfABase) {
  nameControl names;
  EXPECT_EQ(names.regBaseAuto("C3H7"), "C3H7a");
  EXPECT_EQ(names.regBaseAuto("C3H7"), "C3H7b");
  EXPECT_EQ(names.regBaseAuto("C3H7"), "C3H7c");
  EXPECT_EQ(names.bases.nextIndex["C3H7"], 4);

  // Names in use that begin with the base set the first counter.
  nameControl used;
  used.addName("C3H7");
  used.addName("C3H7a");
  used.addName("C3H7OO");  // tail OO is no suffix
  EXPECT_EQ(used.regBaseAuto("C3H7"), "C3H7b");
  EXPECT_EQ(used.regBaseAuto("C3H7"), "C3H7c");
  nameControl oh;
  oh.addName("C3H7oh");
  EXPECT_EQ(oh.regBaseAuto("C3H7"), "C3H7oi");

  // An existing counter is kept.
  used.addName("C3H7zz");
  EXPECT_EQ(used.bases.regBase("C3H7", used), 4);
}

TEST(NameRegistry, FuelNames) {
  nameControl names;
  EXPECT_EQ(names.regName("C7H16", ""), "C7H16");
  EXPECT_EQ(names.bases.nextIndex["C7H16"], 1);
  EXPECT_EQ(names.regBaseAuto("C7H16"), "C7H16a");
  // A taken fuel name falls back to the automatic names of its base.
  nameControl taken;
  taken.addName("C7H16");
  EXPECT_EQ(taken.regName("C7H16", ""), "C7H16a");
  EXPECT_EQ(taken.addName("C7H16a"), -1);
  EXPECT_EQ(taken.usedNames.size(), 2u);
}

TEST(NameRegistry, LibraryNamesAndCounterCorrection) {
  nameControl names;
  EXPECT_EQ(names.regFixedName("C3H7", "C3H7"), "C3H7");
  EXPECT_TRUE(names.bases.nextIndex.empty());
  EXPECT_EQ(names.regFixedName("C3H7", "C3H7"), "C3H7a");
  EXPECT_EQ(names.bases.nextIndex["C3H7"], 2);
  EXPECT_EQ(names.regFixedName("C3H7b", "C3H7"), "C3H7b");
  EXPECT_EQ(names.bases.nextIndex["C3H7"], 3);
  EXPECT_EQ(names.regBaseAuto("C3H7"), "C3H7c");

  // Only the largest key before the name is examined.
  baseNameCntrl counters;
  counters.nextIndex = {{"C3H7", 2}, {"C3H7O", 5}};
  counters.regFixed("C3H7b");
  EXPECT_EQ(counters.nextIndex["C3H7"], 2);
  EXPECT_EQ(counters.nextIndex["C3H7O"], 5);
  counters.regFixed("C2H5x");  // before every key
  EXPECT_EQ(counters.nextIndex.size(), 2u);
  counters.nextIndex["C3H8"] = 0;
  counters.regFixed("C3H8");
  EXPECT_EQ(counters.nextIndex["C3H8"], 1);
}

TEST(NameRegistry, AutomaticNameStepsOverALibraryNameAhead) {
  nameControl names;
  names.regBaseAuto("C3H7");  // C3H7a, counter 2
  names.regFixedName("C3H7z", "C3H7");
  EXPECT_EQ(names.bases.nextIndex["C3H7"], 3);
  std::string last;
  std::string out = captureStdout([&] {
    for (int k = 0; k < 24; ++k) last = names.regBaseAuto("C3H7");
  });
  EXPECT_EQ(last, "C3H7aa");
  EXPECT_EQ(out, "");
}

TEST(NameRegistry, NoNameIsHandedOutTwice) {
  std::mt19937 random(7);
  nameControl names;
  std::set<std::string> handedOut;
  for (int k = 0; k < 2000; ++k) {
    const std::string base = (random() % 2) ? "C4H9" : "C4H9O";
    std::string name;
    switch (random() % 3) {
      case 0:
        name = names.regBaseAuto(base);
        break;
      case 1:
        name = names.regFixedName(base + baseNameCntrl::idxToSfx(random() % 60), base);
        break;
      default:
        name = names.regName(base, baseNameCntrl::idxToSfx(random() % 60));
        break;
    }
    EXPECT_TRUE(handedOut.insert(name).second) << name;
  }
  EXPECT_EQ(names.usedNames, handedOut);
}

TEST(NameRegistry, NamesWithPrefix) {
  nameControl names;
  for (const char* n : {"C3H6", "C3H7", "C3H7OO", "C3H7a", "C3H8", "c3h7"}) names.addName(n);
  std::vector<std::string> list{"stale"};
  EXPECT_EQ(names.namesWithPrefix("C3H7", list), 3);
  EXPECT_EQ(list, (std::vector<std::string>{"C3H7", "C3H7OO", "C3H7a"}));
}
