#include "mechwrite/reaction_keys.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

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

void libraryReactionIdentities(const std::string& fileName, const libPath& folder,
                               const thermoTable& thermo, std::vector<reactionIdentity>& out) {
  std::ifstream in(folder.filePath(fileName));
  std::string line;
  while (in && readLine(in, line) == 0) {
    if (line.size() < 3) continue;
    if (startsWithKeyword(line, "END")) break;
    if (line[0] == '!' || startsWithKeyword(line, "REACTIONS")) continue;
    line = headBefore(line, '!');
    std::size_t eq = line.find('=');
    if (eq == std::string::npos)
      continue;  // auxiliary line (LOW, TROE, REV, DUPLICATE, efficiencies)
    std::vector<std::string> tokens;
    splitString(line, " ", tokens);
    if (tokens.size() < 4) continue;
    std::string equation;
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) equation += tokens[i];
    std::size_t sign = equation.find('=');
    if (sign == std::string::npos) continue;
    std::size_t leftEnd = sign > 0 && equation[sign - 1] == '<' ? sign - 1 : sign;
    std::size_t rightStart =
        sign + 1 < equation.size() && equation[sign + 1] == '>' ? sign + 2 : sign + 1;
    const bool reversible = rightStart == sign + 1 || leftEnd != sign;
    out.push_back(makeIdentity(equationSide(equation.substr(0, leftEnd), thermo),
                               equationSide(equation.substr(rightStart), thermo),
                               equation.find("(+") != std::string::npos, reversible));
  }
}
