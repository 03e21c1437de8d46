// C-C fission of stable molecules: bonds chosen by the "Decomp" site list,
// ring bonds to open-chain isomers, cyclic ethers opened to carbonyl
// radicals, and the alpha fissions of carbonyl compounds.
#include <gtest/gtest.h>

#include "fission_cases.h"

using namespace rxtest;
using namespace rxfission;

namespace {

// A site library whose "Decomp" list knows methyl (rank 50) and primary
// alkyl radicals (rank 55), with the given window, and whose "Habs" list
// rates a ring CH2 with the given rank.
std::string fissionSites(int window, int ringCH2Rank) {
  return "[Decomp] reagentMast{ 0 } rxnSiteList{ " + std::to_string(window) +
         " 2\n"
         " [CH3] 50 groupAtom{ 6 1 0 } reagentList{ }\n"
         " [p] 55 groupAtom{ 6 1 1 groupNeighbor{ 1 6 0 } } reagentList{ } }\n"
         "[Habs] reagentMast{ 0 } rxnSiteList{ 0 1\n"
         " [s] " + std::to_string(ringCH2Rank) +
         " groupAtom{ 6 0 2 groupNeighbor{ 1 6 0 } groupNeighbor{ 1 6 0 } } reagentList{ } }\n";
}

}  // namespace

TEST(CCFission, StableMoleculesOnTheShippedSites) {
  checkCases(&rxnGenerator::genRvDcmpMolecule,
             {// Both C-C bonds give methyl + ethyl: one line, two paths.
              {"CCC", {{"Rv/Dcmp/C-Me", {"[CH3]", "C[CH2]"}, 2, "Y"}}},
              {"CCCC",
               {{"Rv/Dcmp/C-Me", {"[CH3]", "CC[CH2]"}, 2, "Y"},
                {"Rv/Dcmp/C-C", {"C[CH2]", "C[CH2]"}, 1, "Y"}}},
              {"CC(C)C", {{"Rv/Dcmp/C-Me", {"[CH3]", "C[CH]C"}, 3, "Y"}}},
              // The allylic C-C bond of 1-butene; the vinylic one has no site.
              {"C=CCC", {{"Rv/Dcmp/C-Me", {"C=C[CH2]", "[CH3]"}, 1, "Y"}}},
              {"CCCO",
               {{"Rv/Dcmp/C-C", {"[OH]", "CC[CH2]"}, 1, "Y"},
                {"Rv/Dcmp/C-C", {"[CH2]O", "C[CH2]"}, 1, "Y"},
                {"Rv/Dcmp/C-Me", {"[CH2]CO", "[CH3]"}, 1, "Y"}}},
              // Every ring bond of cyclohexane opens to 1-hexene.
              {"C1CCCCC1", {{"Dcmp/CycC-C", {"C=CCCCC"}, 6, "Y"}}},
              // Nothing in the "Decomp" list for the ring-opened radicals of
              // a C=C carbon: ethene has no candidate.
              {"C=C", {}}});
}

TEST(CCFission, SitesAndWindowDecideTheBonds) {
  // Butane: C1-C2 sums 50 + 55, C2-C3 sums 55 + 55.
  checkCases(&rxnGenerator::genRvDcmpMolecule,
             {{"CCCC", {{"Rv/Dcmp/C-C", {"C[CH2]", "C[CH2]"}, 1, "Y"}}}}, fissionSites(0, 20));
  checkCases(&rxnGenerator::genRvDcmpMolecule,
             {{"CCCC",
               {{"Rv/Dcmp/C-Me", {"[CH3]", "CC[CH2]"}, 2, "Y"},
                {"Rv/Dcmp/C-C", {"C[CH2]", "C[CH2]"}, 1, "Y"}}}},
             fissionSites(5, 20));
  // Isobutane breaks into methyl and a secondary radical, which the list
  // lacks: however good the methyl end, no bond qualifies.
  checkCases(&rxnGenerator::genRvDcmpMolecule, {{"CC(C)C", {}}}, fissionSites(100, 20));
}

TEST(CCFission, RingBondNeedsAHydrogenDonorOfPositiveRank) {
  checkCases(&rxnGenerator::genRvDcmpMolecule,
             {{"C1CCCC1", {{"Dcmp/CycC-C", {"C=CCCC"}, 5, "Y"}}}}, fissionSites(0, 20));
  checkCases(&rxnGenerator::genRvDcmpMolecule, {{"C1CCCC1", {}}}, fissionSites(0, 0));
}

TEST(CCFission, CyclicEtherOpensToACarbonylRadical) {
  checkCases(&rxnGenerator::genRvDcmpCycEther,
             {// The substituent leaves; the ring radical opens at the oxygen.
              {"CC1CCO1", {{"Rv/Dcmp/C-C", {"[CH3]", "O=CC[CH2]"}, 1, "Y"}}},
              {"CCC1CCCO1", {{"Rv/Dcmp/C-C", {"C[CH2]", "O=CCC[CH2]"}, 1, "Y"}}},
              // The better leaving group of 2-ethyl-5-methyloxolane wins; the C-O bond
              // on the far side breaks.
              {"CCC1CCC(C)O1", {{"Rv/Dcmp/C-C", {"C[CH2]", "O=CCC[CH]C"}, 1, "Y"}}},
              // No substituent next to the ring oxygen.
              {"C1CCO1", {}},
              {"CC1CCOC1", {}}});
  // A leaving group without a "Decomp" entry still scores 10.
  checkCases(&rxnGenerator::genRvDcmpCycEther,
             {{"CC1CCO1", {{"Rv/Dcmp/C-C", {"[CH3]", "O=CC[CH2]"}, 1, "Y"}}}},
             "[Decomp] reagentMast{ 0 } rxnSiteList{ 0 0 }\n");
}

TEST(CCFission, AlphaFissionOfCarbonylCompounds) {
  checkCases(&rxnGenerator::genRvDcmpAlphaCC,
             {{"CC=O", {{"Rv/Dcmp/C-Me", {"[CH3]", "[CH]=O"}, 1, "N"}}},
              {"CC(C)=O", {{"Rv/Dcmp/C-Me", {"[CH3]", "C[C]=O"}, 2, "N"}}},
              {"CCC(C)=O",
               {{"Rv/Dcmp/C-Me", {"[CH3]", "CC[C]=O"}, 1, "N"},
                {"Rv/Dcmp/C-C", {"C[CH2]", "C[C]=O"}, 1, "N"}}},
              {"CCC=O", {{"Rv/Dcmp/C-Me", {"C[CH2]", "[CH]=O"}, 1, "N"}}},
              // An acid: R + CO + OH, and OH + the acyl radical.
              {"CCC(=O)O",
               {{"Rv/Dcmp/C-C", {"C[CH2]", "[C]=O", "[OH]"}, 1, "N"},
                {"Rv/Dcmp/C-C", {"[OH]", "CC[C]=O"}, 1, "N"}}},
              // The carbonyl carbon of a cyclic ketone is a ring atom.
              {"O=C1CCCC1", {}},
              // Out of the ring, the alpha bond to a ring atom breaks.
              {"O=CC1CCCC1", {{"Rv/Dcmp/C-Me", {"[CH]1CCCC1", "[CH]=O"}, 1, "N"}}}});
}
