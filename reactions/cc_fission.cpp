// C-C fission of stable molecules.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genRvDcmpMolecule(const molecule&) {}

void rxnGenerator::genRvDcmpCycEther(const molecule&) {}

void rxnGenerator::genRvDcmpAlphaCC(const molecule&) {}
