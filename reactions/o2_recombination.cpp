// R + O2 and QOOH + O2 recombination with the fall-off block.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genRcmbO2(const molecule&) {}
