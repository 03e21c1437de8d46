// Reaction line: " A B = C D $ label dE pathCount*aFactor Y|N [dN [seven fall-off values]]".
#include "generator/rxn_record.h"

#include <cmath>
#include <sstream>

void rxnRecord::clear() {
  reactants.clear();
  products.clear();
  label.clear();
  dE = 0.0;
  aFactor = 1.0;
  dN = 0.0;
  pathCount = 1;
  reversible = 0;
  fallOff = 0;
  fallOffValues.fill(0.0);
}

void rxnRecord::write(std::ostream& out) const {
  // A fresh stream keeps the default number form (6 significant digits,
  // trailing zeros dropped) whatever the state of the output stream.
  std::ostringstream line;
  for (const std::string& name : reactants) line << ' ' << name;
  line << " =";
  for (const std::string& name : products) line << ' ' << name;
  line << " $ " << label << ' ' << dE << ' ' << static_cast<double>(pathCount) * aFactor << ' '
       << (reversible != 0 ? 'Y' : 'N');
  if (fallOff != 0) {
    line << ' ' << dN;
    for (double value : fallOffValues) line << ' ' << value;
  } else if (std::fabs(dN) > 0.0004) {
    line << ' ' << dN;
  }
  line << '\n';
  out << line.str();
  out.flush();
}
