// O2 addition to vinoxy, allyl, vinyl and carbonyl-substituted radicals: the
// channels, their products and labels, all irreversible and balanced.
#include <gtest/gtest.h>

#include "reaction_harness.h"

using namespace rxtest;

namespace {

using classMethod = void (rxnGenerator::*)(const molecule&);

// Runs one class on a fresh generator; the lines it wrote, each checked for
// balance and for "N".
std::vector<writtenReaction> runClass(reactionRun& run, classMethod method,
                                      const std::string& smiles, const std::string& name = "") {
  run.start();
  (run.gen.*method)(run.species(smiles, name));
  std::vector<writtenReaction> lines = run.reactions();
  for (const writtenReaction& r : lines) {
    EXPECT_EQ(run.unbalanced(r), "") << r.line;
    EXPECT_EQ(r.reversible, "N") << r.line;
    EXPECT_EQ(r.reactants.at(1), "O2") << r.line;
  }
  return lines;
}

// The products of a line as line notation of their structures match the expected ones.
void expectProducts(const reactionRun& run, const writtenReaction& r,
                    const std::vector<std::string>& smiles) {
  ASSERT_EQ(r.products.size(), smiles.size()) << r.line;
  for (std::size_t k = 0; k < smiles.size(); ++k)
    EXPECT_TRUE(run.isSpecies(r.products[k], smiles[k])) << r.line << " product " << k;
}

}  // namespace

TEST(AdtnO2Vinoxy, FormylVinoxyGivesKeteneAndHO2ThenCOFormaldehydeAndOH) {
  reactionRun run;
  const std::vector<writtenReaction> lines =
      runClass(run, &rxnGenerator::genAdtnO2Vinoxy, "[CH2]C=O", "CH2CHO");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].line, " CH2CHO O2 = CH2CO HO2 $ Adtn/O2/aHvin/HO2 0 1 N");
  EXPECT_EQ(lines[1].line, " CH2CHO O2 = CO CH2O OH $ Adtn/O2/aHvin/OH 0 1 N");
  EXPECT_EQ(run.gen.reactionCount, 2);

  // A hydroperoxy group elsewhere in the radical stays as it is: OH leaves
  // from the group that O2 has just formed.
  reactionRun other;
  const std::vector<writtenReaction> hydroperoxy =
      runClass(other, &rxnGenerator::genAdtnO2Vinoxy, "OOCC[CH]C=O");
  ASSERT_EQ(hydroperoxy.size(), 2u);
  EXPECT_EQ(hydroperoxy[0].label, "Adtn/O2/aHvin/HO2");
  expectProducts(other, hydroperoxy[0], {"OOCCC=C=O", "[O]O"});
  EXPECT_EQ(hydroperoxy[1].label, "Adtn/O2/aHvin/OH");
  expectProducts(other, hydroperoxy[1], {"[C]=O", "OOCCC=O", "[OH]"});
}

TEST(AdtnO2Vinoxy, KetoVinoxyNeedsAnHOnTheFarSideOfItsKetoCarbon) {
  const struct {
    const char* smiles;
    std::vector<std::string> products;  // empty: no reaction
  } cases[] = {
      {"CC(=O)[CH2]", {"C=C=O", "C=O", "[OH]"}},
      {"CCC(=O)[CH2]", {"CC=C=O", "C=O", "[OH]"}},
      // A ring bond opens: one chain holds the ketene and the carbonyl group.
      {"O=C1CCC[CH]1", {"O=C=CCCC=O", "[OH]"}},
      {"COC(=O)[CH2]", {}},
      {"CC(C)(C)C(=O)[CH2]", {}},
  };
  for (const auto& c : cases) {
    reactionRun run;
    const std::vector<writtenReaction> lines =
        runClass(run, &rxnGenerator::genAdtnO2Vinoxy, c.smiles);
    if (c.products.empty()) {
      EXPECT_TRUE(lines.empty()) << c.smiles;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.smiles;
    EXPECT_EQ(lines[0].label, "Adtn/O2/aRvin/OH");
    expectProducts(run, lines[0], c.products);
  }
}

TEST(AdtnO2AllylAndVinyl, PeroxideBridgeAndDioxetaneGiveTwoCarbonylFragments) {
  const struct {
    classMethod method;
    const char* smiles;
    const char* label;
    std::vector<std::string> products;
  } cases[] = {
      {&rxnGenerator::genAdtnO2Allyl, "C=C[CH2]", "Adtn/O2/Allyl", {"C=O", "[CH2]C=O"}},
      // In a ring the bridge opens the ring: one chain with both groups.
      {&rxnGenerator::genAdtnO2Allyl, "C1=C[CH]CC1", "Adtn/O2/Allyl", {"O=CCCC=C[O]"}},
      {&rxnGenerator::genAdtnO2Vinyl, "C=[CH]", "Adtn/O2/Vinyl", {"C=O", "[CH]=O"}},
      {&rxnGenerator::genAdtnO2Vinyl, "CC=[CH]", "Adtn/O2/Vinyl", {"CC=O", "[CH]=O"}},
      // A ring vinyl radical: the dioxetane opens the ring to one formyl acyl radical.
      {&rxnGenerator::genAdtnO2Vinyl, "[C]1=CCCC1", "Adtn/O2/Vinyl", {"O=[C]CCCC=O"}},
  };
  for (const auto& c : cases) {
    reactionRun run;
    const std::vector<writtenReaction> lines = runClass(run, c.method, c.smiles);
    ASSERT_EQ(lines.size(), 1u) << c.smiles;
    EXPECT_EQ(lines[0].label, c.label);
    expectProducts(run, lines[0], c.products);
  }
}

TEST(AdtnO2CarbonylRad, RingSizeOfTheHShiftToThePeroxyGroup) {
  const struct {
    const char* smiles;
    const char* label;  // empty: no reaction
    std::vector<std::string> products;
  } cases[] = {
      // Formyl carbon two and three bonds from the radical carbon.
      {"O=CC[CH2]", "Adtn/O2/HCOQ/ts6", {"OOC[CH2]", "[C]=O"}},
      {"O=CCC[CH2]", "Adtn/O2/HCOQ/ts7", {"OOCC[CH2]", "[C]=O"}},
      {"O=CCCC[CH2]", "", {}},
      // A formyl group on a C=C: the acyl radical still loses CO, to a vinyl radical.
      {"O=CC(=C)C[C](C)C", "Adtn/O2/HCOQ/ts7", {"C=[C]CC(C)(C)OO", "[C]=O"}},
      // Keto carbon two bonds away, with and without an H on its far side.
      {"CC(=O)C[CH2]", "Adtn/O2/RCOQ/ts7", {"C=C=O", "OOC[CH2]"}},
      {"CC(C)(C)C(=O)C[CH2]", "", {}},
      {"CC(=O)CC[CH2]", "", {}},
  };
  for (const auto& c : cases) {
    reactionRun run;
    const std::vector<writtenReaction> lines =
        runClass(run, &rxnGenerator::genAdtnO2CarbonylRad, c.smiles);
    if (std::string(c.label).empty()) {
      EXPECT_TRUE(lines.empty()) << c.smiles;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.smiles;
    EXPECT_EQ(lines[0].label, c.label);
    expectProducts(run, lines[0], c.products);
  }
}
