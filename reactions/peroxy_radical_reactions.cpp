// Peroxy radicals with fuels, radicals, peroxides and each other.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genHabsByRO2(const molecule&) {}

void rxnGenerator::genOabsOnRO2(const molecule&) {}

void rxnGenerator::genOabsByRadical(const molecule&) {}

void rxnGenerator::genCplxRO2RO2(const molecule&) {}
