// O2 with hydroxyalkyl radicals and ring closure of unsaturated peroxy radicals.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genRcmbO2HydroxyRad(const molecule&) {}

void rxnGenerator::genIaddRdO2(const molecule&) {}
