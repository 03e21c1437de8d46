// Line input shared by heatsum, linetag and tailclear: text files read line by
// line under a fixed length limit, where an over-long line is an error rather
// than being split into pieces.
#ifndef BRALO_THERMO_TOOLS_LINE_INPUT_H
#define BRALO_THERMO_TOOLS_LINE_INPUT_H

#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/safe_output.h"

/// One input text file read line by line; counts lines for its messages.
class lineInput {
 public:
  /// Opens the file; 0, or -1 after printing " Failed to open <name>!".
  int open(const std::string& fileName);
  /// Reads the next line into `line` without its "\n". Returns 0 for a line,
  /// 1 at the end of the file, -1 after printing a message when the line holds
  /// more than `limit` characters (reading stops there).
  int read(std::string& line, std::size_t limit);
  void close() { in_.close(); }
  const std::string& name() const { return name_; }
  long lineNumber() const { return lineNumber_; }

 private:
  std::ifstream in_;
  std::string name_;
  long lineNumber_ = 0;
};

/// Opens an output file for writing, as a temporary file that the program's
/// outputRun renames into place at the end of a run that succeeded; 0, or -1
/// after printing " Failed to open <name>!".
int openOutput(pendingOutput& out, const std::string& fileName);
/// Before an output is opened: 0, or -1 after printing " Error writing
/// <output>: it is the input file <input>!" when it is one of the inputs
/// (by any path or link).
int refuseOverwrite(const std::string& output, const std::vector<std::string>& inputs);
/// Closes the output and renames it into place; 0, or -1 after " Error writing <name>!".
int finishOutput(pendingOutput& out, outputRun& run);
/// Checks a thermo record's coefficient line (line 2, 3 or 4 of a record):
/// false when its 15-column fields are finite numbers (blank fields count as
/// zero); true, with the field ("upper-range a1") and its text, for the first
/// that is not (NaN and infinity included).
bool badCoefficient(const std::string& line, int recordLine, std::string& field,
                    std::string& token);
/// Refuses the first coefficient of the record's lines 2-4 that is not a
/// number: true after "Error: <file>, line <n>: <field> of <species> [<text>]
/// is not a number."; `lineNumbers` are the file's line numbers of lines 2-4.
bool refuseBadCoefficients(const std::string& fileName, const long lineNumbers[3],
                           const std::string& species, const std::string lines[3]);
/// Prints " Failed to open <name>!" on standard output.
void printOpenFailure(const std::string& fileName);
/// True when one of the arguments is "-h" or "--help": the program then prints
/// its usage on standard output and ends with exit code 0.
bool usageRequested(int argc, char** argv);

#endif
