// Internal H shifts of alkyl and peroxy radicals.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genIsomHShift(const molecule&) {}
