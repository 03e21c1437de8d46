// tailclear: copies a thermo file and blanks the reserved columns 74-79 of
// every first record line (an 80-column line with "1" in column 80).

#include <fstream>
#include <iostream>
#include <string>

#include "core/number_text.h"
#include "thermo_tools/line_input.h"

namespace {

const std::size_t maxLineLength = 511;
const std::size_t recordWidth = 80;
const std::size_t firstReserved = 73;  // column 74, counted from 0
const std::size_t reservedWidth = 6;

}  // namespace

int main(int argc, char** argv) {
  if (usageRequested(argc, argv)) {
    std::cout << " usage: tailclear infile outfile\n";
    std::cout << "  copies a thermo file with columns 74-79 of every first record line blanked\n";
    return 0;
  }
  if (argc != 3) {
    std::cout << " usage: tailclear infile outfile\n";
    return 1;
  }
  lineInput in;
  if (in.open(argv[1]) != 0) return 1;
  if (refuseOverwrite(argv[2], {argv[1]}) != 0) return 1;
  // The output replaces an earlier file of its name only when complete.
  outputRun run;
  pendingOutput output;
  if (openOutput(output, argv[2]) != 0) return 1;
  std::ostream& out = output.stream;

  std::string line;
  int r;
  // The coefficient lines that follow a record's first line (80 columns,
  // numbered 2 to 4 in column 80) must hold numbers, no NaN or infinity, to
  // be copied on.
  std::string species;
  int nextRecordLine = 0;
  while ((r = in.read(line, maxLineLength)) == 0) {
    if (nextRecordLine > 0 && line.size() == recordWidth &&
        line[recordWidth - 1] == static_cast<char>('0' + nextRecordLine)) {
      std::string field, token;
      if (badCoefficient(line, nextRecordLine, field, token)) {
        reportNumberError(in.name(), in.lineNumber(), field + " of " + species, token);
        return 1;
      }
      nextRecordLine = nextRecordLine == 4 ? 0 : nextRecordLine + 1;
    } else if (line.size() == recordWidth && line[recordWidth - 1] == '1') {
      line.replace(firstReserved, reservedWidth, reservedWidth, ' ');
      species = line.substr(0, line.find(' '));
      nextRecordLine = 2;
    } else {
      nextRecordLine = 0;
    }
    out << line << '\n';
  }
  if (r < 0) return 1;
  return finishOutput(output, run) == 0 ? 0 : 1;
}
