// R + O2 and QOOH + O2 recombination: site labels, the fall-off block and its
// tuning, resonance-stabilised radicals, the RO2 list and name prefixes.
#include <gtest/gtest.h>

#include <cmath>

#include "reaction_harness.h"

using namespace rxtest;

namespace {

// Every line balances and names known species.
void expectBalanced(reactionRun& run) {
  for (const writtenReaction& r : run.reactions()) EXPECT_EQ(run.unbalanced(r), "") << r.line;
}

}  // namespace

TEST(RcmbO2, EthylFallOffFollowsTheTuningSwitches) {
  const struct {
    const char* key;  // set to (0, 0); null: shipped tuning emptied
    const char* tail;
  } cases[] = {
      // An empty tuning library: fall-off form, low-pressure A 10, size table.
      {nullptr, " $ Troe/Rcmb/R/O2/p 0 1 Y 0 10 -6.50807 595.286 0.32 50 50000 10000"},
      {"R+O2/FallOff", " $ Rcmb/R/O2/p 0 1 Y"},
      {"Fc/model/20110107", " $ Troe/Rcmb/R/O2/p 0 1 Y 0 10 -6.50807 595.286 0.24 50 50000 2200"},
  };
  for (const auto& c : cases) {
    reactionRun run;
    run.tuning->params.clear();
    if (c.key != nullptr) run.tuning->params[c.key] = {0.0, 0.0};
    run.start();
    run.gen.genRcmbO2(run.species("C[CH2]", "C2H5"));
    const std::vector<writtenReaction> lines = run.reactions();
    ASSERT_EQ(lines.size(), 1u);
    const writtenReaction& r = lines[0];
    EXPECT_EQ(r.line, " C2H5 O2 = " + r.products[0] + c.tail);
    EXPECT_TRUE(run.isSpecies(r.products[0], "CCO[O]"));
    EXPECT_EQ(run.unbalanced(r), "");
    EXPECT_EQ(run.gen.reactionCount, 1);
  }
}

TEST(RcmbO2, ShippedLowPressureLimitIsThatOfEthylPlusO2) {
  reactionRun run;
  run.start();
  run.gen.genRcmbO2(run.species("C[CH2]", "C2H5"));
  const std::vector<writtenReaction> lines = run.reactions();
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].extra.size(), 8u);
  // k0 = A T^n exp(-E/RT) at 700 K against the evaluated C2H5 + O2 (+N2)
  // limit, 5.9e-29 (T/300)^-3.8 cm6 molecule-2 s-1.
  const double t = 700.0;
  const double k0 = lines[0].extra[1] * std::pow(t, lines[0].extra[2]) *
                    std::exp(-lines[0].extra[3] / (1.98720 * t));
  const double measured = 5.9e-29 * std::pow(t / 300.0, -3.8) * 6.02214e23 * 6.02214e23;
  EXPECT_GT(k0 / measured, 0.5);
  EXPECT_LT(k0 / measured, 2.0);
}

TEST(RcmbO2, FallOffBlockBySize) {
  reactionRun run;
  run.start();
  const struct {
    int heavyAtoms;
    double alpha, t2;          // size table
    double alphaOld, t2Old;    // without it
  } cases[] = {
      {3, 0, 1500, 0.1, 2200},     {4, 0.32, 10000, 0.24, 2200}, {5, 0.17, 4000, 0.1, 2200},
      {6, 0.15, 3000, 0.1, 2200},  {7, 0, 1200, 0.1, 2200},      {8, 0, 1000, 0.1, 2200},
      {15, 0, 300, 0.1, 2200},     {16, 0, 200, 0.1, 2200},      {25, 0, 200, 0.1, 2200},
  };
  for (const auto& c : cases) {
    for (double model : {1.0, 0.0}) {
      run.tuning->params["Fc/model/20110107"] = {model, 0.0};
      rxnRecord r;
      run.gen.setFallOffBlock(r, c.heavyAtoms, 0.5, 2.0, -7.0);
      const double n = 3.5 + c.heavyAtoms;
      EXPECT_EQ(r.fallOff, 1);
      EXPECT_DOUBLE_EQ(r.fallOffValues[0], std::pow(10.0, 2.0 - 7.0 / n));
      EXPECT_DOUBLE_EQ(r.fallOffValues[1], 92.158 / n - 19.6735);
      EXPECT_DOUBLE_EQ(r.fallOffValues[2], 93550.0 / n - 12769.0);
      EXPECT_EQ(r.fallOffValues[3], model > 0 ? c.alpha : c.alphaOld) << c.heavyAtoms;
      EXPECT_EQ(r.fallOffValues[4], 50.0);
      EXPECT_EQ(r.fallOffValues[5], 50000.0);
      EXPECT_EQ(r.fallOffValues[6], model > 0 ? c.t2 : c.t2Old) << c.heavyAtoms;
      EXPECT_EQ(r.dN, 0.0);
    }
  }
}

TEST(RcmbO2, HydroperoxyalkylTakesItsOwnKeysAndShift) {
  reactionRun run;
  run.tuning->params.clear();
  run.tuning->params["QOOH+O2/shNA"] = {2.5, 0.0};
  run.tuning->params["QOOH+O2/dA0/dA1"] = {3.0, 0.0};
  run.tuning->params["R+O2/FallOff"] = {0.0, 0.0};  // must not matter here
  run.start();
  const molecule qooh = run.species("C[CH]COO", "C3H6OOH");
  ASSERT_EQ(run.types.name(qooh.getTypeCode(shippedGroups())), "QOOH");
  run.gen.genRcmbO2(qooh);
  const std::vector<writtenReaction> lines = run.reactions();
  ASSERT_EQ(lines.size(), 1u);
  // Seven heavy atoms in the adduct; the effective size is 7 + 3 + 2.5, while
  // alpha and T** still follow the seven atoms.
  EXPECT_EQ(lines[0].label, "Troe/Rcmb/R/O2/s");
  EXPECT_EQ(lines[0].extra, (std::vector<double>{0, 1000, -12.3009, -5285, 0, 50, 50000, 1200}));
  EXPECT_TRUE(run.isSpecies(lines[0].products[0], "CC(COO)O[O]"));
  expectBalanced(run);
}

TEST(RcmbO2, ResonanceStabilisedRadicalsAddAtEachEndWithoutFallOff) {
  reactionRun run;
  run.start();
  // Allyl: both ends give the same adduct, one line on two paths.
  run.gen.genRcmbO2(run.species("C=C[CH2]", "aC3H5"));
  // 1-Methylallyl: the secondary and the primary end give two adducts.
  run.gen.genRcmbO2(run.species("C=C[CH]C", "aC4H7"));
  const std::vector<writtenReaction> lines = run.reactions();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].label, "Rcmb/R/O2/Ap");
  EXPECT_EQ(lines[0].factor, 2);
  EXPECT_TRUE(run.isSpecies(lines[0].products[0], "C=CCO[O]"));
  EXPECT_EQ(lines[1].label, "Rcmb/R/O2/As");
  EXPECT_TRUE(run.isSpecies(lines[1].products[0], "C=CC(C)O[O]"));
  EXPECT_EQ(lines[2].label, "Rcmb/R/O2/Ap");
  EXPECT_TRUE(run.isSpecies(lines[2].products[0], "CC=CCO[O]"));
  for (const writtenReaction& r : lines) {
    EXPECT_EQ(r.reversible, "Y");
    EXPECT_TRUE(r.extra.empty()) << r.line;
  }
  expectBalanced(run);
}

TEST(RcmbO2, FuelRadicalsEnterTheRO2ListOnce) {
  reactionRun run;
  run.start();
  molecule propyl = run.species("CC[CH2]", "nC3H7");
  run.gen.fuelRadicals.append(speciesLibEntry(propyl, shippedGroups()));
  run.gen.genRcmbO2(propyl);
  run.gen.genRcmbO2(propyl);
  run.gen.genRcmbO2(run.species("C[CH]C", "iC3H7"));  // not a fuel radical
  const std::vector<writtenReaction> lines = run.reactions();
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(run.gen.fuelPeroxyRadicals.size(), 1);
  EXPECT_EQ(run.gen.fuelPeroxyRadicals.at(0).name, lines[0].products[0]);
  EXPECT_TRUE(run.isSpecies(lines[0].products[0], "CCCO[O]"));
  EXPECT_TRUE(run.gen.isPrimaryPeroxy(canonical("CCCO[O]")));
  // The second call finds the adduct queued: same name, queued once.
  EXPECT_EQ(lines[1].products, lines[0].products);
  EXPECT_EQ(run.queuedNames().size(), 2u);
}

TEST(RcmbO2, PrefixIsPassedOnAndSitelessRadicalsAreLeftAlone) {
  reactionRun run;
  run.start();
  molecule propyl = run.species("CC[CH2]");
  const std::string base = propyl.getBaseName(shippedGroups(), shippedTypes());
  propyl = run.species("CC[CH2]", "nC7-" + base);
  run.gen.genRcmbO2(propyl);
  // Neither the methyl radical nor a radical centre next to an oxygen has a
  // "Recomb" site: no line, no product.
  run.gen.genRcmbO2(run.species("[CH3]", "CH3"));
  run.gen.genRcmbO2(run.species("CO[CH2]", "CH3OCH2"));
  const std::vector<writtenReaction> lines = run.reactions();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].products[0].rfind("nC7-", 0), 0u) << lines[0].line;
  EXPECT_EQ(run.queuedNames(), lines[0].products);
  EXPECT_EQ(run.gen.reactionCount, 1);
}

TEST(RcmbO2, TypeDecidesTheFallOffForm) {
  const struct {
    const char* smiles;
    const char* label;
  } cases[] = {
      {"OCC[CH2]", "Troe/Rcmb/R/O2/p"},     // hoR
      {"C=CC[CH2]", "Troe/Rcmb/R/O2/p"},    // Alkenyl
      {"C1CC[CH]C1", "Troe/Rcmb/R/O2/s"},   // a ring radical is classed as open-chain R
      {"OOCC[CH2]", "Troe/Rcmb/R/O2/p"},    // QOOH
      {"O=CCC[CH2]", "Rcmb/R/O2/p"},        // carbonyl-substituted: no fall-off
  };
  for (const auto& c : cases) {
    reactionRun run;
    run.start();
    run.gen.genRcmbO2(run.species(c.smiles));
    const std::vector<writtenReaction> lines = run.reactions();
    ASSERT_EQ(lines.size(), 1u) << c.smiles;
    EXPECT_EQ(lines[0].label, c.label) << c.smiles;
    EXPECT_EQ(lines[0].extra.size(), std::string(c.label).rfind("Troe/", 0) == 0 ? 8u : 0u);
    EXPECT_EQ(run.unbalanced(lines[0]), "") << lines[0].line;
  }
}
