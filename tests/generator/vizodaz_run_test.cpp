// vizodaz as a user runs it: the real program in a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/common/program_run.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const char* suffixes[] = {"_asl.inp", "_rln.inp", "_mol.dat", "_mol.log",
                          "_fue.log", "_snk.inp", "_pyn.inp"};

programResult vizodaz(const scratchDir& dir, const std::vector<std::string>& args,
                      const std::string& lib = shippedLibDir()) {
  return runProgram(VIZODAZ_EXE, args, dir.path(), lib.c_str());
}

/// Runs vizodaz on a fuel input "f.inp" written into the scratch folder.
programResult runFuel(const scratchDir& dir, const std::string& input,
                      const std::string& lib = shippedLibDir()) {
  writeFile(dir.file("f.inp"), input);
  return vizodaz(dir, {"f.inp"}, lib);
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

/// A copy of the shipped library folder inside the scratch folder, without
/// the named files.
}  // namespace

TEST(VizodazRun, UsageAfterTheLibraryMessages) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"a.inp", "b.inp"}}) {
    scratchDir dir;
    programResult r = vizodaz(dir, args);
    EXPECT_EQ(r.exitCode, 1);
    const std::vector<std::string> lines = splitLines(r.output);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "BRALO rev. 2023.04.20");
    EXPECT_EQ(lines.back(), "usage: vizodaz input");
    EXPECT_TRUE(contains(r.output, "reaction site lists loaded from [rxn_site.dat]"));
    EXPECT_LT(r.output.find("groups loaded"), r.output.find("reaction site lists loaded"));
    EXPECT_LT(r.output.find("reaction site lists loaded"), r.output.find("tuning parameters"));
    EXPECT_LT(r.output.find("tuning parameters"), r.output.find("types loaded"));
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
}

TEST(VizodazRun, FuelsWhoseReactionsTheLibraryHolds) {
  scratchDir dir;
  programResult r = runFuel(dir, "fuel{CC}\nfuel{C}\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* suffix : suffixes) EXPECT_TRUE(fs::exists(dir.file(std::string("f") + suffix)));
  EXPECT_TRUE(contains(r.output,
                       "fuel [C2H6] & its rxn found in lib. - reaction of new-RO2 + fuel, "
                       "new-RO2 + fuel-R, and new-RO2 + fuel-RO2 will be generated.\n"
                       "fuel [CH4] & its rxn found in lib. - reaction of new-RO2 + fuel will be "
                       "generated.\n"));
  EXPECT_EQ(readFile(dir.file("f_fue.log")), "C2H6 CC\nCH4 C\n");
  EXPECT_EQ(splitLines(readFile(dir.file("f_asl.inp"))).size(), 1u);
  EXPECT_EQ(splitLines(readFile(dir.file("f_rln.inp"))).size(), 1u);
  EXPECT_EQ(readFile(dir.file("f_mol.dat")), "");
  const std::string tail =
      "senkin input sample generated in [f_snk.inp].\n"
      "polyshape input generated in [f_pyn.inp].\n"
      "0 reactions generated.\n0 species generated.\n0 base species referred.\n";
  ASSERT_GE(r.output.size(), tail.size());
  EXPECT_EQ(r.output.substr(r.output.size() - tail.size()), tail);
  EXPECT_EQ(readFile(dir.file("f_pyn.inp")), "\n\n_asl\n_asl\n");
}

// Generated species carry the fuel's name prefix: a prefix that fits runs
// through heatsum; one that could make a name too long for heatsum (and for
// the files) is refused before anything is written, with the length allowed.
TEST(VizodazRun, NamePrefixesFitTheSpeciesNames) {
  {
    scratchDir dir;
    programResult r = runFuel(dir, "fuel{'nb'OCCCC}\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    programResult h = runProgram(HEATSUM_EXE, {"f_asl.inp", "f_hts.dat"}, dir.path(), shippedLibDir().c_str());
    EXPECT_EQ(h.exitCode, 0) << h.output;
    std::size_t longest = 0, prefixed = 0;
    const std::vector<std::string> lines = splitLines(readFile(dir.file("f_asl.inp")));
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::size_t start = lines[i].find_first_not_of(' ');
      const std::string name = lines[i].substr(start, lines[i].find(' ', start) - start);
      if (name.compare(0, 2, "nb") == 0) ++prefixed;
      longest = std::max(longest, name.size());
    }
    EXPECT_GT(prefixed, 10u);
    EXPECT_LE(longest, 18u);
  }
  {
    scratchDir dir;
    programResult r = runFuel(dir, "fuel{'1-butanol'OCCCC}\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(contains(r.output, "ERROR fuel name prefix [1-butanol] can make the names of generated species "
                                   "longer than 18 characters: the longest prefix allowed for this fuel is 3 "
                                   "characters.\n")) << r.output;
    for (const char* suffix : suffixes) EXPECT_FALSE(fs::exists(dir.file(std::string("f") + suffix))) << suffix;
  }
}

TEST(VizodazRun, FuelTheLibraryLacksIsWrittenQueuedAndStepped) {
  scratchDir dir;
  // Without reaction sites propane finds nothing to react; 1-pentene still
  // adds H, O and HO2 to its double bond.
  programResult r = runFuel(dir, "fuel{CCC}\nfuel{'x'C=CCCC}\nfuel{CC}\n",
                            libraryCopy(dir, {"rxn_site.dat"}));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(contains(r.output, "fuel [C3H8] not found in lib. - full rxn will be generated.\n"));
  EXPECT_TRUE(contains(r.output, "## WARNING ## no reaction has been generated for species [C3H8].\n"));
  // One date for the banner and the two file titles.
  std::smatch date;
  ASSERT_TRUE(std::regex_search(r.output, date, std::regex("--- Program vizodaz (\\(.*\\)) ---")));
  const std::vector<std::string> groupLines = splitLines(readFile(dir.file("f_asl.inp")));
  ASSERT_GE(groupLines.size(), 3u);
  EXPECT_EQ(groupLines[0], "Thermodata generated by vizodaz " + date[1].str());
  EXPECT_EQ(groupLines[1].compare(0, 9, " C3H8 M C"), 0);
  EXPECT_EQ(groupLines[2].compare(0, 11, " xC5H10 M C"), 0);
  // One group line per generated species, the fuels without library reactions included.
  EXPECT_TRUE(contains(r.output, std::to_string(groupLines.size() - 1) + " species generated.\n"));
  const std::vector<std::string> reactionLines = splitLines(readFile(dir.file("f_rln.inp")));
  ASSERT_FALSE(reactionLines.empty());
  EXPECT_EQ(reactionLines[0], "! Reaction data generated by vizodaz " + date[1].str());
  EXPECT_TRUE(contains(r.output, std::to_string(reactionLines.size() - 1) + " reactions generated.\n"));
  EXPECT_EQ(readFile(dir.file("f_fue.log")), "C3H8 CCC\nxC5H10 C=CCCC\nC2H6 CC\n");
  EXPECT_TRUE(contains(readFile(dir.file("f_mol.log")), " name:    xC5H10"));

  // Only the first fuel is active in the senkin input; O2 for complete combustion
  // and N2 of air: propane 5 O2, 1-pentene 7.5 O2.
  const std::vector<std::string> senkin = splitLines(readFile(dir.file("f_snk.inp")));
  const std::vector<std::string> expected = {
      "CONV", "PRES 40.0", "TEMP 750.", "TIME 10.E-3", "DELT 5.E-4",
      "REAC C3H8 1.", "REAC O2 5.0", "REAC N2 18.866348",
      "! REAC xC5H10 1.", "! REAC O2 7.5", "! REAC N2 28.299523",
      "! REAC C2H6 1.", "! REAC O2 3.5", "! REAC N2 13.206444", "END"};
  ASSERT_EQ(senkin.size(), 4 + expected.size());
  EXPECT_EQ(senkin[1], "! generated by BRALO rev. 2023.04.20 (c) 2022-2026 the BRALO developers");
  EXPECT_EQ(std::vector<std::string>(senkin.begin() + 4, senkin.end()), expected);
}

TEST(VizodazRun, OutputNamesComeFromTheInputStem) {
  const std::pair<const char*, const char*> cases[] = {
      {"runs/heptane.txt", "heptane"}, {"a.b.txt", "a.b"}, {"plain", "plain"}};
  for (const auto& [input, base] : cases) {
    scratchDir dir;
    fs::create_directory(dir.file("runs"));
    writeFile(dir.file(input), "fuel{CCC}\n");
    programResult r = vizodaz(dir, {input});
    ASSERT_EQ(r.exitCode, 0) << input;
    for (const char* suffix : suffixes)
      EXPECT_TRUE(fs::exists(dir.file(std::string(base) + suffix))) << input << suffix;
  }
}

TEST(VizodazRun, FailuresEndTheRunWithTheirMessage) {
  struct failureCase {
    const char* name;
    std::vector<std::string> blockedOutputs;  // made folders, so the file cannot be opened
    std::vector<std::string> missingLibFiles;
    const char* input;
    const char* message;
  };
  const failureCase cases[] = {
      {"no molecule library", {}, {"mol_main.dat"}, "fuel{CCC}", "Failed to read molecular library.\n"},
      {"bad fuel input", {}, {}, "fuel{CCC", "Wrong fuel input.\nError reading fuel input.\n"},
      // Every output is checked before any is written, and named.
      {"output file", {"f_rln.inp"}, {}, "fuel{CCC}",
       "Error opening output files. f_rln.inp: it is a folder.\n"},
      {"fuel list", {"f_fue.log"}, {}, "fuel{CCC}",
       "Error opening output files. f_fue.log: it is a folder.\n"},
      {"senkin input", {"f_snk.inp"}, {}, "fuel{CCC}",
       "Error opening output files. f_snk.inp: it is a folder.\n"},
      {"polyshape input", {"f_pyn.inp"}, {}, "fuel{CCC}",
       "Error opening output files. f_pyn.inp: it is a folder.\n"},
  };
  for (const failureCase& c : cases) {
    scratchDir dir;
    for (const std::string& blocked : c.blockedOutputs) fs::create_directory(dir.file(blocked));
    const std::string lib = c.missingLibFiles.empty() ? shippedLibDir()
                                                      : libraryCopy(dir, c.missingLibFiles);
    programResult r = runFuel(dir, c.input, lib);
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_TRUE(contains(r.output, c.message)) << c.name << "\n" << r.output;
    EXPECT_FALSE(contains(r.output, "reactions generated.")) << c.name;
    for (const char* suffix : {"_asl.inp", "_rln.inp", "_mol.dat", "_fue.log", "_snk.inp"}) {
      const std::string file = dir.file(std::string("f") + suffix);
      EXPECT_TRUE(fs::is_directory(file) || !fs::exists(file)) << c.name << suffix;
    }
  }
  scratchDir missing;
  programResult r = vizodaz(missing, {"none.inp"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(contains(r.output, "failed to read HC from [none.inp].\nError reading fuel input.\n"));
}

TEST(VizodazRun, AFailedStepLeavesNoOutput) {
  scratchDir dir;
  // A type library that names the ring code of cyclohexane but not the
  // ring-free code its species step dispatches on.
  const std::string lib = libraryCopy(dir, {"typ_mol.dat"});
  writeFile(lib + "/typ_mol.dat", "typeMolec{\n88000000 cyAlkane\n}\n");
  programResult r = runFuel(dir, "fuel{C1CCCCC1}\n", lib);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(contains(r.output,
                       "ERROR [unknown type of molecule: 88000000 - C6H12].\n"
                       "Error generating reactions.\n"));
  // Nothing reaches a final name, and no temporary file is left.
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "f.inp" || name == "lib") << name;
  }
}

TEST(VizodazRun, AFileThatLosesDataFailsTheRun) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const char* file : {"f_rln.inp", "f_asl.inp", "f_fue.log", "f_snk.inp"}) {
    scratchDir dir;
    fs::create_symlink("/dev/full", dir.file(file));
    programResult r = runFuel(dir, "fuel{CCC}\n");
    EXPECT_EQ(r.exitCode, 1) << file;
    const std::string message =
        std::string(file) == "f_snk.inp" ? "Failed to write f_snk.inp.\n"
                                         : "Error writing " + std::string(file) + ".\n";
    EXPECT_TRUE(contains(r.output, message)) << file << "\n" << r.output;
    EXPECT_FALSE(contains(r.output, "senkin input sample generated")) << file;
    EXPECT_FALSE(contains(r.output, "reactions generated.")) << file;
  }
}

TEST(VizodazRun, MissingSiteAndTuningLibrariesAreReportedAndTheRunGoesOn) {
  scratchDir dir;
  const std::string lib = libraryCopy(dir, {"rxn_site.dat", "rxn_tune.dat"});
  programResult r = runFuel(dir, "fuel{CCC}\n", lib);
  EXPECT_EQ(r.exitCode, 0);
  // Each message is followed by the path tried and the variable to set.
  const std::string where = "; BRALO_LIB names the library folder.\n";
  const std::size_t site =
      r.output.find("Error reading rxn site library.\n  file [" + lib + "/rxn_site.dat]" + where);
  const std::size_t tune = r.output.find("Error reading rxn tuning library.\n  file [" + lib +
                                         "/rxn_tune.dat]" + where);
  ASSERT_NE(site, std::string::npos) << r.output;
  ASSERT_NE(tune, std::string::npos) << r.output;
  EXPECT_LT(site, tune);
  EXPECT_LT(tune, r.output.find("--- Program vizodaz"));
  // Without sites nothing reacts, and that is still a run that ends well.
  EXPECT_TRUE(contains(r.output, "0 reactions generated.\n")) << r.output;
}

TEST(VizodazRun, EveryExampleFuelReadsAndIsAccepted) {
  const std::string examples = std::string(BRALO_SOURCE_DIR) + "/examples";
  int count = 0;
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() != ".inp") continue;
    ++count;
    scratchDir dir;
    programResult r = vizodaz(dir, {entry.path().string()});
    EXPECT_EQ(r.exitCode, 0) << entry.path() << "\n" << r.output;
    EXPECT_TRUE(std::regex_search(r.output, std::regex("\ntype: (Alkane|cyAlkane|Alkene|Alcohol) \\(")))
        << entry.path();
    EXPECT_TRUE(contains(r.output, "not found in lib. - full rxn will be generated.\n"))
        << entry.path();
  }
  EXPECT_EQ(count, 9);
}
