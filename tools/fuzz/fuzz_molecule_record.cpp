// Molecule-record text (mol_main.dat, <base>_mol.dat, structcode and specbook
// input) -> molecules -> canonical form -> records, SMILES and listings.
// A record that reads and canonicalises must read back as written.
#include <sstream>

#include "core/molecule.h"
#include "fuzz_support.h"
#include "properties/groups.h"
#include "properties/type_library.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietOutput();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static groupLibrary groups;
  static typeLibrary types;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  for (int n = 0; n < 8; ++n) {
    molecule m;
    if (m.read(in) != 0) return 0;
    std::ostringstream asRead;
    m.write(asRead);
    if (m.makeUnique() != 0) continue;
    m.getSMILES();
    std::ostringstream listing;
    m.writeListing(listing, groups, types);
    std::ostringstream record;
    m.write(record);
    std::istringstream back(record.str());
    molecule again;
    if (again.read(back) != 0) fuzz::fail("canonical record does not read back:\n" + record.str());
    std::ostringstream record2;
    again.write(record2);
    if (record2.str() != record.str()) fuzz::fail("record round trip:\n" + record.str() + "\n->\n" + record2.str());
  }
  return 0;
}
