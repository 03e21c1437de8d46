// Reaction-site library: the block syntax of rxn_site.dat and pattern matching.
#include <gtest/gtest.h>


#include "generator/site_library.h"
#include "tests/common/program_run.h"
#include "test_support.h"

namespace {

const char* exampleBlock =
    "[Habs] reagentMast{ 2 OH/H2O/Y H/H2/Y HO2/H2O2/Y } rxnSiteList{ 0 1 [p] 10 groupAtom{ 6 0 1 "
    "groupNeighbor{ 1 6 0 } } reagentList{ OH H .HO2 } }\n";

std::string readSites(const std::string& text, rxnSiteLibrary& library, int& result) {
  return readInScratchLib(
      "sites.dat", text, [&](const libPath& path) { return library.read("sites.dat", path); },
      result);
}

rxnSiteLibrary& scratchLibrary() {
  static rxnSiteLibrary* library = nullptr;
  if (library == nullptr) captureStdout([] { library = new rxnSiteLibrary(); });
  return *library;
}

groupAtom environmentOf(const std::string& smiles, int atom) {
  molecule m = canonicalMolecule(smiles);
  groupAtom g;
  m.getGroupAtom(atom, g);
  return g;
}

}  // namespace

TEST(SiteLibrary, ExampleBlock) {
  rxnSiteLibrary& library = scratchLibrary();
  int result = -1;
  std::string out = readSites(exampleBlock, library, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(out,
            " site list [Habs] of 1 sites restored.\n"
            "1 reaction site lists loaded from [sites.dat]\n");
  const rxnSiteList& habs = library.list("Habs");
  EXPECT_EQ(habs.reagentTable.nStable, 2);
  ASSERT_EQ(habs.reagentTable.entries.size(), 3u);
  EXPECT_EQ(habs.reagentTable.entries[2].coProduct, "H2O2");
  EXPECT_EQ(habs.reagentTable.entries[2].reversible, 1);
  ASSERT_EQ(habs.sites.size(), 1u);
  const rxnSite& p = habs.sites[0];
  EXPECT_EQ(p.name, "p");
  EXPECT_EQ(p.rank, 10);
  EXPECT_EQ(p.reagents, (std::set<std::string>{"H", "OH"}));
  EXPECT_EQ(p.fuelReagents, (std::set<std::string>{"H", "HO2", "OH"}));
  // The methyl carbon of ethane matches, its lone carbon in methane does not.
  EXPECT_EQ(habs.findSite(environmentOf("CC", 0)), 0);
  EXPECT_EQ(habs.findSite(environmentOf("C", 0)), -1);
  // A list the file lacks is empty and stays in the map.
  EXPECT_TRUE(library.list("Decomp").sites.empty());
  EXPECT_EQ(library.lists.count("Decomp"), 1u);
}

TEST(SiteLibrary, ReagentWordsAndSets) {
  rxnSiteLibrary& library = scratchLibrary();
  int result = -1;
  readSites(
      "[L] reagentMast{ 0 A/AH/N B/BH/no C/CH/true D/DH/yes } rxnSiteList{ 3 1 [x] 1 groupAtom{ 8 "
      "1 0 } reagentList{ OH .OH .RO2 OH } } [L] reagentMast{ 0 } rxnSiteList{ 0 0 }\n",
      library, result);
  ASSERT_EQ(result, 0);
  const rxnSiteList& list = library.list("L");
  EXPECT_EQ(list.window, 3);
  EXPECT_EQ(list.sites.size(), 1u);  // the later list of the same key is dropped
  const int expected[] = {0, 0, 0, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(list.reagentTable.entries[k].reversible, expected[k]);
  EXPECT_EQ(list.sites[0].reagents, (std::set<std::string>{"OH"}));
  EXPECT_EQ(list.sites[0].fuelReagents, (std::set<std::string>{"OH", "RO2"}));
}

TEST(SiteLibrary, MalformedBlocksStopTheLoad) {
  const char* bad[] = {
      "[A] reagentMast{ 0 OH//Y } rxnSiteList{ 0 0 }\n",
      "[A] reagentMast{ 0 OH/H2O } rxnSiteList{ 0 0 }\n",
      "A reagentMast{ 0 } rxnSiteList{ 0 0 }\n",
      "[A] reagentMast{ 0 } rxnSiteList{ 0 0\n",
      "[A] reagentMast{ 0 } rxnSiteList{ 0 2 [p] 1 groupAtom{ 6 0 0 } reagentList{ } }\n",
      "[A] reagentMast{ 0 } rxnSiteList{ 0 0 }",
      "[A] reagentMast{ 0 } rxnSiteList{ 0 1 [p] 1 groupAtom{ 6 0 5 } reagentList{ } }\n",
  };
  for (const char* text : bad) {
    rxnSiteLibrary& library = scratchLibrary();
    int result = 0;
    const std::string good = "[G] reagentMast{ 0 } rxnSiteList{ 0 0 }\n";
    std::string out = readSites(good + text, library, result);
    EXPECT_EQ(result, -1) << text;
    EXPECT_EQ(out, " site list [G] of 0 sites restored.\n") << text;
    EXPECT_EQ(library.lists.count("G"), 1u);
    EXPECT_EQ(library.lists.count("A"), 0u);
  }
}

TEST(SiteLibrary, NeighboursMustBeWrittenInAscendingKeyOrder) {
  // An allylic CH2: neighbours C (key 106000) and C bonded to C=C (key 106206).
  rxnSiteLibrary& library = scratchLibrary();
  int result = -1;
  readSites(
      "[S] reagentMast{ 0 } rxnSiteList{ 0 2\n"
      " [descending] 1 groupAtom{ 6 0 2 groupNeighbor{ 1 6 2 6 } groupNeighbor{ 1 6 0 } }"
      " reagentList{ }\n"
      " [ascending] 2 groupAtom{ 6 0 2 groupNeighbor{ 1 6 0 } groupNeighbor{ 1 6 2 6 } }"
      " reagentList{ } }\n",
      library, result);
  ASSERT_EQ(result, 0);
  molecule butene = canonicalMolecule("C=CCC");
  int matched = 0;
  for (int i = 0; i < butene.info.nAtoms; ++i) {
    groupAtom g;
    butene.getGroupAtom(i, g);
    const int position = library.list("S").findSite(g);
    if (position < 0) continue;
    EXPECT_EQ(library.list("S").site(position).name, "ascending");
    ++matched;
  }
  EXPECT_EQ(matched, 1);
}
