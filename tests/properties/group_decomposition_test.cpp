#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/molecule.h"
#include "properties/groups.h"
#include "test_support.h"

namespace {

using counts = std::map<std::string, int>;

std::string groupAtomKey(const molecule& m, int i) {
  groupAtom ga;
  ga.clear();
  m.getGroupAtom(i, ga);
  return ga.key();
}

}  // namespace

TEST(GroupDecomposition, ShippedLibraryGroupSums) {
  struct Case {
    const char* smiles;
    const char* ring;
    const char* radical;
    counts groups;
  };
  const Case cases[] = {
      {"C", "", "", {{"C/H4", 1}}},
      // the radical carbon counts under its parent's group: two methyl groups
      {"C[CH2]", "", "C./C/H2", {{"C/C/H3", 2}}},
      {"CC(C)CC(C)(C)C", "", "",
       {{"C/C/H3", 5}, {"C/C2/H2", 1}, {"C/C3/H", 1}, {"C/C4", 1}}},
      {"C1CCCCC1", "CY6", "", {{"C/C2/H2", 6}}},
      {"[CH]1C=CCCC1", "CY6E1", "C./CD/C/H", {{"C/C2/H2", 2}, {"C/CD/C/H2", 2}, {"CD/C/H", 2}}},
      {"C1CCOC1", "OX5", "", {{"C/C/H2/O", 2}, {"C/C2/H2", 2}, {"O/C2", 1}}},
      // carbonyl and ketene oxygens are not counted
      {"CCC=O", "", "", {{"C/C/H3", 1}, {"C/CO/C/H2", 1}, {"CO/C/H", 1}}},
      {"CC=C=O", "", "", {{"C/CD/H3", 1}, {"CD/C/H", 1}, {"KETENE", 1}}},
      {"CC(C)O[O]", "", "O./O", {{"C/C/H3", 2}, {"C/C2/H/O", 1}, {"O/C/O", 1}, {"O/O/H", 1}}},
      {"[CH2]C(=O)C", "", "C./CO/H2", {{"C/CO/H3", 2}, {"CO/C2", 1}}},
      // an aromatic ring has no ring group; its atoms carry the ring instead
      {"c1ccccc1", "", "", {{"?", 6}}},
  };
  for (const Case& c : cases) {
    molecule m = fromSMILES(c.smiles);
    ASSERT_GT(m.info.nAtoms, 0) << c.smiles;
    groupList list;
    list.cyclicGroup = "stale";
    list.groupCounts["stale"] = 3;
    m.getGroups(list, shippedGroups());
    EXPECT_EQ(list.cyclicGroup, c.ring) << c.smiles;
    EXPECT_EQ(list.radicalGroup, c.radical) << c.smiles;
    EXPECT_EQ(list.groupCounts, c.groups) << c.smiles;
  }
}

TEST(GroupDecomposition, NumberingDoesNotChangeTheGroups) {
  // Open-chain species as read (atoms in text order) and canonical.
  for (const char* smiles : {"OCC(C)(C)C", "C(C)(C)(C)CO", "[O]OCC(C)OO", "C(C=O)C(=O)C"}) {
    groupList asRead;
    groupList canonical;
    fromSMILES(smiles, false).getGroups(asRead, shippedGroups());
    fromSMILES(smiles, true).getGroups(canonical, shippedGroups());
    EXPECT_EQ(asRead.groupCounts, canonical.groupCounts) << smiles;
    EXPECT_EQ(asRead.radicalGroup, canonical.radicalGroup) << smiles;
  }
}

TEST(GroupDecomposition, UnknownNoneAndSeveralRadicals) {
  scratchLib lib;
  lib.write("m.dat",
            "[C/C/H3] groupAtom{ 6 0 1 groupNeighbor{ 1 6 0 } }\n"
            "[none] groupAtom{ 8 0 1 groupNeighbor{ 1 6 0 } }\n");
  lib.write("c.dat", "");
  lib.write("r.dat", "[C.ETHYL] groupAtom{ 6 1 1 groupNeighbor{ 1 6 0 } }\n");
  groupLibrary g;
  captureStdout([&] { g.load("m.dat", "c.dat", "r.dat", lib.path()); });

  // CH2(.)-CH2-O(.), atoms not canonical: the radical oxygen has the higher index.
  molecule m;
  m.info = buildStructure({{6, 1}, {6, 0}, {8, 1}}, {{0, 1, 1}, {1, 2, 1}});
  groupList list;
  m.getGroups(list, g);
  EXPECT_EQ(list.radicalGroup, "?");  // the last radical atom's name wins
  EXPECT_EQ(list.groupCounts, (counts{{"?", 1}, {"C/C/H3", 1}}));  // O/C/H is "none" here

  // Ethyl: one radical, found in the radical table.
  m.info = buildStructure({{6, 0}, {6, 1}}, {{0, 1, 1}});
  m.getGroups(list, g);
  EXPECT_EQ(list.radicalGroup, "C.ETHYL");
  EXPECT_EQ(list.groupCounts, (counts{{"C/C/H3", 2}}));

  // A ring flag without ring chain gives no ring group and plain environments.
  m.info = buildStructure({{6, 0}, {6, 0}, {6, 0}}, {{0, 1, 1}, {1, 2, 1}, {2, 0, 1}});
  m.cyclic = 1;
  m.getGroups(list, shippedGroups());
  EXPECT_EQ(list.cyclicGroup, "");
  EXPECT_EQ(list.groupCounts, (counts{{"C/C2/H2", 3}}));
}

TEST(GroupDecomposition, AtomEnvironments) {
  // Open chains as read (atom 0 is the first atom of the text); aromatic
  // rings canonical, since the ring environment needs the ring chain.
  struct Case {
    const char* smiles;
    bool canonical;
    int element;  // the first atom of this element
    const char* key;
  };
  const Case cases[] = {
      {"CC=O", false, 6, "0601106208"},            // methyl next to a carbonyl
      {"CC=C", false, 6, "0601106206"},            // methyl next to C=C
      {"CC=C=O", false, 6, "0601106206"},
      {"[CH2]C", false, 6, "0611106000"},
      {"CS(=O)=O", false, 6, "0601116408"},        // a neighbour with two double bonds
      {"c1ccccc1", true, 6, "0601606000"},         // benzene: one ring slot
      {"c1ccncc1", true, 7, "0702106206206000"},   // pyridine's nitrogen
  };
  for (const Case& c : cases) {
    molecule m = fromSMILES(c.smiles, c.canonical);
    ASSERT_EQ(m.aromatic, c.canonical ? 1 : 0) << c.smiles;
    int atom = -1;
    for (int i = 0; i < m.info.nAtoms && atom < 0; ++i)
      if (m.info.atoms[i].element == c.element) atom = i;
    ASSERT_GE(atom, 0) << c.smiles;
    EXPECT_EQ(groupAtomKey(m, atom), c.key) << c.smiles;
  }

  // Toluene: the ring carbon with the methyl and the methyl itself.
  molecule toluene = fromSMILES("Cc1ccccc1");
  ASSERT_EQ(toluene.aromatic, 1);
  std::map<std::string, int> keys;
  for (int i = 0; i < toluene.info.nAtoms; ++i) ++keys[groupAtomKey(toluene, i)];
  EXPECT_EQ(keys, (std::map<std::string, int>{{"0601106606", 1},
                                               {"0601606000", 5},
                                               {"0602106000606000", 1}}));

  // An index outside the structure leaves the record as it was.
  for (int bad : {-1, toluene.info.nAtoms}) {
    groupAtom ga;
    ga.clear();
    ga.element = 99;
    toluene.getGroupAtom(bad, ga);
    toluene.info.getAromaticGroupAtom(bad, toluene.chains.chains[0], ga);
    EXPECT_EQ(ga.key(), "9900");
  }
}

TEST(GroupDecomposition, EnvironmentWithoutOneBond) {
  // Propenal as built: C0=C1-C2=O3, bond slots in the order given.
  molecInfo s = buildStructure({{6, 0}, {6, 0}, {6, 0}, {8, 0}},
                               {{2, 3, 2}, {0, 1, 2}, {1, 2, 1}});
  struct Case { int a, b; const char* key; };
  const Case cases[] = {
      {2, 3, "0621106206"},          // C=O broken: two electrons on the carbon
      {1, 2, "0611206000"},          // the single bond to CHO broken
      {1, 0, "0621106208"},          // C=C broken; the CHO neighbour keeps its C=O
      {1, 3, "0602106208206000"},    // not bonded: the full environment, sorted
      {0, 2, "0601206000"},
  };
  for (const Case& c : cases) {
    groupAtom ga;
    ga.clear();
    s.getGroupAtomWithout(c.a, c.b, ga);
    EXPECT_EQ(ga.key(), c.key) << c.a << "-" << c.b;
  }
}
