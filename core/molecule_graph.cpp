// The molecule graph: construction, copying, comparison, implicit hydrogens,
// element counts, radical centres and the formula text.
#include "core/element_table.h"
#include "core/molecule.h"
#include "core/text_util.h"

void bondInfo::clear() {
  order = 0;
  nbrElement = 0;
  nbrIndex = 0;
  flag = 0;
}

void atomInfo::clear() {
  element = 0;
  radical = 0;
  nBonds = 0;
  for (bondInfo& b : bonds) b.clear();
}

std::vector<int> atomInfo::getNeighbors() const {
  std::vector<int> list;
  getNeighbors(list);
  return list;
}

void atomInfo::getNeighbors(std::vector<int>& list) const {
  list.clear();
  for (int j = 0; j < nBonds && j < 4; ++j) list.push_back(bonds[j].nbrIndex);
}

int atomInfo::getNumH() const {
  int sum = 0;
  for (int j = 0; j < nBonds && j < 4; ++j) sum += bonds[j].order;
  return globalElements.get(element).valence - radical - sum;
}

void molecInfo::clear() {
  nAtoms = 0;
  atoms.clear();
}

namespace {
int sign(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

int molecInfo::compare(const molecInfo& other) const {
  int n = nAtoms < other.nAtoms ? nAtoms : other.nAtoms;
  for (int i = 0; i < n; ++i) {
    const atomInfo& x = atoms[i];
    const atomInfo& y = other.atoms[i];
    if (int s = sign(x.element, y.element)) return s;
    if (int s = sign(x.radical, y.radical)) return s;
    if (int s = sign(x.nBonds, y.nBonds)) return s;
    for (int j = 0; j < x.nBonds && j < 4; ++j) {
      if (int s = sign(x.bonds[j].order, y.bonds[j].order)) return s;
      if (int s = sign(x.bonds[j].nbrElement, y.bonds[j].nbrElement)) return s;
      if (int s = sign(x.bonds[j].nbrIndex, y.bonds[j].nbrIndex)) return s;
    }
  }
  return sign(nAtoms, other.nAtoms);
}

int molecInfo::isSame(const molecInfo& other) const { return compare(other) == 0 ? 1 : 0; }

int molecInfo::isDifferent(const molecInfo& other) const { return compare(other) != 0 ? 1 : 0; }

void molecInfo::getElementCounts(std::map<int, int>& counts) const {
  counts.clear();
  for (int i = 0; i < nAtoms; ++i) {
    ++counts[atoms[i].element];
    int h = atoms[i].getNumH();
    if (h >= 1) counts[1] += h;
  }
}

int molecInfo::countElement(int z) const {
  std::map<int, int> counts;
  getElementCounts(counts);
  auto it = counts.find(z);
  return it == counts.end() ? 0 : it->second;
}

int molecInfo::firstRadCenter() const {
  for (int i = 0; i < nAtoms; ++i)
    if (atoms[i].radical >= 1) return i;
  return -1;
}

void molecInfo::getRadCenters(std::vector<int>& list) const {
  list.clear();
  for (int i = 0; i < nAtoms; ++i)
    if (atoms[i].radical >= 1) list.push_back(i);
}

void molecInfo::getFormulaCounts(std::map<int, std::pair<int, int>>& byRank) const {
  std::map<int, int> counts;
  getElementCounts(counts);
  sortByFormulaRank(counts, byRank);
}

std::string molecInfo::getFormula() const {
  std::map<int, std::pair<int, int>> byRank;
  getFormulaCounts(byRank);
  std::string text;
  for (const auto& entry : byRank) {
    text += globalElements.get(entry.second.first).symbol;
    if (entry.second.second > 1) text += intToStr(entry.second.second);
  }
  return text;
}

molecule::molecule() { clear(); }

molecule& molecule::operator=(const molecule& other) {
  if (this == &other) return *this;
  name = other.name;
  info = other.info;
  resoSum = other.resoSum;
  chains = other.chains;
  unique = other.unique;
  cyclic = other.cyclic;
  nEquivStart = other.nEquivStart;
  aromatic = other.aromatic;
  nResonance = other.nResonance;
  rxnFlag = other.rxnFlag;
  return *this;
}

void molecule::clear() {
  name.clear();
  info.clear();
  resoSum.clear();
  chains.clear();
  unique = 0;
  cyclic = 0;
  nEquivStart = 0;
  aromatic = 0;
  nResonance = 0;
  rxnFlag = 0;
}

int molecule::set(const molecInfo& structure, const std::string& newName) {
  name = newName;
  info = structure;
  resoSum.clear();
  chains.clear();
  unique = 0;
  return 0;
}

int molecule::set(const std::string& newName, const molecInfo& structure) {
  return set(structure, newName);
}
