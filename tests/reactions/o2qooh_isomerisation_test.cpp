// Second H shift of O2QOOH radicals.
#include "oxidation_line_check.h"

using namespace rxtest;

TEST(O2QOOHIsomerisation, ShiftFromTheHydroperoxyCarbonGivesCarbonylHydroperoxideAndOH) {
  checkCases(
      {
          // Ring size n + 4 for n bonds between the two oxygen-bearing carbons.
          {"CC(OO)CO[O]", {{"Isom/O2QOOH/5ps", 1, "N", {"O=C(C)COO", "[OH]"}}}},
          {"[O]OCCC(C)OO", {{"Isom/O2QOOH/6ps", 1, "N", {"O=C(C)CCOO", "[OH]"}}}},
          // With a CH2 next to the hydroperoxy carbon the rate is summed with
          // the first shift's; a quaternary carbon there gives the plain label.
          {"[O]OCCCC(C)OO",
           {{"[Isom/O2QOOH/7ps]+[Isom/RO2/6ps]", 1, "N", {"O=C(C)CCCOO", "[OH]"}}}},
          {"[O]OCCC(C)(C)C(C)OO", {{"Isom/O2QOOH/7ps", 1, "N", {"O=C(C)C(C)(C)CCOO", "[OH]"}}}},
          {"[O]OCCCCCC(C)OO", {{"Isom/O2QOOH/9s", 1, "N", {"O=C(C)CCCCCOO", "[OH]"}}}},
          // An allylic hydroperoxy carbon: the label without the peroxy code.
          {"C=CC(OO)CO[O]", {{"Isom/O2QOOH/5As", 1, "N", {"OOCC(=O)C=C", "[OH]"}}}},
          // Nothing: a hydroperoxy carbon bearing a second oxygen, both groups
          // on one carbon, groups more than five bonds apart.
          {"OOC(O)CO[O]", {}},
          {"CC(OO)O[O]", {}},
          {"[O]OCCCCCCC(C)OO", {}},
      },
      [](rxnGenerator& gen, const molecule& s) { gen.genIsomO2QOOH(s); });
}

TEST(O2QOOHIsomerisation, TertiaryHydroperoxyCarbonExchangesAndShiftsFromANeighbour) {
  checkCases(
      {
          // The exchange between the two oxygen groups (reversible), and the
          // shift from the best carbon neighbour off the path.
          {"CC(O[O])CC(C)(C)OO",
           {{"Isom/O2QOOH/OHO8st", 1, "Y", {"[O]OC(C)(C)CC(C)OO"}},
            {"[Isom/RO2/7sp]", 1, "N", {"O=CC(C)CC(C)OO", "[OH]"}}}},
          {"CC(O[O])CC(C)(CC)OO",
           {{"Isom/O2QOOH/OHO8st", 1, "Y", {"[O]OC(CC)(C)CC(C)OO"}},
            {"[Isom/RO2/7ss]", 1, "N", {"O=C(C)C(C)CC(C)OO", "[OH]"}}}},
          // A tertiary best neighbour hands over to its nearest CH2 (or CH3).
          {"CC(O[O])CC(C)(OO)C(C)C",
           {{"Isom/O2QOOH/OHO8st", 1, "Y", {"[O]OC(C(C)C)(C)CC(C)OO"}},
            {"[Isom/RO2/7st]", 1, "N", {"O=CC(C)C(C)CC(C)OO", "[OH]"}}}},
          // n = 3 and 4: the shift from the carbon next to the hydroperoxy
          // carbon, or from the nearest CH2 when that carbon is tertiary.
          {"CC(O[O])CCC(C)(C)OO",
           {{"Isom/O2QOOH/OHO9st", 1, "Y", {"[O]OC(C)(C)CCC(C)OO"}},
            {"[Isom/RO2/6ss]", 1, "N", {"OOC(C)CC(=O)C(C)C", "[OH]"}}}},
          {"CC(O[O])CC(C)C(C)(C)OO",
           {{"Isom/O2QOOH/OHO9st", 1, "Y", {"[O]OC(C)(C)C(C)CC(C)OO"}},
            {"[Isom/RO2/6st]", 1, "N", {"O=CC(C)C(C)CC(C)OO", "[OH]"}}}},
          {"CC(O[O])CCCC(C)(C)OO",
           {{"Isom/O2QOOH/OHO10st", 1, "Y", {"[O]OC(C)(C)CCCC(C)OO"}},
            {"[Isom/RO2/7ss]", 1, "N", {"OOC(C)CCC(=O)C(C)C", "[OH]"}}}},
          // A quaternary carbon next to the hydroperoxy carbon: exchange only.
          {"CC(O[O])CC(C)(C)C(C)(C)OO",
           {{"Isom/O2QOOH/OHO9st", 1, "Y", {"[O]OC(C)(C)C(C)(C)CC(C)OO"}}}},
          // A tertiary peroxy carbon does not exchange.
          {"CC(C)(O[O])CC(C)(C)OO",
           {{"[Isom/RO2/7tp]", 1, "N", {"O=CC(C)CC(C)(C)OO", "[OH]"}}}},
      },
      [](rxnGenerator& gen, const molecule& s) { gen.genIsomO2QOOH(s); });
}
