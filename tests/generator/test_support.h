// Helpers of the generation-driver tests: output capture, canonical
// molecules from line notation, and the run-wide libraries loaded once.
#ifndef BRALO_TESTS_GENERATOR_TEST_SUPPORT_H
#define BRALO_TESTS_GENERATOR_TEST_SUPPORT_H

#include <iostream>
#include <sstream>
#include <string>

#include "core/molecule.h"
#include "properties/groups.h"
#include "properties/type_library.h"

/// Captures what a call prints on standard output.
template <class F>
std::string captureStdout(F f) {
  std::ostringstream buffer;
  std::streambuf* old = std::cout.rdbuf(buffer.rdbuf());
  f();
  std::cout.rdbuf(old);
  return buffer.str();
}

/// The group and type libraries of the shipped library folder, loaded once.
const groupLibrary& testGroups();
const typeLibrary& testTypes();

/// A canonical molecule from line notation, named by `name` (base name when empty).
molecule canonicalMolecule(const std::string& smiles, const std::string& name = "");

/// The folder of the shipped library files.
std::string shippedLibDir();

#endif
