#include "properties/base_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/molecule.h"
#include "properties/groups.h"
#include "properties/type_library.h"
#include "test_support.h"

TEST(BaseName, NamesOfTheShippedLibraries) {
  struct Case { const char* smiles; const char* name; };
  const Case cases[] = {
      {"CCO", "C2H5OH"},
      {"CCC=O", "C2H5CHO"},
      {"CCCO[O]", "C3H7OO"},
      {"[CH2]CCOO", "C3H6OOH"},
      {"[O]OCCCOO", "HOOC3H6OO"},
      {"C[C]=O", "CH3CO"},
      {"[CH2]C=C", "aC3H5"},
      {"C1CCOC1", "C4H8cyO"},
      {"CCC", "C3H8"},
      {"C1CCCCC1", "C6H12"},           // cyAlkane: plain formula
      {"OC1CCCCC1", "C6H11OH"},        // ring-free code named Alcohol
      {"CC(=O)CCOO", "COC3H7OOH"},
      {"[CH2]C=O", "CH2vCHO"},
      {"C=O", "HCHO"},
      {"[CH2]CC[CH2]", "C4H8"},        // two radical atoms: code 0 has no name
  };
  for (const Case& c : cases)
    EXPECT_EQ(fromSMILES(c.smiles).getBaseName(shippedGroups(), shippedTypes()), c.name)
        << c.smiles;
  // Read from line notation the molecule is named before its ring is known.
  EXPECT_EQ(fromSMILES("C1CCOC1", false).name, "C4H8O");
  EXPECT_EQ(fromSMILES("CCO", false).name, "C2H5OH");
}

TEST(BaseName, RuleChoiceByFullAndRingFreeNames) {
  struct Case {
    const char* types;
    const char* smiles;
    const char* name;
  };
  const Case cases[] = {
      // the ring-free name is tried first: Alcohol wins over the full code's name
      {"a0020000 Alcohol a8020000 CycEther", "OC1CCCCC1", "C6H11OH"},
      {"a0020000 Other a8020000 CycEther", "OC1CCCCC1", "C6H12cyO"},
      // a ring-free row name under the full code alone is not used
      {"a8020000 RCHO", "OC1CCCCC1", "C6H12O"},
      {"a0020000 alcohol", "CCO", "C2H6O"},
      // removed atoms that are missing vanish from the formula
      {"80000000 Alcohol", "ClC(Cl)(Cl)Cl", "CCL4OH"},
      {"80000000 hoAldOOH", "CC", "HOCHOCH3OOH"},
  };
  for (const Case& c : cases) {
    scratchLib lib;
    lib.write("t.dat", std::string("typeMolec{ ") + c.types + " }\n");
    typeLibrary t;
    captureStdout([&] { t.read("t.dat", lib.path()); });
    EXPECT_EQ(fromSMILES(c.smiles).getBaseName(shippedGroups(), t), c.name) << c.types;
  }
}

TEST(BaseName, FormulaOfCounts) {
  struct Case { std::map<int, int> counts; const char* text; };
  const Case cases[] = {
      {{{8, 1}, {1, 4}, {6, 1}}, "CH4O"},
      {{{6, 2}, {1, 0}, {8, -1}}, "C2"},
      {{{17, 2}, {6, 1}}, "CCL2"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(formulaOfCounts(c.counts), c.text);
}
