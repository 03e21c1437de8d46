// Oxygen edits of the oxidation classes: a lone oxygen, the peroxy radical
// R-O-O., the hydroperoxy and hydroxy adducts of a radical carbon, and the
// oxygen bridge of an epoxide.
//
// New atoms are appended after the last atom and new bond slots after the
// used ones. An edit whose host atom is missing or has no free bond slot is
// refused and changes nothing.
#include "generator/rxn_generator.h"

namespace {

bool hasFreeSlot(const molecInfo& structure, int atom) {
  return atom >= 0 && atom < structure.nAtoms && structure.atoms[atom].nBonds < 4;
}

void appendSlot(atomInfo& atom, int element, int index) {
  bondInfo& slot = atom.bonds[atom.nBonds++];
  slot.clear();
  slot.order = 1;
  slot.nbrElement = element;
  slot.nbrIndex = index;
}

// Appends an oxygen single-bonded to host; the oxygen records its partner as
// hostElement and keeps `radical` unpaired electrons. The host's own radical
// count is the caller's business.
int appendOxygen(molecInfo& structure, int host, int hostElement, int radical) {
  const int t = structure.nAtoms;
  appendSlot(structure.atoms[host], 8, t);
  atomInfo oxygen;
  oxygen.clear();
  oxygen.element = 8;
  oxygen.radical = radical;
  appendSlot(oxygen, hostElement, host);
  structure.atoms.push_back(oxygen);
  structure.nAtoms = t + 1;
  return t;
}

// An oxygen on a carbon that gives up one unpaired electron for the bond.
int appendOxygenOnCarbon(molecInfo& structure, int carbon, int radical) {
  structure.atoms[carbon].radical -= 1;
  return appendOxygen(structure, carbon, 6, radical);
}

// dest := source with -O-O(radical) on host, unnamed and canonical.
int attachPeroxy(const molecule& source, molecule& dest, int host, int outerRadical) {
  if (!hasFreeSlot(source.info, host)) return -1;
  dest = source;
  dest.name.clear();
  const int inner = appendOxygenOnCarbon(dest.info, host, 0);
  appendOxygen(dest.info, inner, 8, outerRadical);
  return dest.makeUnique();
}

}  // namespace

int rxnGenerator::addOxygenAtom(molecInfo& structure, int c) const {
  if (!hasFreeSlot(structure, c)) return -1;
  return appendOxygenOnCarbon(structure, c, 1);
}

int rxnGenerator::attachO2(const molecule& source, molecule& dest) const {
  // The unpaired electron moves from the carbon to the terminal oxygen.
  return attachPeroxy(source, dest, source.info.firstRadCenter(), 1);
}

int rxnGenerator::attachOOH(const molecule& source, molecule& dest, int h) const {
  return attachPeroxy(source, dest, h, 0);
}

int rxnGenerator::attachOH(const molecule& source, molecule& dest, int h) const {
  if (!hasFreeSlot(source.info, h)) return -1;
  dest = source;
  dest.name.clear();
  appendOxygenOnCarbon(dest.info, h, 0);
  return dest.makeUnique();
}

int rxnGenerator::bridgeOxygen(molecule& m, int a, int b) const {
  molecInfo& structure = m.info;
  if (a < 0 || b < 0 || a >= structure.nAtoms || b >= structure.nAtoms) return -1;
  molecInfo edited = structure;
  if (edited.getBondOrder(a, b) < 1 || edited.lowerBondOrder(a, b) != 0) return -1;
  if (!hasFreeSlot(edited, a) || !hasFreeSlot(edited, b)) return -1;
  const int t = appendOxygenOnCarbon(edited, a, 0);
  edited.atoms[b].radical -= 1;
  appendSlot(edited.atoms[b], 8, t);
  appendSlot(edited.atoms[t], 6, b);
  structure = edited;
  return t;
}
