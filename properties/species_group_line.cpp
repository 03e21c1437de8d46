// The species group line: name, radical mark, element counts, groups,
// radical group, internal rotors, symmetry number and (for a chiral species)
// optical-isomer count of one species, the line the thermochemistry tool
// reads to sum group values.
#include <algorithm>
#include <climits>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include "core/element_table.h"
#include "core/molecule.h"
#include "core/text_util.h"
#include "properties/groups.h"
#include "properties/symmetry.h"

int molecule::getNumSymIsom(int& nOptIso, int& nIR) const {
  nOptIso = 0;
  nIR = 0;
  if (unique == 0) {
    std::cout << "ERROR molecule::getNumSymIsom [not uniqu]\n";
    return 0;
  }
  if (chains.chains.empty()) {
    std::cout << "ERROR molecule::getNumSymIsom [no chains]\n";
    return 0;
  }
  int sigma = cyclic != 0 ? info.getSymIsomCyclic(chains.chains[0], nOptIso, nIR)
                         : info.countAllIntRotSym(chains.chains[0], nEquivStart, nOptIso, nIR);
  if (sigma == INT_MAX) std::cout << "ERROR molecule::getNumSymIsom [symmetry number out of range]\n";
  return sigma;
}

namespace {

// A carbon with single bonds only; a radical centre counts as the carbon of
// its parent molecule.
bool isSaturatedCarbon(const molecInfo& info, int i) {
  const atomInfo& a = info.atoms[i];
  if (a.element != 6) return false;
  for (int s = 0; s < a.nBonds; ++s)
    if (a.bonds[s].order != 1) return false;
  return true;
}

// Carbon neighbours of atom i other than atom `except`.
int carbonNeighbors(const molecInfo& info, int i, int except) {
  const atomInfo& a = info.atoms[i];
  int n = 0;
  for (int s = 0; s < a.nBonds; ++s)
    if (a.bonds[s].nbrIndex != except && a.bonds[s].nbrElement == 6) ++n;
  return n;
}

}  // namespace

// Non-next-nearest interactions of the carbon skeleton of an open-chain
// species, counted in its most stable staggered conformer (Benson 1976;
// Cohen 1996):
// - gauche: about a bond between two saturated carbons that carry na and nb
//   further carbons, na*nb carbon pairs face each other, of which at most
//   min(na, nb) can stand anti: na*nb - min(na, nb) gauche pairs (none along
//   a straight chain, one next to a tertiary carbon, two next to a
//   quaternary one);
// - 1,5: two saturated carbons a and b bonded to one saturated carbon m,
//   carrying na and nb carbons besides m. A quaternary end (na = 3) has a
//   carbon gauche to m on both sides, so every carbon of b that must stand
//   gauche about m-b meets one of them head on: none between two tertiary
//   carbons, one between a quaternary and a tertiary, two between two
//   quaternary carbons, that is max(0, na + nb - 4).
// Ring species carry their strain in the ring corrections, fitted to the
// methylated rings as well, and get neither.
void countSkeletonInteractions(const molecInfo& info, int& gauche, int& pentane) {
  gauche = 0;
  pentane = 0;
  for (int m = 0; m < info.nAtoms; ++m) {
    if (!isSaturatedCarbon(info, m)) continue;
    const atomInfo& centre = info.atoms[m];
    for (int s = 0; s < centre.nBonds; ++s) {
      int a = centre.bonds[s].nbrIndex;
      if (!isSaturatedCarbon(info, a)) continue;
      if (a > m) {
        int na = carbonNeighbors(info, m, a);
        int nb = carbonNeighbors(info, a, m);
        gauche += na * nb - std::min(na, nb);
      }
      for (int t = s + 1; t < centre.nBonds; ++t) {
        int b = centre.bonds[t].nbrIndex;
        if (!isSaturatedCarbon(info, b)) continue;
        pentane += std::max(0, carbonNeighbors(info, a, m) + carbonNeighbors(info, b, m) - 4);
      }
    }
  }
}

std::string molecule::getSpeciesGroupLine(const groupLibrary& groups) const {
  // Groups, ring and symmetry are only defined on the canonical form; a
  // species handed in without it is canonicalised on a copy, so that no line
  // ever carries a symmetry number of 0 (whose logarithm the entropy needs).
  const molecule* species = this;
  molecule canonical;
  if (unique == 0 || chains.chains.empty()) {
    canonical = *this;
    if (canonical.makeUnique() != 0) {
      std::cout << "ERROR molecule::getSpeciesGroupLine [not canonical] [" << name << "]\n";
      return std::string();
    }
    species = &canonical;
  }

  std::map<int, std::pair<int, int>> counts;
  species->info.getFormulaCounts(counts);
  groupList list;
  species->getGroups(list, groups);
  if (species->cyclic == 0) {
    int gauche = 0;
    int pentane = 0;
    countSkeletonInteractions(species->info, gauche, pentane);
    if (gauche > 0) list.groupCounts[gaucheGroupName] = gauche;
    if (pentane > 0) list.groupCounts[pentaneGroupName] = pentane;
  }
  int nOptIso = 0;
  int nIR = 0;
  int sigma = species->getNumSymIsom(nOptIso, nIR);
  if (sigma < 1) {
    std::cout << "ERROR molecule::getSpeciesGroupLine [symmetry number " << sigma << "] ["
              << name << "]\n";
    return std::string();
  }

  bool radical = !list.radicalGroup.empty();
  std::string line = " " + name + (radical ? " R " : " M ");
  for (const auto& entry : counts)
    line += globalElements.get(entry.second.first).symbol + " " + intToStr(entry.second.second) +
            " ";
  line += "$ ";
  if (!list.cyclicGroup.empty()) line += list.cyclicGroup + " 1 ";
  for (const auto& entry : list.groupCounts)
    line += entry.first + " " + intToStr(entry.second) + " ";
  line += "$ ";
  if (radical) line += list.radicalGroup + " ";
  line += intToStr(nIR) + " " + intToStr(sigma);
  // The optical-isomer count follows only when it exceeds 1, so the lines of
  // achiral species read as they always have. The ring enumeration's own
  // count holds conformers too (the ring corrections absorb those through
  // sigma), so a ring species is judged by its configuration alone.
  int optical = species->cyclic != 0 ? species->info.countOptIsomCyclic(species->chains.chains[0])
                                     : nOptIso;
  if (optical > 1) line += " " + intToStr(optical);
  return line;
}
