// Second H shift of O2QOOH radicals.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genIsomO2QOOH(const molecule&) {}
