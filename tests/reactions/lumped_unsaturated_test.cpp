// Compact chemistry of large unsaturated species: the representative OH and
// O channels and the allylic H abstraction of a non-fuel alkene, and the beta-scission
// limits that keep polyenes and cumulenes out of the mechanism.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reaction_harness.h"

using namespace rxtest;

namespace {

struct expectedLine {
  std::string label;
  std::string reagent;
  std::multiset<std::string> products;  // canonical line notations
  double factor;
};

/// Runs genLumpUnsat on "S" and checks that its addition lines are exactly
/// the expected ones, balanced, irreversible and with labels of the macro
/// table, and that the H abstraction gives the allylic radical `allylic`.
void checkLumped(const std::string& smiles, const std::vector<expectedLine>& expected,
                 const std::string& allylic) {
  SCOPED_TRACE(smiles);
  reactionRun run;
  const molecule s = run.species(smiles, "S");
  run.start();
  run.gen.genLumpUnsat(s);
  std::vector<writtenReaction> lines;
  bool abstraction = false;
  for (const writtenReaction& line : run.reactions()) {
    EXPECT_EQ(run.unbalanced(line), "") << line.line;
    if (line.label.rfind("Habs/by-OH/", 0) == 0 && run.isSpecies(line.products.at(0), allylic))
      abstraction = true;
    if (line.label.rfind("Lump/", 0) != 0) continue;
    lines.push_back(line);
    EXPECT_EQ(line.reversible, "N") << line.line;
    EXPECT_TRUE(isRateMacro(line.label)) << line.label;
  }
  EXPECT_TRUE(abstraction);
  ASSERT_EQ(lines.size(), expected.size());
  std::vector<bool> matched(lines.size(), false);
  for (const expectedLine& e : expected) {
    std::multiset<std::string> want;
    for (const std::string& p : e.products) want.insert(canonical(p).getSMILES());
    bool found = false;
    for (std::size_t k = 0; k < lines.size() && !found; ++k) {
      if (matched[k] || lines[k].label != e.label || lines[k].factor != e.factor ||
          lines[k].reactants != std::vector<std::string>{"S", e.reagent} ||
          run.smilesOf(lines[k].products) != want)
        continue;
      matched[k] = found = true;
    }
    EXPECT_TRUE(found) << e.label << " with " << e.reagent << " and factor " << e.factor;
  }
}

}  // namespace

TEST(LumpedUnsaturated, HepteneTakesTheChannelsOfTheHandBuiltMechanism) {
  // 1-heptene: OH to CH2O + 1-hexyl and CH3CHO + 1-pentyl, O to HCO +
  // 1-hexyl and CH3CO + 1-pentyl; H abstraction at the allylic C3.
  const std::vector<expectedLine> expected = {
      {"Lump/OH/DB", "OH", {"C=O", "[CH2]CCCCC"}, 1.0},
      {"Lump/OH/DB", "OH", {"CC=O", "[CH2]CCCC"}, 1.0},
      {"Lump/O/DB", "O", {"[CH]=O", "[CH2]CCCCC"}, 1.0},
      {"Lump/O/DB", "O", {"C[C]=O", "[CH2]CCCC"}, 1.0},
  };
  checkLumped("C=CCCCCC", expected, "C=C[CH]CCCC");
}

TEST(LumpedUnsaturated, EquivalentEndsShareOneReaction) {
  // 4-octene: both ends give the same products; each pair of equivalent
  // channels adds up to the rate of one.
  const std::vector<expectedLine> expected = {
      {"Lump/OH/DB", "OH", {"CCCC=O", "[CH2]CCC"}, 1.0},
      {"Lump/OH/DB", "OH", {"CCCCC=O", "[CH2]CC"}, 1.0},
      {"Lump/O/DB", "O", {"CCC[C]=O", "[CH2]CCC"}, 1.0},
      {"Lump/O/DB", "O", {"CCCC[C]=O", "[CH2]CC"}, 1.0},
  };
  checkLumped("CCCC=CCCC", expected, "CCC[CH]C=CCC");
}

TEST(LumpedUnsaturated, RingSpeciesGetNothing) {
  reactionRun run;
  const molecule ring = run.species("C1=CCCCC1", "R");
  run.start();
  run.gen.genLumpUnsat(ring);
  EXPECT_TRUE(run.reactions().empty());
}

TEST(CompactScission, NoCumuleneNoPolyeneAndLargeRadicalsBreakCarbonBonds) {
  struct scissionCase {
    const char* radical;
    bool compact;
    const char* product;  // a product line notation
    bool present;
  };
  const std::vector<scissionCase> cases = {
      // Buta-1,2-dien-4-yl loses H to butatriene only in the full chemistry.
      {"[CH2]C=C=C", false, "C=C=C=C", true},
      {"[CH2]C=C=C", true, "C=C=C=C", false},
      // Octa-1,6-dien-4-yl: H loss gives octa-1,3,6-triene, C-C scission
      // allyl + penta-1,3-diene.
      {"C=CC[CH]CC=CC", false, "C=CC=CCC=CC", true},
      {"C=CC[CH]CC=CC", true, "C=CC=CCC=CC", false},
      // Dec-9-en-5-yl (more than eight carbons): compact keeps its C-C
      // scissions (1-hexene + but-3-enyl) and drops the H losses.
      {"C=CCCC[CH]CCCC", false, "C=CCCC=CCCCC", true},
      {"C=CCCC[CH]CCCC", true, "C=CCCC=CCCCC", false},
      {"C=CCCC[CH]CCCC", true, "C=CCCCC", true},
      // Oct-7-en-3-yl keeps its H losses.
      {"C=CCCC[CH]CC", true, "C=CCCC=CCC", true},
  };
  for (const scissionCase& c : cases) {
    SCOPED_TRACE(std::string(c.radical) + (c.compact ? " compact" : " full"));
    reactionRun run;
    const molecule s = run.species(c.radical, "S");
    run.start();
    run.gen.compactScission = c.compact;
    run.gen.genDcmpRadical(s);
    bool found = false;
    for (const writtenReaction& line : run.reactions()) {
      EXPECT_EQ(run.unbalanced(line), "") << line.line;
      for (const std::string& name : line.products)
        if (run.isSpecies(name, c.product)) found = true;
    }
    EXPECT_EQ(found, c.present);
  }
}
