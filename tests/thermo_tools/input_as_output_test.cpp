// An output that is one of the inputs (same name, another path to it, a
// symbolic or a hard link) is refused before anything is written: the input
// stays byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace {

const std::string fixtures = std::string(BRALO_TEST_FIXTURES) + "/thermo_tools";

TEST(InputAsOutput, EveryThermoToolRefusesToOverwriteItsInput) {
  scratchDir work;
  for (const char* name : {"alkanes_asl.inp", "linetag_thm.dat", "linetag_sp_.csv"})
    std::filesystem::copy_file(fixtures + "/" + name, work.file(name));
  std::filesystem::create_symlink(work.file("linetag_thm.dat"), work.file("link.dat"));
  std::filesystem::create_hard_link(work.file("alkanes_asl.inp"), work.file("hard.inp"));
  const std::string gav = fixtures + "/gav";

  struct call {
    const char* program;
    std::vector<std::string> args;
    std::string overwritten;  // the input the output names
  };
  const call calls[] = {
      {HEATSUM_EXE, {"alkanes_asl.inp", "alkanes_asl.inp"}, "alkanes_asl.inp"},
      {HEATSUM_EXE, {"alkanes_asl.inp", "hard.inp"}, "alkanes_asl.inp"},
      {TAILCLEAR_EXE, {"linetag_thm.dat", "./linetag_thm.dat"}, "linetag_thm.dat"},
      {TAILCLEAR_EXE, {"linetag_thm.dat", "link.dat"}, "linetag_thm.dat"},
      {TAILCLEAR_EXE, {"link.dat", work.file("linetag_thm.dat")}, "linetag_thm.dat"},
      {LINETAG_EXE, {"linetag_thm.dat", "linetag_sp_.csv", "linetag_thm.dat"}, "linetag_thm.dat"},
      {LINETAG_EXE, {"linetag_thm.dat", "linetag_sp_.csv", "linetag_sp_.csv"}, "linetag_sp_.csv"},
  };
  for (const call& c : calls) {
    const std::string before = readFile(work.file(c.overwritten));
    programResult run = runProgram(c.program, c.args, work.path(), gav.c_str());
    const std::string what = std::string(c.program) + " " + c.args.back();
    EXPECT_EQ(run.exitCode, 1) << what << "\n" << run.output;
    EXPECT_NE(run.output.find(" Error writing " + c.args.back() + ": it is the input file "),
              std::string::npos)
        << what << "\n" << run.output;
    EXPECT_EQ(readFile(work.file(c.overwritten)), before) << what;
  }
  // The library files are inputs too: thermcfg.dat and the GAV files it names,
  // reached by a symbolic or a hard link or by their own path.
  const std::string lib = work.file("gav");
  std::filesystem::copy(gav, lib);
  std::filesystem::create_symlink(lib + "/benson_alkanes.gav", work.file("gav_link.dat"));
  std::filesystem::create_hard_link(lib + "/thermcfg.dat", work.file("cfg_hard.dat"));
  for (const std::string& output : {std::string("gav_link.dat"), std::string("cfg_hard.dat"),
                                    lib + "/test_groups.gav"}) {
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(lib))
      before[entry.path().string()] = readFile(entry.path().string());
    programResult run = runProgram(HEATSUM_EXE, {"alkanes_asl.inp", output}, work.path(), lib.c_str());
    EXPECT_EQ(run.exitCode, 1) << output << "\n" << run.output;
    EXPECT_NE(run.output.find(" Error writing " + output + ": it is the input file " + lib + "/"),
              std::string::npos)
        << run.output;
    for (const auto& file : before) EXPECT_EQ(readFile(file.first), file.second) << file.first;
  }

  // A different file of the same content is no input.
  std::filesystem::copy_file(work.file("linetag_thm.dat"), work.file("copy.dat"));
  programResult copy = runProgram(TAILCLEAR_EXE, {"linetag_thm.dat", "copy.dat"}, work.path(), nullptr);
  EXPECT_EQ(copy.exitCode, 0) << copy.output;
}

}  // namespace
