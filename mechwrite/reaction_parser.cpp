#include "mechwrite/reaction_parser.h"

#include <iostream>

#include "core/number_text.h"
#include "core/text_util.h"

namespace {

// Prints the message, with the line's source before its line end.
int failAt(const mechReaction& reaction, const std::string& message) {
  std::cout << message.substr(0, message.size() - 1) << reaction.where() << "\n";
  return -1;
}

bool isCommentToken(const std::string& token) {
  return !token.empty() && (token[0] == '!' || token[0] == '#');
}

}  // namespace

std::string mechReaction::where() const {
  if (sourceFile.empty()) return std::string();
  return " (" + sourceFile + ", line " + std::to_string(sourceLine) + ")";
}

// A numeric field of the line as a whole finite number; -1 after the message.
static int lineNumber(const mechReaction& reaction, const std::string& token, const char* field,
                      double& value) {
  if (parseWholeReal(token, value)) return 0;
  reportNumberError(reaction.sourceFile.empty() ? std::string("reaction line") : reaction.sourceFile,
                    reaction.sourceLine, field, token);
  return -1;
}

void mechReaction::clear() {
  reactants.clear();
  products.clear();
  macroName.clear();
  rateLabel.clear();
  pathText.clear();
  isSum = 0;
  sumCoefficients.clear();
  sumMacros.clear();
  eOffset = 0;
  aMultiplier = 1.0;
  nOffset = 0;
  isReversible = 0;
  isReverseMacro = 0;
  hasTroeOverride = 0;
  troeOverride.fill(0.0);
  delH = 0;
  delS = 0;
  forwardRate = rateMacro();
  reverseRate = rateMacro();
  kf.fill(0.0);
  kr.fill(0.0);
  Kc.fill(0.0);
}

int mechReaction::parse(const std::vector<std::string>& tokens, const thermoTable& thermo,
                        const rateMacroTable& macros) {
  clear();
  auto fail = [this](const std::string& message) { return failAt(*this, message); };
  const std::size_t count = tokens.size();
  std::size_t i = 0;
  while (i < count && tokens[i] != "=") reactants.push_back(tokens[i++]);
  if (i + 1 >= count) return fail(" Parse error.\n");
  ++i;
  if (reactants.empty() || reactants.size() > 3) return fail(" Wrong number of reactants.\n");
  elementCounts left, right;
  for (const std::string& name : reactants) {
    auto it = thermo.species.find(name);
    if (it == thermo.species.end()) return fail(" Unknown reactant [" + name + "].\n");
    left.add(it->second.composition);
  }
  while (i < count && tokens[i] != "$") products.push_back(tokens[i++]);
  if (i + 1 >= count) return fail(" Parse error.\n");
  ++i;
  if (products.empty() || products.size() > 3) return fail(" Wrong number of produnts.\n");
  for (const std::string& name : products) {
    auto it = thermo.species.find(name);
    if (it == thermo.species.end()) return fail(" Unknown product [" + name + "].\n");
    right.add(it->second.composition);
  }
  if (!left.equals(right)) return fail(" Wrong Stoichiometry.\n");
  macroName = tokens[i++];
  if (i >= count) return fail(" Parse error.\n");
  if (macroName.back() == ']') {
    if (parseSumOfRates(macroName, macros) != 0) return fail(" Wrong sum-of-rates.\n");
  } else if (!macros.has(macroName)) {
    return fail(" Unknown macro.\n");
  }
  rateLabel = macroName;
  if (isSum) macroName = "sum-of-rates";
  if (lineNumber(*this, tokens[i++], "activation-energy offset", eOffset) != 0) return -1;
  if (i >= count) return fail(" Parse error.\n");
  pathText = tokens[i];
  if (lineNumber(*this, tokens[i++], "A-factor multiplier", aMultiplier) != 0) return -1;
  if (i >= count) return fail(" Parse error.\n");
  isReversible = isYes(tokens[i++]);
  isReverseMacro = macroName.compare(0, 3, "Rv/") == 0 ? 1 : 0;
  if (i >= count || isCommentToken(tokens[i])) return 0;
  if (lineNumber(*this, tokens[i++], "temperature-exponent offset", nOffset) != 0) return -1;
  if (macroName.compare(0, 5, "Troe/") == 0 && i < count && !isCommentToken(tokens[i])) {
    if (count - i < 7) return fail(" Parse error.\n");
    hasTroeOverride = 1;
    static const char* const fallOffFields[7] = {
        "fall-off low-pressure A", "fall-off low-pressure n", "fall-off low-pressure E",
        "Troe alpha", "Troe T***", "Troe T*", "Troe T**"};
    for (int v = 0; v < 7; ++v)
      if (lineNumber(*this, tokens[i++], fallOffFields[v], troeOverride[v]) != 0) return -1;
  }
  return 0;
}

int mechReaction::parseSumOfRates(const std::string& label, const rateMacroTable& macros) {
  std::size_t pos = 0;
  std::vector<double> coefficients;
  std::vector<std::string> names;
  while (pos < label.size()) {
    if (label[pos] == '+') ++pos;
    std::size_t open = label.find('[', pos);
    if (open == std::string::npos) break;
    std::string coefficient = label.substr(pos, open - pos);
    std::size_t close = label.find(']', open + 1);
    if (close == std::string::npos) return -1;
    std::string name = label.substr(open + 1, close - open - 1);
    if (!macros.has(name)) return -1;
    double value = 1.0;
    if (!coefficient.empty() && !parseWholeReal(coefficient, value)) return -1;
    coefficients.push_back(value);
    names.push_back(name);
    pos = close + 1;
  }
  if (names.empty()) return -1;
  sumCoefficients = coefficients;
  sumMacros = names;
  isSum = 1;
  return 0;
}

int classifyLine(const std::string& line, mechReaction& reaction, const thermoTable& thermo,
                 const rateMacroTable& macros) {
  std::vector<std::string> tokens;
  if (splitString(line, " ,\t", tokens) == 0) return 10;
  if (tokens[0][0] == '#') return 10;
  if (tokens[0][0] == '!') return 20;
  return reaction.parse(tokens, thermo, macros) == 0 ? 0 : -1;
}
