// Bond splitting: every split of every bond conserves atoms and electrons,
// fragments keep the atom order, ring bonds open to isomers with the hydrogen
// taken from the best donor, and H loss needs the library's H atom.
#include <gtest/gtest.h>

#include <map>

#include "fission_cases.h"

using namespace rxtest;
using namespace rxfission;

namespace {

struct tally {
  std::map<int, int> elements;
  int unpaired = 0;
  int negativeH = 0;
};

void add(tally& t, molecule m) {
  std::map<int, int> counts;
  m.info.getElementCounts(counts);
  for (const auto& c : counts) t.elements[c.first] += c.second;
  for (const atomInfo& atom : m.info.atoms) {
    t.unpaired += atom.radical;
    if (atom.getNumH() < 0) ++t.negativeH;
  }
}

// Splits bond a-b (b = -1: an H of a) and checks atoms and electrons: a
// fission of a bond of order k makes 2k unpaired electrons, a ring opening
// none, and a beta-scission pairs as many as it frees.
void checkSplit(reactionRun& run, const molecule& s, int a, int b, int beta) {
  molecule first;
  molecule second;
  const int n = run.gen.splitAtBond(s, a, b, first, second, beta);
  const std::string what = s.name + " bond " + std::to_string(a) + "-" + std::to_string(b) +
                           " beta " + std::to_string(beta) + " n " + std::to_string(n);
  if (n == 0) return;
  tally before;
  tally after;
  add(before, s);
  add(after, first);
  if (n == 2) add(after, second);
  EXPECT_EQ(after.elements, before.elements) << what;
  EXPECT_EQ(after.negativeH, 0) << what;
  const bool ring = n == 1;
  const int order = b < 0 ? 1 : s.info.getBondOrder(a, b);
  const int made = beta != 0 || ring ? 0 : 2 * order;
  EXPECT_EQ(after.unpaired, before.unpaired + made) << what;
  EXPECT_EQ(first.makeUnique(), 0) << what;
  if (n == 2) {
    EXPECT_EQ(second.makeUnique(), 0) << what;
  }
}

int firstAtomWhere(const molecule& m, int element, int heavyBonds, int radical) {
  for (int i = 0; i < m.info.nAtoms; ++i) {
    const atomInfo& atom = m.info.atoms[i];
    if (atom.element == element && atom.nBonds == heavyBonds && atom.radical == radical) return i;
  }
  return -1;
}

std::string smilesOf(molecule m) {
  m.makeUnique();
  return m.getSMILES();
}

}  // namespace

TEST(BondSplitting, EverySplitConservesAtomsAndElectrons) {
  reactionRun run;
  run.start();
  int splits = 0;
  for (const char* smiles : {"CCCC", "CC(C)CO", "C=CCC", "CC(=O)OC", "C1CCCCC1", "CC1CCCO1",
                             "C1=CCCCC1", "CC1CC1"}) {
    const molecule s = run.species(smiles);
    for (int a = 0; a < s.info.nAtoms; ++a) {
      checkSplit(run, s, a, -1, 0);
      for (int b : s.info.atoms[a].getNeighbors()) checkSplit(run, s, a, b, 0);
      ++splits;
    }
  }
  // Beta-scissions: every bond (and H) of every atom next to the radical centre.
  for (const char* smiles : {"CCC[CH2]", "C[CH]CO", "CC[CH]OO", "[CH]1CCCCC1", "CCC[O]",
                             "[CH2]C(=O)CC", "C=CC[CH2]", "[O]C1CCCO1"}) {
    const molecule s = run.species(smiles);
    const int centre = s.info.firstRadCenter();
    for (int g : s.info.atoms[centre].getNeighbors()) {
      checkSplit(run, s, g, -1, 1);
      for (int v : s.info.atoms[g].getNeighbors())
        if (v != centre) checkSplit(run, s, g, v, 1);
      ++splits;
    }
  }
  EXPECT_GT(splits, 40);
}

TEST(BondSplitting, FragmentsKeepTheAtomOrder) {
  reactionRun run;
  run.start();
  // Methyl of propane: one atom, no bond, one unpaired electron per broken bond order.
  const molecule propene = run.species("C=CC");
  const int ch2 = firstAtomWhere(propene, 6, 1, 0);
  const int middle = propene.info.atoms[ch2].bonds[0].nbrIndex;
  ASSERT_EQ(propene.info.getBondOrder(ch2, middle), 2);
  molecule fragment;
  run.gen.extractFragment(propene, middle, ch2, fragment, 0);
  ASSERT_EQ(fragment.info.nAtoms, 1);
  EXPECT_EQ(fragment.info.atoms[0].nBonds, 0);
  EXPECT_EQ(fragment.info.atoms[0].radical, 2);
  EXPECT_EQ(fragment.name, "");
  EXPECT_EQ(fragment.unique, 0);

  // The hydroxyethyl side of 1-propanol: its atoms in their old order.
  const molecule propanol = run.species("CCCO");
  const int methyl = firstAtomWhere(propanol, 6, 1, 0);
  const int next = propanol.info.atoms[methyl].bonds[0].nbrIndex;
  run.gen.extractFragment(propanol, methyl, next, fragment, 0);
  ASSERT_EQ(fragment.info.nAtoms, 3);
  std::vector<int> old;
  for (int i = 0; i < propanol.info.nAtoms; ++i)
    if (i != methyl) old.push_back(i);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(fragment.info.atoms[i].element, propanol.info.atoms[old[i]].element) << i;
  EXPECT_EQ(smilesOf(fragment), canonical("[CH2]CO").getSMILES());
}

TEST(BondSplitting, RingOpeningTakesTheHydrogenFromTheFirstBestDonor) {
  reactionRun run;
  run.start();
  // Methylcyclopentane, ring bond C1-C2: the ring CH2 neighbours rank above
  // methyl and tie with each other, so the first one met donates: a neighbour
  // of the first atom named.
  const molecule s = run.species("CC1CCCC1");
  const int c1 = firstAtomWhere(s, 6, 3, 0);
  int c2 = -1;
  for (int n : s.info.atoms[c1].getNeighbors())
    if (s.isRingAtom(n) && c2 < 0) c2 = n;
  molecule out;
  ASSERT_EQ(run.gen.splitAtBond(s, c1, c2, out, out, 0), 1);
  EXPECT_EQ(out.getSMILES(), canonical("CCCC=CC").getSMILES());
  ASSERT_EQ(run.gen.pickRingOpenDonor(s, c2, c1, out), 1);
  EXPECT_EQ(out.getSMILES(), canonical("C=CCCCC").getSMILES());
  EXPECT_EQ(out.name, "");
}

TEST(BondSplitting, HydrogenLossNeedsTheLibraryHAtom) {
  reactionRun run;
  run.store.library.erase(run.store.library.findByName("H"));
  run.start();
  const molecule propane = run.species("CCC");
  molecule first;
  molecule second;
  EXPECT_EQ(run.gen.splitAtBond(propane, 0, -1, first, second, 0), 0);
  // Ethyl can only lose an H atom: nothing is written.
  EXPECT_TRUE(runClass(run, "C[CH2]", &rxnGenerator::genDcmpRadical).empty());
}
