// Helpers of the line-notation and alkane-code tests: molecules read from
// SMILES, a compact text of a structure graph and a non-canonical SMILES
// writer that starts and branches at random.
#ifndef BRALO_TESTS_CORE_SMILES_TEST_SUPPORT_H
#define BRALO_TESTS_CORE_SMILES_TEST_SUPPORT_H

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/element_table.h"
#include "core/molecule.h"
#include "molecule_test_support.h"
#include "properties/groups.h"
#include "properties/type_library.h"

#include "tests/common/capture_stdout.h"
#include "tests/common/shipped_library.h"

namespace notation_test {


/// A molecule read from SMILES (not canonical); a failure counts against the test.
inline molecule readSmiles(const std::string& text) {
  molecule m;
  EXPECT_EQ(m.setBySMILES(text, shippedGroups(), shippedTypes()), 0) << text;
  return m;
}

/// One word per atom: symbol, a "." per radical electron, then the bond slots
/// in slot order as partner indices, each after its bond symbol ("~" order 0,
/// none for 1, "=", "#", "*"). Isobutane read as CC(C)C: "C[1] C[0,2,3] C[1] C[1]".
inline std::string describe(const molecInfo& m) {
  static const char* const orderMark[] = {"~", "", "=", "#", "*"};
  std::string text;
  for (int i = 0; i < m.nAtoms; ++i) {
    const atomInfo& a = m.atoms[i];
    if (i > 0) text += ' ';
    text += globalElements.symbol(a.element) + std::string(a.radical, '.') + "[";
    for (int j = 0; j < a.nBonds; ++j) {
      if (j > 0) text += ',';
      int k = a.bonds[j].order;
      text += (k >= 0 && k <= 4 ? orderMark[k] : "?") + std::to_string(a.bonds[j].nbrIndex);
    }
    text += "]";
  }
  return text;
}

/// A valid, generally non-canonical SMILES of a connected structure with at
/// most one ring: depth-first from a random atom, partners in random order;
/// the ring is closed with label 1 at the single bond the walk comes back by.
/// Gives "" when the walk closes the ring at a multiple bond (the caller retries).
class randomSmiles {
 public:
  explicit randomSmiles(std::mt19937& rng) : rng_(rng) {}

  std::string write(const molecInfo& m) {
    m_ = &m;
    visited_.assign(m.nAtoms, 0);
    labels_.assign(m.nAtoms, std::string());
    closures_.clear();
    if (m.nAtoms == 0) return "";
    int start = static_cast<int>(rng_() % m.nAtoms);
    findClosures(start, -1);
    for (const auto& c : closures_) {
      if (m.getBondOrder(c.first, c.second) != 1) return "";
      labels_[c.first] += "1";
      labels_[c.second] += "1";
    }
    visited_.assign(m.nAtoms, 0);
    return emit(start, -1);
  }

 private:
  std::vector<int> partners(int a) {
    std::vector<int> p;
    for (int j = 0; j < m_->atoms[a].nBonds; ++j) p.push_back(m_->atoms[a].bonds[j].nbrIndex);
    std::shuffle(p.begin(), p.end(), rng_);
    return p;
  }

  void findClosures(int a, int from) {
    visited_[a] = 1;
    order_[a] = partners(a);
    for (int b : order_[a]) {
      if (b == from) continue;
      if (visited_[b] == 1) {
        closures_.emplace_back(b, a);  // b is still on the walk: a ring bond back to it
      } else if (visited_[b] == 0) {
        findClosures(b, a);
      }
    }
    visited_[a] = 2;
  }

  std::string atomText(int a) const {
    const atomInfo& atom = m_->atoms[a];
    std::string symbol = globalElements.symbol(atom.element);
    static const std::string organic = "B C N O F P S Cl Br I";
    bool bare = atom.radical == 0 && (" " + organic + " ").find(" " + symbol + " ") != std::string::npos;
    if (bare) return symbol;
    int h = atom.getNumH();
    return "[" + symbol + (h > 0 ? "H" + (h > 1 ? std::to_string(h) : std::string()) : "") + "]";
  }

  static std::string bondText(int order) {
    static const char* const marks[] = {"", "", "=", "#", "*"};
    return order >= 0 && order <= 4 ? marks[order] : "?";
  }

  std::string emit(int a, int from) {
    visited_[a] = 1;
    std::string text = atomText(a) + labels_[a];
    std::vector<int> next;
    for (int b : order_[a]) {
      if (b == from || visited_[b] || isClosure(a, b)) continue;
      next.push_back(b);
    }
    std::vector<std::string> parts;
    for (int b : next) {
      if (visited_[b]) continue;  // reached through an earlier branch
      parts.push_back(bondText(m_->getBondOrder(a, b)) + emit(b, a));
    }
    for (std::size_t k = 0; k < parts.size(); ++k)
      text += k + 1 < parts.size() ? "(" + parts[k] + ")" : parts[k];
    return text;
  }

  bool isClosure(int a, int b) const {
    for (const auto& c : closures_)
      if ((c.first == a && c.second == b) || (c.first == b && c.second == a)) return true;
    return false;
  }

  std::mt19937& rng_;
  const molecInfo* m_ = nullptr;
  std::vector<int> visited_;
  std::vector<std::string> labels_;
  std::map<int, std::vector<int>> order_;
  std::vector<std::pair<int, int>> closures_;
};

/// Non-comment, non-blank lines of a text file.
inline std::vector<std::string> readListFile(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace notation_test

#endif
