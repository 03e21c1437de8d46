// Site, path, ring, radical-site, carbonyl/enol and group queries on species
// whose answers are known, plus the triple list of the fission generators.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "core/smiles.h"
#include "molecule_test_support.h"
#include "properties/groups.h"

namespace {

/// Atoms of a canonical molecule that are not on its ring, ascending.
std::vector<int> offRing(const molecule& m) {
  std::vector<int> out;
  for (int i = 0; i < m.info.nAtoms; ++i)
    if (!m.isRingAtom(i)) out.push_back(i);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- site queries

TEST(SiteQueries, FindFunctionalGroupsOnKnownSpecies) {
  // 3-oxobutanal, atoms in text order: 0 CH3, 1 C(=O), 2 O, 3 CH2, 4 CHO, 5 O.
  const molecInfo oxobutanal = structureOf("CC(=O)CC=O");
  // Ethyl hydroperoxide 0 C, 1 C, 2 O, 3 OH; ethylperoxy 3 is O.; ketene 0 C, 1 C, 2 O.
  const molecInfo hydroperoxide = structureOf("CCOO");
  const molecInfo peroxy = structureOf("CCO[O]");
  const molecInfo ketene = structureOf("C=C=O");
  const molecInfo allene = structureOf("C=C=C");
  const molecInfo neopentane = structureOf("CC(C)(C)C");
  const molecInfo chloro = structureOf("CC(C)(C)Cl");

  struct Case {
    const char* what;
    std::function<int()> query;
    int expected;
  };
  const std::vector<Case> cases = {
      {"first carbonyl carbon", [&] { return oxobutanal.findAtom(6, 8, 2); }, 1},
      {"no C=C in oxobutanal", [&] { return oxobutanal.findAtom(6, 6, 2); }, -1},
      {"ketone oxygen: terminal O=C", [&] { return oxobutanal.findTerminalAtom(8, 6, 2); }, 2},
      {"aldehyde oxygen: partner has one H",
       [&] { return oxobutanal.findTerminalAtomNbrH(8, 6, 2, 1); }, 5},
      {"no formaldehyde-like partner", [&] { return oxobutanal.findTerminalAtomNbrH(8, 6, 2, 2); },
       -1},
      {"bond order C1=O2", [&] { return oxobutanal.getBondOrder(1, 2); }, 2},
      {"bond order read from the other side", [&] { return oxobutanal.getBondOrder(2, 1); }, 2},
      {"not bonded", [&] { return oxobutanal.getBondOrder(0, 5); }, 0},
      {"neighbour of CH2 that carries C=O",
       [&] { return oxobutanal.findNeighborBondedTo(3, 6, 2, 8); }, 1},
      {"neighbour by order: O=C of C4", [&] { return oxobutanal.findNeighborByOrder(4, 8, 2); }, 5},
      {"no single-bonded O on C4", [&] { return oxobutanal.findNeighborByOrder(4, 8, 1); }, -1},
      {"beta carbons of the carbonyl carbon", [&] { return oxobutanal.countBetaCarbons(1); }, 1},
      {"beta carbons of CH2 (both sides)", [&] { return oxobutanal.countBetaCarbons(3); }, 1},
      {"carbonyl carbon is tertiary C/O", [&] { return oxobutanal.isTertiaryC(1); }, 1},
      {"CH2 is not tertiary", [&] { return oxobutanal.isTertiaryC(3); }, 0},
      {"neopentane centre is quaternary", [&] { return neopentane.isQuaternaryC(1); }, 1},
      {"a chlorine neighbour spoils it", [&] { return chloro.isQuaternaryC(1); }, 0},
      {"OH oxygen of a hydroperoxide",
       [&] { return hydroperoxide.findTerminalRadAtom(8, 0, 8, 1); }, 3},
      {"no OH oxygen in a peroxy radical", [&] { return peroxy.findTerminalRadAtom(8, 0, 8, 1); },
       -1},
      {"radical oxygen of a peroxy radical", [&] { return peroxy.findTerminalRadAtom(8, 1, 8, 1); },
       3},
      {"peroxy walk back: O. to O", [&] { return peroxy.findNeighbor(3, 8); }, 2},
      {"peroxy walk back: O to C", [&] { return peroxy.findNeighbor(2, 6); }, 1},
      {"peroxy radical", [&] { return peroxy.isPeroxyRadical(); }, 1},
      {"hydroperoxide is no peroxy radical", [&] { return hydroperoxide.isPeroxyRadical(); }, 0},
      {"two radical centres", [&] { return structureOf("[CH2]CO[O]").isPeroxyRadical(); }, 0},
      {"alkoxy radical is no peroxy radical",
       [&] { return structureOf("CC[O]").isPeroxyRadical(); }, 0},
      {"ketene oxygen", [&] { return ketene.findTerminalAtomNextTo(8, 2, 6, 2, 6); }, 2},
      {"aldehyde oxygen is no ketene oxygen",
       [&] { return oxobutanal.findTerminalAtomNextTo(8, 2, 6, 2, 6); }, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.query(), c.expected) << c.what;

  EXPECT_EQ(oxobutanal.findBond(6, 8, 2), std::make_pair(1, 2));
  EXPECT_EQ(oxobutanal.findBond(8, 6, 2), std::make_pair(2, 1));
  EXPECT_EQ(oxobutanal.findBond(6, 6, 2), std::make_pair(-1, -1));

  int p1 = 7, p2 = 7;
  EXPECT_EQ(allene.findCumulene(p1, p2), 1);
  EXPECT_EQ(std::make_pair(p1, p2), std::make_pair(0, 2));
  p1 = p2 = 7;
  EXPECT_EQ(ketene.findCumulene(p1, p2), -1);  // C=C=O has no C=C=C centre
  EXPECT_EQ(std::make_pair(p1, p2), std::make_pair(7, 7));
}

TEST(SiteQueries, IndicesOutsideTheStructureFindNothing) {
  const molecInfo ethanol = structureOf("CCO");
  std::vector<int> path{9};
  std::set<int> fragment;
  for (int bad : {-1, 3, 1000}) {
    EXPECT_EQ(ethanol.findNeighbor(bad, 6), -1);
    EXPECT_EQ(ethanol.findNeighborBondedTo(bad, 6, 1, 8), -1);
    EXPECT_EQ(ethanol.getBondOrder(bad, 0), 0);
    EXPECT_EQ(ethanol.countBetaCarbons(bad), 0);
    EXPECT_EQ(ethanol.isTertiaryC(bad), 0);
    EXPECT_EQ(ethanol.getDistance(0, bad), -1);
    EXPECT_EQ(ethanol.findPath(bad, 0, path), -1);
    EXPECT_TRUE(path.empty());
    ethanol.collectFragmentAtoms(-1, bad, fragment);
    EXPECT_TRUE(fragment.empty());
    molecule m;
    m.set(ethanol, "m");
    EXPECT_EQ(m.findNearestCH2(bad), -1);
  }
}

TEST(SiteQueries, BondPairsListEachBondOnce) {
  // Hexa-1,4-diene written with the second double bond stored from its higher atom.
  molecInfo diene =
      buildStructure({6, 6, 6, 6, 6, 6}, {{0, 1, 2}, {1, 2, 1}, {2, 3, 1}, {4, 3, 2}, {4, 5, 1}});
  using P = std::vector<std::pair<int, int>>;
  EXPECT_EQ(diene.findBondPairs(6, 6, 2), (P{{0, 1}, {3, 4}}));
  EXPECT_EQ(structureOf("CC=CC").findBondPairs(6, 6, 2), (P{{1, 2}}));
  // Different elements: (atom of the first element, atom of the second).
  EXPECT_EQ(structureOf("OCCO").findBondPairs(6, 8, 1), (P{{1, 0}, {2, 3}}));
  EXPECT_EQ(structureOf("OCCO").findBondPairs(8, 6, 1), (P{{0, 1}, {3, 2}}));
  P out{{9, 9}};
  structureOf("CC").findBondPairs(out, 6, 6, 2);
  EXPECT_TRUE(out.empty());
}

// ---------------------------------------------------------------- paths

TEST(Paths, DistancesAndPathsOnKnownSpecies) {
  const molecInfo butane = structureOf("CCCC");
  std::vector<int> path;
  EXPECT_EQ(butane.getDistance(2, 2), 0);
  EXPECT_EQ(butane.findPath(2, 2, path), 0);
  EXPECT_EQ(path, std::vector<int>{2});
  EXPECT_EQ(butane.getDistance(0, 3), 3);
  EXPECT_EQ(butane.findPath(3, 0, path), 3);
  EXPECT_EQ(path, (std::vector<int>{3, 2, 1, 0}));

  // Cyclohexane: atoms 0 and 3 are three bonds apart both ways round; the path
  // kept leaves atom 0 through its lower slot.
  molecInfo ringUp = buildStructure(
      {6, 6, 6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 0, 1}});
  molecInfo ringDown = buildStructure(
      {6, 6, 6, 6, 6, 6}, {{0, 5, 1}, {0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}});
  EXPECT_EQ(ringUp.getDistance(0, 3), 3);
  EXPECT_EQ(ringUp.findPath(0, 3, path), 3);
  EXPECT_EQ(path, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ringDown.findPath(0, 3, path), 3);
  EXPECT_EQ(path, (std::vector<int>{0, 5, 4, 3}));
  // Round the short side of the ring only.
  EXPECT_EQ(ringUp.getDistance(0, 4), 2);
  EXPECT_EQ(ringUp.findPath(0, 4, path), 2);
  EXPECT_EQ(path, (std::vector<int>{0, 5, 4}));

  // Two fragments (ethane and methane side by side).
  molecInfo apart = buildStructure({6, 6, 6}, {{0, 1, 1}});
  molecule apartMol;
  apartMol.set(apart, "m");
  EXPECT_EQ(apart.getDistance(0, 2), -1);
  path = {1};
  EXPECT_EQ(apart.findPath(0, 2, path), -1);
  EXPECT_TRUE(path.empty());
  int nRing = 5;
  EXPECT_EQ(apartMol.countPathInRing(0, 2, nRing), -1);
  EXPECT_EQ(nRing, 0);
}

namespace {

/// Every simple path from a, depth first by slots; per length the first one met.
void walkAllPaths(const molecInfo& m, int prev, int x, int b, std::vector<int>& path,
                  std::map<int, std::vector<int>>& byLength) {
  path.push_back(x);
  if (x == b) {
    byLength.emplace(static_cast<int>(path.size()) - 1, path);
  } else {
    for (int s = 0; s < m.atoms[x].nBonds; ++s) {
      int t = m.atoms[x].bonds[s].nbrIndex;
      if (t == prev || std::find(path.begin(), path.end(), t) != path.end()) continue;
      walkAllPaths(m, x, t, b, path, byLength);
    }
  }
  path.pop_back();
}

/// A random connected structure of carbons (up to 4 bonds each) with at most one
/// ring, its bonds stored in random slot order.
molecInfo randomSkeleton(std::mt19937& rng, int n, bool ring) {
  std::vector<std::array<int, 3>> bonds;
  std::vector<int> degree(n, 0);
  for (int i = 1; i < n; ++i) {
    int parent;
    do parent = static_cast<int>(rng() % i);
    while (degree[parent] >= 3);
    bonds.push_back({parent, i, 1});
    ++degree[parent];
    ++degree[i];
  }
  if (ring) {
    for (int tries = 0; tries < 50; ++tries) {
      int a = static_cast<int>(rng() % n), b = static_cast<int>(rng() % n);
      bool bonded = false;
      for (const auto& bd : bonds)
        if ((bd[0] == a && bd[1] == b) || (bd[0] == b && bd[1] == a)) bonded = true;
      if (a != b && !bonded && degree[a] < 4 && degree[b] < 4) {
        bonds.push_back({a, b, 1});
        break;
      }
    }
  }
  std::shuffle(bonds.begin(), bonds.end(), rng);
  return buildStructure(std::vector<int>(n, 6), bonds);
}

}  // namespace

TEST(Paths, ChosenPathIsTheFirstShortestOfAFullSlotOrderWalk) {
  std::mt19937 rng(20230420);
  for (int round = 0; round < 60; ++round) {
    molecInfo m = randomSkeleton(rng, 3 + static_cast<int>(rng() % 10), round % 3 != 0);
    for (int a = 0; a < m.nAtoms; ++a) {
      for (int b = 0; b < m.nAtoms; ++b) {
        std::map<int, std::vector<int>> byLength;
        std::vector<int> scratch;
        walkAllPaths(m, -1, a, b, scratch, byLength);
        ASSERT_FALSE(byLength.empty());
        std::vector<int> path;
        ASSERT_EQ(m.getDistance(a, b), byLength.begin()->first);
        ASSERT_EQ(m.findPath(a, b, path), byLength.begin()->first);
        ASSERT_EQ(path, byLength.begin()->second) << "round " << round << " " << a << "->" << b;
      }
    }
  }
}

TEST(Paths, RingBondsOnAPath) {
  // 1,4-dimethylcyclohexane, canonical: the methyls are the two atoms off the ring.
  molecule dimethyl = moleculeOf("CC1CCC(C)CC1");
  dimethyl.makeUnique();
  ASSERT_EQ(dimethyl.cyclic, 1);
  std::vector<int> methyls = offRing(dimethyl);
  ASSERT_EQ(methyls.size(), 2u);
  int nRing = -1;
  std::vector<int> path;
  // Enters the ring at one carbon and leaves it three ring bonds further on.
  EXPECT_EQ(dimethyl.findPathInRing(methyls[0], methyls[1], nRing, path), 5);
  EXPECT_EQ(nRing, 3);
  ASSERT_EQ(path.size(), 6u);
  EXPECT_EQ(path.front(), methyls[0]);
  EXPECT_EQ(path.back(), methyls[1]);
  // Touching the ring at one atom only runs along no ring bond.
  int ringAtom = dimethyl.info.findNeighbor(methyls[0], 6);
  EXPECT_EQ(dimethyl.countPathInRing(methyls[0], ringAtom, nRing), 1);
  EXPECT_EQ(nRing, 0);
  EXPECT_EQ(dimethyl.isRingAtom(ringAtom), 1);
  EXPECT_EQ(dimethyl.isRingAtom(methyls[0]), 0);

  // Open chain: no ring bonds whatever the path.
  molecule hexane = moleculeOf("CCCCCC");
  hexane.makeUnique();
  EXPECT_EQ(hexane.countPathInRing(0, 5, nRing), 5);
  EXPECT_EQ(nRing, 0);
  EXPECT_EQ(hexane.isRingAtom(0), 0);

  // A ring flag without chains (a record not yet canonical): no atom is a ring
  // atom and chain 0 is never read.
  molecule flagged = moleculeOf("C1CCCCC1");
  flagged.cyclic = 1;
  ASSERT_EQ(flagged.chains.nChains, 0);
  EXPECT_EQ(flagged.isRingAtom(0), 0);
  EXPECT_EQ(flagged.countPathInRing(0, 3, nRing), 3);
  EXPECT_EQ(nRing, 0);
}

TEST(Paths, FragmentAtomsBehindABond) {
  // Butan-2-ol 0 C, 1 C, 2 O, 3 C, 4 C; cut between 1 and 3.
  const molecInfo butanol = structureOf("CC(O)CC");
  std::set<int> side;
  butanol.collectFragmentAtoms(3, 1, side);
  EXPECT_EQ(side, (std::set<int>{0, 1, 2}));
  side.clear();
  butanol.collectFragmentAtoms(1, 3, side);
  EXPECT_EQ(side, (std::set<int>{3, 4}));
  // Across a ring bond the walk comes round and takes in the other side.
  side.clear();
  structureOf("C1CCC1").collectFragmentAtoms(1, 0, side);
  EXPECT_EQ(side, (std::set<int>{0, 1, 2, 3}));
  // Atoms already in the set stop the walk.
  side = {1};
  butanol.collectFragmentAtoms(-1, 0, side);
  EXPECT_EQ(side, (std::set<int>{0, 1}));
}

TEST(Paths, NearestCH2CarbonBreadthFirst) {
  struct Case {
    const char* smiles;
    int start;
    int expected;
  };
  const std::vector<Case> cases = {
      {"CC(C)(C)C", 1, 0},  // a CH3 neighbour is taken at once
      {"OCC(C)C", 2, 3},    // the CH2 carrying the OH is passed over
      // 0 CH2(start) with partners 1 CH2OH and 3 CH; beyond them 4 and 5 (CH3).
      {"C(CO)C(C)C", 0, 4},
      {"CO", 1, -1},       // methanol: its only carbon has an oxygen partner
      {"CCO", 2, 0},       // from the OH oxygen: past the CH2OH to the methyl
      {"C(C)(C)C", 0, 1},  // the start itself is never a candidate
      {"C=C(C)C", 1, 0},   // a =CH2 carries two hydrogens as well
  };
  for (const Case& c : cases) {
    molecule m = moleculeOf(c.smiles);
    EXPECT_EQ(m.findNearestCH2(c.start), c.expected) << c.smiles << " from " << c.start;
  }
  // Nothing connected to the start.
  molecule apart;
  molecInfo pair = buildStructure({6, 6, 6}, {{0, 1, 1}});
  pair.atoms[0].radical = pair.atoms[1].radical = 2;  // two CH biradical atoms
  apart.set(pair, "m");
  EXPECT_EQ(apart.findNearestCH2(0), -1);
}

// ---------------------------------------------------------------- radical site and enols

TEST(SpeciesTests, RadicalSiteTests) {
  struct Case {
    const char* smiles;
    int allylic, nextToCO, acyl, nextToCOH;
  };
  const std::vector<Case> cases = {
      {"CC", 0, 0, 0, 0},           // no radical centre
      {"C[CH2]", 0, 0, 0, 0},       // ethyl
      {"[CH]=C", 1, 0, 0, 0},       // vinyl: the double bond back to the radical counts
      {"C=C[CH2]", 1, 0, 0, 0},     // allyl
      {"[CH2]C(=O)C", 0, 1, 0, 0},  // acetonyl
      {"C[C]=O", 0, 0, 1, 0},       // acetyl
      {"CC[O]", 0, 0, 0, 1},        // ethoxy: the oxygen found is the radical itself
      {"[CH2]CO", 0, 0, 0, 1},      // 2-hydroxyethyl
      {"[CH2]COC", 0, 0, 0, 0},     // the oxygen on the next carbon is an ether oxygen
      {"[CH]=CO", 1, 0, 0, 0},      // C-OH carbon reached by a double bond only
      {"C[CH]O", 0, 0, 0, 0},       // the OH sits on the radical carbon itself
      {"[CH2]C[CH2]", 0, 0, 0, 0},  // two centres: the first one decides
      {"C=CC[CH2]", 0, 0, 0, 0},    // the C=C is one carbon too far
  };
  for (const Case& c : cases) {
    molecule m = moleculeOf(c.smiles);
    EXPECT_EQ(m.isAllylicRad(), c.allylic) << c.smiles;
    EXPECT_EQ(m.isRadNextToCO(), c.nextToCO) << c.smiles;
    EXPECT_EQ(m.isAcylRad(), c.acyl) << c.smiles;
    EXPECT_EQ(m.isRadNextToCOH(), c.nextToCOH) << c.smiles;
  }
}

TEST(SpeciesTests, CarbonylHydrogenAndEnols) {
  // Only the first carbonyl carbon counts: a ketone before the aldehyde hides it.
  EXPECT_EQ(moleculeOf("CC(=O)CC=O").hasCarbonylH(), 0);
  EXPECT_EQ(moleculeOf("O=CCC(=O)C").hasCarbonylH(), 1);
  EXPECT_EQ(moleculeOf("C=O").hasCarbonylH(), 1);
  EXPECT_EQ(moleculeOf("CCO").hasCarbonylH(), 0);

  struct Case {
    const char* smiles;
    int found, c1, c2, o;
  };
  const std::vector<Case> cases = {
      {"C=CO", 1, 1, 0, 2},      // ethenol: the OH on the second carbon of the pair
      {"OC=C", 1, 1, 2, 0},      // the same read the other way round
      {"C=C(OC)O", 0, 0, 0, 0},  // ether oxygen first: the later OH is not looked at
      {"C=C(O)OC", 1, 1, 0, 2},  // OH first
      {"CC(=O)C", 0, 0, 0, 0},   // a ketone is no enol
      {"OCC=C", 0, 0, 0, 0},     // the OH is not on the double bond
      {"C=CC=CO", 1, 3, 2, 4},   // the second C=C carries it
  };
  for (const Case& c : cases) {
    molecule m = moleculeOf(c.smiles);
    int c1 = -7, c2 = -7, o = -7;
    EXPECT_EQ(m.findEnol(c1, c2, o), c.found) << c.smiles;
    EXPECT_EQ(m.hasEnol(), c.found) << c.smiles;
    if (c.found) {
      EXPECT_EQ((std::array<int, 3>{c1, c2, o}), (std::array<int, 3>{c.c1, c.c2, c.o})) << c.smiles;
    }
  }
}

// ---------------------------------------------------------------- group search

TEST(GroupSearch, FindsAtomsByTheirGroupName) {
  // A small fixture table; building the library loads the installed one first,
  // which stays off the log.
  libPath bare;
  bare.setFromEnv("BRALO_TEST_NO_SUCH_VARIABLE");
  const std::string dir = std::string(BRALO_TEST_FIXTURES) + "/core/listing/";
  std::unique_ptr<groupLibrary> library;
  int loaded = -1;
  std::string log = captureStdout([&] {
    library = std::make_unique<groupLibrary>();
    loaded = library->load(dir + "grp_main.dat", dir + "grp_cyc.dat", dir + "grp_rad.dat", bare);
  });
  ASSERT_EQ(loaded, 0) << log;
  const groupLibrary& groups = *library;

  EXPECT_EQ(moleculeOf("CCO").findAtomByGroup("O/C/H", groups), 2);
  EXPECT_EQ(moleculeOf("CCO").findAtomByGroup("C/C/H2/O", groups), 1);
  EXPECT_EQ(moleculeOf("CCO").findAtomByGroup("C/C2/H2", groups), -1);
  EXPECT_EQ(moleculeOf("COC").findAtomByGroup("O/C2", groups), 1);
  // A radical centre is named from the radical table only.
  EXPECT_EQ(moleculeOf("[CH2]C").findAtomByGroup("C./C/H2", groups), 0);
  EXPECT_EQ(moleculeOf("[CH2]C").findAtomByGroup("C/C/H3", groups), 1);
  // An environment the library lacks is "?".
  EXPECT_EQ(moleculeOf("CCS").findAtomByGroup("?", groups), 1);
  EXPECT_EQ(moleculeOf("CCC").findAtomByGroup("?", groups), -1);
}

// ---------------------------------------------------------------- triples

TEST(Triples, AddUniqueKeepsOneOfEachTriple) {
  tripleList list;
  EXPECT_EQ(list.addUnique(3, 1, -1), 0);
  EXPECT_EQ(list.addUnique(3, 1, -1), -1);
  EXPECT_EQ(list.addUnique(3, -1, 1), 0);  // same numbers, other order: a new triple
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0].a, 3);
  EXPECT_EQ(list.items[1].b, -1);
}
