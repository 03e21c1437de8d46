#include "tests/common/program_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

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

programStreams runProgramApart(const std::string& program, const std::vector<std::string>& args,
                               const std::string& workDir, const char* libDir) {
  // The shell sends standard error to a file of its own; runProgram captures
  // standard output.
  scratchDir errDir;
  std::string errFile = errDir.file("stderr");
  std::vector<std::string> shellArgs = {"-c", "\"$0\" \"$@\" 2>\"$STDERR_FILE\"", program};
  shellArgs.insert(shellArgs.end(), args.begin(), args.end());
  setenv("STDERR_FILE", errFile.c_str(), 1);
  programResult result = runProgram("/bin/sh", shellArgs, workDir, libDir);
  programStreams run;
  run.exitCode = result.exitCode;
  run.out = result.output;
  run.err = readFile(errFile);
  return run;
}
