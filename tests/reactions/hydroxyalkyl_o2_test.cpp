// O2 with alpha-hydroxyalkyl radicals, and the ring closure of unsaturated
// peroxy radicals onto their double bond with the scissions that follow.
#include <gtest/gtest.h>

#include "reaction_harness.h"

using namespace rxtest;

namespace {

struct expectedLine {
  const char* smiles;
  const char* label;  // empty: no reaction
  std::vector<std::string> products;
};

void checkCases(const std::vector<expectedLine>& cases,
                void (rxnGenerator::*method)(const molecule&)) {
  for (const expectedLine& c : cases) {
    reactionRun run;
    run.start();
    (run.gen.*method)(run.species(c.smiles));
    const std::vector<writtenReaction> lines = run.reactions();
    if (std::string(c.label).empty()) {
      EXPECT_TRUE(lines.empty()) << c.smiles;
      EXPECT_TRUE(run.queuedNames().empty()) << c.smiles;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.smiles;
    const writtenReaction& r = lines[0];
    EXPECT_EQ(r.label, c.label) << c.smiles;
    EXPECT_EQ(r.reversible, "N");
    EXPECT_EQ(run.unbalanced(r), "") << r.line;
    ASSERT_EQ(r.products.size(), c.products.size()) << r.line;
    for (std::size_t k = 0; k < c.products.size(); ++k)
      EXPECT_TRUE(run.isSpecies(r.products[k], c.products[k])) << r.line << " product " << k;
  }
}

}  // namespace

TEST(RcmbO2HydroxyRad, HydroxylHGoesToO2) {
  checkCases(
      {
          {"[CH2]O", "Rcmb/R/O2/OhS", {"C=O", "[O]O"}},
          {"C[CH]O", "Rcmb/R/O2/OhS", {"CC=O", "[O]O"}},
          {"C[C](C)O", "Rcmb/R/O2/OhT", {"CC(C)=O", "[O]O"}},
          {"OCC[C](C)O", "Rcmb/R/O2/OhT", {"OCCC(C)=O", "[O]O"}},
          // An ether oxygen has no H to give.
          {"CO[CH2]", "", {}},
          {"C[CH]OC", "", {}},
      },
      &rxnGenerator::genRcmbO2HydroxyRad);
  reactionRun run;
  run.start();
  run.gen.genRcmbO2HydroxyRad(run.species("[CH2]O", "CH2OH"));
  EXPECT_EQ(run.reactions().at(0).line, " CH2OH O2 = CH2O HO2 $ Rcmb/R/O2/OhS 0 1 N");
}

TEST(IaddRdO2, RingSizeDecidesTheScissionsAfterTheClosure) {
  checkCases(
      {
          // Five-membered ring: carbonyl and an unsaturated alkoxy radical.
          {"C=CCCO[O]", "Iadd/RdO2/near5", {"C=O", "C=CC[O]"}},
          {"CC=CCC(C)O[O]", "Iadd/RdO2/near5", {"CC=O", "C=CC(C)[O]"}},
          // Six: carbonyl, alkene and a radical with a carbonyl group.
          {"C=CCCCO[O]", "Iadd/RdO2/near6", {"C=O", "C=C", "[CH2]C=O"}},
          // Seven: carbonyl, alkene and an unsaturated alkoxy radical.
          {"C=CCCCCO[O]", "Iadd/RdO2/near7", {"C=O", "C=C", "C=CC[O]"}},
          // Double bond too near or too far, two double bonds, a ring.
          {"C=CCO[O]", "", {}},
          {"C=CCCCCCO[O]", "", {}},
          {"C=CC=CCCO[O]", "", {}},
          {"[O]OC1CCC=CC1", "", {}},
      },
      &rxnGenerator::genIaddRdO2);
}
