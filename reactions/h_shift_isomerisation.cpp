// Internal H shifts of alkyl and peroxy radicals through a cyclic transition
// state: RO2 = QOOH, and R = R' with the radical centre moved to another
// carbon. Donors and their weights come from the "Isom" site list; the
// reactions are kept so that the reverse of a shift written for an earlier
// species is not written again for its product.
#include <cstdlib>
#include <map>

#include "generator/rxn_generator.h"
#include "generator/site_library.h"
#include "generator/tune_library.h"
#include "reactions/peroxy_site_codes.h"

namespace {

/// Whether the peroxy ring tuning lists a key for this family, ring and
/// transition-state ring size.
bool hasRingTuningKey(bool semiInRing, const std::string& ringName, int tsRing) {
  if (tsRing < 5 || tsRing > 7) return false;
  // A five-membered carbon ring cannot hold a seven-membered transition state.
  return semiInRing || ringName != "cPent" || tsRing != 7;
}

}  // namespace

void rxnGenerator::genIsomHShift(const molecule& s) {
  const int r = s.info.firstRadCenter();
  if (r < 0) return;
  const rxnSiteList& isom = sites->list("Isom");
  const rxnSite* radicalSite = isomSiteOf(isom, s, r);
  if (radicalSite == nullptr) return;
  const bool peroxy = !radicalSite->name.empty() && radicalSite->name[0] == 'o';
  const int radicalRank = radicalSite->rank;

  std::string code;
  if (peroxy) {
    // The peroxy carbon is the carbon of the radical's -O-O. group; another
    // oxygen-bearing carbon (an OH group) must not classify the shift.
    const int inner = s.info.findNeighbor(r, 8);
    const int carbon = inner < 0 ? -1 : s.info.findNeighbor(inner, 6);
    code = oxygenCarbonDegree(carbon < 0 ? "" : atomGroupName(s, carbon, *groups));
  } else {
    code = radicalSite->name.substr(0, 1);
  }

  // Donor atom -> score, walked in ascending atom index.
  std::map<int, int> candidates;
  int best = 0;
  for (int i = 0; i < s.info.nAtoms; ++i) {
    if (i == r) continue;
    const rxnSite* donor = isomSiteOf(isom, s, i);
    if (donor == nullptr) continue;
    const int d = s.info.getDistance(r, i);
    const int tsRing = d + 2;
    if (d < 0 || tsRing < 5 || tsRing > (peroxy ? 8 : 6)) continue;
    // An alkyl radical only moves to a site at least as stable as its own.
    if (!peroxy && donor->rank < radicalRank) continue;
    // Six-membered transition states are the least strained.
    const int score = donor->rank + 60 - 30 * std::abs(d - 4);
    if (score > best) best = score;
    candidates[i] = score;
  }
  if (candidates.empty()) return;

  const int threshold = best - isom.window;
  const int ringSize = ringSizeOf(s);
  for (const auto& [i, score] : candidates) {
    if (score < threshold) continue;
    const rxnSite* donor = isomSiteOf(isom, s, i);
    std::vector<int> path;
    int ringSteps = 0;
    const int length = s.findPathInRing(r, i, ringSteps, path);
    const int tsRing = length + 2;

    // The -O-O- link of a peroxy radical is never part of the carbon ring.
    const int carbonPath = peroxy ? length - 2 : length;
    const bool inRing = s.cyclic == 1 && ringSteps == carbonPath;
    const bool semiInRing = s.cyclic == 1 && ringSteps > 0 && ringSteps == carbonPath - 1;

    // An alkyl radical does not shift along its own ring.
    if (!peroxy && (inRing || semiInRing)) continue;

    molecule product = s;
    product.name.clear();
    product.info.atoms[r].radical -= 1;
    product.info.atoms[i].radical += 1;
    product.makeUnique();
    if (product.info.isDifferent(s.info) == 0) continue;  // a degenerate shift
    addProduct(product);
    if (findReaction(s.name, product.name)) continue;  // its reverse is written
    if (countRepeatedReaction(1, {product.name}) == 1) continue;

    appendSplitReaction(s, {product.name},
                        (peroxy ? "Isom/RO2/" : "Isom/R/") + std::to_string(tsRing) + code +
                            donorLabel(donor->name),
                        1);
    if (peroxy && (inRing || semiInRing)) {
      const std::string ringName = ringTuningName(ringSize);
      if (hasRingTuningKey(semiInRing, ringName, tsRing)) {
        const std::pair<double, double>& tune =
            tuning->param(std::string(inRing ? "InRing/" : "SemiIR/") + ringName + "/" +
                          std::to_string(tsRing));
        currentReactions.back().aFactor = tune.first;
        currentReactions.back().dE = tune.second;
      }
    }
  }
  flushKeep();
}
