// Helpers of the mechwrite tests: fixtures, runs of the mechwrite program and
// the base of the reaction-record tests (files, scratch folders and the program
// runner itself come from tests/common).
#ifndef BRALO_TESTS_MECHWRITE_TEST_SUPPORT_H
#define BRALO_TESTS_MECHWRITE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mechwrite/rate_macros.h"
#include "mechwrite/reaction_parser.h"
#include "mechwrite/thermo_table.h"
#include "tests/common/program_run.h"

/// True when the text ends with the tail.
bool endsWith(const std::string& text, const std::string& tail);
/// The fixture file path tests/fixtures/mechwrite/<name>.
std::string fixture(const std::string& name);

/// Runs mechwrite in the folder with the arguments (already quoted, as on a
/// command line) and BRALO_LIB.
programResult runMechwriteIn(const std::string& dir, const std::string& args, const std::string& lib);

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
