// The four output streams of a generation run: species group lines,
// reaction lines, molecule records and listings.
#ifndef BRALO_GENERATOR_OUTPUT_FILES_H
#define BRALO_GENERATOR_OUTPUT_FILES_H

#include <array>
#include <fstream>
#include <string>

/// Opens and closes a text output file and tells whether everything reached it.
class checkedOutput {
 public:
  std::ofstream stream;
  std::string fileName;
  /// Start of the message that reports a failed open, write or close.
  std::string failureText = "Error writing ";

  /// Opens (truncating) the file; 0, or -1 when the stream is in a failed state.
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

  /// Opens all four (every open is attempted); -1 after one message when any failed.
  int open(const std::string& groupFile, const std::string& reactionFile,
           const std::string& recordFile, const std::string& listingFile);
  /// Closes all four in member order; -1 when any of them lost data (each is reported).
  int close();

  std::array<checkedOutput, 4> files;
};

#endif
