// vizodaz and the files it must not damage: an output is never one of its
// inputs (by any path or link, library files included), a number in a
// library file is read whole or refused, and an interrupted run leaves no
// output under a final name and earlier outputs as they were.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/common/program_run.h"
#include "test_support.h"
#include "tests/common/program_spawn.h"

namespace fs = std::filesystem;

namespace {

const char* const suffixes[] = {"_asl.inp", "_rln.inp", "_mol.dat", "_mol.log",
                                "_fue.log", "_snk.inp", "_pyn.inp"};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TEST(VizodazFileSafety, AnOutputThatIsAnInputIsRefusedAndTheInputKept) {
  struct linkCase {
    const char* what;
    const char* input;                              // the argument
    std::function<void(const scratchDir&, const std::string&)> make;  // sets up the folder
    std::string kept;                               // the file that must stay as it was
    std::string named;                              // the input the message names
  };
  const std::string fuel = "fuel{CCCC}\n";
  const linkCase cases[] = {
      {"input is a symbolic link to an output", "n.inp",
       [&](const scratchDir& d, const std::string&) {
         writeFile(d.file("n_rln.inp"), fuel);
         fs::create_symlink("n_rln.inp", d.file("n.inp"));
       },
       "n_rln.inp", "n.inp"},
      {"an output is a hard link of the input", "f.inp",
       [&](const scratchDir& d, const std::string&) {
         writeFile(d.file("f.inp"), fuel);
         fs::create_hard_link(d.file("f.inp"), d.file("f_mol.dat"));
       },
       "f.inp", "f.inp"},
      {"an output is a symbolic link to a library file", "f.inp",
       [&](const scratchDir& d, const std::string& lib) {
         writeFile(d.file("f.inp"), fuel);
         fs::create_symlink(lib + "/mol_main.dat", d.file("f_asl.inp"));
       },
       "lib/mol_main.dat", "/mol_main.dat"},
      {"an output is a hard link of a library file", "f.inp",
       [&](const scratchDir& d, const std::string& lib) {
         writeFile(d.file("f.inp"), fuel);
         fs::create_hard_link(lib + "/rxn_tune.dat", d.file("f_snk.inp"));
       },
       "lib/rxn_tune.dat", "/rxn_tune.dat"},
  };
  for (const linkCase& c : cases) {
    scratchDir dir;
    const std::string lib = libraryCopy(dir);
    c.make(dir, lib);
    const std::string before = readFile(dir.file(c.kept));
    programResult r = runProgram(VIZODAZ_EXE, {c.input}, dir.path(), lib.c_str());
    EXPECT_EQ(r.exitCode, 1) << c.what << "\n" << r.output;
    EXPECT_TRUE(contains(r.output, ": it is the input file ")) << c.what << "\n" << r.output;
    EXPECT_TRUE(contains(r.output, c.named + ".\n")) << c.what << "\n" << r.output;
    EXPECT_EQ(readFile(dir.file(c.kept)), before) << c.what;
    EXPECT_TRUE(filesStartingWith(dir.path(), ".").empty()) << c.what;
  }
}

TEST(VizodazFileSafety, NumbersInLibraryFilesAreReadWholeOrRefused) {
  struct numberCase {
    const char* file;
    std::string from, to;  // one number made a bad one
    std::string message;   // after "Error: <lib>/<file>, line "
  };
  const numberCase cases[] = {
      {"rxn_tune.dat", "R+O2/dA0/dA1        79.71", "R+O2/dA0/dA1        79.7l",
       ": first value [79.7l] is not a number.\n"},
      {"rxn_tune.dat", "QOOH+O2/dA0/dA1     79.71  -301.5", "QOOH+O2/dA0/dA1     79.71  nan",
       ": second value [nan] is not a number.\n"},
      {"grp_main.dat", "[C/C/H3] groupAtom{ 6 0 1 groupNeighbor{ 1 6 0 } }",
       "[C/C/H3] groupAtom{ 6 0 1 groupNeighbor{ 1 6x 0 } }",
       ": neighbour element [6x] is not a number.\n"},
      {"mol_main.dat", "molecule{ [H] 1 0 1 0 1 1", "molecule{ [H] 1 0 1 0 1 1.0",
       ": molecule flag [1.0] is not a number.\n"},
      {"typ_mol.dat", "82000000 Alkene", "8200000O Alkene", ": type code [8200000O] is not a number.\n"},
      {"rxn_site.dat", "reagentMast{ 5", "reagentMast{ 5e0",
       ": stable reagent count [5e0] is not a number.\n"},
      {"elm_tbl.dat", "6 element{ C   4 0  10 }", "6 element{ C   4x 0  10 }",
       ": valence [4x] is not a number.\n"},
  };
  for (const numberCase& c : cases) {
    scratchDir dir;
    const std::string lib = libraryCopy(dir);
    const std::string path = lib + "/" + c.file;
    writeFile(path, replaced(readFile(path), c.from, c.to));
    const std::string before = readFile(path);
    writeFile(dir.file("f.inp"), "fuel{CCC}\n");
    programResult r = runProgram(VIZODAZ_EXE, {"f.inp"}, dir.path(), lib.c_str());
    EXPECT_EQ(r.exitCode, 1) << c.file << " " << c.to << "\n" << r.output;
    EXPECT_TRUE(contains(r.output, "Error: " + path + ", line ")) << c.to << "\n" << r.output;
    EXPECT_TRUE(contains(r.output, c.message)) << c.to << "\n" << r.output;
    EXPECT_EQ(readFile(path), before) << c.to;
    for (const char* suffix : suffixes)
      EXPECT_FALSE(fs::exists(dir.file(std::string("f") + suffix))) << c.to << suffix;
  }
}

TEST(VizodazFileSafety, AnInterruptedRunLeavesNoNewOutputAndEarlierOnesAsTheyWere) {
  scratchDir dir;
  // Large enough to run for seconds: two C16 fuels.
  writeFile(dir.file("f.inp"), "fuel{CCCCCCCCCCCCCCCC}\nfuel{CC(C)CCCCCCCCCCCCC}\n");
  // Outputs of an earlier run: two of the seven.
  writeFile(dir.file("f_rln.inp"), "earlier reactions\n");
  writeFile(dir.file("f_mol.dat"), "earlier records\n");
  for (int signalNumber : {SIGINT, SIGTERM}) {
    pid_t pid = startProgram(VIZODAZ_EXE, {"f.inp"}, dir.path(), shippedLibDir());
    ASSERT_GT(pid, 0);
    // Once the run writes its temporary outputs, it is interrupted.
    const bool writing = waitForFile(dir.path(), ".f_rln.inp.", 30.0);
    kill(pid, signalNumber);
    const int status = waitProgram(pid);
    ASSERT_TRUE(writing);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
    EXPECT_EQ(readFile(dir.file("f_rln.inp")), "earlier reactions\n");
    EXPECT_EQ(readFile(dir.file("f_mol.dat")), "earlier records\n");
    for (const char* suffix : suffixes) {
      const std::string name = std::string("f") + suffix;
      const bool earlier = name == "f_rln.inp" || name == "f_mol.dat";
      EXPECT_TRUE(earlier || !fs::exists(dir.file(name))) << name;
    }
    EXPECT_EQ(filesStartingWith(dir.path(), "."), std::vector<std::string>()) << signalNumber;
  }
}

TEST(VizodazFileSafety, TwoRunsOfOneFuelInOneFolderEachWriteWholeFiles) {
  // One run alone gives the reference; two at once in one folder must give
  // the same files, never a mixture or a file cut short.
  scratchDir alone, shared;
  const std::string fuel = "fuel{CCCCCCC}\n";
  writeFile(alone.file("f.inp"), fuel);
  writeFile(shared.file("f.inp"), fuel);
  programResult reference = runProgram(VIZODAZ_EXE, {"f.inp"}, alone.path(), shippedLibDir().c_str());
  ASSERT_EQ(reference.exitCode, 0) << reference.output;
  pid_t first = startProgram(VIZODAZ_EXE, {"f.inp"}, shared.path(), shippedLibDir());
  pid_t second = startProgram(VIZODAZ_EXE, {"f.inp"}, shared.path(), shippedLibDir());
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  for (pid_t pid : {first, second}) {
    const int status = waitProgram(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  for (const char* suffix : suffixes) {
    const std::string name = std::string("f") + suffix;
    EXPECT_EQ(readFile(shared.file(name)), readFile(alone.file(name))) << name;
  }
  EXPECT_EQ(filesStartingWith(shared.path(), "."), std::vector<std::string>());
}
