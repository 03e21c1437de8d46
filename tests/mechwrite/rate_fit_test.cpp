#include "mechwrite/rate_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "test_support.h"

namespace {

constexpr double R = 1.9872065;

// Species with constant heat capacity Cp = cp R: H(298.15) = h kcal/mol, S(298.15) = s cal/(mol K).
speciesThermo constantCp(double cp, double h, double s) {
  speciesThermo t;
  t.tMid = 1000;
  for (int r = 0; r < 2; ++r) {
    t.coef[7 * r] = cp;
    t.coef[7 * r + 5] = h * 1000 / R - cp * 298.15;
    t.coef[7 * r + 6] = s / R - cp * std::log(298.15);
  }
  return t;
}

class FitTest : public reactionTest {
 protected:
  void SetUp() override {
    thermo.reset();
    // AB = A + B with no change in heat capacity: delH = 90, delS = 30 at every T.
    thermo.at("AB") = constantCp(8.0, -20.0, 60.0);
    thermo.at("A") = constantCp(4.0, 30.0, 40.0);
    thermo.at("B") = constantCp(4.0, 40.0, 50.0);
    thermo.at("C") = constantCp(4.0, 40.0, 50.0);
    setMacro("K", 1e13, 0, 5000);
    setMacro("K2", 3e13, 0, 5000);
    setMacro("Rv/K", 2e13, 0.3, 1000);
    setMacro("Zero", 0, 0, 0);
  }
  void setMacro(const std::string& name, double A, double n, double E) {
    rateMacro& m = macros.macros[name];
    m.A = A;
    m.n = n;
    m.E = E;
  }
  int evaluate(const std::vector<std::string>& tokens) {
    return captured([&] {
      int r = reaction.parse(tokens, thermo, macros);
      return r == 0 ? reaction.evaluate(thermo, macros, rateTemperatures) : r;
    });
  }
};

rateTable arrhenius(double A, double n, double E) {
  rateTable k;
  for (std::size_t j = 0; j < k.size(); ++j)
    k[j] = A * std::pow(rateTemperatures[j], n) * std::exp(-E / (R * rateTemperatures[j]));
  return k;
}

}  // namespace

TEST(ArrheniusFit, ReproducesAModifiedArrheniusRate) {
  rateMacro fit;
  ASSERT_EQ(fitArrhenius(arrhenius(2e13, 0.5, 6000), rateTemperatures, fit), 0);
  EXPECT_NEAR(fit.A / 2e13, 1, 1e-9);
  EXPECT_NEAR(fit.n, 0.5, 1e-9);
  EXPECT_NEAR(fit.E, 6000, 1e-6);
}

TEST(ArrheniusFit, RateThatIsNotPositiveAndFiniteFails) {
  const double bad[] = {0.0, -1.0, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()};
  for (double value : bad) {
    for (std::size_t at : {std::size_t{0}, std::size_t{12}}) {
      rateTable k = arrhenius(1e13, 0, 1000);
      k[at] = value;
      rateMacro fit;
      fit.A = 7;
      testing::internal::CaptureStdout();
      EXPECT_EQ(fitArrhenius(k, rateTemperatures, fit), -1) << value;
      EXPECT_EQ(testing::internal::GetCapturedStdout(), " Numerical error in fitting kr.\n");
      EXPECT_EQ(fit.A, 7);
    }
  }
  // A fit whose A overflows is no result either.
  rateMacro fit;
  testing::internal::CaptureStdout();
  EXPECT_EQ(fitArrhenius(arrhenius(1e300, 60, 0), rateTemperatures, fit), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Numerical error in fitting kr.\n");
}

TEST_F(FitTest, OneWayRateWithCorrections) {
  ASSERT_EQ(evaluate({"AB", "=", "A", "B", "$", "K", "1000", "2", "N", "0.5"}), 0) << out;
  EXPECT_EQ(reaction.forwardRate.A, 2e13);
  EXPECT_EQ(reaction.forwardRate.n, 0.5);
  EXPECT_EQ(reaction.forwardRate.E, 6000);
  EXPECT_EQ(reaction.kf, arrhenius(2e13, 0.5, 6000));
  EXPECT_EQ(reaction.kr, rateTable{});
  EXPECT_EQ(reaction.Kc, rateTable{});
  EXPECT_EQ(reaction.reverseRate.A, 0);
  EXPECT_NEAR(reaction.delH, 90.0, 1e-9);
  EXPECT_NEAR(reaction.delS, 30.0, 1e-9);
  EXPECT_EQ(thermo.species["A"].used, 1);
  EXPECT_EQ(thermo.species["C"].used, 0);
}

// With no change in heat capacity Kc = exp(dS/R - dH/RT) / (R'T) exactly, so the
// reverse rate is again of modified-Arrhenius form and the fit must find it.
TEST_F(FitTest, ReverseRateOfAReactionThatChangesMoleNumber) {
  ASSERT_EQ(evaluate({"AB", "=", "A", "B", "$", "K", "0", "1", "Y"}), 0) << out;
  const double dH = 90000, dS = 30;
  for (std::size_t j = 0; j < 13; ++j) {
    double T = rateTemperatures[j];
    EXPECT_NEAR(reaction.Kc[j] / (std::exp(dS / R - dH / (R * T)) / (82.057459 * T)), 1, 1e-9);
    EXPECT_DOUBLE_EQ(reaction.kr[j], reaction.kf[j] / reaction.Kc[j]);
  }
  EXPECT_NEAR(reaction.reverseRate.A / (1e13 * std::exp(-dS / R) * 82.057459), 1, 1e-8);
  EXPECT_NEAR(reaction.reverseRate.n, 1.0, 1e-9);
  EXPECT_NEAR(reaction.reverseRate.E, 5000 - dH, 1e-5);
  EXPECT_EQ(reaction.forwardRate.A, 1e13);
}

TEST_F(FitTest, ReverseLabelOnAOneWayLine) {
  ASSERT_EQ(evaluate({"AB", "=", "A", "B", "$", "Rv/K", "500", "3", "N"}), 0) << out;
  EXPECT_EQ(reaction.reactants, (std::vector<std::string>{"AB"}));
  EXPECT_EQ(reaction.products, (std::vector<std::string>{"A", "B"}));
  // The macro rate, corrected, belongs to A + B -> AB.
  EXPECT_EQ(reaction.reverseRate.A, 6e13);
  EXPECT_EQ(reaction.reverseRate.n, 0.3);
  EXPECT_EQ(reaction.reverseRate.E, 1500);
  EXPECT_NEAR(reaction.forwardRate.A / (6e13 * std::exp(30 / R) / 82.057459), 1, 1e-8);
  EXPECT_NEAR(reaction.forwardRate.n, -0.7, 1e-9);
  EXPECT_NEAR(reaction.forwardRate.E, 1500 + 90000, 1e-5);
  EXPECT_NEAR(reaction.delH, 90.0, 1e-9);
  EXPECT_NEAR(reaction.delS, 30.0, 1e-9);
  for (std::size_t j = 0; j < 13; ++j) {
    EXPECT_NEAR(reaction.kr[j] / arrhenius(6e13, 0.3, 1500)[j], 1, 1e-12);
    EXPECT_NEAR(reaction.kf[j] / (reaction.kr[j] * reaction.Kc[j]), 1, 1e-12);
  }
}

TEST_F(FitTest, SumOfRates) {
  ASSERT_EQ(evaluate({"AB", "=", "A", "B", "$", "[K]+[K2]", "99", "9", "N"}), 0) << out;
  EXPECT_NEAR(reaction.forwardRate.A / 4e13, 1, 1e-9);
  EXPECT_NEAR(reaction.forwardRate.n, 0, 1e-9);
  EXPECT_NEAR(reaction.forwardRate.E, 5000, 1e-5);
  EXPECT_EQ(reaction.kf[0], reaction.forwardRate.value(300));
  ASSERT_EQ(evaluate({"AB", "=", "A", "B", "$", "0.5[K]+[Rv/K]", "0", "1", "Y"}), 0) << out;
  EXPECT_EQ(reaction.kf[6], reaction.forwardRate.value(1500));  // the fitted forward rate
  EXPECT_GT(reaction.reverseRate.A, 0);
  // Coefficients that cancel leave no rate to fit.
  EXPECT_EQ(evaluate({"AB", "=", "A", "B", "$", "[K]+-1[K]", "0", "1", "N"}), -1);
  EXPECT_EQ(out, " Numerical error in fitting kr. reaction [AB=A+B]\n");
}

TEST_F(FitTest, ZeroRateOfAReversibleReactionFails) {
  EXPECT_EQ(evaluate({"AB", "=", "A", "B", "$", "Zero", "0", "1", "Y"}), -1);
  EXPECT_EQ(out, " Numerical error in fitting kr. reaction [AB=A+B]\n");
  EXPECT_EQ(evaluate({"AB", "=", "A", "B", "$", "Zero", "0", "1", "N"}), 0);  // nothing is fitted
}

TEST_F(FitTest, CommonTemperatureOfExactly298UsesTheLowerRange) {
  speciesThermo& a = thermo.at("A");
  a.tMid = 298.15;
  a.coef[5] += 1000;  // upper range 2 kcal/mol higher
  ASSERT_EQ(evaluate({"AB", "=", "A", "B", "$", "K", "0", "1", "N"}), 0);
  EXPECT_NEAR(reaction.delH, 90.0, 1e-9);
  a.tMid = 298.0;
  ASSERT_EQ(evaluate({"AB", "=", "A", "B", "$", "K", "0", "1", "N"}), 0);
  EXPECT_NEAR(reaction.delH, 90.0 + 1000 * 298.15 * R / 298.15 / 1000, 1e-6);
}
