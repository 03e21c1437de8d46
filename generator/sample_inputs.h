// Sample inputs for programs outside the suite: a senkin run of the first
// fuel in stoichiometric air, and the polyshape fitting input.
#ifndef BRALO_GENERATOR_SAMPLE_INPUTS_H
#define BRALO_GENERATOR_SAMPLE_INPUTS_H

#include <string>
#include <vector>

#include "core/molecule.h"

/// Moles of O2 that burn one mole of the structure to CO2 and H2O.
double stoichiometricO2(const molecInfo& structure);
/// Writes the senkin sample input; 0, or -1 after "Failed to write <name>.".
int writeSenkinInput(const std::string& fileName, const std::vector<molecule>& fuels);
/// Writes the polyshape input base + suffix; 0, or -1 after "Failed to write <name>.".
int writePolyshapeInput(const std::string& baseName, const std::string& suffix,
                        const std::string& tag);

#endif
