// H abstraction from cyclic ethers with the ring opening that follows.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genHabsCycEther(const molecule&) {}
