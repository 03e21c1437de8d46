// Compact consumption of large unsaturated stable species (alkenes, dienes,
// allenes of five and more carbons that are not fuels): a few representative
// channels, as hand-built mechanisms of large fuels give them, each going
// straight to smaller species instead of a new generation of alkenyl,
// allylic and pentadienyl radicals per molecule.
//
// For every C=C bond a=b of an open-chain species, OH and O add and the
// adduct falls apart into a carbonyl compound and an alkyl radical: the C=C
// splits (a becomes C=O, b a radical centre that keeps the OH's hydrogen;
// with O, a leaves as an acyl radical), or b becomes the carbonyl carbon and
// one carbon neighbour c of b leaves as a radical (a keeps the hydrogen).
// H abstraction stays the full chemistry's own channel: the weakest allylic
// C-H, whose radical, like the lumped alkenyl radical of those mechanisms,
// only decomposes (the species step keeps large allylic radicals that are no
// fuel radicals from O2 addition, and their beta-scission from polyenes).
#include <set>
#include <string>
#include <vector>

#include "generator/rxn_generator.h"

namespace {

constexpr int carbon = 6;

// Index of atom `old` in a fragment that extractFragment built from `members`.
int indexIn(const std::set<int>& members, int old) {
  int k = 0;
  for (int m : members) {
    if (m == old) return k;
    ++k;
  }
  return -1;
}

// Carbon neighbours of a joined to it by a single bond, other than `except`.
std::vector<int> singleCarbonNeighbours(const molecInfo& info, int a, int except) {
  std::vector<int> out;
  const atomInfo& atom = info.atoms[a];
  for (int k = 0; k < atom.nBonds; ++k)
    if (atom.bonds[k].order == 1 && atom.bonds[k].nbrIndex != except &&
        info.atoms[atom.bonds[k].nbrIndex].element == carbon)
      out.push_back(atom.bonds[k].nbrIndex);
  return out;
}

// Turns the two unpaired electrons that atom c of the fragment holds into a
// C=O bond; the acyl flag then takes one hydrogen of c as a further radical.
bool makeCarbonyl(molecule& f, int c, bool acyl) {
  if (c < 0 || f.info.atoms[c].radical < 2) return false;
  f.info.atoms[c].radical -= 1;
  const int o = f.info.nAtoms;
  atomInfo oxygen;
  oxygen.clear();
  oxygen.element = 8;
  oxygen.radical = 1;
  bondInfo& slot = oxygen.bonds[oxygen.nBonds++];
  slot.clear();
  slot.order = 1;
  slot.nbrElement = carbon;
  slot.nbrIndex = c;
  atomInfo& host = f.info.atoms[c];
  if (host.nBonds >= 4) return false;
  bondInfo& back = host.bonds[host.nBonds++];
  back.clear();
  back.order = 1;
  back.nbrElement = 8;
  back.nbrIndex = o;
  f.info.atoms.push_back(oxygen);
  f.info.nAtoms = o + 1;
  if (f.info.raiseBondOrder(c, o) != 0) return false;
  if (acyl) {
    if (f.info.atoms[c].getNumH() < 1) return false;
    f.info.atoms[c].radical += 1;
  }
  return true;
}

}  // namespace

void rxnGenerator::genLumpUnsat(const molecule& s) {
  if (s.cyclic != 0) return;
  const molecInfo& info = s.info;
  const std::vector<std::pair<int, int>> bonds = info.findBondPairs(carbon, carbon, 2);

  auto write = [&](const std::vector<std::string>& reactants,
                   const std::vector<std::string>& products, const std::string& label,
                   double aFactor) {
    // Equivalent channels (a symmetric species) share one reaction.
    for (rxnRecord& r : currentReactions)
      if (r.label == label && r.reactants == reactants && r.products == products) {
        r.aFactor += aFactor;
        return;
      }
    rxnRecord record;
    record.reactants = reactants;
    record.products = products;
    record.label = label;
    record.aFactor = aFactor;
    record.reversible = 0;
    currentReactions.push_back(record);
  };

  // Fragment of start's side once bond start-across goes, and start's index in it.
  auto side = [&](int across, int start, molecule& out, std::set<int>& members) {
    members.clear();
    info.collectFragmentAtoms(across, start, members);
    extractFragment(s, across, start, out, 0);
    return indexIn(members, start);
  };

  for (const std::pair<int, int>& bond : bonds) {
    for (int pass = 0; pass < 2; ++pass) {
      const int a = pass == 0 ? bond.first : bond.second;
      const int b = pass == 0 ? bond.second : bond.first;
      // The carbonyl end of the direct split is the less substituted end
      // (both on a tie): OH and O add to it.
      const int nA = info.atoms[a].nBonds;
      const int nB = info.atoms[b].nBonds;
      if (nA > nB) continue;
      const double share = nA == nB ? 0.5 : 1.0;
      std::set<int> members;

      // Direct split of the double bond.
      molecule carbonylSide;
      molecule radicalSide;
      const int ca = side(b, a, carbonylSide, members);
      const int cb = side(a, b, radicalSide, members);
      if (ca >= 0 && cb >= 0 && radicalSide.info.atoms[cb].radical == 2) {
        radicalSide.info.atoms[cb].radical = 1;
        for (int acyl = 0; acyl < 2; ++acyl) {
          molecule c1 = carbonylSide;
          molecule r1 = radicalSide;
          if (!makeCarbonyl(c1, ca, acyl != 0)) continue;
          if (c1.makeUnique() != 0 || r1.makeUnique() != 0) continue;
          addProduct(c1);
          addProduct(r1);
          write({s.name, acyl != 0 ? "O" : "OH"}, {c1.name, r1.name},
                acyl != 0 ? "Lump/O/DB" : "Lump/OH/DB", share);
        }
      }

      // b becomes the carbonyl carbon and a carbon neighbour c leaves.
      for (int c : singleCarbonNeighbours(info, b, a)) {
        molecule keep;
        molecule leaving;
        const int kb = side(c, b, keep, members);
        const int ka = indexIn(members, a);
        const int kc = side(b, c, leaving, members);
        if (kb < 0 || ka < 0 || kc < 0) continue;
        if (keep.info.lowerBondOrder(ka, kb) != 0) continue;
        // lowerBondOrder left one electron on each end: a's takes the
        // hydrogen, b's two make the C=O.
        keep.info.atoms[ka].radical -= 1;
        for (int acyl = 0; acyl < 2; ++acyl) {
          molecule k1 = keep;
          molecule l1 = leaving;
          if (!makeCarbonyl(k1, kb, acyl != 0)) continue;
          if (k1.makeUnique() != 0 || l1.makeUnique() != 0) continue;
          addProduct(k1);
          addProduct(l1);
          write({s.name, acyl != 0 ? "O" : "OH"}, {k1.name, l1.name},
                acyl != 0 ? "Lump/O/DB" : "Lump/OH/DB", share);
        }
      }
    }
  }

  flushReactions();
  genHabsUnsat(s);
}
