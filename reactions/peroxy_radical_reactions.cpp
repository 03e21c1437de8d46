// Peroxy radicals with fuels, radicals, peroxides and each other: H
// abstraction by RO2, O-atom transfer between RO2 and alkyl radicals, and
// the RO2 + R'O2 = RO + R'O + O2 channel.
//
// Cross reactions with the fuel's own radicals (the R list) and peroxy
// radicals (the RO2 list) are written only for members of those lists; every
// peroxy or alkyl radical reacts with the small partners HO2, H2O2, CH3 and
// CH3OO.
#include <set>
#include <string>

#include "generator/rxn_generator.h"
#include "generator/site_library.h"
#include "generator/species_store.h"
#include "properties/groups.h"
#include "properties/type_library.h"

int rxnGenerator::peroxyToAlkoxy(const molecule& s, molecule& out) const {
  if (s.info.isPeroxyRadical() == 0) return -1;
  const int outer = s.info.firstRadCenter();
  extractFragment(s, outer, s.info.atoms[outer].bonds[0].nbrIndex, out, 0);
  return 0;
}

int rxnGenerator::alkylToAlkoxy(const molecule& s, molecule& out) const {
  out = s;
  out.name.clear();
  if (addOxygenAtom(out.info, out.info.firstRadCenter()) < 0) return -1;
  return out.makeUnique();
}

std::string rxnGenerator::addPartnerAlkoxy(const molecInfo& structure, const std::string& name,
                                           bool peroxy) {
  molecule partner, alkoxy;
  partner.set(structure, name);
  const int made = peroxy ? peroxyToAlkoxy(partner, alkoxy) : alkylToAlkoxy(partner, alkoxy);
  if (made != 0) return "";
  addProduct(alkoxy);
  return alkoxy.name;
}

void rxnGenerator::genHabsByRO2(const molecule& s) {
  molecule hydroperoxide;
  hydroperoxide.set(s.info, "");
  hydroperoxide.clearRadical();
  registerProduct(hydroperoxide, namePrefix(s) + hydroperoxide.getBaseName(*groups, *types));

  if (isPrimaryPeroxy(s)) {
    const rxnSiteList& habs = sites->list("Habs");
    for (const molecule& fuel : *fuels) {
      for (int i = 0; i < fuel.info.nAtoms; ++i) {
        const int site = habsSiteOf(fuel, i);
        if (site < 0) continue;
        molecule radical;
        if (!makeHabsRadical(fuel, i, radical)) continue;
        // The radicals of a fuel whose chemistry the library holds must be
        // library species too, or the mechanism would miss their reactions.
        std::string known;
        if (fuel.rxnFlag != 0 && store->lookupStatus(radical, known) != statusLibRxn) continue;
        registerProduct(radical, formulaPrefix(fuel) + radical.info.getFormula());
        if (countRepeatedProduct(radical.name)) continue;
        if (habs.site(site).fuelReagents.count("RO2") == 0) continue;
        appendReaction({fuel.name, s.name}, {radical.name, hydroperoxide.name},
                       "Habs/by-RO2/" + habs.site(site).name, 1);
      }
    }
  }
  appendReaction({"HO2", s.name}, {"O2", hydroperoxide.name}, "Habs/by-RO2/HO2", 1);
  appendReaction({"H2O2", s.name}, {"HO2", hydroperoxide.name}, "Habs/by-RO2/H2O2", 1);
  flushReactions();
}

void rxnGenerator::genOabsOnRO2(const molecule& s) {
  molecule alkoxy;
  if (peroxyToAlkoxy(s, alkoxy) != 0) return;
  addProduct(alkoxy);
  if (isPrimaryPeroxy(s)) {
    for (const speciesLibEntry& entry : fuelRadicals.entries()) {
      const std::string partnerAlkoxy = addPartnerAlkoxy(entry.structure, entry.name, false);
      if (partnerAlkoxy.empty()) continue;
      appendReaction({s.name, entry.name}, {alkoxy.name, partnerAlkoxy}, "Oabs/by-R/RO2", 0);
    }
  }
  appendReaction({s.name, "CH3"}, {alkoxy.name, "CH3O"}, "Oabs/by-R/RO2", 0);
  flushReactions();
}

void rxnGenerator::genOabsByRadical(const molecule& s) {
  // A resonance-stabilised (allylic) radical takes the O atom more slowly.
  const std::string label = s.isAllylicRad() ? "Oabs/by-Allyl/RO2" : "Oabs/by-R/RO2";
  molecule alkoxy;
  if (alkylToAlkoxy(s, alkoxy) != 0) return;
  registerProduct(alkoxy, namePrefix(s) + alkoxy.getBaseName(*groups, *types));
  appendReaction({s.name, "HO2"}, {alkoxy.name, "OH"}, label, 0);
  appendReaction({s.name, "CH3OO"}, {alkoxy.name, "CH3O"}, label, 0);
  if (isPrimaryRadical(s)) {
    for (const speciesLibEntry& entry : fuelPeroxyRadicals.entries()) {
      // Only peroxy radicals whose own reactions are already written (or in
      // the library) may appear as reactants here.
      std::string known;
      if (store->findName(entry.structure, known) != statusLibRxn) continue;
      const std::string partnerAlkoxy = addPartnerAlkoxy(entry.structure, known, true);
      if (partnerAlkoxy.empty()) continue;
      appendReaction({s.name, known}, {alkoxy.name, partnerAlkoxy}, label, 0);
    }
  }
  flushReactions();
}

void rxnGenerator::genCplxRO2RO2(const molecule& s) {
  molecule alkoxy;
  if (peroxyToAlkoxy(s, alkoxy) != 0) return;
  addProduct(alkoxy);
  if (isPrimaryPeroxy(s)) {
    // S meets every fuel peroxy radical still listed, itself included, and
    // then leaves the list, so each pair reacts once.
    for (const speciesLibEntry& entry : fuelPeroxyRadicals.entries()) {
      const std::string partnerAlkoxy = addPartnerAlkoxy(entry.structure, entry.name, true);
      if (partnerAlkoxy.empty()) continue;
      appendReaction({s.name, entry.name}, {alkoxy.name, partnerAlkoxy, "O2"}, "Cplx/RO2/RO2", 0);
    }
    const int own = fuelPeroxyRadicals.findByName(s.name);
    if (own != speciesLibrary::npos) fuelPeroxyRadicals.erase(own);
  }
  appendReaction({s.name, "CH3OO"}, {alkoxy.name, "CH3O", "O2"}, "Cplx/RO2/RO2", 0);
  flushReactions();
}

void rxnGenerator::genOabsAllylLumped(const molecule& s) {
  // The allylic radicals of the alkenes a fuel makes on its way take the O
  // atom of HO2 and CH3OO as the fuel's own allylic radicals do (an alkyl + HO2 step
  // that turns HO2 into OH at 800-1100 K). Their alkenyloxy radical breaks at
  // once and has no type of its own in the compact chemistry, so the step is
  // written to OH and the products of its scission: the O-bearing carbon
  // keeps the C=O and loses its largest alkyl group (an enal and an alkyl
  // radical), or, with none, its vinyl group (formaldehyde and a vinyl-type
  // radical); in a ring (cyclohexenyl) the ring bond to the saturated
  // neighbour breaks and one open-chain oxo-alkenyl radical is left.
  // An open-chain dienyl radical takes the same step, its second C=C staying
  // with a product: isoprene's radical gives formaldehyde and the butadienyl
  // radical (as IC5H7O = C4H5 + CH2O of the LLNL iso-octane mechanism),
  // hexa-1,5-dien-3-yl acrolein and allyl. Without it a dienyl radical only
  // returns to its diene with H, H2 or HO2, and the diene pool (half of the
  // carbon of 2-methyl-2-butene at 1400 K) ends radicals as H2O. Left out:
  // ring dienyls (their oxy radical would open to a dienyl-vinyl chain) and
  // allene-substituted radicals (C=C=C). A dienyl radical whose centre is
  // not allylic takes the step at the alkyl rate.
  const std::string label = s.isAllylicRad() ? "Oabs/by-Allyl/RO2" : "Oabs/by-R/RO2";
  const std::size_t doubleBonds = s.info.findBondPairs(6, 6, 2).size();
  if (doubleBonds == 0 || doubleBonds > 2) return;
  if (doubleBonds == 2) {
    int p1 = -1;
    int p2 = -1;
    if (s.cyclic != 0 || s.info.findCumulene(p1, p2) >= 0) return;
  }
  molecule alkoxy;
  if (alkylToAlkoxy(s, alkoxy) != 0) return;
  const molecInfo& info = alkoxy.info;
  const int o = info.firstRadCenter();
  if (o < 0 || info.atoms[o].element != 8) return;
  const int c = info.findNeighbor(o, 6);
  if (c < 0) return;
  int alkyl = -1;
  int vinyl = -1;
  std::size_t largest = 0;
  const atomInfo& carbon = info.atoms[c];
  for (int k = 0; k < carbon.nBonds; ++k) {
    const int v = carbon.bonds[k].nbrIndex;
    if (v == o || info.atoms[v].element != 6) continue;
    if (info.hasBondOfOrder(v, 2)) {
      vinyl = v;
      continue;
    }
    std::set<int> side;
    info.collectFragmentAtoms(c, v, side);
    if (side.size() > largest) {
      largest = side.size();
      alkyl = v;
    }
  }
  const int leaving = alkyl >= 0 ? alkyl : vinyl;
  if (leaving < 0) return;
  molecule carbonyl, radical;
  const int n = splitAtBond(alkoxy, c, leaving, carbonyl, radical, 1);
  if (n == 0) return;
  const std::vector<std::string> products = addSplitProducts(n, carbonyl, radical);
  for (const auto& [partner, oxy] : {std::pair<const char*, const char*>{"HO2", "OH"},
                                     std::pair<const char*, const char*>{"CH3OO", "CH3O"}}) {
    std::vector<std::string> withOxy = products;
    withOxy.push_back(oxy);
    appendReaction({s.name, partner}, withOxy, label, 0);
  }
  flushReactions();
}
