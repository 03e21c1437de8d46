// Generation summary: counts, and the generated and referred species grouped
// by carbon number (largest first) and type code.
#include <cstdint>
#include <iostream>
#include <map>
#include <set>

#include "generator/rxn_generator.h"
#include "generator/species_store.h"
#include "generator/type_text.h"
#include "properties/type_library.h"

namespace {

void printGrouping(const std::set<std::string>& names, const speciesLibrary& library,
                   const typeLibrary& types) {
  // Negated carbon count -> type code (as signed) -> names.
  std::map<int, std::map<std::int32_t, std::set<std::string>>> groups;
  for (const std::string& name : names) {
    const int position = library.findByName(name);
    // After a complete run every name has an entry; a name without one is
    // listed under no carbon and type 0 rather than dropped.
    int carbons = 0;
    std::uint32_t code = 0;
    if (position != speciesLibrary::npos) {
      carbons = library.at(position).structure.countElement(6);
      code = library.at(position).typeCode;
    }
    groups[-carbons][static_cast<std::int32_t>(code)].insert(name);
  }
  for (const auto& [negCarbons, byType] : groups) {
    std::cout << " C" << -negCarbons << " molecules\n";
    for (const auto& [code, members] : byType) {
      const std::uint32_t unsignedCode = static_cast<std::uint32_t>(code);
      std::cout << "  " << members.size() << " " << types.name(unsignedCode) << " ("
                << typeCodeText(unsignedCode) << ") :";
      for (const std::string& name : members) std::cout << " " << name;
      std::cout << "\n";
    }
  }
}

}  // namespace

void rxnGenerator::printSummary() const {
  std::cout << reactionCount << " reactions generated.\n";
  std::cout << generatedNames.size() << " species generated.\n";
  printGrouping(generatedNames, store->library, *types);
  std::cout << baseReferredNames.size() << " base species referred.\n";
  printGrouping(baseReferredNames, store->library, *types);
}
