#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "molecule_test_support.h"

TEST(Resonance, NumberOfStructures) {
  struct Case {
    const char* smiles;
    int count;
  };
  const Case cases[] = {
      {"CCC", 1},           // closed shell
      {"[CH2]CC=C[CH2]", 1},  // two radical atoms: no allyl shift is tried
      {"[CH2]CC", 1},       // alkyl
      {"C=[CH]", 1},        // vinyl: the move leads back to itself
      {"[CH2]C=C", 2},      // allyl
      {"[CH2]C=CC=C", 3},   // pentadienyl
      {"[CH2]c1ccccc1", 5}, // benzyl
      {"[CH2]C#C", 2},      // propargyl and allenyl
      {"[CH]C=C", 2},       // a biradical atom passes on one electron
  };
  for (const Case& c : cases) {
    molecInfo s = structureOf(c.smiles);
    ASSERT_GT(s.nAtoms, 0) << c.smiles;
    std::vector<molecInfo> forms;
    EXPECT_EQ(s.getResonanceStructs(forms), c.count) << c.smiles;
    ASSERT_EQ(static_cast<int>(forms.size()), c.count) << c.smiles;
    EXPECT_EQ(forms[0].compare(s), 0) << c.smiles;
    // A shift moves electrons only: no hydrogen moves, and no form repeats.
    for (std::size_t f = 0; f < forms.size(); ++f) {
      for (int i = 0; i < s.nAtoms; ++i)
        EXPECT_EQ(forms[f].atoms[i].getNumH(), s.atoms[i].getNumH()) << c.smiles << " form " << f;
      for (std::size_t g = 0; g < f; ++g) EXPECT_NE(forms[f].compare(forms[g]), 0) << c.smiles;
    }
  }
}

TEST(Resonance, EachFormOfARadicalIsAValidStructure) {
  for (const char* smiles : {"[CH2]C=C", "[CH2]C=CC=C", "[CH2]c1ccccc1", "[CH2]C#C", "[CH]1C=CCCC1"}) {
    std::vector<molecInfo> forms;
    structureOf(smiles).getResonanceStructs(forms);
    for (const molecInfo& f : forms) EXPECT_EQ(captureStdout([&] { EXPECT_EQ(f.checkParam(), 0); }), "");
  }
}

TEST(Resonance, PentadienylRadicalSitesAreTheOddCarbons) {
  std::vector<molecInfo> forms;
  structureOf("[CH2]C=CC=C").getResonanceStructs(forms);
  std::set<int> sites;
  for (const molecInfo& f : forms) sites.insert(f.firstRadCenter());
  EXPECT_EQ(sites, (std::set<int>{0, 2, 4}));
}

TEST(Resonance, AllylSum) {
  molecInfo allyl = structureOf("[CH2]C=C");
  std::vector<molecInfo> forms;
  ASSERT_EQ(allyl.getResonanceStructs(forms), 2);
  molecInfo sum;
  sum.sumStructures(2, forms);
  ASSERT_EQ(sum.nAtoms, 3);
  EXPECT_EQ(sum.atoms[0].radical, 1);
  EXPECT_EQ(sum.atoms[1].radical, 0);
  EXPECT_EQ(sum.atoms[2].radical, 1);
  for (const atomInfo& a : sum.atoms)
    for (int j = 0; j < a.nBonds; ++j) EXPECT_EQ(a.bonds[j].order, 3);
}

TEST(Resonance, KekuleFlip) {
  molecule benzene = moleculeOf("c1ccccc1");
  ASSERT_EQ(benzene.makeUnique(), 0);
  const atomChain ring = benzene.chains.chains[0];
  molecInfo once = benzene.info;
  once.flipKekule(ring);
  atomChain flippedRing;
  flippedRing.set(1, 0, ring.n, ring.atomIndex, once);
  std::string bondDigits;
  for (std::size_t p = 7; p < flippedRing.chainCode.size(); p += 5) bondDigits += flippedRing.chainCode[p];
  EXPECT_EQ(bondDigits, "121212");
  EXPECT_EQ(once.checkParam(), 0);
  molecInfo twice = once;
  twice.flipKekule(ring);
  EXPECT_EQ(twice.compare(benzene.info), 0);
}
