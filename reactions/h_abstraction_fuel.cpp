// H abstraction from input fuels by the reagents of the "Habs" sites.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genHabsFuel(const molecule&) {}
