// Starting a program in the background, for the tests that interrupt a run:
// the child runs in a folder with BRALO_LIB set and its console discarded.
#ifndef BRALO_TESTS_COMMON_PROGRAM_SPAWN_H
#define BRALO_TESTS_COMMON_PROGRAM_SPAWN_H

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

/// Starts the program with the arguments in `dir`; its process id (-1 when
/// it cannot be started).
inline pid_t startProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::string& dir, const std::string& lib) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(dir.c_str()) != 0) _exit(127);
  setenv("BRALO_LIB", lib.c_str(), 1);
  int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) {
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

/// Waits for the process; its wait status.
inline int waitProgram(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return status;
}

/// Names in the folder that begin with the prefix.
inline std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
  }
  return names;
}

/// Waits up to `seconds` until a file whose name begins with the prefix
/// exists in the folder; true when one does.
inline bool waitForFile(const std::string& dir, const std::string& prefix, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (!filesStartingWith(dir, prefix).empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

#endif
