#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace {

programResult tailclear(const std::vector<std::string>& args, const std::string& workDir) {
  return runProgram(TAILCLEAR_EXE, args, workDir, nullptr);
}

TEST(Tailclear, BlanksColumns74To79OfFirstRecordLinesOnly) {
  const std::string head = "CH4               L 8/88C   1H   4    0    0G   200.000  3500.000 1000.00";
  const std::string written = head + "      1";  // as mechwrite writes it
  const std::string coefficients =
      " 7.48514950E-02 1.33909467E-02-5.73285809E-06 1.22292535E-09-1.01815230E-13    2";
  struct lineCase { std::string in, out; };
  const lineCase lines[] = {
      {head + "ABCDEF1", written},                  // reserved columns cleared
      {coefficients, coefficients},                 // column 80 holds 2: untouched
      {head + "ABCDEFX", head + "ABCDEFX"},         // 80 columns, no "1"
      {head + "ABCDE1", head + "ABCDE1"},           // 79 columns
      {head + "ABCDEF11", head + "ABCDEF11"},       // 81 columns
      {written, written},                           // already clean
      {"", ""},
      {"! comment", "! comment"},
  };
  std::string input, expected;
  for (const lineCase& c : lines) {
    input += c.in + "\n";
    expected += c.out + "\n";
  }
  scratchDir work;
  writeFile(work.file("in.dat"), input + head + "ABCDEF1");  // last line without a line end
  programResult run = tailclear({"in.dat", "out.dat"}, work.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(readFile(work.file("out.dat")), expected + written + "\n");
}

TEST(Tailclear, FailuresEndWithExitCodeOne) {
  scratchDir work;
  writeFile(work.file("in.dat"), "short line\n");
  writeFile(work.file("long.dat"), "first\n" + std::string(512, 'x') + "\nlast\n");
  const std::string usage = " usage: tailclear infile outfile\n";
  struct call { std::vector<std::string> args; std::string message; };
  const call calls[] = {
      {{"in.dat"}, usage},
      {{"in.dat", "out.dat", "x"}, usage},
      {{"none.dat", "out.dat"}, " Failed to open none.dat!\n"},
      {{"in.dat", "no/such/out.dat"}, " Failed to open no/such/out.dat!\n"},
      {{"long.dat", "out.dat"}, " Line 2 of long.dat is longer than 511 characters!\n"},
  };
  for (const call& c : calls) {
    programResult run = tailclear(c.args, work.path());
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_EQ(run.output, c.message);
  }
  // A line of exactly 511 characters is copied whole.
  const std::string longest(511, 'x');
  writeFile(work.file("limit.dat"), longest + "\n");
  EXPECT_EQ(tailclear({"limit.dat", "out.dat"}, work.path()).exitCode, 0);
  EXPECT_EQ(readFile(work.file("out.dat")), longest + "\n");
  if (std::filesystem::exists("/dev/full")) {
    programResult full = tailclear({"in.dat", "/dev/full"}, work.path());
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.output, " Error writing /dev/full!\n");
  }
}

TEST(Tailclear, CoefficientsThatAreNotNumbersAreRefusedWithTheSpecies) {
  const std::string line1 =
      "CH4               L 8/88C   1H   4    0    0G   200.000  3500.000 1000.00ABCDEF1";
  const std::string lines[3] = {
      " 7.48514950E-02 1.33909467E-02-5.73285809E-06 1.22292535E-09-1.01815230E-13    2",
      "-9.46834459E+03 1.84373180E+01 5.14987613E+00-1.36709788E-02 4.91800599E-05    3",
      "-4.84743026E-08 1.66693956E-11-1.02466476E+04-4.64130376E+00                   4"};
  struct badCase { int line, start; std::string text, message; };
  const badCase cases[] = {
      {0, 0, "            nan", "line 3: upper-range a1 of CH4 [nan] is not a number."},
      {1, 30, "            INF", "line 4: lower-range a1 of CH4 [INF] is not a number."},
      {2, 15, " 1.66693956E-1x", "line 5: lower-range a5 of CH4 [1.66693956E-1x] is not a number."},
  };
  for (const badCase& c : cases) {
    std::string record[3] = {lines[0], lines[1], lines[2]};
    record[c.line].replace(static_cast<std::size_t>(c.start), 15, c.text);
    const std::string text = "! thermo\n" + line1 + "\n" + record[0] + "\n" + record[1] + "\n" +
                             record[2] + "\n";
    scratchDir work;
    writeFile(work.file("in.dat"), text);
    programResult run = tailclear({"in.dat", "out.dat"}, work.path());
    EXPECT_EQ(run.exitCode, 1) << c.text;
    EXPECT_EQ(run.output, "Error: in.dat, " + c.message + "\n") << c.text;
    EXPECT_EQ(readFile(work.file("in.dat")), text);
    EXPECT_FALSE(std::filesystem::exists(work.file("out.dat"))) << c.text;
  }
}

}  // namespace
