// Helpers of the molecule-core tests: output capture, molecules from line
// notation, random renumbering and record text.
#ifndef BRALO_TESTS_CORE_MOLECULE_TEST_SUPPORT_H
#define BRALO_TESTS_CORE_MOLECULE_TEST_SUPPORT_H

#include <algorithm>
#include <array>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "core/smiles.h"

#include "tests/common/capture_stdout.h"


/// Structure of a line notation, atoms in text order; empty when it does not parse.
inline molecInfo structureOf(const std::string& smiles) {
  molecInfo out;
  molSMILES parser;
  if (parser.parse(smiles, out) != 0) out.clear();
  // The reader's marks of aromatic bonds are not part of the graph.
  for (atomInfo& a : out.atoms)
    for (bondInfo& b : a.bonds) b.flag = 0;
  return out;
}

/// A named molecule of a line notation, not canonical.
inline molecule moleculeOf(const std::string& smiles, const std::string& name = "m") {
  molecule m;
  m.set(structureOf(smiles), name);
  return m;
}

/// The structure with its atoms renumbered at random and each atom's bond slots shuffled.
inline molecInfo renumbered(const molecInfo& s, std::mt19937& rng) {
  std::vector<int> newIndex(s.nAtoms);
  for (int i = 0; i < s.nAtoms; ++i) newIndex[i] = i;
  std::shuffle(newIndex.begin(), newIndex.end(), rng);
  molecInfo out = s;
  for (int i = 0; i < s.nAtoms; ++i) {
    atomInfo a = s.atoms[i];
    for (int j = 0; j < a.nBonds; ++j) a.bonds[j].nbrIndex = newIndex[a.bonds[j].nbrIndex];
    std::shuffle(a.bonds.begin(), a.bonds.begin() + a.nBonds, rng);
    out.atoms[newIndex[i]] = a;
  }
  return out;
}

/// A code written with blanks and bars for reading, as the digits it stands for.
inline std::string digits(const std::string& spaced) {
  std::string out;
  for (char c : spaced)
    if (c != ' ' && c != '|') out += c;
  return out;
}

/// The molecule record as the writer gives it.
inline std::string recordOf(const molecule& m) {
  std::ostringstream out;
  m.write(out);
  return out.str();
}

/// A structure from elements and bonds (a, b, order); no radical electrons.
inline molecInfo buildStructure(const std::vector<int>& elements,
                                const std::vector<std::array<int, 3>>& bonds) {
  molecInfo s;
  s.nAtoms = static_cast<int>(elements.size());
  s.atoms.resize(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) s.atoms[i].element = elements[i];
  for (const auto& b : bonds) {
    for (int side = 0; side < 2; ++side) {
      atomInfo& a = s.atoms[b[side]];
      int partner = b[1 - side];
      a.bonds[a.nBonds] = bondInfo{b[2], elements[partner], partner, 0};
      ++a.nBonds;
    }
  }
  return s;
}

#endif
