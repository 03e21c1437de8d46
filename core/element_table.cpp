#include "core/element_table.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

#include "core/program_help.h"
#include "core/text_util.h"

elementTable globalElements;

static void reportUnsupported(int atomicNumber) {
  std::cout << "\nERROR elementTable [unsupported element #" << atomicNumber << "]\n\n";
}

int element::read(std::istream& in) {
  std::vector<std::string> t;
  if (readTokens(in, 6, t) != 0) return -1;
  if (t[0] != "element{") return -1;
  symbol = t[1];
  if (wholeIntToken(t[2], valence, "valence") != 0 ||
      wholeIntToken(t[3], extraValence, "extra valence") != 0 ||
      wholeIntToken(t[4], formulaRank, "formula rank") != 0)
    return -1;
  return t[5] == "}" ? 0 : -1;
}

elementTable::elementTable() { init(); }

void elementTable::init() {
  libPath path;
  elements.clear();
  unknownElement = element();
  subshells.clear();
  static const std::pair<int, const char*> shells[] = {
      {0, "1s"},  {2, "2s"},  {4, "2p"},  {10, "3s"}, {12, "3p"}, {18, "4s"},
      {20, "3d"}, {30, "4p"}, {36, "5s"}, {38, "4d"}, {48, "5p"}, {54, "6s"},
      {56, "4f"}, {70, "5d"}, {80, "6p"}, {86, "7s"}, {88, "5f"}};
  for (const auto& s : shells) subshells[s.first] = s.second;
  maxElectrons = 102;
  // A program asked only for its usage text prints that and stops.
  if (helpAskedAtStart()) return;
  printVersion();
  if (read("elm_tbl.dat", path) != 0) {
    std::cout << "Error reading elements.\n" << std::flush;
    printLibraryFile(path, "elm_tbl.dat");
  }
}

int elementTable::read(const std::string& fileName, const libPath& path) {
  std::string full = path.filePath(fileName);
  std::ifstream in(full);
  if (!in) return -1;
  auto fail = [&in, &full]() {
    reportNotedNumber(full, in);
    return -1;
  };
  std::string token;
  if (readToken(in, token) != 0 || token != "elementTable{") return -1;
  elements.clear();
  while (true) {
    if (readToken(in, token) != 0) return -1;
    if (token == "}") {
      std::cout << elements.size() << " elements loaded from [" << full << "]\n" << std::flush;
      return 0;
    }
    int z = 0;
    if (wholeIntToken(token, z, "atomic number") != 0) return fail();
    element e;
    if (e.read(in) != 0) return fail();
    elements.emplace(z, e);
  }
}

int elementTable::numberOf(const std::string& sym) const {
  std::string up = toUpperStr(sym);
  for (const auto& entry : elements)
    if (entry.second.symbol == up) return entry.first;
  return -1;
}

const element& elementTable::get(int atomicNumber) const {
  auto it = elements.find(atomicNumber);
  if (it != elements.end()) return it->second;
  reportUnsupported(atomicNumber);
  return unknownElement;
}

int elementTable::valence(int atomicNumber, int charge, int& extraValence) const {
  extraValence = 0;
  if (!has(atomicNumber)) {
    reportUnsupported(atomicNumber);
    return 0;
  }
  long long electrons = static_cast<long long>(atomicNumber) - charge;
  if (electrons >= 0 && electrons <= maxElectrons) {
    auto iso = elements.find(static_cast<int>(electrons));
    if (iso != elements.end()) {
      extraValence = iso->second.extraValence;
      return iso->second.valence;
    }
  }
  std::string label;
  int n = electrons < 0 || electrons > maxElectrons ? -1
                                                    : outerSubshell(static_cast<int>(electrons), label);
  if (n == -1) {
    std::cout << "\nERROR elementTable [invalid charge: " << charge << "]\n\n";
    return 0;
  }
  if (label == "1s") return std::min(2 - n, n);
  if (label.size() > 1 && label[1] == 's') return n;
  if (label.size() > 1 && label[1] == 'p') return std::min(6 - n, n + 2);
  std::cout << "\nERROR elementTable [unsupported electron configulation for " << atomicNumber
            << "electons\n\n";
  return 0;
}

int elementTable::outerSubshell(int electrons, std::string& label) const {
  label = "1s";
  if (electrons < 0 || electrons > maxElectrons) return -1;
  auto it = subshells.lower_bound(electrons);  // first key >= n
  if (it == subshells.begin()) return 0;
  --it;
  label = it->second;
  return electrons - it->first;
}

std::string elementTable::symbol(int atomicNumber) const {
  auto it = elements.find(atomicNumber);
  if (it == elements.end()) return "";
  std::string s = it->second.symbol;
  if (s.size() > 1) s[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[1])));
  return s;
}

void sortByFormulaRank(const std::map<int, int>& counts,
                       std::map<int, std::pair<int, int>>& byRank) {
  byRank.clear();
  for (const auto& entry : counts) {
    int rank = 10000;
    auto it = globalElements.elements.find(entry.first);
    if (it != globalElements.elements.end()) {
      rank = it->second.formulaRank;
    } else {
      reportUnsupported(entry.first);
    }
    byRank.emplace(rank, std::make_pair(entry.first, entry.second));
  }
}
