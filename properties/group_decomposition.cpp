// Decomposition of a species into main, radical and ring-correction groups,
// and the atom environments that reaction sites are matched against.
#include <algorithm>

#include "core/molecule.h"
#include "properties/groups.h"

namespace {

// Multiple bonds carried by the partner of a single bond: their summed order
// and the far element of the last one. The far element stays as it was when
// the partner has none (the key ignores it then).
void addPartnerMultiBonds(const molecInfo& info, int partner, groupNeighbor& slot) {
  if (partner < 0 || partner >= info.nAtoms) return;
  const atomInfo& p = info.atoms[partner];
  int used = std::min(p.nBonds, static_cast<int>(p.bonds.size()));
  for (int k = 0; k < used; ++k)
    if (p.bonds[k].order > 1) {
      slot.multiOrder += p.bonds[k].order;
      slot.multiElement = p.bonds[k].nbrElement;
    }
}

// One neighbour slot for a bond of the plain (non-aromatic) environment.
void fillPlainSlot(const molecInfo& info, const bondInfo& bond, groupNeighbor& slot) {
  slot.order = bond.order;
  slot.element = bond.nbrElement;
  slot.multiOrder = 0;
  if (bond.order == 1) addPartnerMultiBonds(info, bond.nbrIndex, slot);
}

// The ring atoms of chain 0, or none when the molecule has no chains.
const atomChain* ringChain(const molecule& m) {
  return m.chains.chains.empty() ? nullptr : &m.chains.chains[0];
}

}  // namespace

void molecule::getGroupAtom(int i, groupAtom& ga) const {
  if (i < 0 || i >= info.nAtoms) return;
  const atomChain* ring = ringChain(*this);
  if (aromatic && ring) {
    info.getAromaticGroupAtom(i, *ring, ga);
    return;
  }
  // Without its ring list an aromatic flag cannot be honoured: the plain environment is given.
  const atomInfo& a = info.atoms[i];
  ga.element = a.element;
  ga.radical = a.radical;
  ga.nNeighbors = std::min(a.nBonds, static_cast<int>(ga.neighbors.size()));
  for (int j = 0; j < ga.nNeighbors; ++j) fillPlainSlot(info, a.bonds[j], ga.neighbors[j]);
  ga.sortNeighbors();
}

void molecInfo::getAromaticGroupAtom(int i, const atomChain& ring, groupAtom& ga) const {
  if (i < 0 || i >= nAtoms) return;
  auto isRingAtom = [&ring](int k) {
    int n = std::min(ring.n, static_cast<int>(ring.atomIndex.size()));
    return std::find(ring.atomIndex.begin(), ring.atomIndex.begin() + n, k) !=
           ring.atomIndex.begin() + n;
  };
  const atomInfo& a = atoms[i];
  const bool inRing = isRingAtom(i);
  const int slots = static_cast<int>(ga.neighbors.size());
  ga.element = a.element;
  ga.radical = a.radical;
  int filled = 0;
  int used = std::min(a.nBonds, static_cast<int>(a.bonds.size()));
  for (int j = 0; j < used && filled < slots; ++j) {
    const bondInfo& bond = a.bonds[j];
    bool partnerInRing = isRingAtom(bond.nbrIndex);
    if (inRing && partnerInRing) continue;
    groupNeighbor& slot = ga.neighbors[filled++];
    if (partnerInRing) {
      slot.order = bond.order;
      slot.element = bond.nbrElement;
      slot.multiOrder = 6;
      slot.multiElement = 6;
    } else {
      fillPlainSlot(*this, bond, slot);
    }
  }
  if (inRing) {
    // The aromatic ring itself stands as one slot of order 6; a pyridine-type
    // nitrogen keeps its Kekule pair of a single and a double bond to carbon.
    if (a.element == 7) {
      if (filled < slots) ga.neighbors[filled++] = groupNeighbor{1, 6, 2, 6};
      if (filled < slots) ga.neighbors[filled++] = groupNeighbor{2, 6, 0, 0};
    } else if (filled < slots) {
      ga.neighbors[filled++] = groupNeighbor{6, 6, 0, 0};
    }
  }
  ga.nNeighbors = filled;
  ga.sortNeighbors();
}

void molecInfo::getGroupAtomWithout(int a, int b, groupAtom& ga) const {
  if (a < 0 || a >= nAtoms) return;
  const atomInfo& atom = atoms[a];
  ga.element = atom.element;
  ga.radical = atom.radical;
  int used = std::min(atom.nBonds, static_cast<int>(atom.bonds.size()));
  int filled = 0;
  for (int j = 0; j < used; ++j) {
    const bondInfo& bond = atom.bonds[j];
    if (bond.nbrIndex == b) {
      // A homolytic break leaves one electron per bond order on the atom.
      ga.radical += bond.order;
      continue;
    }
    groupNeighbor& slot = ga.neighbors[filled++];
    slot.order = bond.order;
    slot.element = bond.nbrElement;
    slot.multiOrder = 0;
    if (bond.order == 1) addPartnerMultiBonds(*this, bond.nbrIndex, slot);
  }
  ga.nNeighbors = filled;
  ga.sortNeighbors();
}

void molecule::getRingGroup(groupCyclic& ring) const {
  ring.ringSize = 0;
  const atomChain* chain = ringChain(*this);
  if (!cyclic) return;
  if (!chain) {
    // A ring flag without its ring chain (a record read without canonical
    // numbering) gives no ring: the ring list is taken as empty.
    ring.atoms.clear();
    return;
  }
  int n = std::min(chain->n, static_cast<int>(chain->atomIndex.size()));
  ring.ringSize = n;
  ring.atoms.assign(static_cast<std::size_t>(n), groupCycAtom());
  for (int t = 0; t < n; ++t) {
    int a = chain->atomIndex[t];
    int b = chain->atomIndex[(t + 1) % n];
    groupCycAtom& entry = ring.atoms[t];
    if (a < 0 || a >= info.nAtoms) continue;
    entry.element = info.atoms[a].element;
    entry.attr = 0;
    entry.bondToNext = info.getBondOrder(a, b);
  }
  ring.canonicalize();
}

void molecule::getGroups(groupList& groups, const groupLibrary& library) const {
  groups.clear();
  if (cyclic && !aromatic) {
    groupCyclic ring;
    getRingGroup(ring);
    if (ring.ringSize > 0) groups.cyclicGroup = library.cyclicGroupName(ring);
  }
  groupAtom ga;
  for (int i = 0; i < info.nAtoms; ++i) {
    getGroupAtom(i, ga);
    if (ga.radical > 0) {
      groups.radicalGroup = groupLibrary::groupName(library.radicalGroups, ga);
      ga.radical = 0;
    }
    std::string name = groupLibrary::groupName(library.mainGroups, ga);
    // The carbonyl and ketene oxygens are part of their carbon's group.
    if (name != "none") ++groups.groupCounts[name];
  }
}
