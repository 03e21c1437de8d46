// Beta-scission of radicals.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genDcmpRadical(const molecule&) {}
