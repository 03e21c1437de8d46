// C-H fission of alkene fuels at their weakest (allylic) C-H bonds.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genRvDcmpCH(const molecule&) {}
