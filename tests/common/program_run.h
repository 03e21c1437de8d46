// Runs the programs as a user would: in a scratch folder, with their console
// output and exit code captured. Includes the file and scratch-folder helpers
// that every program test needs.
#ifndef BRALO_TESTS_COMMON_PROGRAM_RUN_H
#define BRALO_TESTS_COMMON_PROGRAM_RUN_H

#include <string>
#include <vector>

#include "tests/common/scratch_dir.h"
#include "tests/common/test_files.h"

struct programResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

/// Runs the program in `workDir`; BRALO_LIB is set to `libDir`, or unset when
/// `libDir` is null.
programResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir, const char* libDir);

/// Output of a program run with the two console streams apart.
struct programStreams {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// As runProgram, with standard output and standard error kept apart.
programStreams runProgramApart(const std::string& program, const std::vector<std::string>& args,
                               const std::string& workDir, const char* libDir);

#endif
