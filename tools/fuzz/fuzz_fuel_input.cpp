// Fuel input file -> compact text -> fuel blocks -> canonical, named fuels.
#include <cctype>
#include <vector>

#include "core/molecule.h"
#include "fuzz_support.h"
#include "generator/fuel_input.h"
#include "properties/groups.h"
#include "properties/type_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static groupLibrary groups;
  static typeLibrary types;
  static const std::string path = fuzz::scratchPath("fuel.inp");
  if (!fuzz::writeBytes(path, data, size)) return 0;
  std::string text;
  if (readCompactText(path, text) != 0) return 0;
  std::vector<std::string> entries;
  std::vector<int> kinds;
  splitFuelBlocks(text, entries, kinds);
  // Large fuels only show how canonical numbering grows with the atom count
  // (see README.md): chain lengths of three digits and long texts are left out.
  if (text.size() > static_cast<std::size_t>(fuzz::maxCanonAtoms)) return 0;
  for (std::size_t i = 0; i + 2 < text.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i])) &&
        std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isdigit(static_cast<unsigned char>(text[i + 2])))
      return 0;
  std::vector<molecule> fuels;
  readFuelInput(path, fuels, groups, types);
  for (molecule& fuel : fuels) fuel.getSMILES();
  return 0;
}
