#include "test_support.h"


bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string fixture(const std::string& name) {
  return std::string(BRALO_TEST_FIXTURES) + "/mechwrite/" + name;
}

programResult runMechwriteIn(const std::string& dir, const std::string& args, const std::string& lib) {
  // The arguments are command-line text: the shell splits them.
  return runProgram("/bin/sh", {"-c", "\"$0\" " + args, MECHWRITE_EXE}, dir, lib.c_str());
}

int reactionTest::captured(const std::function<int()>& step) {
  testing::internal::CaptureStdout();
  int r = step();
  out = testing::internal::GetCapturedStdout();
  return r;
}

rateMacroTable reactionTest::emptyMacroTable() {
  testing::internal::CaptureStdout();
  rateMacroTable table;
  testing::internal::GetCapturedStdout();
  table.macros.clear();
  return table;
}
