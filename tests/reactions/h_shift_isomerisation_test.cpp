// H-shift isomerisation of alkyl and peroxy radicals.
#include "oxidation_line_check.h"

using namespace rxtest;

namespace {

void hShift(rxnGenerator& gen, const molecule& s) { gen.genIsomHShift(s); }

}  // namespace

TEST(HShiftIsomerisation, DonorsByTransitionStateAndRank) {
  checkCases(
      {
          // Peroxy radicals take H through 5- to 8-membered transition states;
          // the label classes the peroxy carbon and names the donor.
          {"CCCCO[O]",
           {{"Isom/RO2/5ps", 1, "Y", {"OOC[CH]CC"}},
            {"Isom/RO2/6ps", 1, "Y", {"OOCC[CH]C"}},
            {"Isom/RO2/7pp", 1, "Y", {"OOCCC[CH2]"}}}},
          // Two equivalent methyl donors: one line, path count 2.
          {"CC(C)O[O]", {{"Isom/RO2/5sp", 2, "Y", {"OOC(C)[CH2]"}}}},
          {"CC(C)(C)O[O]", {{"Isom/RO2/5tp", 3, "Y", {"OOC(C)(C)[CH2]"}}}},
          // The peroxy carbon is classed, not the ring carbon bearing the OH
          // group (numbered first); the label's donor is the site name up to "_".
          {"[O]OCC1CCC(O)CC1",
           {{"Isom/RO2/5pT", 1, "Y", {"[C]1(COO)CCC(O)CC1"}},
            {"Isom/RO2/6ps", 2, "Y", {"C1(COO)[CH]CC(O)CC1"}},
            {"Isom/RO2/7ps", 2, "Y", {"C1(O)[CH]CC(COO)CC1"}},
            {"Isom/RO2/8pOt", 1, "Y", {"[C]1(O)CCC(COO)CC1"}}}},
          // Alkyl radicals shift through 5- and 6-membered rings only (the
          // methyl at 7 is out of reach).
          {"[CH2]CCCCC",
           {{"Isom/R/5ps", 1, "Y", {"CCC[CH]CC"}}, {"Isom/R/6ps", 1, "Y", {"CCCC[CH]C"}}}},
          // Never to a site of lower rank (the methyls); the 6-membered shift
          // gives the radical itself back.
          {"C[CH]CCCCC", {{"Isom/R/5ss", 1, "Y", {"CCCC[CH]CC"}}}},
          // Not along its own ring; a path with one ring bond is allowed.
          {"[CH]1CCCCC1", {}},
          {"[CH2]CC1CCCCC1",
           {{"Isom/R/5ps", 2, "Y", {"CCC1[CH]CCCC1"}}, {"Isom/R/6ps", 2, "Y", {"CCC1C[CH]CCC1"}}}},
          // A radical site without an "Isom" entry (alkoxy) starts nothing.
          {"CCCC[O]", {}},
      },
      hShift);
}

TEST(HShiftIsomerisation, WindowKeepsTheBestScoresAndAllTheirTies) {
  reactionRun run;
  run.sites->list("Isom").window = 0;
  run.start();
  // Methyls at 6 all score best; the tertiary and secondary H at 5 do not.
  const molecule s = run.species("CC(C)C(O[O])CC", "S");
  expectLines(run, s, runClassOn(run, s, hShift),
              {{"Isom/RO2/6sp", 2, "Y", {"OOC(CC)C(C)[CH2]"}},
               {"Isom/RO2/6sp", 1, "Y", {"OOC(C[CH2])C(C)C"}}});
}

TEST(HShiftIsomerisation, RingPeroxyShiftsTakeTheRingTuning) {
  reactionRun run;
  std::map<std::string, std::pair<double, double>>& params = run.tuning->params;
  params["InRing/cHex/5"] = {1.5, 100};
  params["InRing/cHex/6"] = {2.5, 300};
  params["InRing/cHex/7"] = {3.5, 700};
  params["SemiIR/cHex/6"] = {4.0, -50};
  params["SemiIR/cHex/7"] = {0.5, 25};
  run.start();
  // The factor is path count times the tuned A multiplier; the tuning
  // assigns, it does not scale. An 8-membered ring and a path without ring
  // bonds read no key.
  checkTunedCases(
      run,
      {{"[O]OC1CCCCC1",
        {{"Isom/RO2/5ss", 3.0, 100}, {"Isom/RO2/6ss", 5.0, 300}, {"Isom/RO2/7ss", 3.5, 700}}},
       {"[O]OCC1CCCCC1",
        {{"Isom/RO2/5pT", 1, 0},
         {"Isom/RO2/6ps", 8.0, -50},
         {"Isom/RO2/7ps", 1.0, 25},
         {"Isom/RO2/8ps", 1, 0}}}},
      hShift);
}

TEST(HShiftIsomerisation, AShiftWrittenOnceSuppressesItsReverse) {
  reactionRun run;
  run.start();
  molecule a = run.species("[CH2]CCC(C)C", "A");
  // A: to the tertiary H at 5, to B through the two methyls at 6.
  std::vector<writtenReaction> first = runClassOn(run, a, hShift);
  expectLines(run, a, first,
              {{"Isom/R/5pT", 1, "Y", {"C[C](C)CCC"}}, {"Isom/R/6pp", 2, "Y", {"CCCC(C)[CH2]"}}});
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(run.gen.keptReactions.size(), 2u);
  // As the species step does, A is stored once processed; B is the queued product.
  run.gen.storeSpecies(a);
  const std::string bName = run.isSpecies(first[0].products[0], "CCCC(C)[CH2]")
                                ? first[0].products[0]
                                : first[1].products[0];
  const molecule b = run.species("CCCC(C)[CH2]", bName);
  // B = A is not written again; B's shift to its secondary H at 5 is.
  std::vector<writtenReaction> second = runClassOn(run, b, hShift);
  second.erase(second.begin(), second.begin() + 2);
  expectLines(run, b, second, {{"Isom/R/5ps", 1, "Y", {"C[CH]CC(C)C"}}});
  EXPECT_EQ(run.gen.reactionCount, 3);
}
