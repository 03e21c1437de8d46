// R + O2 and QOOH + O2 recombination with the fall-off block.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "generator/rxn_generator.h"
#include "generator/site_library.h"
#include "generator/tune_library.h"
#include "properties/groups.h"
#include "properties/type_library.h"

std::string rxnGenerator::namePrefix(const molecule& s) const {
  const std::size_t at = s.name.find(s.getBaseName(*groups, *types));
  if (at == std::string::npos || at == 0) return "";
  return s.name.substr(0, at);
}

void rxnGenerator::appendReaction(const std::vector<std::string>& reactants,
                                  const std::vector<std::string>& products,
                                  const std::string& label, int reversible) {
  rxnRecord record;
  record.reactants = reactants;
  record.products = products;
  record.label = label;
  record.reversible = reversible;
  currentReactions.push_back(record);
}

void rxnGenerator::setFallOffBlock(rxnRecord& record, int heavyAtoms, double shift, double dA0,
                                   double dA1) {
  // The low-pressure limit is fitted to the effective size N of the adduct:
  // three for the hydrogens plus the heavy atoms, plus a family shift.
  const double n = 3.0 + heavyAtoms + shift;
  // Broadening by adduct size: small adducts keep a sizeable alpha and a high
  // T** (K), larger ones fall to alpha 0 and T** 200 K.
  static const struct {
    int heavyAtoms;
    double alpha, t2;
  } bySize[] = {{4, 0.32, 10000.0}, {5, 0.17, 4000.0}, {6, 0.15, 3000.0}, {7, 0.0, 1200.0}};
  double alpha = heavyAtoms == 4 ? 0.24 : 0.1;
  double t2 = 2200.0;
  if (tuning->param("Fc/model/20110107").first > 0.0) {
    alpha = 0.0;
    t2 = std::max(200.0, 1000.0 - 100.0 * (heavyAtoms - 8));
    for (const auto& row : bySize) {
      if (row.heavyAtoms != heavyAtoms) continue;
      alpha = row.alpha;
      t2 = row.t2;
    }
  }
  record.fallOff = 1;
  record.fallOffValues = {std::pow(10.0, dA0 + dA1 / n),  // cm, mol, s
                          92.158 / n - 19.6735,
                          93550.0 / n - 12769.0,  // cal/mol
                          alpha,
                          50.0,
                          50000.0,
                          t2};
}

namespace {

// Tuning keys of one O2 association family.
struct fallOffKeys {
  const char* fallOffSwitch;
  const char* lowPressureA;
  const char* sizeShift;  // null: no shift
};

const fallOffKeys* fallOffKeysOf(const std::string& typeName) {
  static const fallOffKeys alkyl{"R+O2/FallOff", "R+O2/dA0/dA1", nullptr};
  static const fallOffKeys qooh{"QOOH+O2/FallOff", "QOOH+O2/dA0/dA1", "QOOH+O2/shNA"};
  if (typeName == "R" || typeName == "hoR" || typeName == "Alkenyl") return &alkyl;
  if (typeName == "QOOH" || typeName == "QdOOH" || typeName == "hoQOOH") return &qooh;
  return nullptr;
}

}  // namespace

void rxnGenerator::genRcmbO2(const molecule& s) {
  // The adduct holds the radical's heavy atoms and the two oxygens of O2.
  const int heavyAtoms = s.info.nAtoms + 2;
  const std::string typeName = types->name(s.getTypeCode(*groups) & ~typeRingBit);
  const std::string prefix = namePrefix(s);
  const rxnSiteList& recomb = sites->list("Recomb");
  const bool resonance = s.nResonance >= 2;

  // A resonance-stabilised radical adds O2 at each of its radical sites; the
  // single-site radical only at its one centre.
  std::vector<molecInfo> structures;
  if (resonance)
    s.info.getResonanceStructs(structures);
  else
    structures.push_back(s.info);

  rxnRecord record;
  for (const molecInfo& structure : structures) {
    molecule work;
    work.set(structure, s.name);
    groupAtom environment;
    work.getGroupAtom(work.info.firstRadCenter(), environment);
    const int site = recomb.findSite(environment);
    if (site < 0) break;
    molecule peroxy;
    if (attachO2(work, peroxy) != 0) break;
    registerProduct(peroxy, prefix + peroxy.getBaseName(*groups, *types));
    if (resonance && countRepeatedProduct(peroxy.name)) continue;
    if (fuelRadicals.findByName(s.name) != speciesLibrary::npos &&
        fuelPeroxyRadicals.findByName(peroxy.name) == speciesLibrary::npos)
      fuelPeroxyRadicals.append(speciesLibEntry(peroxy, *groups));

    record.clear();
    record.reactants = {s.name, "O2"};
    record.products = {peroxy.name};
    record.reversible = 1;
    record.label = "Rcmb/R/O2/" + recomb.site(site).name;
    const fallOffKeys* keys = resonance ? nullptr : fallOffKeysOf(typeName);
    if (keys != nullptr && tuning->param(keys->fallOffSwitch).first > 0.0) {
      const std::pair<double, double> lowPressureA = tuning->param(keys->lowPressureA);
      const double shift = keys->sizeShift != nullptr ? tuning->param(keys->sizeShift).first : 0.0;
      record.label = "Troe/" + record.label;
      setFallOffBlock(record, heavyAtoms, shift, lowPressureA.first, lowPressureA.second);
    }
    currentReactions.push_back(record);
  }
  flushReactions();
}
