// Ketenes and enols.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genAdtnKetene(const molecule&) {}

void rxnGenerator::genEnol(const molecule&) {}
