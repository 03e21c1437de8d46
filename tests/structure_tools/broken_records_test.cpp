// A record that cannot be read ends both tools with exit code 1 and a message
// that names it; a failed run writes no output (an earlier one stays as it was).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tool_test_support.h"

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  std::string::size_type at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

long lineOf(const std::string& text, std::string::size_type offset) {
  return 1 + std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n');
}

}  // namespace

TEST(BrokenRecords, BothToolsNameTheRecordAndWriteNothing) {
  const std::vector<molecule> good = {canonicalOf("CCCC", "nC4H10"),
                                      canonicalOf("C1CCCCC1", "cyC6H12")};
  const molecule propane = canonicalOf("CCC", "C3H8");
  const std::string record = recordsOf({propane});
  molecule wrongPartner = propane;
  wrongPartner.info.atoms[0].bonds[0].nbrElement = 8;

  struct brokenCase {
    const char* what;
    std::string text;        // the third record
    const char* firstToken;  // where the third record starts
    const char* nameShown;   // in the message; empty when the name was not read
    const char* coreMessage; // printed by the record reader before ours
  };
  const brokenCase cases[] = {
      {"misspelt keyword", replaced(record, "molecInfo{", "molecinfo{"), "molecule{", "C3H8", ""},
      {"bond to a wrong element", recordsOf({wrongPartner}), "molecule{", "C3H8",
       "ERROR molecInfo::checkParam [bond mismatch]\n"},
      {"file ends right after the closing brace", record.substr(0, record.size() - 2),
       "molecule{", "C3H8", ""},
      {"file ends inside the record", record.substr(0, record.size() / 2), "molecule{", "C3H8",
       ""},
      {"stray text", "\n  junk\n" + record, "junk", "", ""},
  };
  const std::string goodText = recordsOf(good);
  for (const brokenCase& c : cases) {
    const std::string text = goodText + c.text;
    std::string message = "Error reading record 3";
    if (*c.nameShown) message += std::string(" [") + c.nameShown + "]";
    message += " at line " + std::to_string(lineOf(text, text.find(c.firstToken, goodText.size()))) +
               " of [in.dat].\n";

    scratchDir work;
    writeFile(work.file("in.dat"), text);
    writeFile(work.file("list.txt"), "earlier\n");
    toolRun run = runTool(STRUCTCODE_EXE, {"in.dat", "list.txt", "-l"}, work.path());
    EXPECT_EQ(run.exitCode, 1) << c.what;
    std::string console = afterBanner(run.out, "structcode");
    EXPECT_EQ(console, listingOf(good[0]) + listingOf(good[1]) + c.coreMessage + message)
        << c.what;
    EXPECT_EQ(readFile(work.file("list.txt")), "earlier\n") << c.what;
    EXPECT_FALSE(std::filesystem::exists(work.file("list_sp_.csv"))) << c.what;

    run = runTool(SPECBOOK_EXE, {"in.dat", "out.dat", "-c"}, work.path());
    EXPECT_EQ(run.exitCode, 1) << c.what;
    console = afterBanner(run.out, "specbook");
    EXPECT_EQ(console, listingOf(good[0]) + listingOf(good[1]) + c.coreMessage + message)
        << c.what;
    EXPECT_FALSE(std::filesystem::exists(work.file("out.dat"))) << c.what;

    // Rewritten in place, the file keeps every record, the broken one included.
    run = runTool(SPECBOOK_EXE, {"in.dat", "in.dat"}, work.path());
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(readFile(work.file("in.dat")), text) << c.what;
    EXPECT_NE(run.out.find("[in.dat] left unchanged.\n"), std::string::npos) << c.what;
  }
}
