#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "molecule_test_support.h"

namespace {

// Reads one record from the text; the result and what was printed.
int readRecord(const std::string& text, molecule& m, std::string& printed) {
  std::istringstream in(text);
  int result = 0;
  printed = captureStdout([&] { result = m.read(in); });
  return result;
}

const char* const ethanolAsGiven =
    "!----- C2H6O [ethanol] -----------------------------------------------\n"
    "\n"
    "molecule{ [ethanol] 0 0 0 0 0 0\n"
    "  molecInfo{ 3\n"
    "    atomInfo{ 6 0 1\n"
    "      bondInfo{ 1 6 1 }\n"
    "    }\n"
    "    atomInfo{ 6 0 2\n"
    "      bondInfo{ 1 6 0 }\n"
    "      bondInfo{ 1 8 2 }\n"
    "    }\n"
    "    atomInfo{ 8 0 1\n"
    "      bondInfo{ 1 6 1 }\n"
    "    }\n"
    "  }\n"
    "}\n"
    "\n";

const char* const ethanolCanonical =
    "!----- C2H6O [ethanol] -----------------------------------------------\n"
    "\n"
    "molecule{ [ethanol] 1 0 1 0 1 0\n"
    "  molecInfo{ 3\n"
    "    atomInfo{ 8 0 1\n"
    "      bondInfo{ 1 6 1 }\n"
    "    }\n"
    "    atomInfo{ 6 0 2\n"
    "      bondInfo{ 1 6 2 }\n"
    "      bondInfo{ 1 8 0 }\n"
    "    }\n"
    "    atomInfo{ 6 0 1\n"
    "      bondInfo{ 1 6 1 }\n"
    "    }\n"
    "  }\n"
    "  molecByChains{ 1\n"
    "    atomChain{ 0 0 3 atomIndex[ 0 1 2 ] }\n"
    "  }\n"
    "}\n"
    "\n";

// A record of two carbons: the structure block is given, the rest is fixed.
std::string ethaneRecord(const std::string& integers, const std::string& structure,
                         const std::string& rest = "}\n") {
  return "molecule{ [x] " + integers + "\n" + structure + rest;
}

const char* const ethaneStructure =
    "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ 1 6 1 } } atomInfo{ 6 0 1 bondInfo{ 1 6 0 } } }\n";

}  // namespace

TEST(MoleculeRecord, EthanolBeforeAndAfterCanonicalisation) {
  molecule ethanol = moleculeOf("CCO", "ethanol");
  EXPECT_EQ(recordOf(ethanol), ethanolAsGiven);
  ASSERT_EQ(ethanol.makeUnique(), 0);
  EXPECT_EQ(recordOf(ethanol), ethanolCanonical);

  molecule back;
  std::string printed;
  ASSERT_EQ(readRecord(ethanolCanonical, back, printed), 0);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(back.chains.chains[0].chainCode, ethanol.chains.chains[0].chainCode);
  EXPECT_EQ(back.chains.chains[0].chainText, ethanol.chains.chains[0].chainText);
  EXPECT_EQ(recordOf(back), ethanolCanonical);
}

TEST(MoleculeRecord, WrittenReadAndWrittenAgainIsIdentical) {
  for (const char* smiles : {"CCO", "CC(C)(C)CC(C)C", "[CH2]c1ccccc1", "CC=C[CH2]", "CC1CCCCC1",
                             "CCCCO[O]", "[CH2]C=CC=C", "O=C1CCCCC1", "C", "c1ccccc1"}) {
    molecule m = moleculeOf(smiles, std::string("n-") + smiles);
    ASSERT_EQ(m.makeUnique(), 0) << smiles;
    m.rxnFlag = 1;
    const std::string first = recordOf(m);
    molecule back;
    std::string printed;
    ASSERT_EQ(readRecord(first, back, printed), 0) << smiles << printed;
    EXPECT_EQ(recordOf(back), first) << smiles;
    EXPECT_EQ(back.name, m.name);
    EXPECT_EQ(back.info.compare(m.info), 0) << smiles;
    EXPECT_EQ(back.resoSum.compare(m.resoSum), 0) << smiles;
    EXPECT_EQ(back.chains.isSame(m.chains), 1) << smiles;
    for (int c = 0; c < m.chains.nChains; ++c)
      EXPECT_EQ(back.chains.chains[c].chainText, m.chains.chains[c].chainText) << smiles;
  }
}

TEST(MoleculeRecord, CommentLineIsFilledToColumn70) {
  struct Case {
    int nameLength;
    int dashes;
  };
  // "!----- CH4 [" and "] " take 14 characters around the name.
  const Case cases[] = {{0, 56}, {54, 2}, {55, 1}, {70, 1}};
  for (const Case& c : cases) {
    molecule m = moleculeOf("C", std::string(c.nameLength, 'a'));
    std::string record = recordOf(m);
    std::string line = record.substr(0, record.find('\n'));
    std::string head = "!----- CH4 [" + m.name + "] ";
    EXPECT_EQ(line, head + std::string(c.dashes, '-')) << c.nameLength;
  }
}

TEST(MoleculeRecord, ReadsRecordsUntilTheFileEnds) {
  std::ifstream in(std::string(BRALO_TEST_FIXTURES) + "/core/two_records.dat");
  ASSERT_TRUE(in.good());
  std::vector<molecule> read;
  for (;;) {
    molecule m;
    if (m.read(in) != 0) break;
    read.push_back(m);
  }
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].name, "CH4");
  EXPECT_EQ(read[0].info.getFormula(), "CH4");
  EXPECT_EQ(read[0].rxnFlag, 1);
  EXPECT_EQ(read[1].name, "C2H5");
  EXPECT_EQ(read[1].info.firstRadCenter(), 1);
  EXPECT_EQ(read[1].chains.chains[0].chainText, " C.- C ");
}

TEST(MoleculeRecord, GrammarCases) {
  struct Case {
    const char* label;
    std::string text;
    int result;
  };
  const Case cases[] = {
      {"empty name", "molecule{ [] 0 0 0 0 0 0 molecInfo{ 0 } }\n", 0},
      {"no atoms", ethaneRecord("0 0 0 0 0 0", "molecInfo{ 0 }\n"), 0},
      {"text as number", ethaneRecord("x 0 1 0 y 0", ethaneStructure), -1},  // a number is whole
      {"name without bracket", "molecule{ [a 0 0 0 0 0 0 molecInfo{ 0 } }\n", -1},
      {"bare name", "molecule{ x 0 0 0 0 0 0 molecInfo{ 0 } }\n", -1},
      {"wrong keyword", "Molecule{ [a] 0 0 0 0 0 0 molecInfo{ 0 } }\n", -1},
      {"chains without unique",
       ethaneRecord("0 0 1 0 1 0", ethaneStructure,
                    "molecByChains{ 1 atomChain{ 0 0 2 atomIndex[ 0 1 ] } } }\n"),
       -1},
      {"second structure without resonance",
       ethaneRecord("0 0 1 0 1 0", ethaneStructure, std::string(ethaneStructure) + "}\n"), -1},
      {"ends inside", ethaneRecord("0 0 1 0 1 0", "molecInfo{ 2 atomInfo{ 6 0 1", ""), -1},
      {"last token without separator", "molecule{ [a] 0 0 0 0 0 0 molecInfo{ 0 } }", -1},
      {"nothing", "\n! comment only\n\n", -1},
  };
  for (const Case& c : cases) {
    molecule m;
    std::string printed;
    EXPECT_EQ(readRecord(c.text, m, printed), c.result) << c.label;
    EXPECT_EQ(printed, "") << c.label;
  }
  molecule named;
  std::string printed;
  readRecord("molecule{ [] 0 0 0 0 0 0 molecInfo{ 0 } }\n", named, printed);
  EXPECT_EQ(named.name, "");
}

TEST(MoleculeRecord, ConsistencyCheck) {
  struct Case {
    const char* label;
    const char* structure;
    const char* message;
  };
  const char* const mismatch = "ERROR molecInfo::checkParam [bond mismatch]\n";
  const Case cases[] = {
      {"radical 2 is one centre", "molecInfo{ 2 atomInfo{ 6 2 1 bondInfo{ 1 6 1 } } "
                                  "atomInfo{ 6 0 1 bondInfo{ 1 6 0 } } }", ""},
      {"two centres", "molecInfo{ 2 atomInfo{ 6 1 1 bondInfo{ 1 6 1 } } "
                      "atomInfo{ 6 1 1 bondInfo{ 1 6 0 } } }",
       "ERROR molecInfo::checkParam [too many rad. centers]\n"},
      {"one-sided bond", "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ 1 6 1 } } atomInfo{ 6 0 0 } }",
       mismatch},
      {"orders disagree", "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ 2 6 1 } } "
                          "atomInfo{ 6 0 1 bondInfo{ 1 6 0 } } }", mismatch},
      {"wrong partner element", "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ 1 8 1 } } "
                                "atomInfo{ 6 0 1 bondInfo{ 1 6 0 } } }", mismatch},
      {"twice on the first atom", "molecInfo{ 2 atomInfo{ 6 0 2 bondInfo{ 1 6 1 } bondInfo{ 1 6 1 } } "
                                  "atomInfo{ 6 0 1 bondInfo{ 1 6 0 } } }",
       "ERROR molecInfo::checkParam [bond duplicate]\n"},
      {"twice on the second atom", "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ 1 6 1 } } "
                                   "atomInfo{ 6 0 2 bondInfo{ 1 6 0 } bondInfo{ 1 6 0 } } }", mismatch},
      {"twice on both", "molecInfo{ 2 atomInfo{ 6 0 2 bondInfo{ 1 6 1 } bondInfo{ 1 6 1 } } "
                        "atomInfo{ 6 0 2 bondInfo{ 1 6 0 } bondInfo{ 1 6 0 } } }", mismatch},
      {"over-bonded oxygen", "molecInfo{ 2 atomInfo{ 8 0 1 bondInfo{ 3 6 1 } } "
                             "atomInfo{ 6 0 1 bondInfo{ 3 8 0 } } }",
       "ERROR molecInfo::checkParam [invalid bonds]\n"},
      {"radical count at the int limit", "molecInfo{ 2 atomInfo{ 6 2147483647 1 bondInfo{ 1 6 1 } } "
                                         "atomInfo{ 6 0 1 bondInfo{ 1 6 0 } } }",
       "ERROR molecInfo::checkParam [invalid bonds]\n"},
  };
  for (const Case& c : cases) {
    molecule m;
    std::string printed;
    int result = readRecord(ethaneRecord("0 0 1 0 1 0", std::string(c.structure) + "\n"), m, printed);
    EXPECT_EQ(printed, c.message) << c.label;
    EXPECT_EQ(result, *c.message ? -1 : 0) << c.label;
  }
  // A structure with two radical centres is written but cannot be read back.
  molecule biradical = moleculeOf("[CH2]C[CH2]");
  molecule back;
  std::string printed;
  EXPECT_EQ(readRecord(recordOf(biradical), back, printed), -1);
}

// Records that break the limits of the model are refused before they are
// used: no crash, no huge allocation, one message.
TEST(MoleculeRecord, HostileRecordsAreRefused) {
  struct Case {
    const char* label;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      // beyond the int range: refused as a number, reported by the file's reader
      {"huge atom count", ethaneRecord("0 0 1 0 1 0", "molecInfo{ 99999999999 }\n"), ""},
      {"negative atom count", ethaneRecord("0 0 1 0 1 0", "molecInfo{ -2 }\n"),
       "ERROR molecInfo::read [atom count out of range]\n"},
      {"five bonds", ethaneRecord("0 0 1 0 1 0", "molecInfo{ 1 atomInfo{ 6 0 5 }\n"),
       "ERROR atomInfo::read [bond count out of range]\n"},
      {"negative bonds", ethaneRecord("0 0 1 0 1 0", "molecInfo{ 1 atomInfo{ 6 0 -1 } }\n"),
       "ERROR atomInfo::read [bond count out of range]\n"},
      {"negative radical", ethaneRecord("0 0 1 0 1 0", "molecInfo{ 1 atomInfo{ 6 -3 0 } }\n"),
       "ERROR atomInfo::read [negative radical count]\n"},
      {"partner past the end",
       ethaneRecord("0 0 1 0 1 0", "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ 1 6 2 } }\n"),
       "ERROR molecInfo::read [bond partner out of range]\n"},
      {"negative partner",
       ethaneRecord("0 0 1 0 1 0", "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ 1 6 -4 } }\n"),
       "ERROR molecInfo::read [bond partner out of range]\n"},
      {"bond order 7",
       ethaneRecord("0 0 1 0 1 0", "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ 7 6 1 } } "
                                   "atomInfo{ 6 0 1 bondInfo{ 7 6 0 } } }\n"),
       "ERROR molecule::read [bond order out of range]\n"},
      {"negative bond order",
       ethaneRecord("0 0 1 0 1 0", "molecInfo{ 2 atomInfo{ 6 0 1 bondInfo{ -1 6 1 } } "
                                   "atomInfo{ 6 0 1 bondInfo{ -1 6 0 } } }\n"),
       "ERROR molecule::read [bond order out of range]\n"},
      {"unique without chains", ethaneRecord("1 0 1 0 1 0", ethaneStructure, "molecByChains{ 0 } }\n"),
       "ERROR molecule::read [chains missing]\n"},
      {"too many chains", ethaneRecord("1 0 1 0 1 0", ethaneStructure, "molecByChains{ 3 }\n"),
       "ERROR molecByChains::read [chain count out of range]\n"},
      {"chain atom past the end",
       ethaneRecord("1 0 1 0 1 0", ethaneStructure, "molecByChains{ 1 atomChain{ 0 0 2 atomIndex[ 0 2 ] } } }\n"),
       "ERROR atomChain::read [atom out of range]\n"},
      {"negative chain atom",
       ethaneRecord("1 0 1 0 1 0", ethaneStructure, "molecByChains{ 1 atomChain{ 0 0 1 atomIndex[ -1 ] } } }\n"),
       "ERROR atomChain::read [atom out of range]\n"},
      {"chain longer than the molecule",
       ethaneRecord("1 0 1 0 1 0", ethaneStructure, "molecByChains{ 1 atomChain{ 0 0 9 atomIndex[ 0 1 ] } } }\n"),
       "ERROR atomChain::read [chain length out of range]\n"},
      {"negative chain length",
       ethaneRecord("1 0 1 0 1 0", ethaneStructure, "molecByChains{ 1 atomChain{ 0 0 -1 atomIndex[ ] } } }\n"),
       "ERROR atomChain::read [chain length out of range]\n"},
      {"huge resonance structure",
       ethaneRecord("0 0 1 0 2 0", ethaneStructure, "molecInfo{ 2147483647 }\n"),
       "ERROR molecInfo::read [atom count out of range]\n"},
  };
  for (const Case& c : cases) {
    molecule m;
    std::string printed;
    EXPECT_EQ(readRecord(c.text, m, printed), -1) << c.label;
    EXPECT_EQ(printed, c.message) << c.label;
  }
}
