#include "thermo_tools/line_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace {

// Lines of a file read with a limit of 4: each read gives a line, the end (1)
// or an over-long line (-1, after which reading stops).
TEST(LineInput, LinesEndsAndOverLongLines) {
  struct readCase {
    std::string text;
    std::vector<std::string> lines;
    int last;
    const char* message;  // after the file name
  };
  const readCase cases[] = {
      {"", {}, 1, ""},
      {"\n", {""}, 1, ""},
      {"ab\n\ncd", {"ab", "", "cd"}, 1, ""},
      {"abcd\nx\n", {"abcd", "x"}, 1, ""},
      {"ab\nabcde\nx\n", {"ab"}, -1, " is longer than 4 characters!\n"},
      {"abcde", {}, -1, " is longer than 4 characters!\n"},
      {std::string("a\0b\r\n", 5), {std::string("a\0b\r", 4)}, 1, ""},
  };
  scratchDir work;
  for (const readCase& c : cases) {
    writeFile(work.file("in.txt"), c.text);
    lineInput in;
    ASSERT_EQ(in.open(work.file("in.txt")), 0);
    std::vector<std::string> lines;
    std::string line;
    int r;
    testing::internal::CaptureStdout();
    while ((r = in.read(line, 4)) == 0) lines.push_back(line);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(r, c.last) << c.text;
    EXPECT_EQ(output, c.last == 1 ? std::string()
                                  : " Line " + std::to_string(lines.size() + 1) + " of " +
                                        work.file("in.txt") + c.message)
        << c.text;
    EXPECT_EQ(in.read(line, 4), 1) << c.text;  // nothing more is read
  }
}

TEST(LineInput, MissingFileIsReported) {
  scratchDir work;
  lineInput in;
  testing::internal::CaptureStdout();
  EXPECT_EQ(in.open(work.file("none.txt")), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Failed to open " + work.file("none.txt") + "!\n");
}

}  // namespace
