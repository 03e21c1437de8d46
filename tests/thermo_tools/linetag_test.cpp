#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace {

const std::string fixtures = std::string(BRALO_TEST_FIXTURES) + "/thermo_tools";

const std::string ch4Record =
    "CH4               L 8/88C   1H   4    0    0G   200.000  3500.000 1000.00      1\n"
    " 7.48514950E-02 1.33909467E-02-5.73285809E-06 1.22292535E-09-1.01815230E-13    2\n"
    "-9.46834459E+03 1.84373180E+01 5.14987613E+00-1.36709788E-02 4.91800599E-05    3\n"
    "-4.84743026E-08 1.66693956E-11-1.02466476E+04-4.64130376E+00                   4\n";
const std::string c2h6Record =
    "C2H6              L 8/88C   2H   6    0    0G   200.000  3500.000 1000.00      1\n"
    " 1.07188150E+00 2.16852677E-02-1.00256067E-05 2.21412001E-09-1.90002890E-13    2\n"
    "-1.14263932E+04 1.51156107E+01 4.29142492E+00-5.50154270E-03 5.99438288E-05    3\n"
    "-7.08466285E-08 2.68685771E-11-1.15222055E+04 2.66682316E+00                   4\n";
const std::string sectionStart = "thermo all\n   300.000  1000.000  5000.000\n";

programResult linetag(const std::vector<std::string>& args, const std::string& workDir) {
  return runProgram(LINETAG_EXE, args, workDir, nullptr);
}

TEST(Linetag, TagsEachRecordWithItsSmiles) {
  // The thermo file has comments, blank and blank-only lines, trailing blanks
  // and a trailing comment; the list has a name with an inner blank and one
  // line more than there are records.
  scratchDir work;
  programResult run = linetag(
      {fixtures + "/linetag_thm.dat", fixtures + "/linetag_sp_.csv", "tagged.dat"}, work.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(readFile(work.file("tagged.dat")),
            sectionStart + "!\n! [_ SMILES=\"C\" _]\n" + ch4Record + "!\n! [_ SMILES=\"CC\" _]\n" +
                c2h6Record + "end\n");
}

TEST(Linetag, EmptyThermoFileGivesAnEmptySection) {
  scratchDir work;
  writeFile(work.file("thm.dat"), "! nothing but a comment\n\n");
  writeFile(work.file("sp.csv"), "");
  EXPECT_EQ(linetag({"thm.dat", "sp.csv", "out.dat"}, work.path()).exitCode, 0);
  EXPECT_EQ(readFile(work.file("out.dat")), sectionStart + "end\n");
}

// The C2H6 record with one coefficient field of line `line` (2-4) replaced.
std::string c2h6With(int line, int field, const std::string& text) {
  std::string record = c2h6Record;
  const std::size_t start = 81 * static_cast<std::size_t>(line - 1) + 15 * static_cast<std::size_t>(field);
  record.replace(start, 15, std::string(15 - text.size(), ' ') + text);
  return record;
}

TEST(Linetag, MatchesRecordsByNameAndLeavesTheOthersUntouched) {
  // A whole thermo section (keyword, temperature line, END) with the records
  // in another order than the list, and a record the list does not name.
  const std::string h2Record =
      "H2                TPIS78H   2               G   200.000  3500.000 1000.00      1\n"
      " 3.33727920E+00-4.94024731E-05 4.99456778E-07-1.79566394E-10 2.00255376E-14    2\n"
      "-9.50158922E+02-3.20502331E+00 2.34433112E+00 7.98052075E-03-1.94781510E-05    3\n"
      " 2.01572094E-08-7.37611761E-12-9.17935173E+02 6.83010238E-01                   4\n";
  scratchDir work;
  writeFile(work.file("thm.dat"), "THERMO ALL\n   300.000  1000.000  5000.000\n" + c2h6Record +
                                      h2Record + ch4Record + "END\n");
  // The list in structcode's form with formulas, and in the chain's, where a
  // species without a structure has an empty SMILES text.
  writeFile(work.file("sp.csv"), "\"CH4\",\"C\",\"CH4\"\n\"C3H8\",\"CCC\"\n\"C2H6\",\"CC\"\n"
                                 "\"CH4\",\"C\"\n\"H2\",\"\",\"H2\"\n");
  programResult run = linetag({"thm.dat", "sp.csv", "out.dat"}, work.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
  const std::string tagged = sectionStart + "!\n! [_ SMILES=\"CC\" _]\n" + c2h6Record + h2Record +
                             "!\n! [_ SMILES=\"C\" _]\n" + ch4Record + "end\n";
  EXPECT_EQ(readFile(work.file("out.dat")), tagged);
  // Its own output read again gives the same file: the comments are dropped
  // and written anew.
  run = linetag({"out.dat", "sp.csv", "again.dat"}, work.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readFile(work.file("again.dat")), tagged);
}

TEST(Linetag, SaysWhyItStopsAndWritesNothing) {
  struct failure {
    const char* what;
    std::string secondRecord;  // after the CH4 record
    std::string secondCsvLine;  // after "CH4","C"
    std::string message;
  };
  const std::string c2h6Line1 = c2h6Record.substr(0, 80);
  const std::string c2h6Rest = c2h6Record.substr(80);
  const failure cases[] = {
      {"names differ in case", c2h6Record, "\"c2h6\",\"CC\"\n",
       "Species name mismatch C2H6(th) c2h6(sml)\n"},
      {"record line 1 begins with a blank", " " + c2h6Record, "\"C2H6\",\"CC\"\n",
       " thm.dat, line 5: no species name at the start of a record!\n"},
      {"thermo file ends inside a record", c2h6Line1 + "\n", "\"C2H6\",\"CC\"\n",
       " thm.dat ends inside the record of C2H6!\n"},
      {"empty list line", c2h6Record, "\n", " sp.csv, line 2: no quoted name and SMILES text!\n"},
      {"three quotes", c2h6Record, "\"C2H6\",\"CC\n", " sp.csv, line 2: no quoted name and SMILES text!\n"},
      {"empty csv name", c2h6Record, "\" \",\"CC\"\n", " sp.csv, line 2: empty species name!\n"},
      {"44-character csv name", c2h6Record, "\"" + std::string(44, 'N') + "\",\"CC\"\n",
       " sp.csv, line 2: species name longer than 43 characters!\n"},
      {"512-character SMILES", c2h6Record, "\"C2H6\",\"" + std::string(512, 'C') + "\"\n",
       " sp.csv, line 2: SMILES text longer than 511 characters!\n"},
      {"a name listed twice with two SMILES", c2h6Record, "\"CH4\",\"[CH4]\"\n",
       " sp.csv, line 2: CH4 listed again with another SMILES text!\n"},
      {"thermo line of 1024", c2h6Line1 + std::string(1024 - 80, ' ') + c2h6Rest, "\"C2H6\",\"CC\"\n",
       " Line 5 of thm.dat is longer than 1023 characters!\n"},
      // Coefficients that are not finite numbers never reach the tagged file.
      {"NaN as upper a1", c2h6With(2, 0, "nan"), "\"C2H6\",\"CC\"\n",
       "Error: thm.dat, line 6: upper-range a1 of C2H6 [nan] is not a number.\n"},
      {"infinity as lower a4", c2h6With(4, 0, "-inf"), "\"C2H6\",\"CC\"\n",
       "Error: thm.dat, line 8: lower-range a4 of C2H6 [-inf] is not a number.\n"},
      {"bad digits in upper a7", c2h6With(3, 1, "1.5x156107E+01"), "\"C2H6\",\"CC\"\n",
       "Error: thm.dat, line 7: upper-range a7 of C2H6 [1.5x156107E+01] is not a number.\n"},
      {"overflow in lower a1", c2h6With(3, 2, "4.29E+999"), "\"C2H6\",\"CC\"\n",
       "Error: thm.dat, line 7: lower-range a1 of C2H6 [4.29E+999] is not a number.\n"},
  };
  for (const failure& c : cases) {
    scratchDir work;
    writeFile(work.file("thm.dat"), ch4Record + c.secondRecord);
    writeFile(work.file("sp.csv"), "\"CH4\",\"C\"\n" + c.secondCsvLine);
    programResult run = linetag({"thm.dat", "sp.csv", "out.dat"}, work.path());
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.output, c.message) << c.what;
    EXPECT_FALSE(std::filesystem::exists(work.file("out.dat"))) << c.what;
  }
  // A list and records without one name in common belong to different runs.
  {
    scratchDir work;
    writeFile(work.file("thm.dat"), c2h6Record + ch4Record);
    writeFile(work.file("sp.csv"), "\"C3H8\",\"CCC\"\n\"C2H4\",\"C=C\"\n");
    programResult run = linetag({"thm.dat", "sp.csv", "out.dat"}, work.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "Species name mismatch C2H6(th) C3H8(sml)\n"
                          " no species of sp.csv has a record in thm.dat!\n");
  }
  // The limits themselves pass: an 18-character record name that runs on into
  // column 19 without a blank, paired with a csv name written with inner
  // blanks, and a SMILES text of 511 characters.
  scratchDir work;
  const std::string name18 = "C2H6xxxxxxxxxxxxxx";
  const std::string smiles(511, 'C');
  writeFile(work.file("thm.dat"), name18 + c2h6Record.substr(18));
  writeFile(work.file("sp.csv"), "\"C2H6 xxxxxxxxxxxxxx\",\"" + smiles + "\"\n");
  programResult run = linetag({"thm.dat", "sp.csv", "out.dat"}, work.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readFile(work.file("out.dat")), sectionStart + "!\n! [_ SMILES=\"" + smiles + "\" _]\n" +
                                                name18 + c2h6Record.substr(18) + "end\n");
}

TEST(Linetag, CommandLineAndFilesThatCannotBeOpened) {
  scratchDir work;
  writeFile(work.file("thm.dat"), ch4Record);
  writeFile(work.file("sp.csv"), "\"CH4\",\"C\"\n");
  const std::string usage = " Usage: linetag thermo.dat smiles.csv output.dat\n";
  struct call { std::vector<std::string> args; std::string message; };
  const call calls[] = {
      {{"thm.dat", "sp.csv"}, usage},
      {{"thm.dat", "sp.csv", "out.dat", "x"}, usage},
      {{"none.dat", "sp.csv", "out.dat"}, " Failed to open none.dat!\n"},
      {{"thm.dat", "none.csv", "out.dat"}, " Failed to open none.csv!\n"},
      {{"thm.dat", "sp.csv", "no/such/out.dat"}, " Failed to open no/such/out.dat!\n"},
  };
  for (const call& c : calls) {
    programResult run = linetag(c.args, work.path());
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_EQ(run.output, c.message);
  }
  EXPECT_FALSE(std::filesystem::exists(work.file("out.dat")));
}

}  // namespace
