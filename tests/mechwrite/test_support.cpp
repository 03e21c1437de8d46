#include "test_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string scratchDir(const std::string& tag) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / ("bralo_mw_" + tag + "_XXXXXX")).string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  char* made = mkdtemp(buf.data());
  return made ? std::string(made) : std::string();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream os;
  os << in.rdbuf();
  return os.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string fixture(const std::string& name) {
  return std::string(BRALO_TEST_FIXTURES) + "/mechwrite/" + name;
}

programRun runMechwriteIn(const std::string& dir, const std::string& args, const std::string& lib) {
  programRun run;
  std::string cmd = "cd '" + dir + "' && BRALO_LIB='" + lib + "' '" + MECHWRITE_EXE + "' " + args +
                    " > .console 2>&1";
  int status = std::system(cmd.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readFile(dir + "/.console");
  std::filesystem::remove(dir + "/.console");
  return run;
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
