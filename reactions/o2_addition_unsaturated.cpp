// O2 addition to vinoxy, allyl, vinyl and carbonyl-substituted radicals. The
// peroxy adduct of these radicals is not kept as a species: it falls apart at
// once (through a dioxetane, an internal H shift or a peroxide bridge), so
// each channel is written as R + O2 = its final products, irreversible.
#include <string>
#include <vector>

#include "generator/rxn_generator.h"

namespace {

// The O2 adduct of a radical: W with its terminal oxygen e, the inner oxygen
// o and the carbon c1 that carried the radical centre.
struct peroxyAdduct {
  molecule w;
  int e = -1;
  int o = -1;
  int c1 = -1;
};

bool buildAdduct(const rxnGenerator& gen, const molecule& s, peroxyAdduct& adduct) {
  if (gen.attachO2(s, adduct.w) != 0) return false;
  const molecInfo& info = adduct.w.info;
  adduct.e = info.firstRadCenter();
  adduct.o = info.findNeighbor(adduct.e, 8);
  adduct.c1 = info.findNeighbor(adduct.o, 6);
  return adduct.c1 >= 0;
}

// A hydrogen moves from atom from to atom to (the unpaired electron the other way).
void moveHydrogen(molecInfo& info, int from, int to) {
  info.atoms[to].radical -= 1;
  info.atoms[from].radical += 1;
}

}  // namespace

int rxnGenerator::splitHydroperoxyRadical(const molecule& f, molecule& carbonyl, molecule& oh) {
  // The -O-OH group on the radical carbon loses OH, and the carbon takes the
  // remaining oxygen as a C=O bond. The group is found from the radical
  // centre, so that another hydroperoxy group of the species is left alone.
  const int inner = f.info.findNeighborBondedTo(f.info.firstRadCenter(), 8, 1, 8);
  const int outer = f.info.findNeighborByOrder(inner, 8, 1);
  if (outer < 0 || f.info.atoms[outer].nBonds != 1) return 0;
  return splitAtBond(f, inner, outer, carbonyl, oh, 1);
}

void rxnGenerator::genAdtnO2Vinoxy(const molecule& s) {
  peroxyAdduct adduct;
  if (!buildAdduct(*this, s, adduct)) return;
  molecule& w = adduct.w;
  const int c1 = adduct.c1;
  const int c2 = w.info.findNeighborBondedTo(c1, 6, 2, 8);
  if (c2 < 0) return;

  if (w.info.atoms[c2].nBonds < 3) {
    // Formyl branch: its H goes to the terminal oxygen, leaving an acyl centre.
    moveHydrogen(w.info, c2, adduct.e);
    // HO2 leaves the carbon c1, which closes a ketene with the acyl carbon.
    molecule ketene, ho2;
    if (splitAtBond(w, c1, adduct.o, ketene, ho2, 1) == 2)
      appendReaction({s.name, "O2"}, addSplitProducts(2, ketene, ho2), "Adtn/O2/aHvin/HO2", 0);
    // Or CO leaves, and the hydroperoxy radical gives a carbonyl and OH.
    molecule co, rest, carbonyl, oh;
    if (splitAtBond(w, c2, c1, co, rest, 0) == 2 &&
        splitHydroperoxyRadical(rest, carbonyl, oh) == 2)
      appendReaction({s.name, "O2"}, addSplitProducts(3, co, carbonyl, &oh), "Adtn/O2/aHvin/OH", 0);
    flushReactions();
    return;
  }

  // Keto branch: the H comes from the far side d of the keto carbon.
  int d = -1;
  const atomInfo& keto = w.info.atoms[c2];
  for (int k = 0; k < keto.nBonds && d < 0; ++k)
    if (keto.bonds[k].order == 1 && keto.bonds[k].nbrIndex != c1) d = keto.bonds[k].nbrIndex;
  if (d < 0 || w.info.atoms[d].element != 6 || w.info.atoms[d].getNumH() < 1) return;
  moveHydrogen(w.info, d, adduct.e);
  molecule ketene, rest, carbonyl, oh;
  const int n = splitAtBond(w, c2, c1, ketene, rest, 1);
  if (n == 2 && splitHydroperoxyRadical(rest, carbonyl, oh) == 2) {
    appendReaction({s.name, "O2"}, addSplitProducts(3, ketene, carbonyl, &oh), "Adtn/O2/aRvin/OH",
                   0);
  } else if (n == 1 && splitHydroperoxyRadical(ketene, carbonyl, oh) == 2) {
    // A ring bond: the opened chain holds the ketene and the hydroperoxy radical.
    appendReaction({s.name, "O2"}, addSplitProducts(2, carbonyl, oh), "Adtn/O2/aRvin/OH", 0);
  }
  flushReactions();
}

void rxnGenerator::genAdtnO2Allyl(const molecule& s) {
  peroxyAdduct adduct;
  if (!buildAdduct(*this, s, adduct)) return;
  molecule& w = adduct.w;
  const int c1 = adduct.c1;
  const int c2 = w.info.findNeighborBondedTo(c1, 6, 2, 6);
  const int c3 = w.info.findNeighborByOrder(c2, 6, 2);
  if (c2 < 0 || c3 < 0) return;
  // The peroxy oxygen adds to c2 and the c1-c2 bond goes: a peroxide bridge
  // between c1 and c2, c2=c3 kept and the unpaired electron back on c1.
  molecInfo edited = w.info;
  if (edited.lowerBondOrder(c2, c3) != 0 || edited.addBond(adduct.e, c2) != 0 ||
      edited.removeBond(c2, c1) != 0 || edited.raiseBondOrder(c2, c3) != 0)
    return;
  w.info = edited;
  // In a ring the bridge enlarges the ring, which the split must see.
  if (s.cyclic != 0) w.makeUnique();
  const int r = w.info.firstRadCenter();
  const int o1 = w.info.findNeighborBondedTo(r, 8, 1, 8);
  const int o2 = w.info.findNeighbor(o1, 8);
  molecule carbonyl, vinoxy;
  const int n = splitAtBond(w, o1, o2, carbonyl, vinoxy, 1);
  if (n > 0)
    appendReaction({s.name, "O2"}, addSplitProducts(n, carbonyl, vinoxy), "Adtn/O2/Allyl", 0);
  flushReactions();
}

void rxnGenerator::genAdtnO2Vinyl(const molecule& s) {
  peroxyAdduct adduct;
  if (!buildAdduct(*this, s, adduct)) return;
  molecule& w = adduct.w;
  const int c1 = adduct.c1;
  const int c2 = w.info.findNeighborByOrder(c1, 6, 2);
  if (c2 < 0) return;
  // Through the dioxetane: c1=O, and the terminal oxygen on c2 as an oxy radical.
  molecInfo edited = w.info;
  if (edited.lowerBondOrder(c1, c2) != 0 || edited.addBond(adduct.e, c2) != 0 ||
      edited.removeBond(adduct.o, adduct.e) != 0 || edited.raiseBondOrder(c1, adduct.o) != 0)
    return;
  w.info = edited;
  // In a ring the split opens the ring: one chain holds both groups.
  molecule carbonyl, acyl;
  const int n = splitAtBond(w, c2, c1, carbonyl, acyl, 1);
  if (n > 0)
    appendReaction({s.name, "O2"}, addSplitProducts(n, carbonyl, acyl), "Adtn/O2/Vinyl", 0);
  flushReactions();
}

void rxnGenerator::genAdtnO2CarbonylRad(const molecule& s) {
  peroxyAdduct adduct;
  if (!buildAdduct(*this, s, adduct)) return;
  molecule& w = adduct.w;
  const int c = w.info.findAtom(6, 8, 2);
  if (c < 0) return;
  // Bonds from the terminal oxygen to the carbonyl carbon; the H shift runs
  // through a ring of L + 2 atoms.
  const int l = w.info.getDistance(adduct.e, c);

  if (w.info.atoms[c].getNumH() >= 1) {
    // Aldehydic H to the peroxy group, then the acyl radical loses CO.
    if (l != 4 && l != 5) return;
    // The acyl carbon is c: W is not canonicalised again, since next to a
    // C=C the canonical resonance form would move the electron off c.
    moveHydrogen(w.info, c, adduct.e);
    const int r = c;
    int b = -1;
    const atomInfo& acyl = w.info.atoms[r];
    for (int k = 0; k < acyl.nBonds && b < 0; ++k)
      if (acyl.bonds[k].order == 1) b = acyl.bonds[k].nbrIndex;
    if (b < 0) return;
    molecule qooh, co;
    if (splitAtBond(w, b, r, qooh, co, 0) == 2)
      appendReaction({s.name, "O2"}, addSplitProducts(2, qooh, co),
                     "Adtn/O2/HCOQ/ts" + std::to_string(l + 2), 0);
    flushReactions();
    return;
  }

  // Keto group: the H comes from its far side d, which then closes a ketene
  // with the keto carbon.
  if (l != 4) return;
  std::vector<int> path;
  w.info.findPath(adduct.e, c, path);
  const int p = path[3];
  int d = -1;
  const atomInfo& keto = w.info.atoms[c];
  for (int k = 0; k < keto.nBonds && d < 0; ++k)
    if (keto.bonds[k].order == 1 && keto.bonds[k].nbrIndex != p) d = keto.bonds[k].nbrIndex;
  if (d < 0 || w.info.atoms[d].getNumH() < 1) return;
  moveHydrogen(w.info, d, adduct.e);
  molecule ketene, qooh;
  const int n = splitAtBond(w, c, p, ketene, qooh, 1);
  if (n > 0)
    appendReaction({s.name, "O2"}, addSplitProducts(n, ketene, qooh), "Adtn/O2/RCOQ/ts7", 0);
  flushReactions();
}
