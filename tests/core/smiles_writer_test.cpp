#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/smiles.h"
#include "smiles_test_support.h"


using notation_test::describe;

using notation_test::readSmiles;

namespace {

std::string canonicalSmiles(const std::string& text) { return readSmiles(text).getSMILES(); }

}  // namespace

TEST(SmilesWriter, CanonicalTextOfKnownSpecies) {
  // Input written from another atom or order than the canonical text.
  const std::pair<const char*, const char*> cases[] = {
      {"C", "C"},
      {"O", "O"},
      {"[CH3]", "[CH3]"},
      {"[O]", "[O]"},
      {"[OH]", "[OH]"},
      {"CCO", "OCC"},
      {"C[CH2]", "[CH2]C"},
      {"CC(C)C", "CC(C)C"},
      {"C(C)(C)(C)C", "CC(C)(C)C"},
      {"C(C)(C)C(C)C", "CC(C)C(C)C"},
      {"CC(C)=O", "O=C(C)C"},
      {"CCCCCC", "CCCCCC"},
      {"C1CCCCC1", "C1CCCCC1"},
      {"C1CCCC(C)C1", "C1(C)CCCCC1"},
      {"C1CCC[CH]C1", "[CH]1CCCCC1"},
      {"c1ccccc1", "C1=CC=CC=C1"},
      {"C#C", "C#C"},
      {"C*C", "C*C"},
      {"[SiH4]", "[SiH4]"},
      {"ClCCl", "ClCCl"},
  };
  for (const auto& c : cases) EXPECT_EQ(canonicalSmiles(c.first), c.second) << c.first;
}

TEST(SmilesWriter, CanonicalisesOnceAndRepeats) {
  molecule m = readSmiles("OCC(C)C");
  ASSERT_EQ(m.unique, 0);
  std::string first = m.getSMILES();
  EXPECT_EQ(m.unique, 1);
  molecInfo after = m.info;
  EXPECT_EQ(m.getSMILES(), first);
  EXPECT_TRUE(m.info.isSame(after));
}

TEST(SmilesWriter, UnknownElementIsAnEmptyBracket) {
  molecule m;
  molecInfo s;
  s.nAtoms = 1;
  s.atoms.resize(1);
  s.atoms[0].element = 117;
  m.set(s, "X");
  std::string text;
  std::string printed = captureStdout([&] { text = m.getSMILES(); });
  EXPECT_EQ(text, "[]");
  EXPECT_NE(printed.find("unsupported element #117"), std::string::npos);
}

TEST(SmilesWriter, HydrogenSuffix) {
  const std::pair<int, const char*> cases[] = {{-1, ""}, {0, ""}, {1, "H"}, {2, "H2"}, {12, "H12"}};
  for (const auto& c : cases) EXPECT_EQ(smilesBuilder::hydrogenSuffix(c.first), c.second);
}

// Chain sets that do not describe the structure give -1 without reading out
// of bounds; getSMILES then gives "(error)".
TEST(SmilesWriter, ChainsThatDoNotFitAreRefused) {
  molecule propane = readSmiles("CCC");
  ASSERT_EQ(propane.makeUnique(), 0);
  const molecInfo& s = propane.info;
  // Built by hand: the chain codes are not needed and could not be made for bad indices.
  auto chain = [](std::vector<int> atoms, int endMark = 0) {
    atomChain c;
    c.endMark = endMark;
    c.n = static_cast<int>(atoms.size());
    c.atomIndex = atoms;
    return c;
  };
  struct Case {
    const char* what;
    std::vector<atomChain> chains;
  };
  const Case cases[] = {
      {"no chain", {}},
      {"index out of range", {chain({0, 1, 7})}},
      {"negative index", {chain({-1, 1, 2})}},
      {"atoms not bonded", {chain({0, 2})}},
      {"ring not closed", {chain({0, 1, 2}, 1)}},
      {"branch with no common atom", {chain({0, 1, 2}), chain({2, 1})}},
      {"branch adding no atom", {chain({0, 1, 2}), chain({0, 1})}},
  };
  for (const Case& c : cases) {
    molecByChains set;
    for (const atomChain& a : c.chains) set.add(a);
    smilesBuilder builder;
    builder.reset();
    EXPECT_EQ(builder.build(s, set), -1) << c.what;
    molecule broken = propane;
    broken.chains = set;
    EXPECT_EQ(broken.getSMILES(), "(error)") << c.what;
  }
  // A ring closed by its double bond cannot be written with a plain digit.
  molecule cyclohexene = readSmiles("C1=CCCCC1");
  ASSERT_EQ(cyclohexene.makeUnique(), 0);
  ASSERT_EQ(cyclohexene.info.getBondOrder(0, 1), 2);
  molecByChains closedByDouble;
  closedByDouble.add(chain({0, 5, 4, 3, 2, 1}, 1));
  smilesBuilder ringBuilder;
  ringBuilder.reset();
  EXPECT_EQ(ringBuilder.build(cyclohexene.info, closedByDouble), -1);
  molecByChains closedBySingle;
  closedBySingle.add(chain({1, 0, 5, 4, 3, 2}, 1));
  ringBuilder.reset();
  ASSERT_EQ(ringBuilder.build(cyclohexene.info, closedBySingle), 0);
  EXPECT_EQ(ringBuilder.getString(), "C1=CCCCC1");

  // nChains larger than the chains held.
  molecByChains lying = propane.chains;
  lying.nChains = 5;
  smilesBuilder builder;
  builder.reset();
  EXPECT_EQ(builder.build(s, lying), 0);
  EXPECT_EQ(builder.getString(), "CCC");
}

// The shared corpus: every species read, written, read again and written
// again gives the same text and the same canonical structure; the same species
// written as random non-canonical SMILES, and renumbered at random, gives the
// identical text.
TEST(SmilesWriter, CorpusRoundTripAndOrderIndependence) {
  const std::vector<std::string> corpus =
      notation_test::readListFile(BRALO_TEST_FIXTURES "/corpus_smiles.txt");
  ASSERT_GE(corpus.size(), 100u);
  std::mt19937 rng(20230420);
  notation_test::randomSmiles writer(rng);
  std::set<std::string> texts;
  for (const std::string& input : corpus) {
    molecule m = readSmiles(input);
    std::string text = m.getSMILES();
    ASSERT_NE(text, "(error)") << input;
    EXPECT_TRUE(texts.insert(text).second) << input << " repeats " << text;

    molecule back = readSmiles(text);
    EXPECT_EQ(back.info.getFormula(), m.info.getFormula()) << input;
    EXPECT_EQ(back.getSMILES(), text) << input;
    EXPECT_TRUE(back.info.isSame(m.info)) << input << " -> " << text;

    for (int trial = 0; trial < 6; ++trial) {
      std::string other;
      for (int attempt = 0; attempt < 20 && other.empty(); ++attempt) other = writer.write(m.info);
      ASSERT_FALSE(other.empty()) << input;
      EXPECT_EQ(canonicalSmiles(other), text) << input << " written as " << other;

      molecule shuffled;
      shuffled.set(renumbered(m.info, rng), "x");
      EXPECT_EQ(shuffled.getSMILES(), text) << input << " renumbered";
    }
  }
}
