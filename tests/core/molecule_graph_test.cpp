#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "molecule_test_support.h"

TEST(MoleculeGraph, EmptyStructure) {
  molecInfo empty;
  std::map<int, int> counts{{6, 1}};
  empty.getElementCounts(counts);
  EXPECT_TRUE(counts.empty());
  EXPECT_EQ(empty.getFormula(), "");
  EXPECT_EQ(empty.firstRadCenter(), -1);
  std::vector<int> radicals{7};
  empty.getRadCenters(radicals);
  EXPECT_TRUE(radicals.empty());
  EXPECT_EQ(empty.compare(molecInfo()), 0);
  EXPECT_EQ(empty.compare(structureOf("C")), -1);
  EXPECT_EQ(structureOf("C").compare(empty), 1);
}

TEST(MoleculeGraph, ComparisonIsLexicographicOverTheAtomTable) {
  molecInfo propane = structureOf("CCC");
  molecInfo butane = structureOf("CCCC");
  // Propane is butane's first three atoms except for atom 2's missing bond.
  molecInfo prefix = butane;
  prefix.atoms.pop_back();
  prefix.nAtoms = 3;
  EXPECT_EQ(prefix.compare(butane), -1);
  EXPECT_EQ(butane.compare(prefix), 1);
  EXPECT_EQ(propane.compare(butane), -1);  // atom 2 has fewer bonds
  // A difference at atom 0 decides whatever the atom counts.
  molecInfo oxygenFirst = structureOf("OC");
  EXPECT_EQ(oxygenFirst.compare(butane), 1);
  EXPECT_EQ(butane.compare(oxygenFirst), -1);
  EXPECT_EQ(butane.isSame(butane), 1);
  EXPECT_EQ(butane.isDifferent(prefix), 1);

  // Neither the flag byte nor stale slots beyond nBonds take part.
  molecInfo marked = propane;
  marked.atoms[1].bonds[0].flag = 1;
  marked.atoms[0].bonds[3] = bondInfo{2, 8, 5, 1};
  EXPECT_EQ(marked.compare(propane), 0);
  EXPECT_EQ(marked.isSame(propane), 1);
}

TEST(MoleculeGraph, ImplicitHydrogensAndElementCounts) {
  molecInfo methyl = structureOf("[CH3]");
  ASSERT_EQ(methyl.nAtoms, 1);
  EXPECT_EQ(methyl.atoms[0].radical, 1);
  EXPECT_EQ(methyl.atoms[0].getNumH(), 3);

  // A carbon whose orders sum to 5 has -1 hydrogens and adds none.
  molecInfo overBonded = buildStructure({6, 6, 6}, {{0, 1, 3}, {0, 2, 2}});
  EXPECT_EQ(overBonded.atoms[0].getNumH(), -1);
  std::map<int, int> counts;
  overBonded.getElementCounts(counts);
  EXPECT_EQ(counts, (std::map<int, int>{{1, 3}, {6, 3}}));

  molecInfo propanol = structureOf("CCCO");
  const molecInfo before = propanol;
  EXPECT_EQ(propanol.countElement(1), 8);
  EXPECT_EQ(propanol.countElement(6), 3);
  EXPECT_EQ(propanol.countElement(7), 0);
  EXPECT_EQ(propanol.compare(before), 0);

  std::vector<int> radicals;
  structureOf("[CH2]C[CH2]").getRadCenters(radicals);
  EXPECT_EQ(radicals, (std::vector<int>{0, 2}));
  EXPECT_EQ(structureOf("CC[O]").firstRadCenter(), 2);
}

TEST(MoleculeGraph, Formulas) {
  struct Case {
    const char* smiles;
    const char* formula;
  };
  const Case cases[] = {
      {"C", "CH4"}, {"CCCO", "C3H8O"}, {"OO", "H2O2"}, {"CCl", "CH3CL"},
      {"[OH]", "HO"}, {"[C]", "C"},      {"ClCCl", "CH2CL2"}, {"C=O", "CH2O"},
  };
  for (const Case& c : cases) EXPECT_EQ(structureOf(c.smiles).getFormula(), c.formula) << c.smiles;
}

TEST(MoleculeGraph, SetAndAssignment) {
  molecule m = moleculeOf("[CH2]C=C", "allyl");
  ASSERT_EQ(m.makeUnique(), 0);
  m.rxnFlag = 1;
  ASSERT_EQ(m.nResonance, 2);
  const molecule canonical = m;

  molecInfo other = structureOf("CCO");
  EXPECT_EQ(m.set(other, "ethanol"), 0);
  EXPECT_EQ(m.name, "ethanol");
  EXPECT_EQ(m.info.compare(other), 0);
  EXPECT_EQ(m.unique, 0);
  EXPECT_EQ(m.chains.nChains, 0);
  EXPECT_EQ(m.resoSum.nAtoms, 0);
  EXPECT_EQ(m.cyclic, canonical.cyclic);
  EXPECT_EQ(m.nEquivStart, canonical.nEquivStart);
  EXPECT_EQ(m.aromatic, canonical.aromatic);
  EXPECT_EQ(m.nResonance, 2);
  EXPECT_EQ(m.rxnFlag, 1);

  molecule self = canonical;
  const molecule& alias = self;
  self = alias;
  EXPECT_EQ(recordOf(self), recordOf(canonical));

  molecule cleared = canonical;
  cleared.clear();
  EXPECT_EQ(recordOf(cleared), recordOf(molecule()));
  EXPECT_EQ(cleared.rxnFlag, 0);
}
