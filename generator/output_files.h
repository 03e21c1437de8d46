// The four output streams of a generation run: species group lines,
// reaction lines, molecule records and listings.
#ifndef BRALO_GENERATOR_OUTPUT_FILES_H
#define BRALO_GENERATOR_OUTPUT_FILES_H

#include <array>
#include <fstream>
#include <string>

#include "core/safe_output.h"

/// A text output of the run, written to a temporary file that the run's
/// outputRun renames into place when the whole run succeeded; tells on close
/// whether everything reached the file.
class checkedOutput : public pendingOutput {
 public:
  std::string fileName;
  /// Start of the message that reports a failed open, write or close.
  std::string failureText = "Error writing ";

  /// Opens the (temporary) file; 0, or -1 when it cannot be created.
  int open(const std::string& name);
  /// Flushes and closes; 0, or -1 after failureText + name + "." when a write or the close failed.
  int close();
};

/// Group-line, reaction, record and listing streams, in this member order.
class outputFiles {
 public:
  std::ofstream& groupLines() { return files[0].stream; }
  std::ofstream& reactions() { return files[1].stream; }
  std::ofstream& records() { return files[2].stream; }
  std::ofstream& listings() { return files[3].stream; }

  /// Opens all four; -1 after "Error opening output files." followed by the
  /// name of the first that cannot be created and why.
  int open(const std::string& groupFile, const std::string& reactionFile,
           const std::string& recordFile, const std::string& listingFile);
  /// Closes all four in member order; -1 when any of them lost data (each is reported).
  int close();

  std::array<checkedOutput, 4> files;
};

#endif
