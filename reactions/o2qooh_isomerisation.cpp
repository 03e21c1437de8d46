// Second H shift of O2QOOH radicals (.OO-...-OOH): the hydrogen of the
// hydroperoxy carbon moves to the peroxy group and the carbonyl
// hydroperoxide and OH follow in the same step. A hydroperoxy carbon without
// hydrogen instead exchanges the hydrogen between the two oxygen groups and
// takes it from a neighbouring carbon.
#include "generator/rxn_generator.h"
#include "reactions/peroxy_site_codes.h"

namespace {

/// Class of the carbon next to the hydroperoxy carbon on the path from the
/// peroxy carbon: secondary, tertiary, or "q" for anything else.
std::string pathCarbonCode(const std::string& groupName) {
  if (groupName == "C/C2/H2") return "s";
  if (groupName == "C/C3/H") return "t";
  return "q";
}

}  // namespace

void rxnGenerator::genIsomO2QOOH(const molecule& s) {
  const molecInfo& info = s.info;
  const int e = info.firstRadCenter();
  const int peroxyInner = e < 0 ? -1 : info.findNeighbor(e, 8);
  const int cA = peroxyInner < 0 ? -1 : info.findNeighbor(peroxyInner, 6);
  const int h = info.findTerminalRadAtom(8, 0, 8, 1);
  const int o = h < 0 ? -1 : info.findNeighbor(h, 8);
  const int cB = o < 0 ? -1 : info.findNeighbor(o, 6);
  if (cA < 0 || cB < 0) return;
  std::vector<int> path;
  const int n = info.findPath(cA, cB, path);
  if (n < 1 || n > 5) return;

  const std::string codeB = oxygenCarbonClass(atomGroupName(s, cB, *groups));
  const std::string codeA = oxygenCarbonDegree(atomGroupName(s, cA, *groups));
  std::string codeX;
  if (n == 3 || n == 4) codeX = pathCarbonCode(atomGroupName(s, path[n - 1], *groups));

  // The hydrogen of carbon p goes to the peroxy group, the C-O bond of the
  // hydroperoxy group at p becomes C=O and OH leaves. Empty when it cannot be made.
  auto carbonylAndOH = [&](molecule& work, int p) -> std::vector<std::string> {
    work.info.atoms[p].radical += 1;
    work.info.atoms[e].radical -= 1;
    molecule carbonyl, hydroxyl;
    if (splitAtBond(work, o, h, carbonyl, hydroxyl, 1) != 2) return {};
    return addSplitProducts(2, carbonyl, hydroxyl);
  };
  // The hydroperoxy group moved from cB to p first (cB takes p's hydrogen).
  auto shiftedDecomposition = [&](int p, const std::string& label) {
    if (p < 0) return;
    molecule work = s;
    if (work.moveBond(cB, p, o) < 0) return;
    std::vector<std::string> products = carbonylAndOH(work, p);
    if (!products.empty()) appendSplitReaction(s, products, label, 0);
  };

  if (codeB == "t" || codeB == "At") {
    if (codeA != "t" && n <= 4) {
      molecule exchanged = s;
      exchanged.name.clear();
      exchanged.info.atoms[e].radical = 0;
      exchanged.info.atoms[h].radical = 1;
      addProduct(exchanged);
      appendSplitReaction(s, {exchanged.name}, "Isom/O2QOOH/OHO" + std::to_string(n + 6) + codeA + "t", 1);
    }
    if ((n == 3 || n == 4) && codeX != "q") {
      const int p = codeX == "t" ? s.findNearestCH2(cB) : path[n - 1];
      shiftedDecomposition(p, "[Isom/RO2/" + std::to_string(n + 3) + codeA + codeX + "]");
    } else if (n == 2) {
      // The carbon neighbour of cB off the path with the most heavy neighbours.
      int kept = -1;
      int keptValue = 0;
      const atomInfo& atom = info.atoms[cB];
      for (int k = 0; k < atom.nBonds; ++k) {
        const int q = atom.bonds[k].nbrIndex;
        if (atom.bonds[k].nbrElement != 6 || q == path[1]) continue;
        const int hydrogens = info.atoms[q].getNumH();
        if (hydrogens < 1) continue;
        if (kept < 0 || 4 - hydrogens > keptValue) {
          kept = q;
          keptValue = 4 - hydrogens;
        }
      }
      if (kept >= 0) {
        const std::string d = keptValue == 3 ? "t" : (keptValue == 2 ? "s" : "p");
        const int p = d == "t" ? s.findNearestCH2(kept) : kept;
        shiftedDecomposition(p, "[Isom/RO2/7" + codeA + d + "]");
      }
    }
  } else if (!codeB.empty()) {
    std::string label;
    if (n == 5 || codeB[0] == 'A')
      label = "Isom/O2QOOH/" + std::to_string(n + 4) + codeB;
    else if ((n == 3 || n == 4) && codeX != "q")
      label = "[Isom/O2QOOH/" + std::to_string(n + 4) + codeA + codeB + "]+[Isom/RO2/" +
              std::to_string(n + 3) + codeA + codeX + "]";
    else
      label = "Isom/O2QOOH/" + std::to_string(n + 4) + codeA + codeB;
    molecule work = s;
    std::vector<std::string> products = carbonylAndOH(work, cB);
    if (!products.empty()) appendSplitReaction(s, products, label, 0);
  }
  if (!currentReactions.empty()) flushReactions();
}
