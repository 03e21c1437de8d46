// specbook run as a program: canonical rewriting, the reaction flag, the
// duplicate report on standard error, the command line and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tool_test_support.h"

namespace fs = std::filesystem;

namespace {

const char* const usageText = "usage: specbook input output [-s|r|c]\n";

toolRun specbook(const std::vector<std::string>& args, const std::string& workDir) {
  return runTool(SPECBOOK_EXE, args, workDir);
}

molecule withFlag(molecule m, int flag) {
  m.rxnFlag = flag;
  return m;
}

}  // namespace

TEST(Specbook, RenumberedRecordsComeOutAsTheCanonicalRecords) {
  const char* const species[][2] = {
      {"CCCC", "nC4H10"},          {"CC(C)CCC", "iC6H14"},   {"CC1CCCCC1", "mcyC6H11"},
      {"[CH2]C=C", "aC3H5"},       {"C[CH]CO", "C3H6OH"},    {"CCO[O]", "C2H5OO"},
      {"CCC=O", "C2H5CHO"},        {"CC=CC", "C4H8-2"},      {"OOCC[CH2]", "QOOH"},
      {"C1CCOC1", "thf"},
  };
  std::mt19937 rng(1019);
  std::vector<molecule> expected;
  std::vector<molecule> scrambled;
  for (const auto& s : species) {
    expected.push_back(canonicalOf(s[0], s[1]));
    scrambled.push_back(scrambledOf(expected.back(), rng));
  }
  std::string expectedRecords = recordsOf(expected);
  std::string expectedConsole;
  for (const molecule& m : expected) expectedConsole += listingOf(m);

  for (const char* option : {"", "-c"}) {
    scratchDir work;
    writeFile(work.file("in.dat"), recordsOf(scrambled));
    std::vector<std::string> args = {"in.dat", "out.dat"};
    if (*option) args.push_back(option);
    toolRun run = specbook(args, work.path());
    ASSERT_EQ(run.exitCode, 0) << option << run.out;
    EXPECT_EQ(run.err, "") << option;
    EXPECT_EQ(run.out.rfind("BRALO rev. 2022.10.19m1\n", 0), 0u) << run.out;
    EXPECT_EQ(readFile(work.file("out.dat")), expectedRecords) << option;
    EXPECT_EQ(afterBanner(run.out, "specbook"), expectedConsole) << option;

    // Canonical records pass unchanged, also when a file is rewritten in place.
    run = specbook({"out.dat", "out.dat"}, work.path());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(readFile(work.file("out.dat")), expectedRecords) << option;
  }
}

TEST(Specbook, CheckCanonicalisesEvenRecordsMarkedCanonical) {
  // A record that claims to be canonical is taken as it stands, except with
  // -c, where every structure is compared in canonical form.
  std::mt19937 rng(5);
  molecule canonical = canonicalOf("CC(C)CO", "iC4H9OH");
  molecule marked = scrambledOf(canonical, rng);
  marked.unique = 1;
  marked.chains = canonical.chains;
  marked.nEquivStart = canonical.nEquivStart;
  ASSERT_FALSE(marked.info.isSame(canonical.info));
  scratchDir work;
  writeFile(work.file("in.dat"), recordsOf({marked}));
  ASSERT_EQ(specbook({"in.dat", "kept.dat"}, work.path()).exitCode, 0);
  EXPECT_EQ(readFile(work.file("kept.dat")), recordsOf({marked}));
  ASSERT_EQ(specbook({"in.dat", "checked.dat", "-c"}, work.path()).exitCode, 0);
  EXPECT_EQ(readFile(work.file("checked.dat")), recordsOf({canonical}));
}

TEST(Specbook, ReactionFlagIsSetClearedOrMadeZeroOrOne) {
  struct flagCase {
    const char* option;
    std::vector<int> in;
    std::vector<int> out;
  };
  const flagCase cases[] = {
      {"", {0, 1, 5, -3}, {0, 1, 1, 1}},
      {"-s", {0, 1, 5}, {1, 1, 1}},
      {"-r", {0, 1, 5}, {0, 0, 0}},
      {"-c", {5, 0}, {1, 0}},
  };
  const char* const smiles[] = {"C", "CC", "CCC", "CCCC"};
  for (const flagCase& c : cases) {
    std::vector<molecule> records;
    for (std::size_t i = 0; i < c.in.size(); ++i)
      records.push_back(withFlag(canonicalOf(smiles[i], smiles[i]), c.in[i]));
    scratchDir work;
    writeFile(work.file("in.dat"), recordsOf(records));
    std::vector<std::string> args = {"in.dat", "out.dat"};
    if (*c.option) args.push_back(c.option);
    ASSERT_EQ(specbook(args, work.path()).exitCode, 0) << c.option;
    std::vector<molecule> written = readRecords(readFile(work.file("out.dat")));
    ASSERT_EQ(written.size(), c.in.size()) << c.option;
    for (std::size_t i = 0; i < written.size(); ++i) {
      EXPECT_EQ(written[i].rxnFlag, c.out[i]) << c.option << " record " << i;
      EXPECT_EQ(written[i].name, records[i].name);
    }
  }
}

TEST(Specbook, RepeatedStructuresAreReportedOnlyWithCheck) {
  // Three records of n-butane under other names and numberings, with its
  // isomer between them: the isomer is no duplicate.
  std::mt19937 rng(42);
  molecule butane = canonicalOf("CCCC", "A1");
  molecule second = scrambledOf(butane, rng);
  second.name = "A2";
  molecule third = scrambledOf(butane, rng);
  third.name = "A3";
  const std::vector<molecule> records = {butane, canonicalOf("CC(C)C", "B"), second, third};

  scratchDir work;
  writeFile(work.file("in.dat"), recordsOf(records));
  toolRun run = specbook({"in.dat", "checked.dat", "-c"}, work.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.err,
            "Warning: species [A2] is same as [A1]\n"
            "Warning: species [A3] is same as [A1]\n"
            "Warning: species [A3] is same as [A2]\n");
  EXPECT_EQ(run.out.find("Warning"), std::string::npos);
  std::vector<molecule> written = readRecords(readFile(work.file("checked.dat")));
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[2].name, "A2");
  EXPECT_TRUE(written[3].info.isSame(butane.info));

  run = specbook({"in.dat", "plain.dat"}, work.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(readFile(work.file("plain.dat")), readFile(work.file("checked.dat")));
}

TEST(Specbook, WrongCommandLinesPrintTheUsage) {
  const std::vector<std::vector<std::string>> commandLines = {
      {}, {"in.dat"}, {"in.dat", "out.dat", "-S"}, {"in.dat", "out.dat", "-sr"},
      {"in.dat", "out.dat", "s"}, {"in.dat", "out.dat", "-c", "-s"}};
  for (const auto& args : commandLines) {
    scratchDir work;
    writeFile(work.file("in.dat"), recordsOf({canonicalOf("CC", "C2H6")}));
    toolRun run = specbook(args, work.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find(" types loaded from [typ_mol.dat]\n" + std::string(usageText)),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("--- Program"), std::string::npos);
    EXPECT_FALSE(fs::exists(work.file("out.dat")));
  }
}

TEST(Specbook, InputWithoutRecordsGivesAnEmptyFile) {
  scratchDir work;
  writeFile(work.file("in.dat"), "! nothing here\n");
  toolRun run = specbook({"in.dat", "out.dat", "-c"}, work.path());
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(afterBanner(run.out, "specbook"), "");
  EXPECT_TRUE(fs::exists(work.file("out.dat")));
  EXPECT_EQ(readFile(work.file("out.dat")), "");
}

TEST(Specbook, FilesThatCannotBeOpenedEndTheRunWithExitCode1) {
  scratchDir work;
  writeFile(work.file("in.dat"), recordsOf({canonicalOf("CC", "C2H6")}));
  toolRun run = specbook({"missing.dat", "out.dat"}, work.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(afterBanner(run.out, "specbook"), "failed to open [missing.dat].\n");
  EXPECT_FALSE(fs::exists(work.file("out.dat")));

  run = specbook({"in.dat", "nofolder/out.dat", "-s"}, work.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(afterBanner(run.out, "specbook"), "failed to open [nofolder/out.dat].\n");

  // A file that takes no data is no success either.
  if (fs::exists("/dev/full")) {
    run = specbook({"in.dat", "/dev/full"}, work.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(afterBanner(run.out, "specbook"),
              listingOf(canonicalOf("CC", "C2H6")) + "Error writing [/dev/full].\n");
  }
}
