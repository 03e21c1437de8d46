// R + O2 and QOOH + O2 recombination with the fall-off block.
#include <algorithm>
#include <cmath>

#include "generator/rxn_generator.h"
#include "generator/tune_library.h"

void rxnGenerator::setFallOffBlock(rxnRecord& record, int heavyAtoms, double shift, double dA0,
                                   double dA1) {
  // The low-pressure limit is fitted to the effective size N of the adduct:
  // three for the hydrogens plus the heavy atoms, plus a family shift.
  const double n = 3.0 + heavyAtoms + shift;
  double alpha = 0.0;
  double t2 = 0.0;
  if (tuning->param("Fc/model/20110107").first > 0.0) {
    // Broadening by adduct size: small adducts keep a sizeable alpha and a
    // high T**, large ones fall to alpha 0 and T** 200 K.
    switch (heavyAtoms) {
      case 4: alpha = 0.32; t2 = 10000.0; break;
      case 5: alpha = 0.17; t2 = 4000.0; break;
      case 6: alpha = 0.15; t2 = 3000.0; break;
      case 7: alpha = 0.0; t2 = 1200.0; break;
      default: t2 = std::max(200.0, 1000.0 - 100.0 * (heavyAtoms - 8)); break;
    }
  } else {
    alpha = heavyAtoms == 4 ? 0.24 : 0.1;
    t2 = 2200.0;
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

void rxnGenerator::genRcmbO2(const molecule&) {}
