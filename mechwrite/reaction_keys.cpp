#include "mechwrite/reaction_keys.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/number_text.h"

#include "core/text_util.h"
#include "mechwrite/line_io.h"
#include "mechwrite/text_format.h"

namespace {

std::string sideText(std::vector<std::string> names) {
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string& n) { return n == "M" || n == "m"; }),
              names.end());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& name : names) out += name + "+";
  return out;
}

}  // namespace

std::string reactionKey(const std::vector<std::string>& reactants,
                        const std::vector<std::string>& products) {
  std::string left = sideText(reactants);
  std::string right = sideText(products);
  return left < right ? left + "=" + right : right + "=" + left;
}

reactionIdentity makeIdentity(const std::vector<std::string>& reactants,
                              const std::vector<std::string>& products, bool fallOff,
                              bool reversible) {
  reactionIdentity id;
  bool thirdBody = false;
  for (const std::string& name : reactants) thirdBody = thirdBody || name == "M" || name == "m";
  id.kind = fallOff ? "(+M)" : thirdBody ? "+M" : "";
  id.left = sideText(reactants);
  id.right = sideText(products);
  id.reversible = reversible;
  return id;
}

bool isDuplicate(const reactionIdentity& a, const reactionIdentity& b) {
  if (a.kind != b.kind) return false;
  if (a.left == b.left && a.right == b.right) return true;
  return a.left == b.right && a.right == b.left && (a.reversible || b.reversible);
}

std::string duplicateIndex::bucket(const reactionIdentity& id) {
  const bool ordered = id.left < id.right;
  return id.kind + "|" + (ordered ? id.left : id.right) + "=" + (ordered ? id.right : id.left);
}

void duplicateIndex::add(const reactionIdentity& id, std::size_t number) {
  buckets_[bucket(id)].emplace_back(number, id);
}

std::vector<std::size_t> duplicateIndex::duplicatesOf(const reactionIdentity& id) const {
  std::vector<std::size_t> out;
  auto found = buckets_.find(bucket(id));
  if (found == buckets_.end()) return out;
  for (const auto& entry : found->second)
    if (isDuplicate(id, entry.second)) out.push_back(entry.first);
  return out;
}

std::vector<std::string> equationSide(const std::string& side, const thermoTable& thermo) {
  std::string text = side;
  std::size_t open = text.find("(+");
  if (open != std::string::npos) {
    std::size_t close = text.find(')', open);
    if (close != std::string::npos) text.erase(open, close - open + 1);
  }
  std::vector<std::string> names, terms;
  splitString(text, "+", terms);
  for (const std::string& term : terms) {
    if (thermo.has(term) || term.empty() || term[0] < '0' || term[0] > '9') {
      names.push_back(term);
      continue;
    }
    // A leading integer that does not belong to a known name is a coefficient.
    std::size_t digits = term.find_first_not_of("0123456789");
    if (digits == std::string::npos) {
      names.push_back(term);
      continue;
    }
    int count = std::atoi(term.substr(0, digits).c_str());
    for (int i = 0; i < count && i < 10; ++i) names.push_back(term.substr(digits));
  }
  return names;
}

namespace {

// Keywords of auxiliary lines whose "/ ... /" part is a list of numbers.
bool isNumberKeyword(const std::string& word) {
  static const char* const keywords[] = {"LOW", "TROE", "REV", "PLOG", "SRI", "HIGH",
                                         "LT",  "RLT",  "TDEP", "FORD", "RORD"};
  for (const char* keyword : keywords)
    if (word == keyword) return true;
  return false;
}

// An auxiliary line: "KEYWORD / numbers /", a lone keyword (DUPLICATE), or
// third-body efficiencies "NAME/value/ NAME/value/". Empty, or what is wrong.
std::string auxiliaryProblem(const std::string& line, const thermoTable& thermo,
                             std::string& field, std::string& token) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = line.find('/', start);
    parts.push_back(trimBlanks(line.substr(start, slash == std::string::npos ? slash : slash - start)));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (parts.size() == 1) return std::string();  // DUPLICATE and other bare keywords
  const std::string keyword = toUpperStr(parts[0]);
  if (isNumberKeyword(keyword)) {
    std::vector<std::string> numbers;
    splitString(parts[1], " \t", numbers);
    if (numbers.empty()) return "no numbers after " + keyword;
    for (const std::string& number : numbers) {
      double value = 0;
      if (!parseWholeReal(number, value)) {
        field = keyword + " value";
        token = number;
        return "number";
      }
    }
    return std::string();
  }
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    const std::string& name = parts[i];
    if (name.empty()) break;
    if (!thermo.has(name)) return "unknown species [" + name + "] in the efficiencies";
    double value = 0;
    if (!parseWholeReal(parts[i + 1], value)) {
      field = "efficiency of " + name;
      token = parts[i + 1];
      return "number";
    }
  }
  return std::string();
}

}  // namespace

int libraryReactionIdentities(const std::string& fileName, const libPath& folder,
                              const thermoTable& thermo, std::vector<reactionIdentity>& out) {
  const std::string path = folder.filePath(fileName);
  std::ifstream in(path);
  std::string line;
  long lineNumber = 0;
  auto refuse = [&path, &lineNumber](const std::string& what) {
    std::cout << "Error: " << path << ", line " << lineNumber << ": " << what << ".\n";
    return -1;
  };
  while (in && readLine(in, line) == 0) {
    ++lineNumber;
    if (line.size() < 3) continue;
    if (startsWithKeyword(line, "END")) break;
    if (line[0] == '!' || startsWithKeyword(line, "REACTIONS")) continue;
    line = headBefore(line, '!');
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      std::string field, token;
      const std::string problem = auxiliaryProblem(line, thermo, field, token);
      if (problem == "number") {
        reportNumberError(path, lineNumber, field, token);
        return -1;
      }
      if (!problem.empty()) return refuse(problem);
      continue;
    }
    std::vector<std::string> tokens;
    splitString(line, " \t", tokens);
    if (tokens.size() < 4) return refuse("a reaction needs its equation and three numbers (A, n, E)");
    static const char* const rateFields[3] = {"A", "n", "E"};
    for (std::size_t k = 0; k < 3; ++k) {
      double value = 0;
      const std::string& number = tokens[tokens.size() - 3 + k];
      if (!parseWholeReal(number, value)) {
        reportNumberError(path, lineNumber, rateFields[k], number);
        return -1;
      }
    }
    std::string equation;
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) equation += tokens[i];
    std::size_t sign = equation.find('=');
    if (sign == std::string::npos) return refuse("no \"=\" in the equation");
    std::size_t leftEnd = sign > 0 && equation[sign - 1] == '<' ? sign - 1 : sign;
    std::size_t rightStart =
        sign + 1 < equation.size() && equation[sign + 1] == '>' ? sign + 2 : sign + 1;
    const bool reversible = rightStart == sign + 1 || leftEnd != sign;
    const std::vector<std::string> left = equationSide(equation.substr(0, leftEnd), thermo);
    const std::vector<std::string> right = equationSide(equation.substr(rightStart), thermo);
    elementCounts leftAtoms, rightAtoms;
    for (const std::string& name : left) {
      if (!thermo.has(name)) return refuse("unknown species [" + name + "]");
      leftAtoms.add(thermo.species.at(name).composition);
    }
    for (const std::string& name : right) {
      if (!thermo.has(name)) return refuse("unknown species [" + name + "]");
      rightAtoms.add(thermo.species.at(name).composition);
    }
    if (left.empty() || right.empty()) return refuse("a side of the equation is empty");
    if (!leftAtoms.equals(rightAtoms)) return refuse("the elements of the two sides differ");
    out.push_back(makeIdentity(left, right, equation.find("(+") != std::string::npos, reversible));
  }
  return 0;
}
