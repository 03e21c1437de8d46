// Molecule library, species queue and the lookup status of the species store.
#include <gtest/gtest.h>

#include <fstream>

#include "core/library_io.h"
#include "generator/species_store.h"
#include "tests/common/program_run.h"
#include "test_support.h"

namespace {

std::string recordText(molecule m, const std::string& name, int rxnFlag) {
  m.name = name;
  m.rxnFlag = rxnFlag;
  std::ostringstream out;
  m.write(out);
  return out.str();
}

// Reads `text` as a library file of a scratch folder; the console output.
std::string readLibrary(const std::string& text, speciesLibrary& library, nameControl& names,
                        int& result) {
  return readInScratchLib(
      "lib.dat", text,
      [&](const libPath& path) { return library.read("lib.dat", path, names, shippedGroups()); },
      result);
}

}  // namespace

TEST(MoleculeLibrary, ReadsRecordsRegistersNamesAndStopsAtABadRecord) {
  const molecule propyl = canonicalMolecule("[CH2]CC");
  const molecule isopropyl = canonicalMolecule("C[CH]C");
  const std::string text = recordText(canonicalMolecule("CCC"), "C3H8", 1) +
                           recordText(propyl, "C3H7", 1) + recordText(isopropyl, "C3H7", 0) +
                           "molecule{ [bad] 1 0 1 0 1 0 oops }\n" +
                           recordText(canonicalMolecule("CC"), "C2H6", 1);
  speciesLibrary library;
  nameControl names;
  int result = -1;
  std::string out = readLibrary(text, library, names, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(out,
            "WARNING name [C3H7] already used. changed to [C3H7a]\n"
            "3 molecules read from [lib.dat]\n");
  ASSERT_EQ(library.size(), 3);
  EXPECT_EQ(library.at(2).name, "C3H7a");
  EXPECT_TRUE(names.isUsed("C3H7a"));
  EXPECT_EQ(library.at(1).typeCode, propyl.getTypeCode(shippedGroups()));
  EXPECT_NE(library.at(1).typeCode, 0u);
  EXPECT_EQ(library.at(2).typeCode, 0u);  // no reactions: no type code
  EXPECT_EQ(library.at(2).formula, "C3H7");
  EXPECT_EQ(library.findByMolecule(isopropyl), 2);
}

TEST(MoleculeLibrary, EdgesOfTheFile) {
  speciesLibrary library;
  nameControl names;
  int result = 0;
  // A last record that runs into the end of the file is not delivered.
  std::string two = recordText(canonicalMolecule("CC"), "C2H6", 1) +
                    recordText(canonicalMolecule("CCC"), "C3H8", 1);
  two.erase(two.find_last_not_of("\n") + 1);
  EXPECT_EQ(readLibrary(two, library, names, result), "1 molecules read from [lib.dat]\n");
  EXPECT_EQ(readLibrary("! nothing\n", library, names, result), "0 molecules read from [lib.dat]\n");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(library.size(), 1);
  libPath nowhere;
  EXPECT_EQ(captureStdout([&] {
              result = library.read("/nonexistent/mol_main.dat", nowhere, names, shippedGroups());
            }),
            "");
  EXPECT_EQ(result, -1);
}

TEST(MoleculeLibrary, AFlaggedRecordIsStoredCanonical) {
  molecule raw;
  ASSERT_EQ(raw.setBySMILES("OCC(C)C", shippedGroups(), shippedTypes()), 0);
  ASSERT_EQ(raw.unique, 0);
  raw.rxnFlag = 1;
  speciesLibEntry flagged(raw, shippedGroups());
  EXPECT_TRUE(flagged.structure.isSame(canonicalMolecule("CC(C)CO").info));
  EXPECT_EQ(flagged.typeCode, canonicalMolecule("CC(C)CO").getTypeCode(shippedGroups()));
}

TEST(MoleculeLibrary, SearchesGiveTheFirstMatchAndSurviveErasure) {
  molecule ethyl = canonicalMolecule("C[CH2]", "C2H5");
  molecule ethane = canonicalMolecule("CC", "C2H6");
  ethyl.rxnFlag = 0;
  speciesLibrary library;
  library.append(speciesLibEntry(ethyl, shippedGroups()));
  ethane.rxnFlag = 1;
  library.append(speciesLibEntry(ethane, shippedGroups()));
  molecule again = ethane;
  again.name = "ethane";
  library.append(speciesLibEntry(again, shippedGroups()));
  EXPECT_EQ(library.findByMolecule(canonicalMolecule("CC")), 1);
  EXPECT_EQ(library.findByName("ethane"), 2);
  EXPECT_EQ(library.findByName("C2H4"), speciesLibrary::npos);

  library.eraseIfNoRxn(ethane);  // flagged: stays
  EXPECT_EQ(library.size(), 3);
  library.eraseIfNoRxn(ethyl);
  ASSERT_EQ(library.size(), 2);
  EXPECT_EQ(library.findByName("ethane"), 1);
  EXPECT_EQ(library.findByMolecule(ethane), 0);
  EXPECT_EQ(library.findByMolecule(ethyl), speciesLibrary::npos);
}

TEST(MoleculeLibrary, LibraryPeroxyRadicals) {
  struct peroxyCase {
    const char* smiles;
    const char* name;
    int rxnFlag;
    bool isLibRO2;
  };
  const peroxyCase cases[] = {
      {"CCO[O]", "C2H5OO", 1, true}, {"CCO[O]", "C2H5OO", 0, false},
      {"CO[O]", "CH3OO", 1, false},  {"[O]O", "HO2", 1, false},
      {"CC[O]", "C2H5O", 1, false},  {"CCOO", "C2H5OOH", 1, false},
  };
  for (const peroxyCase& c : cases) {
    molecule m = canonicalMolecule(c.smiles, c.name);
    m.rxnFlag = c.rxnFlag;
    EXPECT_EQ(speciesLibEntry(m, shippedGroups()).isLibRO2(), c.isLibRO2) << c.name;
  }
}

TEST(SpeciesStore, LookupStatusLibraryFirstThenQueue) {
  speciesStore store;
  molecule propane = canonicalMolecule("CCC", "C3H8");
  propane.rxnFlag = 1;
  store.library.append(speciesLibEntry(propane, shippedGroups()));
  molecule propene = canonicalMolecule("CC=C", "C3H6");
  store.library.append(speciesLibEntry(propene, shippedGroups()));
  store.queue.push(queuedSpecies(canonicalMolecule("CCCC", "C4H10")));
  store.queue.push(queuedSpecies(canonicalMolecule("CC(C)C", "iC4H10")));
  store.queue.push(queuedSpecies(canonicalMolecule("CCC", "queuedPropane")));

  struct lookupCase {
    const char* smiles;  // written unlike the stored form: found after canonicalisation
    int status;
    const char* name;
  };
  const lookupCase cases[] = {
      {"C(C)C", 3, "C3H8"},   {"C=CC", 2, "C3H6"},   {"C(C)CC", 1, "C4H10"},
      {"C(C)(C)C", 1, "iC4H10"}, {"CCCCC", 0, "untouched"},
  };
  for (const lookupCase& c : cases) {
    std::string name = "untouched";
    EXPECT_EQ(store.lookupStatus(canonicalMolecule(c.smiles), name), c.status) << c.smiles;
    EXPECT_EQ(name, c.name) << c.smiles;
  }
}

TEST(SpeciesStore, QueueIsFirstInFirstOut) {
  speciesStore store;
  molecule first = canonicalMolecule("CCCC", "C4H10");
  first.rxnFlag = 1;
  first.nEquivStart = 2;
  store.queue.push(queuedSpecies(first));
  store.queue.push(queuedSpecies(canonicalMolecule("C[CH]CC", "C4H9b")));
  store.queue.push(queuedSpecies(canonicalMolecule("CCCC", "C4H10again")));
  EXPECT_EQ(store.queue.find(canonicalMolecule("CCCC").info), 0);

  molecule out;
  ASSERT_EQ(store.queue.popFront(out), 0);
  EXPECT_EQ(out.name, "C4H10");
  EXPECT_EQ(out.rxnFlag, 1);
  EXPECT_EQ(out.nEquivStart, 2);
  EXPECT_EQ(out.unique, 1);
  EXPECT_TRUE(out.info.isSame(first.info));
  // The index follows the front: the second butane is now found, at position 1.
  EXPECT_EQ(store.queue.find(first.info), 1);
  std::string name;
  EXPECT_EQ(store.lookupStatus(first, name), 1);
  EXPECT_EQ(name, "C4H10again");
  ASSERT_EQ(store.queue.popFront(out), 0);
  EXPECT_EQ(out.name, "C4H9b");
  ASSERT_EQ(store.queue.popFront(out), 0);
  EXPECT_EQ(store.queue.popFront(out), -1);
  EXPECT_EQ(out.name, "C4H10again");

  store.names.addName("x");
  store.reset();
  EXPECT_TRUE(store.names.usedNames.empty());
  EXPECT_TRUE(store.library.empty());
  EXPECT_TRUE(store.queue.empty());
}
