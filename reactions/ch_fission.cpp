// C-H fission of alkene fuels at their weakest (allylic) C-H bonds, S = R + H,
// written in the decomposition direction with the rate of R + H ("Rv/").
#include "generator/rxn_generator.h"
#include "generator/site_library.h"

void rxnGenerator::genRvDcmpCH(const molecule& s) {
  const std::string prefix = formulaPrefix(s);
  const rxnSiteList& habs = sites->list("Habs");
  rxnRecord record;
  for (const std::pair<int, int>& candidate : habsSitesInWindow(s)) {
    molecule r;
    if (!makeHabsRadical(s, candidate.first, r)) continue;
    registerProduct(r, prefix + r.info.getFormula());
    if (countRepeatedProduct(r.name)) continue;
    // Allylic sites are named "Ally" and one class letter (p, s, t).
    const std::string& site = habs.site(candidate.second).name;
    const bool allylic = site.size() == 5 && site.compare(0, 4, "Ally") == 0;
    record.clear();
    record.reactants = {s.name};
    record.products = {r.name, "H"};
    record.label = allylic ? "Rv/Dcmp/allyC-H" : "Rv/Dcmp/C-H";
    record.reversible = 1;
    currentReactions.push_back(record);
  }
  flushReactions();
}
