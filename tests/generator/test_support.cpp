#include "test_support.h"

#include <stdexcept>

extern const char braloVersionText[] = "BRALO rev. 2023.04.20";

const groupLibrary& testGroups() {
  static const groupLibrary* groups = nullptr;
  if (groups == nullptr) captureStdout([] { groups = new groupLibrary(); });
  return *groups;
}

const typeLibrary& testTypes() {
  static const typeLibrary* types = nullptr;
  if (types == nullptr) captureStdout([] { types = new typeLibrary(); });
  return *types;
}

molecule canonicalMolecule(const std::string& smiles, const std::string& name) {
  molecule m;
  if (m.setBySMILES(smiles, testGroups(), testTypes()) != 0 || m.makeUnique() != 0)
    throw std::runtime_error("cannot read " + smiles);
  if (!name.empty()) m.name = name;
  return m;
}

std::string shippedLibDir() { return BRALO_LIB_DIR; }
