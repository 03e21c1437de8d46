// Tuning library: triples of rxn_tune.dat and the default of a missing key.
#include <gtest/gtest.h>


#include "generator/tune_library.h"
#include "tests/common/program_run.h"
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
      "A/on 0.0 5.0\n",
      tuning, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(out, "2 tuning parameters loaded from [tune.dat]\n");
  EXPECT_EQ(tuning.param("A/on"), std::make_pair(1.0, 0.0));
  EXPECT_EQ(tuning.param("B/coef"), std::make_pair(79.7, -301.5));
  // A value is the whole token: text, or a number with more after it, is refused.
  for (const char* bad : {"C/text abc 2\n", "C/text 1 2x\n", "C/text nan 0\n"}) {
    out = readTuning(std::string("A/on 1 0\n") + bad, tuning, result);
    EXPECT_EQ(result, -1) << bad;
    EXPECT_NE(out.find(", line 2: "), std::string::npos) << out;
    EXPECT_NE(out.find("value ["), std::string::npos) << out;
  }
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
