// Concerted HO2 elimination from peroxy radicals, RO2 = alkene + HO2,
// through a five-membered transition state: the terminal oxygen takes a
// hydrogen from a carbon bonded to the peroxy carbon.
#include "generator/rxn_generator.h"
#include "generator/site_library.h"
#include "generator/tune_library.h"
#include "reactions/peroxy_site_codes.h"

void rxnGenerator::genElimHO2(const molecule& s) {
  const int e = s.info.firstRadCenter();
  if (e < 0) return;
  // Donors: carbons with hydrogen three bonds from the terminal oxygen.
  std::vector<int> donors;
  for (int i = 0; i < s.info.nAtoms; ++i) {
    if (s.info.atoms[i].element != 6 || s.info.atoms[i].getNumH() < 1) continue;
    int ringSteps = 0;
    if (s.countPathInRing(e, i, ringSteps) == 3) donors.push_back(i);
  }
  if (donors.empty()) return;

  std::vector<int> path;
  s.info.findPath(e, donors.front(), path);
  const int peroxyCarbon = path[2];
  const int inner = path[1];
  const std::string code = oxygenCarbonClass(atomGroupName(s, peroxyCarbon, *groups));
  if (code.empty()) return;
  const int ringSize = ringSizeOf(s);
  const bool peroxyInRing = s.isRingAtom(peroxyCarbon) == 1;

  const rxnSiteList& isom = sites->list("Isom");
  for (int i : donors) {
    const rxnSite* donor = isomSiteOf(isom, s, i);
    if (donor == nullptr) continue;
    // The hydrogen moves from the donor to the terminal oxygen; the C-O bond
    // then breaks and the donor's electron pairs with the peroxy carbon's.
    molecule intermediate = s;
    intermediate.info.atoms[i].radical += 1;
    intermediate.info.atoms[e].radical -= 1;
    molecule alkene, ho2;
    if (splitAtBond(intermediate, peroxyCarbon, inner, alkene, ho2, 1) != 2) continue;
    const std::vector<std::string> products = addSplitProducts(2, alkene, ho2);
    if (countRepeatedReaction(2, products) == 1) continue;
    appendSplitReaction(s, products, "Elim/HO2/RO2/" + code + donorLabel(donor->name), 0);
    if (peroxyInRing && s.isRingAtom(i) == 1) {
      const std::pair<double, double>& tune = tuning->param("InR/cHO2/" + ringTuningName(ringSize));
      currentReactions.back().aFactor *= tune.first;
      currentReactions.back().dE += tune.second;
    }
  }
  flushReactions();
}
