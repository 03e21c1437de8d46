// Helpers of the mechwrite tests: scratch folders, whole-file reads and
// runs of the mechwrite program.
#ifndef BRALO_TESTS_MECHWRITE_TEST_SUPPORT_H
#define BRALO_TESTS_MECHWRITE_TEST_SUPPORT_H

#include <string>
#include <vector>

/// A fresh empty folder under the system's temporary folder.
std::string scratchDir(const std::string& tag);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);
/// True when the text ends with the tail.
bool endsWith(const std::string& text, const std::string& tail);
/// The fixture file path tests/fixtures/mechwrite/<name>.
std::string fixture(const std::string& name);

struct programRun {
  int exitCode = -1;
  std::string out;  ///< standard output and standard error together
};
/// Runs mechwrite in the folder with the arguments (already quoted) and BRALO_LIB.
programRun runMechwriteIn(const std::string& dir, const std::string& args, const std::string& lib);

#endif
