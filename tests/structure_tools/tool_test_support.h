// Helpers of the structure-tool tests: the shipped libraries, molecules from
// line notation and their records, and runs of the programs in a scratch
// folder with standard output and standard error apart.
#ifndef BRALO_TESTS_STRUCTURE_TOOLS_TOOL_TEST_SUPPORT_H
#define BRALO_TESTS_STRUCTURE_TOOLS_TOOL_TEST_SUPPORT_H

#include <random>
#include <string>
#include <vector>

#include "tests/common/program_run.h"
#include "tests/common/shipped_library.h"
#include "core/molecule.h"
#include "properties/groups.h"
#include "properties/type_library.h"

/// The canonical molecule of a line notation, under the given name.
molecule canonicalOf(const std::string& smiles, const std::string& name);
/// The molecule with its atoms renumbered at random and marked not canonical,
/// as a hand-made or edited record would come.
molecule scrambledOf(const molecule& canonical, std::mt19937& rng);
/// The records of the molecules as the project's writer gives them.
std::string recordsOf(const std::vector<molecule>& molecules);
/// The console listing block of a molecule as the molecule core writes it.
std::string listingOf(molecule m);
/// Reads every record of a record text; a record that cannot be read ends the list.
std::vector<molecule> readRecords(const std::string& text);

/// Output of a program run, the two console streams apart.
using toolRun = programStreams;

/// Runs the program with the shipped library folder (or `libDir`) in `workDir`.
inline toolRun runTool(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir, const std::string& libDir = BRALO_LIB_DIR) {
  return runProgramApart(program, args, workDir, libDir.c_str());
}

/// The console after the run banner, which must follow the startup lines.
std::string afterBanner(const std::string& console, const std::string& program);

#endif
