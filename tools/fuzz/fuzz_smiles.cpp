// SMILES text -> molecule -> canonical form -> SMILES and record, with the
// properties vizodaz takes of every fuel. What parses must round-trip: the
// written SMILES reads back to the same canonical SMILES, and the record
// reads back to the same record.
#include <sstream>

#include "core/element_table.h"
#include "core/molecule.h"
#include "fuzz_support.h"
#include "properties/groups.h"
#include "properties/type_library.h"

namespace {

// True when some atom uses its extra valence for bonds and radical electrons
// together (an unpaired aromatic n with three bonds, a sulphur radical with two
// bonds): line notation has no form for such a radical, the writer gives it
// brackets without a hydrogen count, which reads back as a closed shell.
bool usesExtraValence(const molecInfo& info) {
  for (const atomInfo& a : info.atoms) {
    int sum = a.radical;
    for (int k = 0; k < a.nBonds && k < 4; ++k) sum += a.bonds[k].order;
    if (a.radical > 0 && sum > globalElements.get(a.element).valence) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietOutput();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static groupLibrary groups;
  static typeLibrary types;
  const std::string text(reinterpret_cast<const char*>(data), size);
  molecule m;
  if (m.setBySMILES(text, groups, types) != 0) return 0;
  // Canonical numbering grows with the cube of the atom count: a few hundred
  // atoms take seconds, which the fuzzer would report as hangs.
  if (m.info.nAtoms > fuzz::maxCanonAtoms) return 0;
  if (m.makeUnique() != 0) return 0;
  const std::string smiles = m.getSMILES();
  int nOptIso = 0, nIR = 0;
  m.getNumSymIsom(nOptIso, nIR);
  m.getSpeciesGroupLine(groups);
  std::ostringstream listing;
  m.writeListing(listing, groups, types);
  if (smiles == "(error)") return 0;
  // The round trips are promised for structures that pass the record check:
  // a structure with two radical centres is written but cannot be read back.
  if (m.info.checkParam() != 0 || usesExtraValence(m.info)) return 0;

  molecule again;
  if (again.setBySMILES(smiles, groups, types) != 0) fuzz::fail("written SMILES does not parse: " + smiles);
  if (again.makeUnique() != 0) fuzz::fail("written SMILES does not canonicalise: " + smiles);
  // A ring radical with several resonance forms may settle on another form
  // when read from its own output (the forms reached depend on the form
  // entered); every other structure must give back its own text.
  const bool ringResonance = m.cyclic && m.nResonance > 1;
  if (!ringResonance && again.getSMILES() != smiles) fuzz::fail("SMILES round trip: " + smiles + " -> " + again.getSMILES());

  // A name prefix holding a separator or "!" cannot stand in a record.
  for (unsigned char c : m.name)
    if (c <= ' ' || c == ',' || c == '!' || c == 127) return 0;
  std::ostringstream record;
  m.write(record);
  std::istringstream in(record.str());
  molecule back;
  if (back.read(in) != 0) fuzz::fail("written record does not read back:\n" + record.str());
  std::ostringstream record2;
  back.write(record2);
  if (record2.str() != record.str()) fuzz::fail("record round trip:\n" + record.str() + "\n->\n" + record2.str());
  return 0;
}
