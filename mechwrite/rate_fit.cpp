#include "mechwrite/rate_fit.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// R' in cm3 atm/(mol K): Kc in concentration units from Kp in atm.
constexpr double gasConstantVolume = 82.057459;
constexpr double referenceTemperature = 298.15;
// R T0 in cal/mol, turning a summed H/RT at 298.15 K into an enthalpy.
constexpr double referenceRT = 592.485617975;
constexpr double pivotLimit = 1e-80;

int fitFailure(const std::string& reaction) {
  std::cout << " Numerical error in fitting kr." << reaction << "\n";
  return -1;
}

// " reaction [A+B=C+D]" and the line it came from, for a fit failure.
std::string fitName(const mechReaction& r) {
  std::string name;
  for (const std::string& s : r.reactants) name += (name.empty() ? "" : "+") + s;
  name += "=";
  for (std::size_t i = 0; i < r.products.size(); ++i) name += (i == 0 ? "" : "+") + r.products[i];
  return " reaction [" + name + "]" + r.where();
}

// Sum over the products minus the sum over the reactants of a species function.
template <typename F>
double reactionSum(const mechReaction& r, const thermoTable& thermo, F f) {
  double sum = 0;
  for (const std::string& name : r.products) sum += f(thermo.species.at(name));
  for (const std::string& name : r.reactants) sum -= f(thermo.species.at(name));
  return sum;
}

}  // namespace

int fitArrhenius(const rateTable& k, const rateTable& temperatures, rateMacro& rate,
                 const std::string& reaction) {
  double m[3][6] = {};
  double b[3] = {};
  for (std::size_t j = 0; j < k.size(); ++j) {
    if (!(k[j] > 0) || !std::isfinite(k[j])) return fitFailure(reaction);
    double T = temperatures[j];
    double x[3] = {1.0, std::log(T), -1.0 / T};
    double y = std::log(k[j]);
    for (int r = 0; r < 3; ++r) {
      b[r] += y * x[r];
      for (int c = 0; c < 3; ++c) m[r][c] += x[r] * x[c];
    }
  }
  for (int r = 0; r < 3; ++r) m[r][3 + r] = 1.0;
  // Gauss-Jordan inversion with partial pivoting.
  for (int p = 0; p < 3; ++p) {
    int pivot = p;
    for (int r = p + 1; r < 3; ++r)
      if (std::fabs(m[r][p]) > std::fabs(m[pivot][p])) pivot = r;
    if (!(std::fabs(m[pivot][p]) >= pivotLimit)) return fitFailure(reaction);
    if (pivot != p)
      for (int c = 0; c < 6; ++c) std::swap(m[p][c], m[pivot][c]);
    double d = m[p][p];
    for (int c = 0; c < 6; ++c) m[p][c] /= d;
    for (int r = 0; r < 3; ++r) {
      if (r == p) continue;
      double f = m[r][p];
      for (int c = 0; c < 6; ++c) m[r][c] -= f * m[p][c];
    }
  }
  double coef[3];
  for (int r = 0; r < 3; ++r) coef[r] = m[r][3] * b[0] + m[r][4] * b[1] + m[r][5] * b[2];
  double A = std::exp(coef[0]);
  double n = coef[1];
  double E = gasConstantCal * coef[2];
  if (!std::isfinite(A) || !(A > 0) || !std::isfinite(n) || !std::isfinite(E)) return fitFailure(reaction);
  rate.A = A;
  rate.n = n;
  rate.E = E;
  return 0;
}

void mechReaction::enthalpyEntropy(thermoTable& thermo) {
  const double T0 = referenceTemperature;
  delH = reactionSum(*this, thermo, [T0](const speciesThermo& s) { return s.enthalpyRT(T0); }) *
         referenceRT / 1000.0;
  delS = reactionSum(*this, thermo, [T0](const speciesThermo& s) { return s.entropyR(T0); }) *
         gasConstantCal;
  for (const std::string& name : reactants) thermo.at(name).used = 1;
  for (const std::string& name : products) thermo.at(name).used = 1;
}

int mechReaction::fitReverse(const thermoTable& thermo, const rateTable& temperatures) {
  const double dn = static_cast<double>(products.size()) - static_cast<double>(reactants.size());
  for (std::size_t j = 0; j < temperatures.size(); ++j) {
    const double T = temperatures[j];
    double dG = reactionSum(
        *this, thermo, [T](const speciesThermo& s) { return s.enthalpyRT(T) - s.entropyR(T); });
    Kc[j] = std::exp(-dG) * std::pow(1.0 / (gasConstantVolume * T), dn);
    kf[j] = forwardRate.value(T);
    kr[j] = kf[j] / Kc[j];
  }
  return fitArrhenius(kr, temperatures, reverseRate, fitName(*this));
}

int mechReaction::evaluate(thermoTable& thermo, const rateMacroTable& macros,
                           const rateTable& temperatures) {
  if (isSum) {
    rateTable sum{};
    for (std::size_t j = 0; j < temperatures.size(); ++j)
      for (std::size_t t = 0; t < sumMacros.size(); ++t)
        sum[j] += sumCoefficients[t] * macros.get(sumMacros[t]).value(temperatures[j]);
    forwardRate = rateMacro();
    if (fitArrhenius(sum, temperatures, forwardRate, fitName(*this)) != 0) return -1;
    reverseRate = rateMacro();
    enthalpyEntropy(thermo);
    if (isReversible) return fitReverse(thermo, temperatures);
    for (std::size_t j = 0; j < temperatures.size(); ++j)
      kf[j] = forwardRate.value(temperatures[j]);
    return 0;
  }
  if (isReverseMacro) std::swap(reactants, products);
  enthalpyEntropy(thermo);
  forwardRate = macros.get(macroName);
  forwardRate.A *= aMultiplier;
  forwardRate.E += eOffset;
  forwardRate.n += nOffset;
  if (hasTroeOverride) {
    forwardRate.lowA = troeOverride[0];
    forwardRate.lowN = troeOverride[1];
    forwardRate.lowE = troeOverride[2];
    forwardRate.troeAlpha = troeOverride[3];
    forwardRate.troeT3 = troeOverride[4];
    forwardRate.troeT1 = troeOverride[5];
    forwardRate.troeT2 = troeOverride[6];
  }
  if (!isReversible && !isReverseMacro) {
    for (std::size_t j = 0; j < temperatures.size(); ++j)
      kf[j] = forwardRate.value(temperatures[j]);
    return 0;
  }
  if (fitReverse(thermo, temperatures) != 0) {
    if (isReverseMacro) std::swap(reactants, products);
    return -1;
  }
  if (isReverseMacro) {
    std::swap(forwardRate, reverseRate);
    std::swap(reactants, products);
    delH = -delH;
    delS = -delS;
    for (std::size_t j = 0; j < temperatures.size(); ++j) {
      std::swap(kf[j], kr[j]);
      Kc[j] = 1.0 / Kc[j];
    }
  }
  return 0;
}
