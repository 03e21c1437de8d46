// Fuel check: each fuel is named from the library or the registry, and every
// fuel whose reactions the library lacks is written and queued.
#include "generator/fuel_check.h"

#include <iostream>

#include "generator/output_files.h"
#include "generator/species_store.h"
#include "properties/groups.h"
#include "properties/type_library.h"

void writeSpeciesBlocks(molecule& m, outputFiles& outputs, const groupLibrary& groups,
                        const typeLibrary& types) {
  outputs.groupLines() << m.getSpeciesGroupLine(groups) << "\n";
  m.write(outputs.records());
  m.writeListing(outputs.listings(), groups, types);
}

int checkFuelsInLib(std::vector<molecule>& fuels, speciesStore& store, outputFiles& outputs,
                    const groupLibrary& groups, const typeLibrary& types) {
  for (molecule& fuel : fuels) {
    std::string libraryName;
    const int status = store.lookupStatus(fuel, libraryName);
    if (status == statusLibRxn) {
      fuel.name = libraryName;
      fuel.rxnFlag = 1;
      std::cout << "fuel [" << fuel.name << "] & its rxn found in lib."
                << " - reaction of new-RO2 + fuel";
      if (fuel.name != "CH4") std::cout << ", new-RO2 + fuel-R, and new-RO2 + fuel-RO2";
      std::cout << " will be generated.\n";
      continue;
    }
    if (status == statusLibNoRxn) {
      fuel.name = libraryName;
      store.library.eraseIfNoRxn(fuel);
      std::cout << "fuel [" << fuel.name << "] found in lib but rxn not found.";
    } else {
      fuel.name = store.names.regName(fuel.name, "");
      std::cout << "fuel [" << fuel.name << "] not found in lib.";
    }
    writeSpeciesBlocks(fuel, outputs, groups, types);
    store.queue.push(queuedSpecies(fuel));
    fuel.rxnFlag = 0;
    std::cout << " - full rxn will be generated.\n";
  }
  return 0;
}

void writeFuelList(std::ostream& out, std::vector<molecule>& fuels) {
  for (molecule& fuel : fuels) out << fuel.name << " " << fuel.getSMILES() << "\n";
}
