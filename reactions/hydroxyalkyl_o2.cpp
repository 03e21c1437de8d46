// O2 with alpha-hydroxyalkyl radicals (the hydroxyl H goes to O2 and the
// carbonyl compound forms in one step) and the ring closure of unsaturated
// peroxy radicals onto their double bond, written with the decomposition
// that follows it as one reaction.
#include <string>
#include <vector>

#include "generator/rxn_generator.h"
#include "properties/groups.h"

void rxnGenerator::genRcmbO2HydroxyRad(const molecule& s) {
  const int r = s.info.firstRadCenter();
  const int o = s.info.findNeighborByOrder(r, 8, 1);
  // Only a hydroxyl group gives up its H; an ether oxygen has none.
  if (o < 0 || s.info.atoms[o].nBonds > 1) return;
  const std::string code = s.info.atoms[r].nBonds == 3 ? "T" : "S";
  molecule carbonyl = s;
  carbonyl.name.clear();
  carbonyl.info.addRadical(o);
  carbonyl.info.raiseBondOrder(r, o);
  addProduct(carbonyl);
  appendReaction({s.name, "O2"}, {carbonyl.name, "HO2"}, "Rcmb/R/O2/Oh" + code, 0);
  flushReactions();
}

namespace {

// The epoxide of the chain end: its oxygen e and the partner carbons nearer
// (nE) and farther (fE) from the radical centre s; the bonds from s to nE.
struct epoxideEnd {
  int s = -1;
  int e = -1;
  int nE = -1;
  int fE = -1;
  int distance = -1;
};

bool findEpoxideEnd(const molecule& m, const groupLibrary& groups, epoxideEnd& end) {
  end.s = m.info.firstRadCenter();
  end.e = m.findAtomByGroup("O/C2", groups);
  if (end.s < 0 || end.e < 0) return false;
  const std::vector<int> carbons = m.info.atoms[end.e].getNeighbors();
  if (carbons.size() != 2) return false;
  const int d0 = m.info.getDistance(end.s, carbons[0]);
  const int d1 = m.info.getDistance(end.s, carbons[1]);
  const bool firstNearer = d0 <= d1;
  end.nE = firstNearer ? carbons[0] : carbons[1];
  end.fE = firstNearer ? carbons[1] : carbons[0];
  end.distance = firstNearer ? d0 : d1;
  return end.distance >= 0;
}

}  // namespace

void rxnGenerator::genIaddRdO2(const molecule& s) {
  if (s.cyclic != 0) return;
  // The alkoxy skeleton: the species without its terminal oxygen.
  molecule w;
  if (peroxyToAlkoxy(s, w) != 0) return;
  const std::vector<std::pair<int, int>> doubleBonds = w.info.findBondPairs(6, 6, 2);
  if (doubleBonds.size() != 1) return;

  // The terminal oxygen closes a ring of t atoms onto the nearer C=C carbon.
  const int q = w.info.firstRadCenter();
  const int t0 = w.info.getDistance(q, doubleBonds[0].first) + 2;
  const int t1 = w.info.getDistance(q, doubleBonds[0].second) + 2;
  const int near = t0 <= t1 ? doubleBonds[0].first : doubleBonds[0].second;
  const int far = t0 <= t1 ? doubleBonds[0].second : doubleBonds[0].first;
  const int t = t0 <= t1 ? t0 : t1;
  if (t < 5 || t > 7) return;
  if (bridgeOxygen(w, near, far) < 0) return;

  // The alkoxy carbon leaves as a carbonyl compound.
  std::vector<molecule> products(2);
  std::vector<int> path;
  w.info.findPath(q, near, path);
  if (splitAtBond(w, path[1], path[2], products[0], products[1], 1) != 2) return;

  epoxideEnd end;
  if (!findEpoxideEnd(products.back(), *groups, end)) return;
  if (end.distance > 1) {
    // Beta-scission towards the epoxide: an alkene leaves, and the radical
    // centre comes next to (or onto) the epoxide.
    const molecule m = products.back();
    m.info.findPath(end.s, end.nE, path);
    molecule alkene, rest;
    if (splitAtBond(m, path[1], path[2], alkene, rest, 1) != 2) return;
    products.back() = alkene;
    products.push_back(rest);
    if (!findEpoxideEnd(products.back(), *groups, end) || end.distance > 1) return;
  }

  // The epoxide opens next to the radical centre.
  molecInfo& opened = products.back().info;
  if (end.distance == 0) {
    // On the centre itself: a C=O forms there, and fE takes the electron.
    if (opened.removeBond(end.e, end.fE) != 0 || opened.raiseBondOrder(end.nE, end.e) != 0) return;
  } else {
    // Next to it: a C=C forms, and the oxygen becomes an oxy radical on fE.
    if (opened.removeBond(end.e, end.nE) != 0 || opened.raiseBondOrder(end.s, end.nE) != 0) return;
  }

  std::vector<std::string> names;
  for (molecule& product : products) {
    addProduct(product);
    names.push_back(product.name);
  }
  appendReaction({s.name}, names, "Iadd/RdO2/near" + std::to_string(t), 0);
  flushReactions();
}
