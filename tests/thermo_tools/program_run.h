// Runs the thermo tools as a user would: as programs in a scratch folder,
// with their console output and exit code captured.
#ifndef BRALO_TESTS_THERMO_TOOLS_PROGRAM_RUN_H
#define BRALO_TESTS_THERMO_TOOLS_PROGRAM_RUN_H

#include <string>
#include <vector>

struct programResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

/// A fresh folder under the temporary directory, removed with its contents.
class scratchDir {
 public:
  scratchDir();
  ~scratchDir();
  scratchDir(const scratchDir&) = delete;
  scratchDir& operator=(const scratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// Runs the program in `workDir`; BRALO_LIB is set to `libDir`, or unset when
/// `libDir` is null.
programResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir, const char* libDir);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
std::vector<std::string> splitLines(const std::string& text);

#endif
