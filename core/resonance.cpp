// Resonance structures: allyl shifts of a single radical centre, the sum of
// a list of structures, and the exchange of single and double ring bonds.
#include "core/molecule.h"

int molecInfo::getResonanceStructs(std::vector<molecInfo>& structs) const {
  structs.clear();
  structs.push_back(*this);
  std::vector<int> radicals;
  for (int i = 0; i < nAtoms; ++i)
    if (atoms[i].radical > 0) radicals.push_back(i);
  if (radicals.size() != 1) return 1;

  std::vector<int> sites(1, radicals[0]);
  std::size_t passBegin = 0;
  while (passBegin < structs.size()) {
    std::size_t passEnd = structs.size();
    for (std::size_t s = passBegin; s < passEnd; ++s) {
      int c = sites[s];
      // Copied because appending may move the list.
      const molecInfo source = structs[s];
      const atomInfo& ac = source.atoms[c];
      for (int jc = 0; jc < ac.nBonds && jc < 4; ++jc) {
        int g = ac.bonds[jc].nbrIndex;
        const atomInfo& ag = source.atoms[g];
        for (int t = 0; t < ag.nBonds && t < 4; ++t) {
          if (ag.bonds[t].order <= 1) continue;
          int x = ag.bonds[t].nbrIndex;
          // c-g=x becomes c=g-x: the radical electron moves from c to x.
          molecInfo cand = source;
          atomInfo& cx = cand.atoms[x];
          ++cx.radical;
          --cand.atoms[c].radical;
          for (int j = 0; j < cx.nBonds && j < 4; ++j)
            if (cx.bonds[j].nbrIndex == g) --cx.bonds[j].order;
          atomInfo& cg = cand.atoms[g];
          --cg.bonds[t].order;
          for (int j = 0; j < cg.nBonds && j < 4; ++j)
            if (cg.bonds[j].nbrIndex == c) ++cg.bonds[j].order;
          ++cand.atoms[c].bonds[jc].order;

          bool known = false;
          for (std::size_t k = 0; k < structs.size() && !known; ++k)
            known = sites[k] == x && structs[k].compare(cand) == 0;
          if (!known) {
            structs.push_back(cand);
            sites.push_back(x);
          }
        }
      }
    }
    passBegin = passEnd;
  }
  return static_cast<int>(structs.size());
}

void molecInfo::sumStructures(int count, const std::vector<molecInfo>& structs) {
  if (count > static_cast<int>(structs.size())) count = static_cast<int>(structs.size());
  if (count < 1) {
    clear();
    return;
  }
  *this = structs[0];
  for (int i = 0; i < nAtoms; ++i) {
    atomInfo& a = atoms[i];
    a.radical = 0;
    for (int j = 0; j < a.nBonds && j < 4; ++j) a.bonds[j].order = 0;
    for (int s = 0; s < count; ++s) {
      if (i >= structs[s].nAtoms) continue;
      const atomInfo& o = structs[s].atoms[i];
      a.radical += o.radical;
      for (int j = 0; j < a.nBonds && j < 4; ++j) a.bonds[j].order += o.bonds[j].order;
    }
  }
}

void molecInfo::flipKekule(const atomChain& ring) {
  int n = ring.n;
  for (int i = 0; i < n; ++i) {
    int atom = ring.atomIndex[i];
    if (atom < 0 || atom >= nAtoms) continue;
    int pred = ring.atomIndex[(i + n - 1) % n];
    int succ = ring.atomIndex[(i + 1) % n];
    atomInfo& a = atoms[atom];
    for (int j = 0; j < a.nBonds && j < 4; ++j) {
      bondInfo& b = a.bonds[j];
      if (b.nbrIndex != pred && b.nbrIndex != succ) continue;
      b.order = b.order + 1 > 2 ? b.order - 1 : b.order + 1;
    }
  }
}
