// H abstraction from stable species that are not input fuels.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genHabsStable(const molecule&) {}

void rxnGenerator::genHabsUnsat(const molecule&) {}

void rxnGenerator::genHabsCarbonyl(const molecule&) {}

void rxnGenerator::genHabsAldehydic(const molecule&) {}
