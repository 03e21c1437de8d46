// O2 addition to allyl, vinoxy, vinyl and carbonyl-substituted radicals.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genAdtnO2Allyl(const molecule&) {}

void rxnGenerator::genAdtnO2Vinoxy(const molecule&) {}

void rxnGenerator::genAdtnO2Vinyl(const molecule&) {}

void rxnGenerator::genAdtnO2CarbonylRad(const molecule&) {}
