// Helpers of the mechwrite tests: scratch folders, whole-file reads and
// runs of the mechwrite program.
#ifndef BRALO_TESTS_MECHWRITE_TEST_SUPPORT_H
#define BRALO_TESTS_MECHWRITE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mechwrite/rate_macros.h"
#include "mechwrite/reaction_parser.h"
#include "mechwrite/thermo_table.h"

/// A fresh empty folder under the system's temporary folder.
std::string scratchDir(const std::string& tag);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);
/// True when the text ends with the tail.
bool endsWith(const std::string& text, const std::string& tail);
/// The fixture file path tests/fixtures/mechwrite/<name>.
std::string fixture(const std::string& name);

struct programRun {
  int exitCode = -1;
  std::string out;  ///< standard output and standard error together
};
/// Runs mechwrite in the folder with the arguments (already quoted) and BRALO_LIB.
programRun runMechwriteIn(const std::string& dir, const std::string& args, const std::string& lib);

/// Base of the tests on one reaction record: a thermo table, an empty macro
/// table (its load message kept off the test output) and the printed output
/// of the last step.
class reactionTest : public testing::Test {
 protected:
  /// Runs a step with standard output captured into `out`; the step's result.
  int captured(const std::function<int()>& step);

  thermoTable thermo;
  rateMacroTable macros = emptyMacroTable();
  mechReaction reaction;
  std::string out;

 private:
  static rateMacroTable emptyMacroTable();
};

#endif
