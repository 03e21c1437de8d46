// linetag: puts the SMILES text of each species, as a comment, in front of its
// four-line thermo record. The n-th record pairs with the n-th line of
// structcode's name/SMILES csv; the output is a complete thermo section.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include "thermo_tools/line_input.h"

namespace {

const std::size_t maxLineLength = 1023;
const std::size_t maxRecordNameLength = 18;
const std::size_t maxCsvNameLength = 43;
const std::size_t maxSmilesLength = 511;

// Next non-empty record line: cut at its first "!", trailing blanks removed.
// 0, 1 at the end of the file, -1 after a message.
int readRecordLine(lineInput& in, std::string& line) {
  for (;;) {
    int r = in.read(line, maxLineLength);
    if (r != 0) return r;
    std::size_t bang = line.find('!');
    if (bang != std::string::npos) line.erase(bang);
    std::size_t last = line.find_last_not_of(' ');
    line.erase(last == std::string::npos ? 0 : last + 1);
    if (!line.empty()) return 0;
  }
}

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// Name and SMILES text of the next csv line ("name","SMILES"); 0 or -1 after a message.
int readCsvLine(lineInput& list, std::string& name, std::string& smiles) {
  std::string line;
  int r = list.read(line, maxLineLength);
  if (r < 0) return -1;
  if (r == 1) {
    std::cout << " " << list.name() << " ends before the thermo file!\n";
    return -1;
  }
  std::size_t quote[4];
  std::size_t found = 0;
  for (std::size_t i = 0; i < line.size() && found < 4; ++i)
    if (line[i] == '"') quote[found++] = i;
  if (found < 4) {
    std::cout << " " << list.name() << ", line " << list.lineNumber()
              << ": no quoted name and SMILES text!\n";
    return -1;
  }
  name = withoutBlanks(line.substr(quote[0] + 1, quote[1] - quote[0] - 1));
  smiles = withoutBlanks(line.substr(quote[2] + 1, quote[3] - quote[2] - 1));
  const char* problem = nullptr;
  if (name.empty()) problem = "empty species name";
  else if (smiles.empty()) problem = "empty SMILES text";
  else if (name.size() > maxCsvNameLength) problem = "species name longer than 43 characters";
  else if (smiles.size() > maxSmilesLength) problem = "SMILES text longer than 511 characters";
  if (problem) {
    std::cout << " " << list.name() << ", line " << list.lineNumber() << ": " << problem << "!\n";
    return -1;
  }
  return 0;
}

// Copies the tagged records; 0 after the last record, -1 after a message.
int tagRecords(lineInput& thermo, lineInput& list, std::ostream& out) {
  std::string lines[4];
  for (;;) {
    int r = readRecordLine(thermo, lines[0]);
    if (r == 1) return 0;
    if (r < 0) return -1;
    // The name field is columns 1-18; column 19 may follow without a blank.
    const std::string recordName =
        lines[0].substr(0, std::min(lines[0].find(' '), maxRecordNameLength));
    if (recordName.empty()) {
      std::cout << " " << thermo.name() << ", line " << thermo.lineNumber()
                << ": no species name at the start of a record!\n";
      return -1;
    }
    long lineNumbers[3] = {0, 0, 0};
    for (int k = 1; k < 4; ++k) {
      r = readRecordLine(thermo, lines[k]);
      if (r < 0) return -1;
      if (r == 1) {
        std::cout << " " << thermo.name() << " ends inside the record of " << recordName << "!\n";
        return -1;
      }
      lineNumbers[k - 1] = thermo.lineNumber();
    }
    std::string csvName, smiles;
    if (readCsvLine(list, csvName, smiles) != 0) return -1;
    if (recordName != csvName) {
      std::cout << "Species name mismatch " << recordName << "(th) " << csvName << "(sml)\n";
      return -1;
    }
    // NaN, infinity or a broken number would pass on into the tagged file.
    if (refuseBadCoefficients(thermo.name(), lineNumbers, recordName, lines + 1)) return -1;
    out << "!\n! [_ SMILES=\"" << smiles << "\" _]\n";
    for (const std::string& line : lines) out << line << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (usageRequested(argc, argv)) {
    std::cout << " Usage: linetag thermo.dat smiles.csv output.dat\n";
    std::cout << "  puts a SMILES comment before each record of thermo.dat, taken from\n"
                 "  structcode's name/SMILES list\n";
    return 0;
  }
  if (argc != 4) {
    std::cout << " Usage: linetag thermo.dat smiles.csv output.dat\n";
    return 1;
  }
  lineInput thermo, list;
  if (thermo.open(argv[1]) != 0) return 1;
  if (list.open(argv[2]) != 0) return 1;
  if (refuseOverwrite(argv[3], {argv[1], argv[2]}) != 0) return 1;
  // The output replaces an earlier file of its name only when complete.
  outputRun run;
  pendingOutput output;
  if (openOutput(output, argv[3]) != 0) return 1;
  std::ostream& out = output.stream;

  out << "thermo all\n   300.000  1000.000  5000.000\n";
  if (tagRecords(thermo, list, out) != 0) return 1;
  out << "end\n";
  return finishOutput(output, run) == 0 ? 0 : 1;
}
