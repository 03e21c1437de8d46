#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "molecule_test_support.h"

namespace {

molecInfo methylbutaneAsGiven() {
  // 0 CH3, 1 CH, 2 CH3, 3 CH2, 4 CH3 with bonds 0-1, 1-2, 1-3, 3-4.
  return buildStructure({6, 6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {1, 3, 1}, {3, 4, 1}});
}

std::vector<int> partners(const atomInfo& a) { return a.getNeighbors(); }

}  // namespace

TEST(CanonicalNumbering, AtomSortOfWorkedExample) {
  molecInfo s = methylbutaneAsGiven();
  s.sortAtoms();
  const char* keys[] = {"1 06 0 | 06 00 00 00 | 1 0 0 0 | 004 000 000 000",
                        "1 06 0 | 06 00 00 00 | 1 0 0 0 | 004 000 000 000",
                        "1 06 0 | 06 00 00 00 | 1 0 0 0 | 003 000 000 000",
                        "2 06 0 | 06 06 00 00 | 1 1 0 0 | 002 004 000 000",
                        "3 06 0 | 06 06 06 00 | 1 1 1 0 | 000 001 003 000"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.atoms[i].key(), digits(keys[i])) << "atom " << i;
}

TEST(CanonicalNumbering, WorkedExampleEndsInItsCanonicalForm) {
  molecule m;
  m.set(methylbutaneAsGiven(), "2-methylbutane");
  ASSERT_EQ(m.makeUnique(), 0);
  EXPECT_EQ(m.unique, 1);
  EXPECT_EQ(m.nEquivStart, 2);
  EXPECT_EQ(m.cyclic, 0);
  EXPECT_EQ(m.aromatic, 0);
  EXPECT_EQ(m.nResonance, 1);
  // 0 CH3, 1 CH, 2 CH2, 3 CH3, 4 CH3.
  const int hydrogens[] = {3, 1, 2, 3, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.info.atoms[i].getNumH(), hydrogens[i]) << i;
  EXPECT_EQ(partners(m.info.atoms[1]), (std::vector<int>{0, 4, 2}));
  EXPECT_EQ(partners(m.info.atoms[2]), (std::vector<int>{3, 1}));
  ASSERT_EQ(m.chains.nChains, 2);
  EXPECT_EQ(m.chains.chains[0].atomIndex, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(m.chains.chains[0].chainCode, digits("004 | 06 0 0 1 | 06 0 1 1 | 06 0 0 1 | 06 0 0"));
  EXPECT_EQ(m.chains.chains[0].chainText, " C - C - C - C ");
  EXPECT_EQ(m.chains.chains[1].atomIndex, (std::vector<int>{0, 1, 4}));
  EXPECT_EQ(m.chains.chains[1].chainCode, digits("003 | 06 0 0 1 | 06 0 1 1 | 06 0 0"));
}

TEST(CanonicalNumbering, FlagsAndMainChainsOfKnownSpecies) {
  struct Case {
    const char* smiles;
    int nEquivStart, cyclic, aromatic, nResonance;
    const char* chain0;  // spaced code, or "" when not checked
  };
  const Case cases[] = {
      {"C", 1, 0, 0, 1, "001 | 06 0 0"},
      {"CC", 2, 0, 0, 1, "002 | 06 0 0 1 | 06 0 0"},
      {"CC(C)C", 3, 0, 0, 1, "003 | 06 0 0 1 | 06 0 1 1 | 06 0 0"},
      {"CC1CCCCC1", 2, 1, 0, 1,
       "006 | 06 0 1 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1"},
      {"C1CCCCC1", 12, 1, 0, 1, ""},
      {"[CH]1CCCCC1", 2, 1, 0, 1,
       "006 | 06 1 0 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1 | 06 0 0 1"},
      {"c1ccccc1", 6, 1, 1, 2,
       "006 | 06 0 0 2 | 06 0 0 1 | 06 0 0 2 | 06 0 0 1 | 06 0 0 2 | 06 0 0 1"},
      {"Cc1ccccc1", 1, 1, 1, 2, ""},
      // But-2-en-1-yl is stored as its partner but-3-en-2-yl.
      {"CC=C[CH2]", 1, 0, 0, 2, "004 | 06 0 0 2 | 06 0 0 1 | 06 1 0 1 | 06 0 0"},
      {"[CH2]C=C", 1, 0, 0, 2, ""},
      {"[CH2]C=CC=C", 2, 0, 0, 3, ""},
      {"[CH2]c1ccccc1", 1, 1, 1, 5, ""},
  };
  for (const Case& c : cases) {
    molecule m = moleculeOf(c.smiles);
    ASSERT_EQ(m.makeUnique(), 0) << c.smiles;
    EXPECT_EQ(m.nEquivStart, c.nEquivStart) << c.smiles;
    EXPECT_EQ(m.cyclic, c.cyclic) << c.smiles;
    EXPECT_EQ(m.aromatic, c.aromatic) << c.smiles;
    EXPECT_EQ(m.nResonance, c.nResonance) << c.smiles;
    if (*c.chain0) {
      EXPECT_EQ(m.chains.chains[0].chainCode, digits(c.chain0)) << c.smiles;
    }
  }
  molecule butenyl = moleculeOf("CC=C[CH2]");
  butenyl.makeUnique();
  EXPECT_EQ(butenyl.chains.chains[0].chainText, " C = C - C.- C ");
}

TEST(CanonicalNumbering, MethylcyclohexaneChainsStartAtTheSubstitutedAtom) {
  molecule m = moleculeOf("C1CCC(C)CC1");
  ASSERT_EQ(m.makeUnique(), 0);
  ASSERT_EQ(m.chains.nChains, 2);
  EXPECT_EQ(m.chains.chains[0].endMark, 1);
  EXPECT_EQ(m.chains.chains[1].atomIndex, (std::vector<int>{0, 6}));
  EXPECT_EQ(m.chains.chains[1].startMark, 1);
  EXPECT_EQ(m.chains.chains[1].chainCode, digits("002 | 06 0 1 1 | 06 0 0"));
}

TEST(CanonicalNumbering, RadicalSiteCodes) {
  struct Case {
    const char* smiles;
    const char* code;
  };
  const Case cases[] = {
      {"CC[C](C)C", "42004"}, {"[CH2]C=C", "42101"},  {"[CH2]C=CC", "42101"},
      {"C=C[CH]C", "42102"},  {"CC", "00000"},        {"[CH2]CC[CH2]", "00000"},
      {"CCO[O]", "22002"},    {"[C]#C", "40010"},
  };
  for (const Case& c : cases) {
    std::string code;
    structureOf(c.smiles).getRadSiteCode(code);
    EXPECT_EQ(code, c.code) << c.smiles;
  }
}

TEST(CanonicalNumbering, RadicalNextToARingStaysOnTheExocyclicCarbon) {
  // The ring-radical forms of benzyl have the greater codes...
  std::vector<molecInfo> forms;
  structureOf("[CH2]c1ccccc1").getResonanceStructs(forms);
  std::multiset<std::string> codes;
  for (const molecInfo& f : forms) {
    std::string code;
    f.getRadSiteCode(code);
    codes.insert(code);
  }
  EXPECT_EQ(codes, (std::multiset<std::string>{"42102", "42102", "42202", "42203", "42203"}));
  // ...but the form with the radical outside the ring is chosen.
  molecule benzyl = moleculeOf("[CH2]c1ccccc1");
  ASSERT_EQ(benzyl.makeUnique(), 0);
  int r = benzyl.info.firstRadCenter();
  ASSERT_GE(r, 0);
  EXPECT_EQ(benzyl.info.atoms[r].element, 6);
  EXPECT_EQ(benzyl.isRingAtom(r), 0);
  EXPECT_EQ(benzyl.chains.chains[0].hasAtom(r), 0);
  // Cyclohexyl has its radical on the ring in every form: the codes decide.
  molecule cyclohexenyl = moleculeOf("[CH]1C=CCCC1");
  ASSERT_EQ(cyclohexenyl.makeUnique(), 0);
  EXPECT_EQ(cyclohexenyl.nResonance, 2);
  EXPECT_EQ(cyclohexenyl.chains.chains[0].hasAtom(cyclohexenyl.info.firstRadCenter()), 1);
}

TEST(CanonicalNumbering, AromaticRingSumsItsKekuleStructures) {
  molecule m = moleculeOf("Cc1ccccc1");
  ASSERT_EQ(m.makeUnique(), 0);
  ASSERT_EQ(m.nResonance, 2);
  const atomChain& ring = m.chains.chains[0];
  for (int p = 0; p < ring.n; ++p) {
    int a = ring.atomIndex[p];
    int b = ring.atomIndex[(p + 1) % ring.n];
    EXPECT_EQ(m.resoSum.getBondOrder(a, b), 3) << a << "-" << b;
  }
}

TEST(CanonicalNumbering, StructuresOutsideTheModelAreRefused) {
  struct Case {
    const char* label;
    molecInfo structure;
    const char* message;
  };
  molecInfo oneSided = buildStructure({6, 6}, {});
  oneSided.atoms[0].bonds[0] = bondInfo{1, 6, 1, 0};
  oneSided.atoms[0].nBonds = 1;
  const Case cases[] = {
      {"empty", molecInfo(), "ERROR molecule::makeUnique [no atoms]\n"},
      {"two methanes", buildStructure({6, 6}, {}), "ERROR molecule::makeUnique [disconnected]\n"},
      {"bicyclobutane",
       buildStructure({6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {2, 0, 1}, {1, 3, 1}, {3, 2, 1}}),
       "ERROR molecule::makeUnique [more than one ring]\n"},
      {"one-sided bond", oneSided, "ERROR molecule::makeUnique [bad bonds]\n"},
  };
  for (const Case& c : cases) {
    molecule m;
    m.set(c.structure, "x");
    m.unique = 1;
    int result = 0;
    EXPECT_EQ(captureStdout([&] { result = m.makeUnique(); }), c.message) << c.label;
    EXPECT_EQ(result, -1) << c.label;
    EXPECT_EQ(m.unique, 0) << c.label;
    EXPECT_EQ(m.chains.nChains, 0) << c.label;
    EXPECT_EQ(m.info.compare(c.structure), 0) << c.label;
  }
}

// The canonical form must not depend on the input: every renumbering of the
// atoms, every order of bond slots, and every resonance or Kekule form must
// give the byte-identical record, and canonicalising again changes nothing.
TEST(CanonicalNumbering, EveryRenumberingGivesTheSameRecord) {
  struct Case {
    const char* smiles;
    const char* formula;
  };
  const Case cases[] = {
      // the nine heptanes
      {"CCCCCCC", "C7H16"}, {"CC(C)CCCC", "C7H16"}, {"CCC(C)CCC", "C7H16"},
      {"CC(C)(C)CCC", "C7H16"}, {"CC(C)C(C)CC", "C7H16"}, {"CC(C)CC(C)C", "C7H16"},
      {"CCC(C)(C)CC", "C7H16"}, {"CCC(CC)CC", "C7H16"}, {"CC(C)(C)C(C)C", "C7H16"},
      // larger branched alkanes
      {"CC(C)(C)CC(C)C", "C8H18"}, {"CCC(CC)(CC)CC", "C9H20"}, {"CC(C)CCCCCCCCC", "C12H26"},
      {"CC(C)C(C)C(C)C(C)C", "C10H22"}, {"CCCCCCCCCCCCCCCC", "C16H34"},
      {"CC(C)(C)CC(C)(C)CC(C)CC(C)(C)C", "C16H34"},
      // rings with substituents
      {"C1CC1", "C3H6"}, {"CC1CC1", "C4H8"}, {"CC1CCC1C", "C6H12"}, {"C1CCCC1", "C5H10"},
      {"CCC1CCCC1", "C7H14"}, {"C1CCCCC1", "C6H12"}, {"CC1CCCCC1", "C7H14"},
      {"CC1CCCC(C)C1", "C8H16"}, {"CC1(C)CCCC(C)C1", "C9H18"}, {"C1CCCCCC1", "C7H14"},
      {"C1CCCCCCC1", "C8H16"}, {"CCCC1CCCCCCC1", "C11H22"}, {"C1=CCCCC1", "C6H10"},
      {"CC1CC(C)C1C", "C7H14"},
      // aromatics
      {"c1ccccc1", "C6H6"}, {"Cc1ccccc1", "C7H8"}, {"Cc1ccc(C)cc1", "C8H10"},
      {"[CH2]c1ccccc1", "C7H7"},
      // alkenes, alcohols, ethers, carbonyls, hydroperoxides
      {"C=CCC", "C4H8"}, {"CC=C(C)C", "C5H10"}, {"C=CCCCC", "C6H12"}, {"C=C=C", "C3H4"},
      {"CCO", "C2H6O"}, {"CC(O)CC", "C4H10O"}, {"CC(C)(C)O", "C4H10O"}, {"C=C(O)C", "C3H6O"},
      {"CCOCC", "C4H10O"}, {"COC(C)(C)C", "C5H12O"}, {"CCCC=O", "C4H8O"},
      {"CC(=O)CCC", "C5H10O"}, {"O=C1CCCCC1", "C6H10O"}, {"C=C=O", "C2H2O"},
      {"CCCCOO", "C4H10O2"}, {"CC(OO)CCC", "C5H12O2"}, {"OOC(C)CC(C)=O", "C5H10O3"},
      // alkyl, allylic, alkoxy and peroxy radicals
      {"[CH2]CCC", "C4H9"}, {"C[CH]CC", "C4H9"}, {"C[C](C)C", "C4H9"}, {"[CH]1CCCCC1", "C6H11"},
      {"[CH2]C=C", "C3H5"}, {"[CH2]C=CC", "C4H7"}, {"[CH2]C(C)=C", "C4H7"},
      {"[CH2]C=CC=C", "C5H7"}, {"[CH]1C=CCCC1", "C6H9"}, {"[CH2]C#C", "C3H3"},
      {"CCC[O]", "C3H7O"}, {"CC([O])CC", "C4H9O"}, {"CCCCO[O]", "C4H9O2"},
      {"CC(O[O])CCC", "C5H11O2"}, {"CC(=O)[CH2]", "C3H5O"},
      // QOOH-type species and cyclic ethers
      {"[CH2]CCCOO", "C4H9O2"}, {"C[CH]CC(C)OO", "C5H11O2"}, {"OOCC(O[O])C", "C3H7O4"},
      {"CC1CCO1", "C4H8O"}, {"C1CCOC1", "C4H8O"}, {"CCC1OC1C", "C5H10O"},
      {"CC1CCC(C)O1", "C6H12O"}, {"[CH2]C1CCCO1", "C5H9O"},
      // two longest chains of one code whose branches differ: the walk order
      // must not pick the main chain
      {"OOCCCCCCC(CCC(C)CC(C)CCC)CCC(C)CC(O)CCC", "C26H54O3"},
  };
  std::mt19937 rng(20230420);
  int tested = 0;
  for (const Case& c : cases) {
    molecule reference = moleculeOf(c.smiles, c.smiles);
    ASSERT_EQ(reference.info.getFormula(), c.formula) << c.smiles;
    ASSERT_EQ(reference.makeUnique(), 0) << c.smiles;
    const std::string expected = recordOf(reference);

    molecule again = reference;
    again.makeUnique();
    EXPECT_EQ(recordOf(again), expected) << c.smiles << ": canonicalised twice";

    // Starting forms: every resonance structure, and the other Kekule structure.
    std::vector<molecInfo> forms;
    reference.info.getResonanceStructs(forms);
    if (reference.aromatic) {
      molecInfo flipped = reference.info;
      flipped.flipKekule(reference.chains.chains[0]);
      forms.push_back(flipped);
    }
    for (int trial = 0; trial < 50; ++trial) {
      molecule m;
      m.set(renumbered(forms[trial % forms.size()], rng), c.smiles);
      m.rxnFlag = reference.rxnFlag;
      ASSERT_EQ(m.makeUnique(), 0) << c.smiles;
      ASSERT_EQ(recordOf(m), expected) << c.smiles << " trial " << trial;
    }
    ++tested;
  }
  EXPECT_GE(tested, 40);
}

namespace {

// The atom sort as it is defined: an exchange sort on the key texts, every
// partner index rewritten after every exchange. The sort of the library
// keeps the records in place while it runs; it must end in the same atom
// table, bond-slot order included.
void exchangeSortRewritingPartners(molecInfo& s) {
  for (int k = 0; k < s.nAtoms - 1; ++k) {
    for (int i = k + 1; i < s.nAtoms; ++i) {
      std::string keyI = s.atoms[i].key();
      std::string keyK = s.atoms[k].key();
      if (!(keyI < keyK)) continue;
      std::swap(s.atoms[k], s.atoms[i]);
      for (atomInfo& a : s.atoms) {
        for (int j = 0; j < a.nBonds; ++j) {
          if (a.bonds[j].nbrIndex == k) {
            a.bonds[j].nbrIndex = i;
          } else if (a.bonds[j].nbrIndex == i) {
            a.bonds[j].nbrIndex = k;
          }
        }
      }
    }
  }
}

// Every field of every atom, used bond slots in slot order.
std::string atomTable(const molecInfo& s) {
  std::ostringstream out;
  for (const atomInfo& a : s.atoms) {
    out << a.element << ' ' << a.radical << ' ' << a.nBonds << ':';
    for (int j = 0; j < a.nBonds; ++j)
      out << ' ' << a.bonds[j].order << '/' << a.bonds[j].nbrElement << '/' << a.bonds[j].nbrIndex;
    out << '\n';
  }
  return out.str();
}

// Everything canonicalisation sets, as text.
std::string canonicalState(const molecule& m) {
  std::ostringstream out;
  out << recordOf(m) << m.unique << m.cyclic << m.nEquivStart << m.aromatic << m.nResonance
      << '\n'
      << atomTable(m.info);
  for (const atomChain& c : m.chains.chains) out << c.chainCode << '|' << c.chainText << '\n';
  if (m.nResonance >= 2) out << atomTable(m.resoSum);
  return out.str();
}

}  // namespace

TEST(CanonicalNumbering, AtomSortEqualsTheExchangeSortThatRewritesPartners) {
  std::vector<std::string> inputs = {
      "CC(C)CC", "CCCCCCCCCCCCCCCCCCCC", "CC(C)(C)CC(C)(C)CC(C)CC(C)(C)C", "CC1CCCC(C)C1",
      "Cc1ccc(C)cc1", "[CH2]C=CC=C", "CC(O[O])CCC(OO)C", "OOC(C)CC(C)=O", "C[CH]CC(C)OO",
      "CC(=O)C(C)(C)CC(O)C=C", "CCC1OC1C", "C=C=CC(C)C", "[CH2]c1ccccc1",
      // partner indices above 150: slot weights of different elements and
      // orders can tie, and the slot order then depends on the sort's history
      std::string(260, 'C') + "O" + std::string(20, 'C') + "(=O)C"};
  std::mt19937 rng(31);
  for (const std::string& smiles : inputs) {
    const molecInfo given = structureOf(smiles);
    ASSERT_GT(given.nAtoms, 0) << smiles;
    for (int trial = 0; trial < (given.nAtoms > 100 ? 3 : 40); ++trial) {
      molecInfo s = trial == 0 ? given : renumbered(given, rng);
      molecInfo expected = s;
      exchangeSortRewritingPartners(expected);
      s.sortAtoms();
      ASSERT_EQ(atomTable(s), atomTable(expected)) << smiles << " trial " << trial;
    }
  }
}

// makeUnique takes a structure canonicalised shortly before, given field by
// field the same, from its store of recent results. That result must be the
// one the computation gives, and two different species must never share one:
// isomers with the same formula, the same atoms and the same multiset of
// atom neighbourhoods are canonicalised in turn, in many numberings.
TEST(CanonicalNumbering, RecentFormsAreExactAndNeverShared) {
  const std::pair<const char*, const char*> pairs[] = {
      {"CC(C)CCC", "CCC(C)CC"},              // 2- and 3-methylpentane
      {"C[CH]CCCC", "CC[CH]CCC"},            // hex-2-yl and hex-3-yl
      {"CCCC(C)O[O]", "CCC(CC)O[O]"},        // 2- and 3-pentylperoxy
      {"[CH2]CCC(C)OO", "C[CH]CC(C)OO"},     // QOOH isomers
      {"C=CCCC", "CC=CCC"},                  // pent-1-ene, pent-2-ene
      {"CC1CCC(C)CC1", "CC1CCCC(C)C1"},      // 1,4- and 1,3-dimethylcyclohexane
      {"OCCCC", "CC(O)CC"},                  // butan-1-ol, butan-2-ol
      {"CCOCC", "CCCOC"},                    // diethyl and methyl propyl ether
      {"[CH2]C=CCC", "C[CH]C=CC"},           // pentenyl radicals
      {"Cc1ccc(C)cc1", "Cc1cccc(C)c1"},      // p- and m-xylene
  };
  std::mt19937 rng(2026);
  for (const auto& pair : pairs) {
    const molecInfo a = structureOf(pair.first);
    const molecInfo b = structureOf(pair.second);
    ASSERT_EQ(a.getFormula(), b.getFormula()) << pair.first;
    for (int trial = 0; trial < 30; ++trial) {
      const molecInfo forms[2] = {renumbered(a, rng), renumbered(b, rng)};
      std::string states[2];
      for (int side = 0; side < 2; ++side) {
        molecule computed;
        computed.set(forms[side], "x");
        ASSERT_EQ(computed.canonicalise(), 0);
        states[side] = canonicalState(computed);
        // Twice through makeUnique: the second time from the store.
        for (int pass = 0; pass < 2; ++pass) {
          molecule m;
          m.set(forms[side], "x");
          ASSERT_EQ(m.makeUnique(), 0);
          EXPECT_EQ(canonicalState(m), states[side])
              << (side ? pair.second : pair.first) << " trial " << trial << " pass " << pass;
        }
      }
      EXPECT_NE(states[0], states[1]) << pair.first << " / " << pair.second;
    }
  }

  // A structure without resonance partners keeps whatever sum it held, from
  // the store as from the computation.
  molecule first = moleculeOf("CCCC");
  first.resoSum = structureOf("CC");
  ASSERT_EQ(first.makeUnique(), 0);
  molecule second = moleculeOf("CCCC");
  second.resoSum = structureOf("CCO");
  ASSERT_EQ(second.makeUnique(), 0);
  EXPECT_EQ(second.resoSum.compare(structureOf("CCO")), 0);

  // A structure the canonical form refuses is refused every time.
  molecule refused;
  refused.set(buildStructure({6, 6, 6}, {{0, 1, 1}}), "disconnected");
  for (int pass = 0; pass < 2; ++pass) {
    std::string out = captureStdout([&] { EXPECT_EQ(refused.makeUnique(), -1); });
    EXPECT_NE(out.find("disconnected"), std::string::npos) << pass;
    EXPECT_EQ(refused.unique, 0);
  }
}
