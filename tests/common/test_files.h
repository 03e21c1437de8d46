// Whole-file reads and writes of the tests, byte for byte.
#ifndef BRALO_TESTS_COMMON_TEST_FILES_H
#define BRALO_TESTS_COMMON_TEST_FILES_H

#include <string>
#include <vector>

/// The file's bytes; empty when it cannot be read.
std::string readFile(const std::string& path);
/// Writes exactly the given bytes.
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);
/// The lines of a text, without their line feeds.
std::vector<std::string> splitLines(const std::string& text);

#endif
