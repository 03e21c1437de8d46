#include "mechwrite/reaction_writer.h"

#include <iostream>

#include "core/text_util.h"
#include "mechwrite/reaction_parser.h"
#include "mechwrite/text_format.h"

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? "+" : "") + names[i];
  return out;
}

}  // namespace

std::string formatTroe(const rateMacro& rate) {
  return " " + realToStr(rate.troeAlpha, 4) + " " + realToStr(rate.troeT3, 1) + " " +
         realToStr(rate.troeT1, 1) + formatSci(rate.troeT2, 11, 3);
}

std::string formatArrhenius(double A, double n, double E) {
  return formatSci(A, 11, 3) + formatFixed(n, 8, 3) + formatFixed(E, 10, 1);
}

std::string mechReaction::equation() const {
  const char* thirdBody = forwardRate.fallOff == 1 ? "(+M)" : "";
  return " " + joined(reactants) + thirdBody + (isReversible ? "=" : "=>") + joined(products) +
         thirdBody;
}

void mechReaction::write(std::ostream& mechanism, const rateTable& /*temperatures*/) const {
  const std::string eq = leftJustify(equation(), 48);
  mechanism << eq << formatArrhenius(forwardRate.A, forwardRate.n, forwardRate.E);
  // The rule behind the reaction, so that a reader goes from the line to its
  // macro in rxn_macr.dat; a comment leaves the columns of the line as they are.
  if (!rateLabel.empty()) mechanism << " ! " << rateLabel << " x" << pathText;
  mechanism << '\n';
  std::cout << eq << formatFixed(delH, 10, 3) << formatFixed(delS, 10, 3) << '\n';
  if (forwardRate.fallOff == 1) {
    mechanism << rightJustify("low /", 48)
              << formatArrhenius(forwardRate.lowA, forwardRate.lowN, forwardRate.lowE) << " /\n";
    mechanism << rightJustify("troe /", 28) << formatTroe(forwardRate) << " /\n";
  } else if (isReversible) {
    mechanism << rightJustify("rev /", 48)
              << formatArrhenius(reverseRate.A, reverseRate.n, reverseRate.E) << " /\n";
  }
}

void mechReaction::writeRateTable(std::ostream& log, const rateTable& temperatures) const {
  log << leftJustify(equation(), 48) << formatFixed(delH, 10, 3) << formatFixed(delS, 10, 3)
      << '\n';
  log << "---------- rate calculations ----------\n";
  log << " rev /" << formatArrhenius(reverseRate.A, reverseRate.n, reverseRate.E) << " /\n";
  log << "  T/K        kf         kr         Kc \n";
  for (std::size_t j = 0; j < temperatures.size(); ++j) {
    log << formatFixed0(temperatures[j], 5) << formatSci(kf[j], 11, 3);
    if (isReversible) log << formatSci(kr[j], 11, 3) << formatSci(Kc[j], 11, 3);
    log << '\n';
  }
  log << "---------------------------------------\n";
}
