// Helpers of the generation-driver tests: output capture, canonical
// molecules from line notation, and the run-wide libraries loaded once.
#ifndef BRALO_TESTS_GENERATOR_TEST_SUPPORT_H
#define BRALO_TESTS_GENERATOR_TEST_SUPPORT_H

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/library_io.h"
#include "core/molecule.h"
#include "generator/rxn_record.h"
#include "properties/groups.h"
#include "properties/type_library.h"

#include "tests/common/capture_stdout.h"
#include "tests/common/scratch_dir.h"
#include "tests/common/shipped_library.h"


/// A canonical molecule from line notation, named by `name` (base name when empty).
molecule canonicalMolecule(const std::string& smiles, const std::string& name = "");

/// Writes `text` as library file `fileName` of a scratch folder and calls
/// `read` with that folder; what it printed. Its result goes to `result`.
std::string readInScratchLib(const std::string& fileName, const std::string& text,
                             const std::function<int(const libPath&)>& read, int& result);

/// A copy of the shipped library folder as "lib" in the scratch folder,
/// without the named files; its path.
std::string libraryCopy(const scratchDir& dir, const std::vector<std::string>& without = {});

/// A reaction record with names and label, every number at its default.
rxnRecord makeReaction(const std::vector<std::string>& reactants,
                       const std::vector<std::string>& products, const std::string& label);

#endif
