// The fuel input file: fuel{SMILES}, alkane{code} and "alkane code end_alkane"
// blocks read into canonical, named molecules.
#ifndef BRALO_GENERATOR_FUEL_INPUT_H
#define BRALO_GENERATOR_FUEL_INPUT_H

#include <string>
#include <vector>

#include "core/molecule.h"

class groupLibrary;
class typeLibrary;

/// Entry kinds of splitFuelBlocks.
constexpr int fuelEntryAlkaneCode = 0;
constexpr int fuelEntrySmiles = 1;

/// Longest species name the thermochemistry tools accept.
constexpr std::size_t maxSpeciesNameLength = 18;

/// The file's graphic characters without comments; -1 (no message) when it cannot be opened.
int readCompactText(const std::string& fileName, std::string& text);
/// Splits compacted text into entry texts and kinds; 0 when at least one entry was found.
int splitFuelBlocks(const std::string& text, std::vector<std::string>& entries,
                    std::vector<int>& kinds);
/// Empty when the name can stand in every output file; otherwise the reason it cannot.
std::string speciesNameProblem(const std::string& name);
/// Reads, echoes, canonicalises and checks every fuel of the file; 0 or -1.
int readFuelInput(const std::string& fileName, std::vector<molecule>& fuels,
                  const groupLibrary& groups, const typeLibrary& types);

#endif
