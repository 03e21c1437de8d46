#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chains.h"
#include "core/molecule.h"
#include "molecule_test_support.h"

namespace {

atomChain chainOf(const molecInfo& s, int endMark, int startMark, const std::vector<int>& idx) {
  atomChain c;
  c.set(endMark, startMark, static_cast<int>(idx.size()), idx, s);
  return c;
}

// A set whose chains carry the given codes (atom lists left empty).
molecByChains setOfCodes(const std::vector<std::string>& codes) {
  molecByChains set;
  for (const std::string& code : codes) {
    atomChain c;
    c.chainCode = code;
    set.add(c);
  }
  return set;
}

std::vector<std::string> codesOf(const molecByChains& set) {
  std::vector<std::string> out;
  for (const atomChain& c : set.chains) out.push_back(c.chainCode);
  return out;
}

}  // namespace

TEST(Chains, CodesAndTextsOfTheExamples) {
  molecInfo ethane = buildStructure({6, 6}, {{0, 1, 1}});
  molecInfo methane = buildStructure({6}, {});
  // 2-methylbutane numbered canonically: 0 CH3, 1 CH, 2 CH2, 3 CH3, 4 CH3.
  molecInfo methylbutane =
      buildStructure({6, 6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {1, 4, 1}});
  molecInfo methylcyclohexane = buildStructure(
      {6, 6, 6, 6, 6, 6, 6},
      {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 0, 1}, {0, 6, 1}});
  molecInfo benzene = buildStructure(
      {6, 6, 6, 6, 6, 6}, {{0, 1, 2}, {1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 0, 1}});
  struct Case {
    atomChain chain;
    const char* code;
    const char* text;
  };
  const Case cases[] = {
      {chainOf(ethane, 0, 0, {0, 1}), "002 | 06 0 0 1 | 06 0 0", " C - C "},
      {chainOf(methane, 0, 0, {0}), "001 | 06 0 0", " C "},
      {chainOf(methylbutane, 0, 0, {0, 1, 2, 3}), "004 | 06 0 0 1 | 06 0 1 1 | 06 0 0 1 | 06 0 0",
       " C - C - C - C "},
      {chainOf(methylbutane, 0, 0, {0, 1, 4}), "003 | 06 0 0 1 | 06 0 1 1 | 06 0 0", " C - C - C "},
      {chainOf(methylcyclohexane, 1, 0, {0, 1, 2, 3, 4, 5}),
       "006 | 06 0 1 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1",
       " C - C - C - C - C - C -"},
      {chainOf(methylcyclohexane, 0, 1, {0, 6}), "002 | 06 0 1 1 | 06 0 0", " C - C "},
      {chainOf(benzene, 1, 0, {0, 1, 2, 3, 4, 5}),
       "006 | 06 0 0 2 | 06 0 0 1 | 06 0 0 2 | 06 0 0 1 | 06 0 0 2 | 06 0 0 1",
       " C = C - C = C - C = C -"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.chain.chainCode, digits(c.code)) << c.code;
    EXPECT_EQ(c.chain.chainText, c.text) << c.code;
  }
}

TEST(Chains, PictureSymbolsOutsideTheirTablesAreReported) {
  EXPECT_EQ(rpsAtmAttr(4), "#");
  EXPECT_EQ(rpsBndOrdr(3), "%");
  std::string symbol;
  EXPECT_EQ(captureStdout([&] { symbol = rpsAtmAttr(5); }), "ERROR rpsAtmAttr [undefined]\n");
  EXPECT_EQ(symbol, "?");
  EXPECT_EQ(captureStdout([&] { symbol = rpsBndOrdr(-1); }), "ERROR rpsBndOrdr [undefined]\n");
  EXPECT_EQ(symbol, "?");
  // The "*" bond of order 4 is shown as "?" each time a text is built for it.
  molecInfo starred = buildStructure({6, 6}, {{0, 1, 4}});
  atomChain chain;
  EXPECT_EQ(captureStdout([&] { chain = chainOf(starred, 0, 0, {0, 1}); }),
            "ERROR rpsBndOrdr [undefined]\n");
  EXPECT_EQ(chain.chainText, " C ? C ");
  EXPECT_EQ(chain.chainCode, digits("002 | 06 0 0 4 | 06 0 0"));
}

TEST(Chains, AromaticSixRingsOnly) {
  auto ring = [](const std::vector<int>& orders, int endMark) {
    std::vector<int> elements(orders.size(), 6);
    std::vector<std::array<int, 3>> bonds;
    std::vector<int> idx;
    for (std::size_t i = 0; i < orders.size(); ++i) {
      bonds.push_back({static_cast<int>(i), static_cast<int>((i + 1) % orders.size()), orders[i]});
      idx.push_back(static_cast<int>(i));
    }
    return chainOf(buildStructure(elements, bonds), endMark, 0, idx);
  };
  struct Case {
    std::vector<int> orders;
    int endMark, aromatic;
  };
  const Case cases[] = {
      {{2, 1, 2, 1, 2, 1}, 1, 1}, {{1, 2, 1, 2, 1, 2}, 1, 1}, {{2, 1, 2, 1, 2, 1}, 0, 0},
      {{2, 1, 2, 1, 1}, 1, 0},    {{1, 2, 2, 1, 2, 1}, 1, 0}, {{1, 1, 1, 1, 1, 1}, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ring(c.orders, c.endMark).isAromatic6(), c.aromatic);
}

TEST(Chains, SetComparisonEqualityAndRanges) {
  molecByChains empty;
  molecByChains a = setOfCodes({"0030600106011", "002060010600"});
  molecByChains longer = setOfCodes({"0030600106011", "002060010600", "0010600"});
  molecByChains greaterFirst = setOfCodes({"0030600106012"});
  EXPECT_EQ(empty.compare(empty), 0);
  EXPECT_EQ(empty.isDifferent(empty), 0);
  EXPECT_EQ(empty.isSame(empty), 1);
  EXPECT_EQ(a.compare(a), 0);
  EXPECT_EQ(a.isSame(a), 1);
  EXPECT_EQ(longer.compare(a), 1);
  EXPECT_EQ(a.compare(longer), 0);
  EXPECT_EQ(a.isDifferent(longer), 1);
  EXPECT_EQ(greaterFirst.compare(longer), 1);  // the first differing code decides
  EXPECT_EQ(longer.compare(greaterFirst), 0);

  molecByChains swapped = a;
  swapped.swapChains(0, 2);
  swapped.swapChains(-1, 0);
  EXPECT_EQ(codesOf(swapped), codesOf(a));
  swapped.swapChains(1, 0);
  EXPECT_EQ(codesOf(swapped), (std::vector<std::string>{"002060010600", "0030600106011"}));

  molecByChains part = a;
  part.copyRange(1, 5, longer);
  EXPECT_EQ(codesOf(part), (std::vector<std::string>{"002060010600", "0010600"}));
  EXPECT_EQ(part.nChains, 2);
  part.copyRange(3, 1, longer);
  EXPECT_EQ(part.nChains, 0);
  EXPECT_TRUE(part.chains.empty());
}

TEST(Chains, SortKeepsEqualCodesInTheirOrder) {
  // Isobutane's two chains from one methyl have equal codes: never exchanged.
  molecInfo isobutane = buildStructure({6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {1, 3, 1}});
  molecByChains set;
  set.add(chainOf(isobutane, 0, 0, {0, 1, 3}));
  set.add(chainOf(isobutane, 0, 0, {0, 1, 2}));
  set.sortChains();
  EXPECT_EQ(set.chains[0].atomIndex, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(set.chains[1].atomIndex, (std::vector<int>{0, 1, 2}));
  // Two different codes are only sorted by code, greatest first.
  molecByChains two = setOfCodes({"002060010600", "0030600106011"});
  two.sortChains();
  EXPECT_EQ(codesOf(two), (std::vector<std::string>{"0030600106011", "002060010600"}));
  molecByChains one = setOfCodes({"0010600"});
  one.sortChains();
  EXPECT_EQ(codesOf(one), (std::vector<std::string>{"0010600"}));
}

// In a stored decomposition every chain starts at chain 0's first atom and the
// branches follow in the order in which they leave chain 0.
TEST(Chains, CanonicalSetsAreOrderedByWhereBranchesLeave) {
  for (const char* smiles : {"CC(C)(C)CC(C)C", "CCC(CC)(CC)CC", "CC1(C)CCCC(C)C1",
                             "CC(C)C(C)C(C)C(C)C", "CC(OO)CC(C)(C)C", "CCC(C)(CC)CCC",
                             "CCC1(C)CCCCC1", "CC(C)CC(CC(C)C)(C)CCC"}) {
    molecule m = moleculeOf(smiles);
    ASSERT_EQ(m.makeUnique(), 0) << smiles;
    const molecByChains& set = m.chains;
    const atomChain& main = set.chains[0];
    int lastPrefix = 0;
    for (int c = 1; c < set.nChains; ++c) {
      const atomChain& chain = set.chains[c];
      EXPECT_EQ(chain.atomIndex[0], main.atomIndex[0]) << smiles;
      int p = 0;
      while (p < chain.n && p < main.n && chain.atomIndex[p] == main.atomIndex[p]) ++p;
      EXPECT_LT(p, chain.n) << smiles << ": chain " << c << " is a leading part of chain 0";
      EXPECT_GE(p, lastPrefix) << smiles << ": chain " << c;
      lastPrefix = p;
    }
    chainGroups groups;
    set.getChainGroups(groups);
    // Within a group the greater sub-branch comes first, and each sub-branch
    // starts with its greatest chain.
    int total = 0;
    int first = 1;
    for (int g = 0; g < groups.nGroups; ++g) {
      int inSubs = 0;
      molecByChains previous;
      for (int s = 0; s < groups.nSub[g]; ++s) {
        molecByChains sub;
        sub.copyRange(first + inSubs, groups.subSize[g][s], set);
        for (const atomChain& chain : sub.chains)
          EXPECT_GE(sub.chains[0].chainCode, chain.chainCode) << smiles;
        if (s > 0) {
          EXPECT_EQ(sub.compare(previous), 0) << smiles << ": group " << g;
        }
        previous = sub;
        inSubs += groups.subSize[g][s];
      }
      EXPECT_EQ(inSubs, groups.groupSize[g]) << smiles;
      EXPECT_LE(groups.nSub[g], 2) << smiles;
      total += groups.groupSize[g];
      first += groups.groupSize[g];
    }
    EXPECT_EQ(total, set.nChains - 1) << smiles;
  }
}
