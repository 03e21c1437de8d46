#include "test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/common/program_run.h"

extern const char braloVersionText[] = "BRALO rev. 2023.04.20";

molecule canonicalMolecule(const std::string& smiles, const std::string& name) {
  molecule m;
  if (m.setBySMILES(smiles, shippedGroups(), shippedTypes()) != 0 || m.makeUnique() != 0)
    throw std::runtime_error("cannot read " + smiles);
  if (!name.empty()) m.name = name;
  return m;
}

std::string readInScratchLib(const std::string& fileName, const std::string& text,
                             const std::function<int(const libPath&)>& read, int& result) {
  scratchDir dir;
  writeFile(dir.file(fileName), text);
  setenv("BRALO_GEN_TEST_LIB", dir.path().c_str(), 1);
  libPath path;
  path.setFromEnv("BRALO_GEN_TEST_LIB");
  return captureStdout([&] { result = read(path); });
}

std::string libraryCopy(const scratchDir& dir, const std::vector<std::string>& without) {
  namespace fs = std::filesystem;
  const std::string lib = dir.file("lib");
  fs::create_directory(lib);
  for (const auto& entry : fs::directory_iterator(shippedLibDir())) {
    const std::string name = entry.path().filename().string();
    if (std::find(without.begin(), without.end(), name) == without.end())
      fs::copy_file(entry.path(), lib + "/" + name);
  }
  return lib;
}

rxnRecord makeReaction(const std::vector<std::string>& reactants,
                       const std::vector<std::string>& products, const std::string& label) {
  rxnRecord r;
  r.reactants = reactants;
  r.products = products;
  r.label = label;
  return r;
}
