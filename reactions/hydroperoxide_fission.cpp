// O-O fission of hydroperoxides.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genRcmbROOH(const molecule&, double) {}
