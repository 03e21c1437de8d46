// The fuel check against the molecule library, and the fuel list file.
#ifndef BRALO_GENERATOR_FUEL_CHECK_H
#define BRALO_GENERATOR_FUEL_CHECK_H

#include <ostream>
#include <vector>

#include "core/molecule.h"

class groupLibrary;
class typeLibrary;
class speciesStore;
class outputFiles;

/// Names every fuel, writes and queues those whose reactions the library lacks; gives 0.
int checkFuelsInLib(std::vector<molecule>& fuels, speciesStore& store, outputFiles& outputs,
                    const groupLibrary& groups, const typeLibrary& types);
/// One line per fuel: its name, a blank and its canonical line notation.
void writeFuelList(std::ostream& out, std::vector<molecule>& fuels);
/// Writes a new species' group line, record and listing block.
void writeSpeciesBlocks(molecule& m, outputFiles& outputs, const groupLibrary& groups,
                        const typeLibrary& types);

#endif
