// Concerted HO2 elimination from peroxy radicals.
#include "oxidation_line_check.h"

using namespace rxtest;

namespace {

void elimHO2(rxnGenerator& gen, const molecule& s) { gen.genElimHO2(s); }

}  // namespace

TEST(HO2Elimination, AlkeneAndHO2FromTheCarbonsNextToThePeroxyCarbon) {
  checkCases(
      {
          // Two equivalent methyl donors: propene and HO2 on two paths.
          {"CC(C)O[O]", {{"Elim/HO2/RO2/sp", 2, "N", {"C=CC", "[O]O"}}}},
          {"CCCO[O]", {{"Elim/HO2/RO2/ps", 1, "N", {"C=CC", "[O]O"}}}},
          {"CC(C)(C)O[O]", {{"Elim/HO2/RO2/tp", 3, "N", {"C=C(C)C", "[O]O"}}}},
          {"CCC(C)O[O]",
           {{"Elim/HO2/RO2/sp", 1, "N", {"C=CCC", "[O]O"}},
            {"Elim/HO2/RO2/ss", 1, "N", {"CC=CC", "[O]O"}}}},
          // Next to a C=C the peroxy carbon is allylic; the vinylic H has no
          // "Isom" donor entry.
          {"C=CC(C)O[O]", {{"Elim/HO2/RO2/Asp", 1, "N", {"C=CC=C", "[O]O"}}}},
          // A donor bearing an OH group gives the enol.
          {"OCC(C)O[O]",
           {{"Elim/HO2/RO2/sOs", 1, "N", {"OC=CC", "[O]O"}},
            {"Elim/HO2/RO2/sp", 1, "N", {"OCC=C", "[O]O"}}}},
          // Nothing: a peroxy carbon bearing a second oxygen, no carbon next to
          // the peroxy carbon, a quaternary neighbour, H only farther away.
          {"CC(O)O[O]", {}},
          {"CO[O]", {}},
          {"CC(C)(C)CO[O]", {}},
      },
      elimHO2);
}

TEST(HO2Elimination, RingDonorsOfARingPeroxyCarbonTakeTheRingTuning) {
  reactionRun run;
  run.tuning->params["InR/cHO2/cHex"] = {0.5, 1000};
  run.tuning->params["InR/cHO2/cPent"] = {3.0, -200};
  run.start();
  // The factor is path count times the multiplied A factor; the exocyclic
  // methyl and the exocyclic peroxy carbon read no key.
  checkTunedCases(run,
                  {{"[O]OC1CCCCC1", {{"Elim/HO2/RO2/ss", 1.0, 1000}}},
                   {"CC1(O[O])CCCC1", {{"Elim/HO2/RO2/ts", 6.0, -200}, {"Elim/HO2/RO2/tp", 1, 0}}},
                   {"[O]OCC1CCCCC1", {{"Elim/HO2/RO2/pT", 1, 0}}}},
                  elimHO2);
}
