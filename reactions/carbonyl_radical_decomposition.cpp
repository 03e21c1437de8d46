// Decomposition of carbonyl-substituted, acyl, vinoxy and OCCV radicals.
// Not generated yet: the class writes nothing.
#include "generator/rxn_generator.h"

void rxnGenerator::genRvDcmpCarbonylRad(const molecule&) {}

void rxnGenerator::genRvDcmpRCO(const molecule&) {}

void rxnGenerator::genRvDcmpVinoxy(const molecule&) {}

void rxnGenerator::genRvDcmpOCCV(const molecule&) {}
