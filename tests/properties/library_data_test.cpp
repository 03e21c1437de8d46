// Checks of the shipped group and type libraries against the species corpus
// and against the rules the data must keep.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/element_table.h"
#include "core/molecule.h"
#include "core/text_util.h"
#include "properties/groups.h"
#include "properties/type_library.h"
#include "test_support.h"

namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> corpus() {
  std::ifstream in(std::string(BRALO_TEST_FIXTURES) + "/corpus_smiles.txt");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// Every bracketed name token of a group file, in file order.
std::vector<std::string> namesOfFile(const std::string& file) {
  std::istringstream in(fileText(std::string(BRALO_LIB_DIR) + "/" + file));
  std::vector<std::string> names;
  std::string token;
  while (readToken(in, token) == 0)
    if (token.size() >= 2 && token.front() == '[' && token.back() == ']')
      names.push_back(token.substr(1, token.size() - 2));
  return names;
}

}  // namespace

TEST(LibraryData, CorpusDecomposesWithoutUnknownGroups) {
  const std::vector<std::string> smiles = corpus();
  ASSERT_GE(smiles.size(), 100u);
  const groupLibrary& groups = shippedGroups();
  const typeLibrary& types = shippedTypes();
  std::set<std::string> seenRings;
  for (const std::string& s : smiles) {
    molecule m = fromSMILES(s);
    ASSERT_EQ(m.unique, 1) << s;
    groupList list;
    m.getGroups(list, groups);
    EXPECT_NE(list.cyclicGroup, "?") << s;
    EXPECT_EQ(list.cyclicGroup.empty(), m.cyclic == 0) << s;
    if (!list.cyclicGroup.empty()) seenRings.insert(list.cyclicGroup);
    EXPECT_NE(list.radicalGroup, "?") << s;
    EXPECT_EQ(list.radicalGroup.empty(), m.info.firstRadCenter() < 0) << s;
    // Each heavy atom counts once, except the oxygen of a C=O.
    int expected = 0;
    for (const atomInfo& a : m.info.atoms)
      expected += (a.element == 8 && a.nBonds == 1 && a.bonds[0].order == 2 &&
                   a.bonds[0].nbrElement == 6)
                      ? 0
                      : 1;
    int counted = 0;
    for (const auto& g : list.groupCounts) {
      EXPECT_NE(g.first, "?") << s;
      counted += g.second;
    }
    EXPECT_EQ(counted, expected) << s;
    // Every species has a type name: its own or that of its ring-free code.
    std::uint32_t code = m.getTypeCode(groups);
    EXPECT_NE(types.getNameCyc(code), "") << s << " " << intToHex(code);
    EXPECT_NE(m.getBaseName(groups, types), "") << s;
  }
  // The corpus reaches the cyclic ethers from oxirane to oxane.
  for (const char* ring : {"OX3", "OX4", "OX5", "OX6", "CY6"})
    EXPECT_EQ(seenRings.count(ring), 1u) << ring;
}

TEST(LibraryData, NamesLookedUpVerbatimExist) {
  // Names that the reaction classes compare with, and those the type code
  // reads its functional groups from.
  const char* const names[] = {
      "O/C2", "C/C/H2/O", "C/C2/H/O", "C/C3/O", "C/CD/H2/O", "C/CD/C/H/O", "C/CD/C2/O",
      "C/C2/H2", "C/C3/H", "C/C/H3", "C/C4", "C/H4", "C/H3/O", "O/C/H", "O/O/H", "O/C/O",
      "CO/C/H", "CO/H2", "CO/C2", "O/CO/H", "O/CO/C", "CD/H2", "CD/C/H", "CD/C2", "CA",
      "KETENE", "none"};
  std::set<std::string> present;
  for (const auto& e : shippedGroups().mainGroups) present.insert(e.second.name);
  for (const char* n : names) EXPECT_EQ(present.count(n), 1u) << n;
}

TEST(LibraryData, GroupFilesKeepTheNamingRules) {
  std::set<std::string> upper;
  const char* const files[] = {"grp_main.dat", "grp_cyc.dat", "grp_rad.dat"};
  const std::size_t sizes[] = {shippedGroups().mainGroups.size(),
                               shippedGroups().cyclicGroups.size(),
                               shippedGroups().radicalGroups.size()};
  for (int f = 0; f < 3; ++f) {
    const std::string text = fileText(std::string(BRALO_LIB_DIR) + "/" + files[f]);
    ASSERT_FALSE(text.empty()) << files[f];
    EXPECT_EQ(text.back(), '\n') << files[f];
    std::vector<std::string> names = namesOfFile(files[f]);
    // As many distinct environments as records: no key is defined twice.
    EXPECT_EQ(names.size(), sizes[f]) << files[f];
    for (const std::string& n : names) {
      EXPECT_FALSE(n.empty());
      EXPECT_LE(n.size(), 15u) << n;
      if (n != "none") {
        EXPECT_EQ(n, toUpperStr(n));
      }
      EXPECT_EQ(n.find_first_of(" ,\t!$=[]"), std::string::npos) << n;
      EXPECT_TRUE(upper.insert(toUpperStr(n)).second) << "duplicate name " << n;
    }
  }
}

TEST(LibraryData, EveryHydrogenLossHasARadicalGroup) {
  // Taking one or two hydrogens from any main environment gives a radical
  // site that the radical table names, and it names nothing else.
  const groupLibrary& g = shippedGroups();
  int sites = 0;
  for (const auto& entry : g.mainGroups) {
    groupAtom radical = entry.second.atom;
    int bonds = 0;
    for (int j = 0; j < radical.nNeighbors; ++j) bonds += radical.neighbors[j].order;
    int h = globalElements.get(radical.element).valence - bonds - radical.radical;
    for (int lost = 1; lost <= 2 && lost <= h; ++lost) {
      ++sites;
      radical.radical = lost;
      EXPECT_NE(groupLibrary::groupName(g.radicalGroups, radical), "?") << entry.second.name;
    }
  }
  EXPECT_GT(sites, 50);
  EXPECT_EQ(static_cast<int>(g.radicalGroups.size()), sites);
}

TEST(LibraryData, TypeLibraryFile) {
  const std::string text = fileText(std::string(BRALO_LIB_DIR) + "/typ_mol.dat");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  // Count the pairs between the braces: every code is defined once.
  std::istringstream in(text);
  std::string token;
  std::vector<std::string> tokens;
  while (readToken(in, token) == 0) tokens.push_back(token);
  ASSERT_GE(tokens.size(), 2u);
  EXPECT_EQ(tokens.front(), "typeMolec{");
  EXPECT_EQ(tokens.back(), "}");
  EXPECT_EQ((tokens.size() - 2) / 2, shippedTypes().names.size());

  struct Case { std::uint32_t code; const char* name; };
  const Case cases[] = {{0x80000000u, "Alkane"},   {0x88000000u, "cyAlkane"},
                        {0x82000000u, "Alkene"},   {0xA0020000u, "Alcohol"},
                        {0xA0008066u, "ROO"},      {0xA0028064u, "HOOQO"},
                        {0xA8030000u, "CyCEthOH"}, {0xA8010000u, "CycEther"}};
  for (const Case& c : cases) EXPECT_EQ(shippedTypes().name(c.code), c.name);
  std::set<std::string> names;
  for (const auto& e : shippedTypes().names) names.insert(e.second);
  // The generation driver's spellings only.
  EXPECT_EQ(names.count("CycEthOH"), 0u);
  EXPECT_EQ(names.count("HOORO"), 0u);
}
