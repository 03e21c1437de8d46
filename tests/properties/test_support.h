// Helpers shared by the species-property tests: scratch library folders and
// molecules built by hand (the shipped tables come from tests/common).
#ifndef BRALO_TESTS_PROPERTIES_TEST_SUPPORT_H
#define BRALO_TESTS_PROPERTIES_TEST_SUPPORT_H

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <utility>
#include <vector>

#include "core/library_io.h"
#include "core/molecule.h"
#include "properties/groups.h"
#include "properties/type_library.h"

#include "tests/common/capture_stdout.h"
#include "tests/common/scratch_dir.h"
#include "tests/common/shipped_library.h"
#include "tests/common/test_files.h"


/// A scratch folder as a library path, removed with its files at the end of the test.
class scratchLib {
 public:
  scratchLib() {
    setenv("BRALO_PROPS_TEST_LIB", dir_.path().c_str(), 1);
    path_.setFromEnv("BRALO_PROPS_TEST_LIB");
  }
  /// Writes a file of the folder with exactly the given bytes.
  void write(const std::string& name, const std::string& text) const { writeFile(dir_.file(name), text); }
  const libPath& path() const { return path_; }
  const std::string& dir() const { return dir_.path(); }

 private:
  scratchDir dir_;
  libPath path_;
};

/// A molecule read from line notation, canonicalised unless asked not to.
inline molecule fromSMILES(const std::string& text, bool canonical = true) {
  molecule m;
  captureStdout([&] {
    if (m.setBySMILES(text, shippedGroups(), shippedTypes()) == 0 && canonical) m.makeUnique();
  });
  return m;
}

/// One bond of a hand-built structure.
struct testBond {
  int a, b, order;
};

/// A structure built by hand: atoms as (element, radical), bonds stored on both atoms
/// in the order given; no canonical numbering.
inline molecInfo buildStructure(const std::vector<std::pair<int, int>>& atoms,
                                const std::vector<testBond>& bonds) {
  molecInfo info;
  for (const auto& a : atoms) {
    atomInfo atom;
    atom.clear();
    atom.element = a.first;
    atom.radical = a.second;
    info.atoms.push_back(atom);
  }
  info.nAtoms = static_cast<int>(info.atoms.size());
  auto add = [&info](int from, int to, int order) {
    atomInfo& atom = info.atoms[from];
    bondInfo& slot = atom.bonds[atom.nBonds++];
    slot.order = order;
    slot.nbrElement = info.atoms[to].element;
    slot.nbrIndex = to;
  };
  for (const testBond& b : bonds) {
    add(b.a, b.b, b.order);
    add(b.b, b.a, b.order);
  }
  return info;
}

#endif
