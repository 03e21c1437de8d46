#include "tests/common/shipped_library.h"

#include <cstdlib>
#include <memory>

#include "tests/common/capture_stdout.h"

std::string shippedLibDir() { return BRALO_LIB_DIR; }

const libPath& shippedLibPath() {
  static const libPath path = [] {
    // A variable of its own: tests that set BRALO_LIB for a program run do
    // not move the shipped folder.
    setenv("BRALO_TEST_SHIPPED_LIB", BRALO_LIB_DIR, 1);
    libPath p;
    p.setFromEnv("BRALO_TEST_SHIPPED_LIB");
    return p;
  }();
  return path;
}

const groupLibrary& shippedGroups() {
  // Built, a library loads from BRALO_LIB first; the shipped tables replace that.
  static const groupLibrary library = [] {
    std::unique_ptr<groupLibrary> g;
    captureStdout([&] {
      g = std::make_unique<groupLibrary>();
      g->load("grp_main.dat", "grp_cyc.dat", "grp_rad.dat", shippedLibPath());
    });
    return *g;
  }();
  return library;
}

const typeLibrary& shippedTypes() {
  static const typeLibrary library = [] {
    std::unique_ptr<typeLibrary> t;
    captureStdout([&] {
      t = std::make_unique<typeLibrary>();
      t->read("typ_mol.dat", shippedLibPath());
    });
    return *t;
  }();
  return library;
}
