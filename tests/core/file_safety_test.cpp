// The core's file guards: numbers read whole, outputs written whole, and the
// identity of two paths by device and inode.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/number_text.h"
#include "core/safe_output.h"
#include "core/same_file.h"
#include "tests/common/scratch_dir.h"
#include "tests/common/test_files.h"

namespace fs = std::filesystem;

namespace {

}  // namespace

TEST(StrictNumbers, WholeTokensOnly) {
  const struct { const char* text; bool ok; double value; } reals[] = {
      {"1.5", true, 1.5},     {"-2E+03", true, -2000},  {" 7. ", true, 7},  {".5e1", true, 5},
      {"1.0D+02", true, 100}, {"4.6x621e+39", false, 0}, {"12x", false, 0}, {"abc", false, 0},
      {"", false, 0},         {"nan", false, 0},         {"-inf", false, 0}, {"1e999", false, 0},
      {"1e", false, 0},       {"+", false, 0},           {"1.2.3", false, 0}, {"1 2", false, 0},
  };
  for (const auto& c : reals) {
    double value = -99;
    EXPECT_EQ(parseWholeReal(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
  const struct { const char* text; bool ok; int value; } ints[] = {
      {"42", true, 42},    {"-7", true, -7},         {"+3", true, 3},        {"2x", false, 0},
      {"0x1F", false, 0},  {"1.0", false, 0},        {"", false, 0},         {"-", false, 0},
      {" 4", false, 0},    {"2147483647", true, 2147483647}, {"2147483648", false, 0},
      {"-2147483648", true, -2147483647 - 1},
  };
  for (const auto& c : ints) {
    int value = -99;
    EXPECT_EQ(parseWholeInt(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(SafeOutputs, CommittedWholeOrNotAtAll) {
  scratchDir folder;
  const std::string& dir = folder.path();
  const std::string a = dir + "/a.txt", b = dir + "/b.txt";
  std::ofstream(a) << "earlier\n";
  {
    // A run that does not commit leaves the earlier file and no temporary one.
    outputRun run;
    pendingOutput first, second;
    ASSERT_EQ(first.open(a), 0);
    ASSERT_EQ(second.open(b), 0);
    first.stream << "new a\n";
    second.stream << "new b\n";
    EXPECT_EQ(first.close(), 0);
    EXPECT_NE(first.writtenPath(), a);
    EXPECT_EQ(readFile(first.writtenPath()), "new a\n");
    EXPECT_EQ(readFile(a), "earlier\n");
  }
  EXPECT_EQ(readFile(a), "earlier\n");
  EXPECT_FALSE(fs::exists(b));
  EXPECT_EQ(pendingOutputCount(), 0u);
  {
    outputRun run;
    pendingOutput first, second;
    ASSERT_EQ(first.open(a), 0);
    ASSERT_EQ(second.open(b), 0);
    first.stream << "new a\n";
    second.stream << "new b\n";
    EXPECT_EQ(first.close() + second.close(), 0);
    EXPECT_EQ(run.commit(), 0);
  }
  EXPECT_EQ(readFile(a), "new a\n");
  EXPECT_EQ(readFile(b), "new b\n");
  std::size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(dir)) entries += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 2u);

  // What cannot be written is found before anything is: a folder of the
  // name, a missing folder.
  fs::create_directory(dir + "/c.txt");
  std::string name, reason;
  EXPECT_TRUE(findUnwritableOutput({a, dir + "/c.txt", b}, name, reason));
  EXPECT_EQ(name, dir + "/c.txt");
  EXPECT_EQ(reason, "it is a folder");
  EXPECT_NE(outputProblem(dir + "/none/d.txt").find("does not exist"), std::string::npos);
  EXPECT_EQ(outputProblem(a), "");
  {
    outputRun run;
    pendingOutput missing;
    EXPECT_EQ(missing.open(dir + "/none/d.txt"), -1);
    EXPECT_EQ(missing.close(), -1);  // a run cannot take it for written
  }
}

TEST(SameFile, LinksAndHardLinksAreOneFile) {
  scratchDir folder;
  const std::string& dir = folder.path();
  std::ofstream(dir + "/in.txt") << "x\n";
  std::ofstream(dir + "/other.txt") << "x\n";
  fs::create_symlink(dir + "/in.txt", dir + "/soft.txt");
  fs::create_hard_link(dir + "/in.txt", dir + "/hard.txt");
  EXPECT_TRUE(isSameFile(dir + "/soft.txt", dir + "/in.txt"));
  EXPECT_TRUE(isSameFile(dir + "/hard.txt", dir + "/in.txt"));
  EXPECT_TRUE(isSameFile(dir + "/./in.txt", dir + "/in.txt"));
  EXPECT_FALSE(isSameFile(dir + "/other.txt", dir + "/in.txt"));
  EXPECT_FALSE(isSameFile(dir + "/missing.txt", dir + "/missing.txt"));
  std::string output, input;
  EXPECT_TRUE(findOutputOverInput({dir + "/new.txt", dir + "/hard.txt"}, {dir + "/in.txt"}, output,
                                  input));
  EXPECT_EQ(output, dir + "/hard.txt");
}
