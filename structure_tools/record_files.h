// Files of the structure tools: a molecule-record file read record by record,
// which tells the clean end of the file from a record that cannot be read,
// and output files whose open and write failures are reported.
#ifndef BRALO_STRUCTURE_TOOLS_RECORD_FILES_H
#define BRALO_STRUCTURE_TOOLS_RECORD_FILES_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/safe_output.h"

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

/// Opens the file for writing (a temporary file that the program's outputRun
/// renames into place when the run succeeded); 0, or -1 after "failed to
/// open [name].".
int openOutput(pendingOutput& out, const std::string& fileName);
/// Closes a file opened by openOutput; 0, or -1 after "Error writing [name]."
/// when any write to it failed.
int closeOutput(pendingOutput& out, const std::string& fileName);
/// The library files that structcode and specbook read (element, group and
/// type libraries), as paths: no output may be one of them.
std::vector<std::string> structureLibraryFiles();
/// 0, or -1 after "Error writing [output]: it is the input file [input]."
/// when an output is one of the inputs (by any path or link).
int refuseInputAsOutput(const std::vector<std::string>& outputs,
                        const std::vector<std::string>& inputs);

#endif
