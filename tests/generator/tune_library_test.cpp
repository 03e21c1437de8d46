// Tuning library: triples of rxn_tune.dat and the default of a missing key.
#include <gtest/gtest.h>


#include "generator/tune_library.h"
#include "program_run.h"
#include "test_support.h"

namespace {

std::string readTuning(const std::string& text, rxnTuneLibrary& tuning, int& result) {
  return readInScratchLib(
      "tune.dat", text, [&](const libPath& path) { return tuning.read("tune.dat", path); }, result);
}

rxnTuneLibrary emptyTuning() {
  rxnTuneLibrary tuning = [] {
    rxnTuneLibrary* made = nullptr;
    captureStdout([&] { made = new rxnTuneLibrary(); });
    rxnTuneLibrary copy = *made;
    delete made;
    return copy;
  }();
  tuning.params.clear();
  return tuning;
}

}  // namespace

TEST(TuningLibrary, ReadsTriplesOverLinesAndKeepsTheFirstKey) {
  rxnTuneLibrary tuning = emptyTuning();
  int result = -1;
  std::string out = readTuning(
      "! switches\nA/on 1.0 0.0  B/coef\n 79.7\n -301.5 ! spread over lines\n"
      "A/on 0.0 5.0\nC/text abc 2\n",
      tuning, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(out, "3 tuning parameters loaded from [tune.dat]\n");
  EXPECT_EQ(tuning.param("A/on"), std::make_pair(1.0, 0.0));
  EXPECT_EQ(tuning.param("B/coef"), std::make_pair(79.7, -301.5));
  EXPECT_EQ(tuning.param("C/text"), std::make_pair(0.0, 2.0));
}

TEST(TuningLibrary, MissingKeyReadsAsOneAndZeroAndStays) {
  rxnTuneLibrary tuning = emptyTuning();
  EXPECT_EQ(tuning.params.count("R+O2/FallOff"), 0u);
  EXPECT_EQ(tuning.param("R+O2/FallOff"), std::make_pair(1.0, 0.0));
  EXPECT_EQ(tuning.params.count("R+O2/FallOff"), 1u);
}

TEST(TuningLibrary, IncompleteTripleAndEmptyFile) {
  rxnTuneLibrary tuning = emptyTuning();
  int result = 0;
  EXPECT_EQ(readTuning("A 1 2\nB 3\n", tuning, result), "");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(tuning.params.size(), 1u);
  // A last value that runs into the end of the file is missing too.
  EXPECT_EQ(readTuning("A 1 2", tuning, result), "");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(readTuning("! only a comment\n", tuning, result),
            "0 tuning parameters loaded from [tune.dat]\n");
  EXPECT_EQ(result, 0);
}
