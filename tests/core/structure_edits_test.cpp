#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "molecule_test_support.h"

namespace {

std::vector<int> hydrogens(const molecInfo& s) {
  std::vector<int> h;
  for (const atomInfo& a : s.atoms) h.push_back(a.getNumH());
  return h;
}

// Radical electrons and bond counts per atom, and the bond partners in slot order.
std::string summary(const molecInfo& s) {
  std::string out;
  for (const atomInfo& a : s.atoms) {
    out += std::to_string(a.radical) + "/" + std::to_string(a.nBonds) + ":";
    for (int j = 0; j < a.nBonds; ++j)
      out += std::to_string(a.bonds[j].nbrIndex) + "(" + std::to_string(a.bonds[j].order) + ")";
    out += " ";
  }
  return out;
}

}  // namespace

TEST(StructureEdits, BondEditsKeepImplicitHydrogens) {
  molecInfo s = structureOf("CC=CC");  // 0-1=2-3
  const molecInfo original = s;
  const std::vector<int> h = hydrogens(s);

  ASSERT_EQ(s.addBond(0, 3), 0);
  EXPECT_EQ(hydrogens(s), h);
  EXPECT_EQ(s.atoms[0].radical, -1);
  EXPECT_EQ(s.atoms[0].bonds[s.atoms[0].nBonds - 1].nbrIndex, 3);
  ASSERT_EQ(s.removeBond(0, 3), 0);
  EXPECT_EQ(hydrogens(s), h);
  EXPECT_EQ(s.compare(original), 0);

  // Lowering the double bond frees one electron on each atom.
  ASSERT_EQ(s.lowerBondOrder(1, 2), 0);
  EXPECT_EQ(s.getBondOrder(1, 2), 1);
  EXPECT_EQ(s.atoms[1].radical, 1);
  EXPECT_EQ(s.atoms[2].radical, 1);
  EXPECT_EQ(hydrogens(s), h);
  ASSERT_EQ(s.raiseBondOrder(2, 1), 0);
  EXPECT_EQ(s.compare(original), 0);

  // A single bond is removed by lowering it.
  ASSERT_EQ(s.lowerBondOrder(0, 1), 0);
  EXPECT_EQ(s.getBondOrder(0, 1), 0);
  EXPECT_EQ(s.atoms[0].nBonds, 0);
  EXPECT_EQ(s.atoms[0].radical, 1);
  EXPECT_EQ(s.atoms[1].radical, 1);
  EXPECT_EQ(hydrogens(s), h);

  ASSERT_EQ(s.addRadical(3), 0);
  EXPECT_EQ(s.atoms[3].getNumH(), h[3] - 1);
}

TEST(StructureEdits, RemovingTheMiddleSlotKeepsTheOthersInOrder) {
  molecInfo s = structureOf("CC(O)N");  // atom 1 bonded to 0, 2, 3 in that slot order
  ASSERT_EQ(s.removeBond(1, 2), 0);
  ASSERT_EQ(s.atoms[1].nBonds, 2);
  EXPECT_EQ(s.atoms[1].bonds[0].nbrIndex, 0);
  EXPECT_EQ(s.atoms[1].bonds[1].nbrIndex, 3);
}

TEST(StructureEdits, EditsThatFindNothingChangeNothing) {
  const molecInfo s = structureOf("CCC");
  struct Case {
    const char* label;
    int (*edit)(molecInfo&);
  };
  const Case cases[] = {
      {"remove to -1", [](molecInfo& m) { return m.removeBond(0, -1); }},
      {"remove to nAtoms", [](molecInfo& m) { return m.removeBond(0, 3); }},
      {"remove unbonded", [](molecInfo& m) { return m.removeBond(0, 2); }},
      {"raise unbonded", [](molecInfo& m) { return m.raiseBondOrder(0, 2); }},
      {"lower unbonded", [](molecInfo& m) { return m.lowerBondOrder(0, 2); }},
      {"lower out of range", [](molecInfo& m) { return m.lowerBondOrder(7, 0); }},
  };
  for (const Case& c : cases) {
    molecInfo m = s;
    std::string out = captureStdout([&] { EXPECT_EQ(c.edit(m), -1) << c.label; });
    EXPECT_EQ(out, "") << c.label;
    EXPECT_EQ(summary(m), summary(s)) << c.label;
  }
}

TEST(StructureEdits, ImpossibleEditsAreRefusedAndChangeNothing) {
  // Neopentane, whose centre (atom 1) has four bonds, and a lone carbon 5.
  molecule start;
  start.set(buildStructure({6, 6, 6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}}), "x");
  struct Case {
    const char* label;
    std::function<int(molecule&)> edit;
    const char* method;
  };
  const Case cases[] = {
      {"fifth bond", [](molecule& m) { return m.info.addBond(5, 1); }, "molecInfo::addBond"},
      {"fifth bond, other side", [](molecule& m) { return m.info.addBond(1, 5); },
       "molecInfo::addBond"},
      {"bond to itself", [](molecule& m) { return m.info.addBond(2, 2); }, "molecInfo::addBond"},
      {"second bond", [](molecule& m) { return m.info.addBond(0, 1); }, "molecInfo::addBond"},
      {"index past the end", [](molecule& m) { return m.info.addBond(0, 6); },
       "molecInfo::addBond"},
      {"negative index", [](molecule& m) { return m.info.addBond(-1, 0); }, "molecInfo::addBond"},
      {"raise, bad index", [](molecule& m) { return m.info.raiseBondOrder(0, 9); },
       "molecInfo::raiseBondOrder"},
      {"radical, bad index", [](molecule& m) { return m.info.addRadical(6); },
       "molecInfo::addRadical"},
      {"radical site, bad index", [](molecule& m) { return m.setRadicalAt(-2); },
       "molecule::setRadicalAt"},
      {"move, bad i", [](molecule& m) { return m.moveBond(6, 5, 0); }, "molecule::moveBond"},
      {"move, bad a", [](molecule& m) { return m.moveBond(1, -1, 0); }, "molecule::moveBond"},
      {"move, bad b", [](molecule& m) { return m.moveBond(1, 5, 7); }, "molecule::moveBond"},
      {"move onto a full atom", [](molecule& m) { return m.moveBond(0, 1, 5); },
       "molecule::moveBond"},
      {"move to its own partner", [](molecule& m) { return m.moveBond(1, 2, 2); },
       "molecule::moveBond"},
      {"move to a bonded pair", [](molecule& m) { return m.moveBond(2, 1, 0); },
       "molecule::moveBond"},
  };
  for (const Case& c : cases) {
    molecule m = start;
    int result = 0;
    std::string out = captureStdout([&] { result = c.edit(m); });
    EXPECT_EQ(out, "ERROR " + std::string(c.method) + " [invalid atoms]\n") << c.label;
    EXPECT_EQ(result, -1) << c.label;
    EXPECT_EQ(recordOf(m), recordOf(start)) << c.label;
  }
}

TEST(StructureEdits, RadicalSiteEditsCanonicalise) {
  // H abstraction from propane's middle carbon gives the 2-propyl radical.
  molecule propane = moleculeOf("CCC");
  ASSERT_EQ(propane.makeUnique(), 0);
  int middle = propane.info.atoms[0].bonds[0].nbrIndex;
  ASSERT_EQ(propane.setRadicalAt(middle), 0);
  molecule propyl2 = moleculeOf("C[CH]C");
  propyl2.makeUnique();
  EXPECT_EQ(propane.unique, 1);
  EXPECT_EQ(propane.info.compare(propyl2.info), 0);

  // An atom with two unpaired electrons keeps one (and gains a hydrogen).
  molecule carbene = moleculeOf("C[CH]");
  ASSERT_EQ(carbene.info.atoms[1].radical, 2);
  carbene.setRadicalAt(1);
  molecule ethyl = moleculeOf("C[CH2]");
  ethyl.makeUnique();
  EXPECT_EQ(carbene.info.compare(ethyl.info), 0);

  // The peroxy radical takes up a hydrogen: the hydroperoxide.
  molecule peroxy = moleculeOf("CCO[O]");
  ASSERT_EQ(peroxy.clearRadical(), 0);
  molecule hydroperoxide = moleculeOf("CCOO");
  hydroperoxide.makeUnique();
  EXPECT_EQ(peroxy.info.compare(hydroperoxide.info), 0);

  // Only the radical atom with the lower index is cleared.
  molecule two = moleculeOf("[CH2]CC[CH2]");
  two.clearRadical();
  EXPECT_EQ(two.info.countElement(1), 9);
  std::vector<int> left;
  two.info.getRadCenters(left);
  EXPECT_EQ(left.size(), 1u);

  // Without a radical centre nothing changes, and the molecule is canonical.
  molecule butane = moleculeOf("CCCC");
  molecule canonical = butane;
  canonical.makeUnique();
  butane.clearRadical();
  EXPECT_EQ(recordOf(butane), recordOf(canonical));
}

TEST(StructureEdits, MoveBondShiftsAGroupAndAHydrogen) {
  // 1-butyl radical C0-C1-C2-C3(.): moving the methyl C0 from C1 to C2
  // (a hydrogen goes from C2 to C1) gives the 2-methylpropyl radical.
  molecule m = moleculeOf("CCC[CH2]");
  const std::vector<int> h = hydrogens(m.info);
  EXPECT_EQ(m.moveBond(1, 2, 0), 2);
  EXPECT_EQ(m.info.getBondOrder(1, 0), 0);
  EXPECT_EQ(m.info.getBondOrder(2, 0), 1);
  EXPECT_EQ(m.info.atoms[0].bonds[m.info.atoms[0].nBonds - 1].nbrIndex, 2);
  EXPECT_EQ(m.info.atoms[1].getNumH(), h[1] + 1);
  EXPECT_EQ(m.info.atoms[2].getNumH(), h[2] - 1);
  for (int i : {0, 3}) EXPECT_EQ(m.info.atoms[i].radical, i == 3 ? 1 : 0);
  EXPECT_EQ(m.info.checkParam(), 0);
  ASSERT_EQ(m.makeUnique(), 0);
  molecule isobutyl = moleculeOf("CC(C)[CH2]");
  isobutyl.makeUnique();
  EXPECT_EQ(m.info.compare(isobutyl.info), 0);

  // When i and b are not bonded nothing is broken: i loses an electron, a-b forms.
  molecule n;
  n.set(buildStructure({6, 6, 6}, {{0, 1, 1}}), "n");
  ASSERT_EQ(n.moveBond(0, 1, 2), 1);
  EXPECT_EQ(n.info.atoms[0].radical, -1);
  EXPECT_EQ(n.info.getBondOrder(1, 2), 1);
  EXPECT_EQ(n.info.getBondOrder(0, 1), 1);
}
