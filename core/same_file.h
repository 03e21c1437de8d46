// The guard of every program against writing a file that it reads: an output
// named like an input, or reaching it through a symbolic or a hard link, would
// destroy the input. Files are compared by device and inode, so every path to
// one file is caught, library files included. Header-only, so that the
// stand-alone thermo file tools can use it without linking anything else.
#ifndef BRALO_CORE_SAME_FILE_H
#define BRALO_CORE_SAME_FILE_H

#include <sys/stat.h>

#include <initializer_list>
#include <string>
#include <vector>

/// True when both names exist and are one file (same device and inode after
/// symbolic links are followed).
inline bool isSameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  if (a.empty() || b.empty()) return false;
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// The first of the inputs that the output would overwrite, or an empty text.
/// Called before the output is opened.
inline std::string inputOverwrittenBy(const std::string& output,
                                      const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs)
    if (isSameFile(output, input)) return input;
  return std::string();
}

inline std::string inputOverwrittenBy(const std::string& output,
                                      std::initializer_list<std::string> inputs) {
  return inputOverwrittenBy(output, std::vector<std::string>(inputs));
}

/// Finds the first (output, input) pair that is one file; false when there is none.
inline bool findOutputOverInput(const std::vector<std::string>& outputs,
                                const std::vector<std::string>& inputs, std::string& output,
                                std::string& input) {
  for (const std::string& candidate : outputs) {
    input = inputOverwrittenBy(candidate, inputs);
    if (!input.empty()) {
      output = candidate;
      return true;
    }
  }
  return false;
}

#endif
