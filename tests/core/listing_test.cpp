// Structure pictures drawn from known chain sets, and species listing blocks
// compared byte for byte with golden files.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/chains.h"
#include "core/library_io.h"
#include "core/molecule.h"
#include "core/smiles.h"
#include "molecule_test_support.h"
#include "tests/common/test_files.h"
#include "properties/groups.h"
#include "properties/type_library.h"

namespace {

const std::string fixtureDir = std::string(BRALO_TEST_FIXTURES) + "/core/listing/";

struct chainSpec {
  int endMark;
  int startMark;
  std::vector<int> atoms;
};

std::vector<std::string> picture(const molecInfo& s, const std::vector<chainSpec>& specs) {
  molecByChains set;
  for (const chainSpec& c : specs) {
    atomChain chain;
    chain.set(c.endMark, c.startMark, static_cast<int>(c.atoms.size()), c.atoms, s);
    set.add(chain);
  }
  std::vector<std::string> lines;
  set.drawTree(lines, 0);
  return lines;
}

using Lines = std::vector<std::string>;

/// The group and type tables of the listing fixtures.
class ListingLibraries : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    libPath bare;
    bare.setFromEnv("BRALO_TEST_NO_SUCH_VARIABLE");
    // Built, the libraries load the installed tables first; keep that off the log.
    captureStdout([&] {
      groupsHeld = std::make_unique<groupLibrary>();
      typesHeld = std::make_unique<typeLibrary>();
      loaded = groupsHeld->load(fixtureDir + "grp_main.dat", fixtureDir + "grp_cyc.dat",
                                fixtureDir + "grp_rad.dat", bare) == 0 &&
               typesHeld->read(fixtureDir + "typ_mol.dat", bare) == 0;
    });
  }
  static void TearDownTestSuite() {
    groupsHeld.reset();
    typesHeld.reset();
  }
  void SetUp() override { ASSERT_TRUE(loaded); }

  static const groupLibrary& groups() { return *groupsHeld; }
  static const typeLibrary& types() { return *typesHeld; }

  static inline std::unique_ptr<groupLibrary> groupsHeld;
  static inline std::unique_ptr<typeLibrary> typesHeld;
  static inline bool loaded = false;

  static std::string listing(molecule& m) {
    std::ostringstream out;
    m.writeListing(out, groups(), types());
    return out.str();
  }
};

struct goldenCase {
  const char* smiles;
  const char* name;
  const char* file;
};

const std::vector<goldenCase> goldenCases = {
    {"CCO", "C2H5OH", "ethanol.txt"},
    {"CC(C)C", "IC4H10", "2-methylpropane.txt"},
    {"CC1CCCCC1", "MCH", "methylcyclohexane.txt"},
    {"C[C](C)C", "TC4H9", "tert-butyl.txt"},
};

}  // namespace

// ---------------------------------------------------------------- pictures

TEST(StructurePicture, WorkedPicturesFromTheirChains) {
  const molecInfo ethanol = buildStructure({8, 6, 6}, {{0, 1, 1}, {1, 2, 1}});
  molecInfo ethyl = buildStructure({6, 6}, {{0, 1, 1}});
  ethyl.atoms[0].radical = 1;
  const molecInfo ring6 = buildStructure(
      {6, 6, 6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 0, 1}});
  const molecInfo benzene = buildStructure(
      {6, 6, 6, 6, 6, 6}, {{0, 1, 2}, {1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 0, 1}});
  const molecInfo isobutane = buildStructure({6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {1, 3, 1}});
  const molecInfo propanone = buildStructure({8, 6, 6, 6}, {{0, 1, 2}, {1, 2, 1}, {1, 3, 1}});
  const molecInfo neopentane =
      buildStructure({6, 6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
  // 2,3-dimethylbutane: 0 CH3, 1 CH, 2 CH, 3 CH3, 4 methyl of 1, 5 methyl of 2.
  const molecInfo dimethylbutane =
      buildStructure({6, 6, 6, 6, 6, 6}, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {1, 4, 1}, {2, 5, 1}});
  const molecInfo methylring =
      buildStructure({6, 6, 6, 6, 6, 6, 6},
                     {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 0, 1}, {0, 6, 1}});

  EXPECT_EQ(picture(ethanol, {{0, 0, {0, 1, 2}}}), (Lines{" O - C - C "}));
  EXPECT_EQ(picture(ethyl, {{0, 0, {0, 1}}}), (Lines{" C.- C "}));
  EXPECT_EQ(picture(ring6, {{1, 0, {0, 1, 2, 3, 4, 5}}}), (Lines{" C - C - C - C - C - C -"}));
  EXPECT_EQ(picture(benzene, {{1, 0, {0, 1, 2, 3, 4, 5}}}), (Lines{" C = C - C = C - C = C -"}));
  EXPECT_EQ(picture(isobutane, {{0, 0, {0, 1, 2}}, {0, 0, {0, 1, 3}}}),
            (Lines{" C - C - C ", "     |_- C "}));
  EXPECT_EQ(picture(propanone, {{0, 0, {0, 1, 2}}, {0, 0, {0, 1, 3}}}),
            (Lines{" O = C - C ", "     |_- C "}));
  EXPECT_EQ(picture(neopentane, {{0, 0, {0, 1, 2}}, {0, 0, {0, 1, 3}}, {0, 0, {0, 1, 4}}}),
            (Lines{" C - C - C ", "     |_- C ", "     |_- C "}));
  // The later group is drawn first; the earlier group's connector runs through it.
  EXPECT_EQ(
      picture(dimethylbutane, {{0, 0, {0, 1, 2, 3}}, {0, 0, {0, 1, 4}}, {0, 0, {0, 1, 2, 5}}}),
      (Lines{" C - C - C - C ", "     |   |_- C ", "     |_- C "}));
  EXPECT_EQ(picture(methylring, {{1, 0, {0, 1, 2, 3, 4, 5}}, {0, 1, {0, 6}}}),
            (Lines{" C - C - C - C - C - C -", " |_- C "}));
}

TEST(StructurePicture, BranchesOfBranchesAndBondSymbols) {
  // 3-(propan-2-yl)pentane's skeleton drawn from pentane: 0-1-2-3-4, 2-5, 5-6, 5-7.
  // The isopropyl branch hangs under atom 2 and its own second methyl under atom 5.
  const molecInfo branched =
      buildStructure({6, 6, 6, 6, 6, 6, 6, 6},
                     {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {2, 5, 1}, {5, 6, 1}, {5, 7, 1}});
  EXPECT_EQ(picture(branched,
                    {{0, 0, {0, 1, 2, 3, 4}}, {0, 0, {0, 1, 2, 5, 6}}, {0, 0, {0, 1, 2, 5, 7}}}),
            (Lines{" C - C - C - C - C ", "         |_- C - C ", "             |_- C "}));

  // Triple bond "%", a biradical atom ":".
  molecInfo propynyl = buildStructure({6, 6, 6}, {{0, 1, 3}, {1, 2, 1}});
  propynyl.atoms[2].radical = 2;
  EXPECT_EQ(picture(propynyl, {{0, 0, {0, 1, 2}}}), (Lines{" C % C - C:"}));

  // A bond of order 4 has no picture symbol: "?" and a message, the picture is still drawn.
  const molecInfo starred = buildStructure({6, 6}, {{0, 1, 4}});
  Lines lines;
  std::string log = captureStdout([&] { lines = picture(starred, {{0, 0, {0, 1}}}); });
  EXPECT_EQ(lines, (Lines{" C ? C "}));
  EXPECT_NE(log.find("ERROR rpsBndOrdr [undefined]\n"), std::string::npos);

  // Nothing to draw: an empty chain set adds no line.
  molecByChains none;
  lines = {"kept"};
  none.drawTree(lines, 0);
  EXPECT_EQ(lines, (Lines{"kept"}));
}

TEST(StructurePicture, MoleculePictureNeedsACanonicalMolecule) {
  // 2,3-dimethylbutane entered in a scrambled order comes out as the worked picture.
  molecule m = moleculeOf("C(C)(C(C)C)C", "m");
  Lines lines{"stale"};
  m.getStructLines(lines);
  EXPECT_TRUE(lines.empty());
  m.makeUnique();
  m.getStructLines(lines);
  EXPECT_EQ(lines, (Lines{" C - C - C - C ", "     |   |_- C ", "     |_- C "}));

  // A canonical flag without chains (a damaged record) draws nothing.
  m.chains.clear();
  m.getStructLines(lines);
  EXPECT_TRUE(lines.empty());
}

// ---------------------------------------------------------------- listing blocks

TEST_F(ListingLibraries, BlocksMatchTheGoldenFiles) {
  for (const goldenCase& c : goldenCases) {
    molecule m = moleculeOf(c.smiles, c.name);
    m.makeUnique();
    std::string golden = readFile(fixtureDir + c.file);
    ASSERT_FALSE(golden.empty()) << c.file;
    EXPECT_EQ(listing(m), golden) << c.file;
  }
}

TEST_F(ListingLibraries, RenumberedInputGivesTheSameBlock) {
  std::mt19937 rng(42);
  for (const goldenCase& c : goldenCases) {
    molecule base = moleculeOf(c.smiles, c.name);
    for (int round = 0; round < 5; ++round) {
      molecInfo s = renumbered(base.info, rng);
      molecule m;
      m.set(s, c.name);
      m.makeUnique();
      EXPECT_EQ(listing(m), readFile(fixtureDir + c.file)) << c.file << " round " << round;
    }
  }
}

TEST_F(ListingLibraries, NonCanonicalMoleculeGetsNoPictureButACanonicalRest) {
  const goldenCase& c = goldenCases[1];  // 2-methylpropane, two picture lines
  molecule m = moleculeOf(c.smiles, c.name);
  std::string block = listing(m);
  EXPECT_EQ(m.unique, 1);  // the line notation canonicalised it on the way

  std::string golden = readFile(fixtureDir + c.file);
  std::size_t from = golden.find(" struct:\n") + 9;
  std::size_t to = golden.find(" groups:");
  EXPECT_EQ(block, golden.substr(0, from) + golden.substr(to));
}

TEST_F(ListingLibraries, TypeCodeIsPlainLowerCaseHexWhateverTheStream) {
  const goldenCase& c = goldenCases[0];
  molecule m = moleculeOf(c.smiles, c.name);
  m.makeUnique();
  std::ostringstream out;
  out << std::uppercase << std::showbase << std::hex;
  m.writeListing(out, groups(), types());
  EXPECT_EQ(out.str(), readFile(fixtureDir + c.file));
}
