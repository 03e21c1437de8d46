#include "mechwrite/rate_macros.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

#include "core/number_text.h"

double toDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

int rateMacro::readFallOff(std::istream& in) {
  std::vector<std::string> t;
  if (readTokens(in, 3, t) != 0) return -1;
  if (wholeRealToken(t[0], lowA, "low-pressure A") != 0 ||
      wholeRealToken(t[1], lowN, "low-pressure n") != 0 ||
      wholeRealToken(t[2], lowE, "low-pressure E") != 0)
    return -1;
  if (readTokens(in, 4, t) != 0) return -1;
  if (wholeRealToken(t[0], troeAlpha, "Troe alpha") != 0 ||
      wholeRealToken(t[1], troeT3, "Troe T***") != 0 ||
      wholeRealToken(t[2], troeT1, "Troe T*") != 0 || wholeRealToken(t[3], troeT2, "Troe T**") != 0)
    return -1;
  return 0;
}

double rateMacro::value(double T) const {
  return A * std::pow(T, n) * std::exp(-E / (gasConstantCal * T));
}

rateMacroTable::rateMacroTable() {
  libPath folder;
  if (load("rxn_macr.dat", folder) != 0) {
    std::cout << "Error reading reaction macro table.\n";
    printLibraryFile(folder, "rxn_macr.dat");
  }
}

int rateMacroTable::load(const std::string& fileName, const libPath& folder) {
  macros.clear();
  std::ifstream in(folder.filePath(fileName));
  if (!in) return -1;
  std::string name;
  std::vector<std::string> values;
  while (readToken(in, name) == 0 && !name.empty()) {
    rateMacro macro;
    if (readTokens(in, 3, values) != 0) return -1;
    // A number that is not one is reported with the macro and its line.
    auto refuse = [&]() {
      if (hasBadNumber()) reportNoted(folder.filePath(fileName) + " (macro " + name + ")", lineOfLastToken(in));
      return -1;
    };
    if (wholeRealToken(values[0], macro.A, "A") != 0 || wholeRealToken(values[1], macro.n, "n") != 0 ||
        wholeRealToken(values[2], macro.E, "E") != 0)
      return refuse();
    if (name.compare(0, 5, "Troe/") == 0) {
      if (macro.readFallOff(in) != 0) return refuse();
      macro.fallOff = 1;
    }
    macros.emplace(name, macro);  // a later definition of a name is dropped
  }
  std::cout << macros.size() << " rate macros loaded from [" << fileName << "]\n";
  return 0;
}
