#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/molecule.h"
#include "properties/groups.h"
#include "test_support.h"

namespace {

std::uint32_t codeOf(const char* smiles) {
  return fromSMILES(smiles).getTypeCode(shippedGroups());
}

// A group library whose main table names the given environments.
void loadNamed(const scratchLib& lib, groupLibrary& g, const std::string& mainFile) {
  lib.write("m.dat", mainFile);
  lib.write("c.dat", "");
  lib.write("r.dat", "");
  captureStdout([&] { g.load("m.dat", "c.dat", "r.dat", lib.path()); });
}

}  // namespace

TEST(TypeCode, SpeciesOfTheShippedLibrary) {
  struct Case { const char* smiles; std::uint32_t code; };
  const Case cases[] = {
      {"CCO", 0xA0020000u},            // ethanol
      {"CO[O]", 0xA0008066u},          // methylperoxy
      {"CCCC", 0x80000000u},
      {"C1CCCCC1", 0x88000000u},
      {"C=CC", 0x82000000u},
      {"C=C=C", 0x83000000u},
      {"C=C=O", 0xA2400000u},          // ketene
      {"CC=O", 0xA0200000u},
      {"CC(C)=O", 0xA0100000u},
      {"CC(=O)C=O", 0xA0300000u},
      {"CC(=O)O", 0xA0080000u},        // acid
      {"CC(=O)OC", 0xA0040000u},       // ester
      {"COC", 0xA0010000u},            // ether
      {"C1CCOC1", 0xA8010000u},
      {"OOCCOO", 0xA000C000u},         // two hydroperoxide groups
      {"COOC", 0xA0002000u},           // dialkyl peroxide
      {"C[CH2]", 0x80000024u},
      {"[CH3]", 0x80000020u},
      {"[CH2]", 0x80000021u},          // two electrons on one atom: still one radical atom
      {"[CH2]C=C", 0x82000034u},       // allyl
      {"C=C[CH]C=C", 0x82000038u},
      {"[CH]=C", 0x82000028u},         // vinyl
      {"C[C]=O", 0xA020002Au},         // acetyl
      {"CC[O]", 0xA0020064u},          // alkoxy: its oxygen counts as O/C/H
      {"C[CH]O", 0xA0020026u},
      {"CC(=O)[O]", 0xA0080074u},      // acyloxy
      {"[CH2]COO", 0xA0008024u},
      {"[O]OCCOO", 0xA000C066u},
      {"[CH2]c1ccccc1", 0x8C00003Fu},  // benzyl: next to an aromatic ring
      {"[CH2]CC[CH2]", 0u},            // two radical atoms
      {"[CH2]C1CCC([CH2])C1", 0u},
      {"CS", 0x80000000u},             // sulphur sets no element bit
      {"C[S]", 0x80000001u},           // and a sulphur radical site is 0x01
  };
  for (const Case& c : cases) EXPECT_EQ(codeOf(c.smiles), c.code) << c.smiles;

  // Phenyl: the radical carbon sees the ring as one slot of order 6.
  molecule phenyl = fromSMILES("c1ccccc1");
  ASSERT_EQ(phenyl.aromatic, 1);
  phenyl.info.atoms[0].radical = 1;
  EXPECT_EQ(phenyl.getTypeCode(shippedGroups()), 0x8C000038u);

  // Radical marks of a centre without heavy neighbours.
  molecule methylidyne;
  methylidyne.info = buildStructure({{6, 3}}, {});
  EXPECT_EQ(methylidyne.getTypeCode(shippedGroups()), 0x80000022u);
  molecule empty;
  EXPECT_EQ(empty.getTypeCode(shippedGroups()), 0u);
}

TEST(TypeCode, NamePartsAreWholeAndExact) {
  struct Case { std::string name; std::uint32_t bits; };
  const Case cases[] = {
      {"KETENE", 0x00400000u},
      {"KETENE/CD", 0x02000000u},       // only the whole name is a ketene
      {"C/CD/CA/CT", 0x03800000u},
      {"CO/H3", 0x00100000u},           // "H3" is not a part "H"
      {"CO/H2", 0x00200000u},
      {"CO/C/O", 0u},                   // a carbonyl with an O part sets nothing
      {"O/CO/H", 0x00080000u},
      {"O/CO", 0x00040000u},
      {"O/C", 0x00010000u},
      {"O/O/H", 0x00008000u},
      {"N/NO2", 0x00000200u},           // "NO2" is not "NO"
      {"N/NO/N", 0x00000500u},
      {"X/NI/CN/NA", 0x00001880u},
      {"co/h", 0u},                     // parts compare case-sensitively
      {"//", 0u},                       // no first part
      {"?", 0u},
  };
  for (const Case& c : cases) {
    scratchLib lib;
    groupLibrary g;
    loadNamed(lib, g, "[" + c.name + "] groupAtom{ 6 0 0 }\n");
    molecule methane = fromSMILES("C");
    EXPECT_EQ(methane.getTypeCode(g), 0x80000000u | c.bits) << c.name;
  }
}

TEST(TypeCode, PeroxideCountsDecideTheirBits) {
  // Environments of 2,3-dioxy butane chains, named so that each oxygen kind
  // can be counted: O/O/H (with H) and O/C/O (without H).
  const std::string names =
      "[O/O/H] groupAtom{ 8 0 1 groupNeighbor{ 1 8 0 } }\n"
      "[O/C/O] groupAtom{ 8 0 2 groupNeighbor{ 1 6 0 } groupNeighbor{ 1 8 0 } }\n"
      "[O/O2] groupAtom{ 8 0 2 groupNeighbor{ 1 8 0 } groupNeighbor{ 1 8 0 } }\n";
  struct Case { const char* smiles; std::uint32_t bits; };
  const Case cases[] = {
      {"COO", 0x00008000u},                // one of each kind: 0x2000 stays clear
      {"OOCCOO", 0x0000C000u},             // two hydroperoxide groups
      // O/C/O twice without H; "O2" is not a part "O", so O/O2 counts as an ether
      {"COOOC", 0x00012000u},
      {"COOCCOO", 0x0000A000u},            // three without H, one with
  };
  scratchLib lib;
  groupLibrary g;
  loadNamed(lib, g, names);
  for (const Case& c : cases)
    EXPECT_EQ(fromSMILES(c.smiles).getTypeCode(g), 0xA0000000u | c.bits) << c.smiles;
}
