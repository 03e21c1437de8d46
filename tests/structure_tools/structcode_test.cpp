// structcode run as a program: the SMILES list, the type and csv lists, the
// console listing, the command line and the failures it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tool_test_support.h"

namespace fs = std::filesystem;

namespace {

const char* const usageText = "usage: structcode MOLinput SMILESoutput [-l]\n";

toolRun structcode(const std::vector<std::string>& args, const std::string& workDir,
                   const std::string& libDir = BRALO_LIB_DIR) {
  return runTool(STRUCTCODE_EXE, args, workDir, libDir);
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

TEST(Structcode, ListsEveryRecordAndCanonicalisesTheOthersFirst) {
  struct species {
    const char* smiles;
    const char* name;
    const char* typeCode;
    const char* typeName;
    bool scrambled;  // written renumbered and not canonical
  };
  const species cases[] = {
      {"CCCC", "nC4H10", "80000000", "Alkane", false},
      {"C1CCCCC1", "cyC6H12", "88000000", "cyAlkane", true},
      {"CCO", "C2H5OH", "a0020000", "Alcohol", false},
      {"C=CC", "C3H6", "82000000", "Alkene", true},
      {"[CH2]CC", "nC3H7", "80000024", "R", false},
      {"[CH2]C=C", "aC3H5", "82000034", "Allyl", true},
      {"CCO[O]", "C2H5OO", "a0008066", "ROO", true},
      {"CC(C)CC", "n-pentane-twenty-ch", "80000000", "Alkane", true},
      {"CCCCCC", "n-hexane-is-twenty-c", "80000000", "Alkane", false},
  };
  std::mt19937 rng(2023);
  std::vector<molecule> canonical;
  std::vector<molecule> records;
  for (const species& s : cases) {
    canonical.push_back(canonicalOf(s.smiles, s.name));
    records.push_back(s.scrambled ? scrambledOf(canonical.back(), rng) : canonical.back());
    ASSERT_EQ(records.back().unique, s.scrambled ? 0 : 1) << s.name;
  }
  scratchDir work;
  writeFile(work.file("in.dat"), recordsOf(records));
  fs::create_directory(work.file("out"));

  toolRun run = structcode({"in.dat", "out/list.txt", "-l"}, work.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.err, "");
  std::string expectedConsole;
  for (const molecule& m : canonical) expectedConsole += listingOf(m);
  EXPECT_EQ(afterBanner(run.out, "structcode"), expectedConsole);

  // The list files go to the working directory, named after the output's stem.
  EXPECT_FALSE(fs::exists(work.file("out/list_sp_.lst")));
  std::vector<std::string> lines = splitLines(readFile(work.file("out/list.txt")));
  std::vector<std::string> lst = splitLines(readFile(work.file("list_sp_.lst")));
  std::vector<std::string> csv = splitLines(readFile(work.file("list_sp_.csv")));
  ASSERT_EQ(lines.size(), std::size(cases));
  ASSERT_EQ(lst.size(), std::size(cases));
  ASSERT_EQ(csv.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string name = cases[i].name;
    // Names are padded to 18 columns, longer ones written whole; two blanks follow.
    std::size_t column = std::max<std::size_t>(name.size(), 18) + 2;
    ASSERT_GT(lines[i].size(), column) << lines[i];
    EXPECT_EQ(lines[i].substr(0, column), name + std::string(column - name.size(), ' '));
    std::string smiles = lines[i].substr(column);
    EXPECT_NE(smiles[0], ' ') << lines[i];
    // The line notation reads back to the structure of the record.
    EXPECT_TRUE(canonicalOf(smiles, name).info.isSame(canonical[i].info)) << smiles;
    EXPECT_EQ(csv[i], inQuotes(name) + "," + inQuotes(smiles));
    EXPECT_EQ(lst[i], name + " " + cases[i].typeCode + " " + cases[i].typeName);
  }
}

TEST(Structcode, CodeWithoutTypeNameShowsHexAloneAndTheNameTwice) {
  // Without a type library no code has a name; the run goes on.
  scratchDir lib;
  for (const char* file : {"elm_tbl.dat", "grp_main.dat", "grp_cyc.dat", "grp_rad.dat"})
    fs::copy_file(std::string(BRALO_LIB_DIR) + "/" + file, lib.file(file));
  scratchDir work;
  writeFile(work.file("in.dat"), recordsOf({canonicalOf("CCCC", "nC4H10")}));

  toolRun run = structcode({"in.dat", "names.txt", "-l"}, work.path(), lib.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("Error reading type library.\n"), std::string::npos);
  EXPECT_LT(run.out.find("Error reading type library.\n"), run.out.find("--- Program"));
  EXPECT_NE(run.out.find("\n code:    80000000\n"), std::string::npos) << run.out;
  EXPECT_EQ(readFile(work.file("names_sp_.lst")), "nC4H10 80000000 nC4H10\n");
}

TEST(Structcode, WrongCommandLinesPrintTheUsage) {
  const std::vector<std::vector<std::string>> commandLines = {
      {}, {"in.dat"}, {"in.dat", "out.txt", "-L"}, {"in.dat", "out.txt", "-ll"},
      {"in.dat", "out.txt", "-l", "x"}};
  for (const auto& args : commandLines) {
    scratchDir work;
    writeFile(work.file("in.dat"), recordsOf({canonicalOf("CC", "C2H6")}));
    toolRun run = structcode(args, work.path());
    EXPECT_EQ(run.exitCode, 1) << args.size();
    // The library load lines come first, the usage text last, and no banner.
    EXPECT_EQ(run.out.rfind("BRALO rev. 2023.04.20\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(" types loaded from [typ_mol.dat]\n" + std::string(usageText)),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("--- Program"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(work.path()), fs::directory_iterator()), 1);
  }
}

TEST(Structcode, ListFilesOnlyWithTheOption) {
  scratchDir work;
  writeFile(work.file("in.dat"), recordsOf({canonicalOf("CC", "C2H6")}));
  writeFile(work.file("list_sp_.lst"), "keep\n");
  toolRun run = structcode({"in.dat", "list.txt"}, work.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(readFile(work.file("list_sp_.lst")), "keep\n");
  EXPECT_FALSE(fs::exists(work.file("list_sp_.csv")));
  EXPECT_EQ(readFile(work.file("list.txt")), "C2H6                CC\n");
}

TEST(Structcode, InputWithoutRecordsGivesEmptyLists) {
  for (const char* text : {"", "! only a comment\n\n", " \n! a last comment without line end"}) {
    scratchDir work;
    writeFile(work.file("in.dat"), text);
    toolRun run = structcode({"in.dat", "list.txt", "-l"}, work.path());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(afterBanner(run.out, "structcode"), "");
    for (const char* file : {"list.txt", "list_sp_.lst", "list_sp_.csv"}) {
      EXPECT_TRUE(fs::exists(work.file(file))) << file;
      EXPECT_EQ(readFile(work.file(file)), "") << file;
    }
  }
}

TEST(Structcode, FilesThatCannotBeOpenedEndTheRunWithExitCode1) {
  struct failure {
    std::vector<std::string> args;
    const char* message;
  };
  const failure cases[] = {
      {{"missing.dat", "list.txt", "-l"}, "failed to open [missing.dat].\n"},
      {{"in.dat", "nofolder/list.txt"}, "failed to open [nofolder/list.txt].\n"},
      {{"in.dat", "list.txt", "-l"}, "failed to open [list_sp_.csv].\n"},
  };
  for (const failure& f : cases) {
    scratchDir work;
    writeFile(work.file("in.dat"), recordsOf({canonicalOf("CC", "C2H6")}));
    // A folder where the csv list should go cannot be opened as a file.
    fs::create_directory(work.file("list_sp_.csv"));
    toolRun run = structcode(f.args, work.path());
    EXPECT_EQ(run.exitCode, 1) << f.message;
    EXPECT_EQ(afterBanner(run.out, "structcode"), f.message);
    if (f.args[0] == "missing.dat") {
      EXPECT_FALSE(fs::exists(work.file("list.txt")));
    }
  }
}

TEST(Structcode, AFailedWriteIsNoSuccess) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  scratchDir work;
  writeFile(work.file("in.dat"), recordsOf({canonicalOf("CC", "C2H6")}));
  toolRun run = structcode({"in.dat", "/dev/full"}, work.path());
  EXPECT_EQ(run.exitCode, 1);
  const std::string message = "Error writing [/dev/full].\n";
  ASSERT_GE(run.out.size(), message.size());
  EXPECT_EQ(run.out.substr(run.out.size() - message.size()), message) << run.out;
}

TEST(Structcode, RefusesAnOutputThatIsItsInput) {
  // The SMILES output, or a list file of -l, named or linked like the input:
  // nothing is opened for writing and the records stay as they were.
  const std::vector<std::string> commands[] = {
      {"in.dat", "in.dat"},
      {"in.dat", "./in.dat"},
      {"in.dat", "link.dat"},
      {"in_sp_.csv", "in", "-l"},
  };
  for (const std::vector<std::string>& args : commands) {
    scratchDir work;
    const std::string records = recordsOf({canonicalOf("CC", "C2H6")});
    writeFile(work.file(args[0]), records);
    fs::create_symlink(work.file(args[0]), work.file("link.dat"));
    toolRun run = structcode(args, work.path());
    EXPECT_EQ(run.exitCode, 1) << args[1];
    EXPECT_NE(run.out.find("]: it is the input file [" + args[0] + "].\n"), std::string::npos)
        << run.out;
    EXPECT_EQ(readFile(work.file(args[0])), records) << args[1];
  }
  // Library files are inputs too: an output linked to one is refused by both
  // tools (specbook may rewrite its own record file in place, not a library).
  for (const char* tool : {STRUCTCODE_EXE, SPECBOOK_EXE}) {
    for (const char* file : {"grp_main.dat", "typ_mol.dat"}) {
      scratchDir work;
      const std::string lib = work.file("lib");
      fs::copy(BRALO_LIB_DIR, lib);
      const std::string before = readFile(lib + "/" + file);
      writeFile(work.file("in.dat"), recordsOf({canonicalOf("CC", "C2H6")}));
      fs::create_hard_link(lib + "/" + file, work.file("out.dat"));
      toolRun run = runTool(tool, {"in.dat", "out.dat"}, work.path(), lib);
      EXPECT_EQ(run.exitCode, 1) << tool << file;
      EXPECT_NE(run.out.find("Error writing [out.dat]: it is the input file [" + lib + "/" + file + "].\n"),
                std::string::npos)
          << run.out;
      EXPECT_EQ(readFile(lib + "/" + file), before) << tool << file;
    }
  }
}

TEST(Structcode, ANumberOfARecordIsReadWholeOrRefusedWithItsLine) {
  for (const char* tool : {STRUCTCODE_EXE, SPECBOOK_EXE}) {
    scratchDir work;
    std::string records = recordsOf({canonicalOf("CC", "C2H6"), canonicalOf("CCC", "C3H8")});
    const std::size_t at = records.find("bondInfo{ 1 6", records.find("[C3H8]"));
    records.replace(at, 13, "bondInfo{ 1x 6");
    const long line = 1 + std::count(records.begin(), records.begin() + static_cast<long>(at), '\n');
    writeFile(work.file("in.dat"), records);
    toolRun run = runTool(tool, {"in.dat", "out.dat"}, work.path());
    EXPECT_EQ(run.exitCode, 1) << tool;
    EXPECT_NE(run.out.find("Error: in.dat, line " + std::to_string(line) +
                           ": bond order [1x] is not a number.\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(readFile(work.file("in.dat")), records);
    EXPECT_FALSE(fs::exists(work.file("out.dat"))) << tool;
  }
}
