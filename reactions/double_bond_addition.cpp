// Additions to C=C double bonds.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genAdElH(const molecule&) {}

void rxnGenerator::genAdtnODB(const molecule&) {}

void rxnGenerator::genAdtnHO2DB(const molecule&) {}
