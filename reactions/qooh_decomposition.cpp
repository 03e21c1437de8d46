// Decomposition of hydroperoxyalkyl (QOOH) radicals.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genDcmpQOOH(const molecule&) {}

void rxnGenerator::genDcmpQaOOH(const molecule&) {}
