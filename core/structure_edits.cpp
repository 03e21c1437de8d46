// Structure edits that build reaction products on copies of a species. One
// unit of bond order on an atom is paid with one unpaired electron, so the
// bond edits never change an atom's implicit hydrogen count. An edit that
// cannot be made (bad index, fifth bond, bond to itself or a second bond
// between two atoms) is refused and leaves the structure unchanged.
#include <iostream>

#include "core/molecule.h"

namespace {

bool inRange(const molecInfo& m, int i) { return i >= 0 && i < m.nAtoms; }

int usedSlots(const atomInfo& a) { return a.nBonds < 0 ? 0 : (a.nBonds > 4 ? 4 : a.nBonds); }

// First used slot of a leading to b; -1 when none.
int findSlot(const atomInfo& a, int b) {
  for (int j = 0; j < usedSlots(a); ++j)
    if (a.bonds[j].nbrIndex == b) return j;
  return -1;
}

// Removes slot j, closing the gap; the former last slot keeps its content.
void dropSlot(atomInfo& a, int j) {
  int used = usedSlots(a);
  for (int s = j; s < used - 1; ++s) a.bonds[s] = a.bonds[s + 1];
  a.nBonds = used - 1;
}

int refuse(const char* where) {
  std::cout << "ERROR " << where << " [invalid atoms]\n";
  return -1;
}

}  // namespace

int molecInfo::addBond(int a, int b) {
  if (!inRange(*this, a) || !inRange(*this, b) || a == b) return refuse("molecInfo::addBond");
  atomInfo& x = atoms[a];
  atomInfo& y = atoms[b];
  if (x.nBonds < 0 || x.nBonds >= 4 || y.nBonds < 0 || y.nBonds >= 4 || findSlot(x, b) >= 0 ||
      findSlot(y, a) >= 0)
    return refuse("molecInfo::addBond");
  x.bonds[x.nBonds] = bondInfo{1, y.element, b, 0};
  ++x.nBonds;
  --x.radical;
  y.bonds[y.nBonds] = bondInfo{1, x.element, a, 0};
  ++y.nBonds;
  --y.radical;
  return 0;
}

int molecInfo::removeBond(int a, int b) {
  if (!inRange(*this, a) || !inRange(*this, b)) return -1;
  int changed = 0;
  int pairs[2][2] = {{a, b}, {b, a}};
  for (auto& p : pairs) {
    atomInfo& x = atoms[p[0]];
    int j = findSlot(x, p[1]);
    if (j < 0) continue;
    x.radical += x.bonds[j].order;
    dropSlot(x, j);
    changed = 1;
  }
  return changed ? 0 : -1;
}

int molecInfo::raiseBondOrder(int a, int b) {
  if (!inRange(*this, a) || !inRange(*this, b)) return refuse("molecInfo::raiseBondOrder");
  int ja = findSlot(atoms[a], b);
  if (ja < 0 || atoms[a].bonds[ja].order == 0) return -1;
  ++atoms[a].bonds[ja].order;
  --atoms[a].radical;
  int jb = findSlot(atoms[b], a);
  if (jb >= 0) {
    ++atoms[b].bonds[jb].order;
    --atoms[b].radical;
  }
  return 0;
}

int molecInfo::lowerBondOrder(int a, int b) {
  if (!inRange(*this, a) || !inRange(*this, b)) return -1;
  int ja = findSlot(atoms[a], b);
  if (ja < 0 || atoms[a].bonds[ja].order == 0) return -1;
  if (atoms[a].bonds[ja].order == 1) return removeBond(a, b);
  --atoms[a].bonds[ja].order;
  ++atoms[a].radical;
  int jb = findSlot(atoms[b], a);
  if (jb >= 0) {
    --atoms[b].bonds[jb].order;
    ++atoms[b].radical;
  }
  return 0;
}

int molecInfo::addRadical(int a) {
  if (!inRange(*this, a)) return refuse("molecInfo::addRadical");
  ++atoms[a].radical;
  return 0;
}

int molecule::setRadicalAt(int i) {
  if (!inRange(info, i)) return refuse("molecule::setRadicalAt");
  info.atoms[i].radical = 1;
  return makeUnique();
}

int molecule::clearRadical() {
  int r = info.firstRadCenter();
  if (r >= 0) info.atoms[r].radical = 0;
  return makeUnique();
}

int molecule::moveBond(int i, int a, int b) {
  if (!inRange(info, i) || !inRange(info, a) || !inRange(info, b) || a == b)
    return refuse("molecule::moveBond");
  // Check the new bond a-b against the structure as it will be once i-b is
  // broken, so that a refused move changes nothing.
  bool breaks = findSlot(info.atoms[i], b) >= 0;
  int slotsA = usedSlots(info.atoms[a]) - (breaks && a == i ? 1 : 0);
  int slotsB = usedSlots(info.atoms[b]) - (breaks ? 1 : 0);
  bool bondedAB = findSlot(info.atoms[a], b) >= 0 && !(breaks && a == i);
  if (slotsA >= 4 || slotsB >= 4 || bondedAB) return refuse("molecule::moveBond");
  molecInfo work = info;
  work.removeBond(i, b);
  --work.atoms[i].radical;
  ++work.atoms[a].radical;
  if (work.addBond(a, b) != 0) return -1;
  info = work;
  return a;
}
