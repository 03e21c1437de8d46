#include "program_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

scratchDir::scratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bralo_thermo_XXXXXX").string();
  if (!mkdtemp(&pattern[0])) throw std::runtime_error("cannot make a scratch folder");
  path_ = pattern;
}

scratchDir::~scratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

programResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir, const char* libDir) {
  std::string command = "cd " + shellQuote(workDir) + " && ";
  command += libDir ? "BRALO_LIB=" + shellQuote(libDir) + " " : std::string("env -u BRALO_LIB ");
  command += shellQuote(program);
  for (const std::string& arg : args) command += " " + shellQuote(arg);
  command += " 2>&1";
  programResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}
