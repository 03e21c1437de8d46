// Output capture shared by the tests: what a call prints on standard output.
#ifndef BRALO_TESTS_COMMON_CAPTURE_STDOUT_H
#define BRALO_TESTS_COMMON_CAPTURE_STDOUT_H

#include <iostream>
#include <sstream>
#include <string>

/// Runs the call and returns what it printed on standard output.
template <class F>
std::string captureStdout(F f) {
  std::ostringstream buffer;
  std::streambuf* old = std::cout.rdbuf(buffer.rdbuf());
  f();
  std::cout.rdbuf(old);
  return buffer.str();
}

#endif
