// Helpers shared by the species-property tests: output capture, scratch
// library folders and molecules built by hand.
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


/// A scratch library folder, removed with its files at the end of the test.
class scratchLib {
 public:
  scratchLib() {
    char pattern[] = "/tmp/bralo_props_XXXXXX";
    const char* made = mkdtemp(pattern);
    dir_ = made ? made : "/tmp";
    setenv("BRALO_PROPS_TEST_LIB", dir_.c_str(), 1);
    path_.setFromEnv("BRALO_PROPS_TEST_LIB");
  }
  ~scratchLib() {
    std::string command = "rm -rf '" + dir_ + "'";
    if (dir_ != "/tmp" && std::system(command.c_str()) != 0) std::cerr << "cannot remove " << dir_;
  }
  /// Writes a file of the folder with exactly the given bytes.
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  const libPath& path() const { return path_; }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  libPath path_;
};

/// The library folder shipped with the sources.
inline const libPath& shippedLibPath() {
  static const libPath path = [] {
    setenv("BRALO_PROPS_SHIPPED_LIB", BRALO_LIB_DIR, 1);
    libPath p;
    p.setFromEnv("BRALO_PROPS_SHIPPED_LIB");
    return p;
  }();
  return path;
}

/// The shipped group tables, loaded once.
inline const groupLibrary& shippedGroups() {
  static const groupLibrary library = [] {
    groupLibrary g;
    captureStdout([&] { g.load("grp_main.dat", "grp_cyc.dat", "grp_rad.dat", shippedLibPath()); });
    return g;
  }();
  return library;
}

/// The shipped type library, loaded once.
inline const typeLibrary& shippedTypes() {
  static const typeLibrary library = [] {
    typeLibrary t;
    captureStdout([&] { t.read("typ_mol.dat", shippedLibPath()); });
    return t;
  }();
  return library;
}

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
