// The writers that complete mechwrite's outputs: the head of the species file,
// the species and thermo records of the used and library species, and the
// library reactions appended to the reaction file.
#ifndef BRALO_MECHWRITE_MECH_OUTPUTS_H
#define BRALO_MECHWRITE_MECH_OUTPUTS_H

#include <istream>
#include <ostream>
#include <set>
#include <string>

#include "core/library_io.h"
#include "mechwrite/thermo_table.h"

/// File header, the fuel list as comments (when open) and the elements section.
void writeSpeciesHead(std::ostream& species, const std::set<int>& elements, int lowerCase,
                      std::istream* fuelList);
/// Names and normalised records of the used species whose data came from the
/// user's thermo file, in file order. -1 after " Error reading <name>." when
/// that file could not be read.
int writeUsedThermo(std::ostream& species, std::ostream& thermoOut, const std::string& thminName,
                    const thermoTable& thermo, int lowerCase);
/// Names and normalised records of every species whose data came from the
/// library thermo file; always 0.
int appendLibraryThermo(std::ostream& species, std::ostream& thermoOut, const std::string& fileName,
                        const thermoTable& thermo, int lowerCase);
/// Copies the reactions of a library reaction file (not its keyword lines,
/// comments or anything after its END); always 0.
int appendLibraryReactions(std::ostream& reactions, const std::string& fileName,
                           const libPath& folder);

#endif
