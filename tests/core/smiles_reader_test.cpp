#include <gtest/gtest.h>

#include "core/smiles.h"
#include "smiles_test_support.h"


using notation_test::describe;

namespace {

struct readCase {
  const char* text;
  const char* structure;  // describe() of the structure as read
};

// Parses the text and gives describe() of the result, or "FAIL:" and the
// printed message.
std::string readBack(const std::string& text) {
  molecInfo out;
  int result = 0;
  std::string printed = captureStdout([&] {
    molSMILES parser;
    result = parser.parse(text, out);
  });
  if (result != 0) return "FAIL:" + printed;
  EXPECT_EQ(printed, "") << text;
  EXPECT_EQ(out.nAtoms, static_cast<int>(out.atoms.size())) << text;
  return describe(out);
}

}  // namespace

TEST(SmilesReader, AcceptedTextsGiveAtomsInTextOrder) {
  const readCase cases[] = {
      // Branches: slots in text order, the bond to the predecessor first.
      {"CC(C)C", "C[1] C[0,2,3] C[1] C[1]"},
      {"C(C)(C)(C)C", "C[1,2,3,4] C[0] C[0] C[0] C[0]"},
      {"CCO", "C[1] C[0,2] O[1]"},
      {"OCC", "O[1] C[0,2] C[1]"},
      {"CC(=O)C", "C[1] C[0,=2,3] O[=1] C[1]"},
      {"C(C(C)C)C", "C[1,4] C[0,2,3] C[1] C[1] C[0]"},
      // Bond symbols.
      {"C=O", "C[=1] O[=0]"},
      {"C#C", "C[#1] C[#0]"},
      {"C-C", "C[1] C[0]"},
      {"C*C", "C[*1] C[*0]"},
      {"CCl", "C[1] Cl[0]"},
      {"BrCBr", "Br[1] C[0,2] Br[1]"},
      // Ring closures come last in both atoms' slots.
      {"C1CCCCC1", "C[1,5] C[0,2] C[1,3] C[2,4] C[3,5] C[4,0]"},
      {"C1CCC1", "C[1,3] C[0,2] C[1,3] C[2,0]"},
      {"C%12CCC%12", "C[1,3] C[0,2] C[1,3] C[2,0]"},
      {"C%01CCC1", "C[1,3] C[0,2] C[1,3] C[2,0]"},
      {"C11CC1", "C[1,2] C[0,2] C[1,0]"},
      {"C1CC1(C)", "C[1,2] C[0,2] C[1,3,0] C[2]"},
      // Aromatic atoms become one Kekule structure; an odd set leaves a radical.
      {"c1ccccc1", "C[=1,5] C[=0,2] C[1,=3] C[=2,4] C[3,=5] C[=4,0]"},
      {"c1ccncc1", "C[=1,5] C[=0,2] C[1,=3] N[=2,4] C[3,=5] C[=4,0]"},
      {"c1cccc1", "C[=1,4] C[=0,2] C[1,=3] C[=2,4] C.[3,0]"},
      {"c", "C.[]"},
      {"C:C", "C[=1] C[=0]"},
      {"C$C", "C[#1] C[#0]"},
      // Bracket atoms: written hydrogens fix the radical electrons, dots fix them directly.
      {"[CH3]", "C.[]"},
      {"[C.]", "C.[]"},
      {"[CH2]C", "C.[1] C[0]"},
      {"C[CH2]", "C[1] C.[0]"},
      {"[CH3]C", "C[1] C[0]"},
      {"[C..]", "C..[]"},
      {"[C.2]", "C..[]"},
      {"[CH2]", "C..[]"},
      {"[C]", "C....[]"},
      {"[OH]", "O.[]"},
      {"[O.]", "O.[]"},
      {"CC[O]", "C[1] C[0,2] O.[1]"},
      {"CCO[O]", "C[1] C[0,2] O[1,3] O.[2]"},
      {"[SiH4]", "Si[]"},
      {"[cH]1ccccc1", "C[=1,5] C[=0,2] C[1,=3] C[=2,4] C[3,=5] C[=4,0]"},
      // Sulphur's extra valence covers the bonds of a sulphone.
      {"CS(=O)(=O)C", "C[1] S[0,=2,=3,4] O[=1] O[=1] C[1]"},
  };
  for (const readCase& c : cases) EXPECT_EQ(readBack(c.text), c.structure) << c.text;
}

TEST(SmilesReader, ColonAndDollarBondsCarryTheMark) {
  molecInfo out;
  molSMILES parser;
  ASSERT_EQ(parser.parse("C1:CCC1", out), 0);
  EXPECT_EQ(out.atoms[0].bonds[0].flag, 1);
  EXPECT_EQ(out.atoms[1].bonds[0].flag, 1);
  EXPECT_EQ(out.atoms[1].bonds[1].flag, 0);
  EXPECT_EQ(out.atoms[0].bonds[1].flag, 0);  // the ring closure is unmarked
  EXPECT_EQ(out.atoms[0].bonds[0].nbrElement, 6);
}

TEST(SmilesReader, RejectedTextsPrintOneReason) {
  const std::string parse = "FAIL:molSMILES: SMILES parse error.\n";
  const std::string ring = "FAIL:molSMILES: SMILES parse error (ring).\n";
  const std::string valence = "FAIL:molSMILES: SMILES parse error (valence).\n";
  const std::string charge = "FAIL:molSMILES: charged molecule is not supported by BRALO.\n";
  const std::string twoRings =
      "FAIL:molSMILES: two or more ring molecule is not supported by BRALO.\n";
  const std::string dot = "FAIL:molSMILES: disconnected structure (\".\") is not supported by BRALO.\n";
  const std::string fifth =
      "FAIL:molSMILES: more than four bonds on one atom is not supported by BRALO.\n";
  const std::string bonded = "FAIL:molSMILES: ring closure between two atoms that are already bonded.\n";
  const std::pair<const char*, std::string> cases[] = {
      {"", parse},
      {"(C)C", parse},
      {"C()C", parse},
      {"C(", parse},
      {"C(C", parse},
      {"C=", parse},
      {"=C", parse},
      {"C)", parse},
      {"CX", parse},
      {"C=(C)C", parse},
      {"C=1CC1", parse},
      {"[C", parse},
      {"[]", parse},
      {"[Xx]", parse},
      {"[CH3.]", parse},
      {"[C..2]", parse},
      {"[C++2]", parse},
      {"C%1", parse},
      {"C%1x", parse},
      {"C([C)]", parse},
      {"C\xc3\xa9", parse},
      {"\xe9", parse},
      {"C.C", dot},
      {"CC(.C)", dot},
      {"C1CC", ring},
      {"C1CCC2CC1", ring},
      {"C1C1", bonded},
      {"C12CC12", bonded},
      {"C1(C)(C)(C)CC1", fifth},
      {"C(C)(C)(C)(C)C", fifth},
      {"C1CC1C2CC2", twoRings},
      {"C1CC1C1CC1", twoRings},
      {"c1ccc2ccccc2c1", twoRings},
      {"c1cc[nH]c1", valence},
      {"[CH5]", valence},
      {"C=C=C=C(=C)C", valence},
      {"[SH4]", valence},
      {"[CH99999999999]", valence},
      {"[NH4+]", charge},
      {"[O-]C", charge},
      {"[CH3+]", charge},
  };
  for (const auto& c : cases) EXPECT_EQ(readBack(c.first), c.second) << c.first;
}

// Stereo marks of database exports are dropped with one warning: the text
// reads as the same text without them. Isotope masses are refused, naming the
// character where the mass starts.
TEST(SmilesReader, StereoMarksAreIgnoredAndIsotopesRefused) {
  const std::pair<const char*, const char*> stereo[] = {
      {"C/C=C\\C", "CC=CC"},
      {"F/C=C/F", "FC=CF"},
      {"C[C@H](O)CC", "C[CH](O)CC"},
      {"C[C@@H](O)CC", "C[CH](O)CC"},
      {"C[C@TH2H](O)CC", "C[CH](O)CC"},
      {"C/C=C/1CC1", "CC=C1CC1"},
      {"[C@H3]", "[CH3]"},
  };
  for (const auto& c : stereo) {
    molecInfo out;
    int result = -1;
    std::string printed = captureStdout([&] {
      molSMILES parser;
      result = parser.parse(c.first, out);
    });
    ASSERT_EQ(result, 0) << c.first << "\n" << printed;
    EXPECT_EQ(printed, "WARNING molSMILES: stereo marks (/ \\ @) in [" + std::string(c.first) +
                           "] ignored: they do not change the mechanism.\n");
    EXPECT_EQ(describe(out), readBack(c.second)) << c.first;
  }
  const std::pair<const char*, const char*> isotopes[] = {
      {"[13CH4]", "Character 2 (\"13\" in [[13CH4]])"},
      {"C[2H]", "Character 3 (\"2\" in [C[2H]])"},
      {"CC[18OH]", "Character 4 (\"18\" in [CC[18OH]])"},
      {"C/C=C/[13CH3]", "Character 8 (\"13\" in [C/C=C/[13CH3]])"},
  };
  for (const auto& c : isotopes)
    EXPECT_EQ(readBack(c.first), "FAIL:molSMILES: SMILES parse error. " + std::string(c.second) +
                                     " is an isotope mass: isotopes are not supported by BRALO.\n");
}

// Texts beyond what a molecule record holds stop at atom 1001 with one
// message: a long chain, and branches nested so deep that following them one
// call per level would overflow the stack.
TEST(SmilesReader, HugeTextsFailQuickly) {
  const std::string tooMany = "FAIL:molSMILES: more than 1000 atoms is not supported by BRALO.\n";
  std::string nested;
  for (int i = 0; i < 100000; ++i) nested += "C(";
  nested += "C" + std::string(100000, ')');
  const std::pair<std::string, std::string> cases[] = {
      {std::string(1000, 'C'), ""},
      {std::string(1001, 'C'), tooMany},
      {std::string(100000, 'C'), tooMany},
      {nested, tooMany},
  };
  for (const auto& c : cases) {
    std::string result = readBack(c.first);
    EXPECT_EQ(result.rfind("FAIL:", 0) == 0 ? result : "", c.second) << c.first.size();
  }
}

TEST(SmilesReader, FailedParseLeavesTheOutputAlone) {
  molecInfo out;
  molSMILES ok;
  ASSERT_EQ(ok.parse("CCO", out), 0);
  const std::string before = describe(out);
  captureStdout([&] {
    molSMILES parser;
    EXPECT_EQ(parser.parse("CC(", out), -1);
  });
  EXPECT_EQ(describe(out), before);
}

TEST(SmilesReader, NamePrefixAndFailureClearsTheMolecule) {
  const groupLibrary& groups = shippedGroups();
  const typeLibrary& types = shippedTypes();
  molecule m;
  EXPECT_EQ(captureStdout([&] { EXPECT_EQ(m.setBySMILES("'n-'CCCC", groups, types), 0); }), "");
  EXPECT_EQ(m.name, "n-C4H10");
  EXPECT_EQ(describe(m.info), "C[1] C[0,2] C[1,3] C[2]");
  EXPECT_EQ(m.unique, 0);
  EXPECT_EQ(m.nEquivStart, 0);

  ASSERT_EQ(m.setBySMILES("''CCCC", groups, types), 0);
  EXPECT_EQ(m.name, "C4H10");
  ASSERT_EQ(m.setBySMILES("CCCC", groups, types), 0);
  EXPECT_EQ(m.name, "C4H10");

  // A missing closing quote fails without a message; a parse failure with one.
  for (const char* text : {"'n-CCCC", "'"}) {
    ASSERT_EQ(m.setBySMILES("CCC", groups, types), 0);
    EXPECT_EQ(captureStdout([&] { EXPECT_EQ(m.setBySMILES(text, groups, types), -1); }), "")
        << text;
    EXPECT_EQ(m.name, "");
    EXPECT_EQ(m.info.nAtoms, 0);
  }
  ASSERT_EQ(m.setBySMILES("CCC", groups, types), 0);
  EXPECT_EQ(captureStdout([&] { EXPECT_EQ(m.setBySMILES("'x'C.C", groups, types), -1); }),
            "molSMILES: disconnected structure (\".\") is not supported by BRALO.\n");
  EXPECT_EQ(m.name, "");
  EXPECT_EQ(m.info.nAtoms, 0);
  EXPECT_TRUE(m.info.atoms.empty());
}
