// Tuning library: plain key/value/value triples of rxn_tune.dat.
#include "generator/tune_library.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

rxnTuneLibrary::rxnTuneLibrary() {
  libPath path;
  if (read("rxn_tune.dat", path) != 0) {
    std::cout << "Error reading rxn tuning library.\n";
    printLibraryFile(path, "rxn_tune.dat");
  }
}

int rxnTuneLibrary::read(const std::string& fileName, const libPath& path) {
  params.clear();
  std::ifstream in(path.filePath(fileName), std::ios::binary);
  if (!in) return -1;
  std::string key;
  std::vector<std::string> values;
  while (readToken(in, key) == 0) {
    if (readTokens(in, 2, values) != 0) return -1;
    double first = 0.0, second = 0.0;
    if (wholeRealToken(values[0], first, "first value") != 0 ||
        wholeRealToken(values[1], second, "second value") != 0) {
      reportNotedNumber(path.filePath(fileName), in);
      return -1;
    }
    // The first definition of a key wins.
    params.emplace(key, std::make_pair(first, second));
  }
  std::cout << params.size() << " tuning parameters loaded from [" << fileName << "]\n";
  return 0;
}

const std::pair<double, double>& rxnTuneLibrary::param(const std::string& key) {
  return params.emplace(key, std::make_pair(1.0, 0.0)).first->second;
}
