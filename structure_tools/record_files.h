// Files of the structure tools: a molecule-record file read record by record,
// which tells the clean end of the file from a record that cannot be read,
// and output files whose open and write failures are reported.
#ifndef BRALO_STRUCTURE_TOOLS_RECORD_FILES_H
#define BRALO_STRUCTURE_TOOLS_RECORD_FILES_H

#include <fstream>
#include <sstream>
#include <string>

#include "core/molecule.h"

/// Prints the run banner "--- Program <program> (<date>) ---".
void printBanner(const std::string& program);

/// A molecule-record file, held in memory (so that a run may rewrite its own
/// input) and handed out one record at a time.
class recordFileReader {
 public:
  /// Reads the whole file; 0, or -1 after "failed to open [name].".
  int open(const std::string& fileName);
  /// Reads the next record into the (cleared) molecule: 0 when one was read,
  /// -1 at the end of the file or at a record that cannot be read.
  int next(molecule& mol);
  /// True once next stopped at a record that cannot be read (reported then).
  bool broken() const { return broken_; }

 private:
  std::string fileName_;
  std::string text_;
  std::istringstream in_;
  int recordCount_ = 0;
  bool broken_ = false;

  void reportBroken(std::streamoff start, const molecule& mol);
};

/// Opens the file for writing; 0, or -1 after "failed to open [name].".
int openOutput(std::ofstream& out, const std::string& fileName);
/// Closes a file opened by openOutput; 0, or -1 after "Error writing [name]."
/// when any write to it failed.
int closeOutput(std::ofstream& out, const std::string& fileName);

#endif
