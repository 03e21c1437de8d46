// Concerted HO2 elimination from peroxy radicals.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genElimHO2(const molecule&) {}
