// Helpers shared by the species-property tests: output capture, scratch
// library folders and molecules built by hand.
#ifndef BRALO_TESTS_PROPERTIES_TEST_SUPPORT_H
#define BRALO_TESTS_PROPERTIES_TEST_SUPPORT_H

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/library_io.h"

/// Captures what a call prints on standard output.
template <class F>
std::string captureStdout(F f) {
  std::ostringstream buf;
  std::streambuf* old = std::cout.rdbuf(buf.rdbuf());
  f();
  std::cout.rdbuf(old);
  return buf.str();
}

/// A scratch library folder, removed with its files at the end of the test.
class scratchLib {
 public:
  scratchLib() {
    char pattern[] = "/tmp/bralo_props_XXXXXX";
    const char* made = mkdtemp(pattern);
    dir_ = made ? made : "/tmp";
    setenv("BRALO_PROPS_TEST_LIB", dir_.c_str(), 1);
    path_.setFromEnv("BRALO_PROPS_TEST_LIB");
  }
  ~scratchLib() {
    std::string command = "rm -rf '" + dir_ + "'";
    if (dir_ != "/tmp" && std::system(command.c_str()) != 0) std::cerr << "cannot remove " << dir_;
  }
  /// Writes a file of the folder with exactly the given bytes.
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  const libPath& path() const { return path_; }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  libPath path_;
};

#endif
