// linetag: puts the SMILES text of each species, as a comment, in front of its
// four-line thermo record. A record pairs with the line of structcode's
// name/SMILES csv that names its species; records the list does not name are
// copied as they are, and the header and end lines of a thermo section in the
// input are dropped. The output is a complete thermo section.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

// Name and SMILES text of the next csv line ("name","SMILES"); 0, 1 at the end
// of the list, or -1 after a message.
int readCsvLine(lineInput& list, std::string& name, std::string& smiles) {
  std::string line;
  int r = list.read(line, maxLineLength);
  if (r != 0) return r;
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
  else if (name.size() > maxCsvNameLength) problem = "species name longer than 43 characters";
  else if (smiles.size() > maxSmilesLength) problem = "SMILES text longer than 511 characters";
  if (problem) {
    std::cout << " " << list.name() << ", line " << list.lineNumber() << ": " << problem << "!\n";
    return -1;
  }
  return 0;
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

/// The species of the list: name to SMILES text, and the names in list order.
struct smilesList {
  std::map<std::string, std::string> smiles;
  std::map<std::string, std::string> byUpperName;  // upper-case name -> name as listed
  std::vector<std::string> order;
};

// Reads the whole list; 0, or -1 after a message. A name listed twice must
// carry the same SMILES text both times; a name without one ("") is passed
// over, so that its record stays untouched.
int readList(lineInput& list, smilesList& out) {
  for (;;) {
    std::string name, smiles;
    int r = readCsvLine(list, name, smiles);
    if (r == 1) return 0;
    if (r < 0) return -1;
    if (smiles.empty()) continue;
    auto known = out.smiles.find(name);
    if (known != out.smiles.end()) {
      if (known->second != smiles) {
        std::cout << " " << list.name() << ", line " << list.lineNumber() << ": " << name
                  << " listed again with another SMILES text!\n";
        return -1;
      }
      continue;
    }
    out.smiles[name] = smiles;
    out.byUpperName.emplace(upperCase(name), name);
    out.order.push_back(name);
  }
}

bool isNumber(const std::string& token) {
  char* end = nullptr;
  std::strtod(token.c_str(), &end);
  return !token.empty() && end == token.c_str() + token.size();
}

// The lines of a thermo section that are no record: the keyword line
// ("THERMO", "THERMO ALL", any case), the temperature line right after it
// (numbers only) and "END".
bool isKeywordLine(const std::string& line, const std::string& keyword) {
  std::istringstream words(line);
  std::string first;
  words >> first;
  return upperCase(first) == keyword;
}

bool isTemperatureLine(const std::string& line) {
  std::istringstream words(line);
  std::string token;
  int n = 0;
  while (words >> token) {
    if (!isNumber(token)) return false;
    ++n;
  }
  return n > 0 && n <= 4;
}

// Copies the records, each one the list names preceded by its SMILES comment
// and every other one untouched. Records pair with list lines by species
// name, in whatever order either file has them. 0 after the last record, -1
// after a message.
int tagRecords(lineInput& thermo, const smilesList& list, const std::string& listName,
               std::ostream& out) {
  std::string lines[4];
  std::string firstRecord;
  bool anyTagged = false;
  bool afterKeyword = false;
  for (;;) {
    int r = readRecordLine(thermo, lines[0]);
    if (r == 1) break;
    if (r < 0) return -1;
    if (afterKeyword && isTemperatureLine(lines[0])) {
      afterKeyword = false;
      continue;
    }
    afterKeyword = isKeywordLine(lines[0], "THERMO");
    if (afterKeyword || isKeywordLine(lines[0], "END")) continue;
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
    // NaN, infinity or a broken number would pass on into the tagged file.
    if (refuseBadCoefficients(thermo.name(), lineNumbers, recordName, lines + 1)) return -1;
    if (firstRecord.empty()) firstRecord = recordName;
    auto listed = list.smiles.find(recordName);
    if (listed != list.smiles.end()) {
      out << "!\n! [_ SMILES=\"" << listed->second << "\" _]\n";
      anyTagged = true;
    } else {
      // The same name but for case is the same species to a mechanism reader:
      // the two files disagree.
      auto alike = list.byUpperName.find(upperCase(recordName));
      if (alike != list.byUpperName.end()) {
        std::cout << "Species name mismatch " << recordName << "(th) " << alike->second
                  << "(sml)\n";
        return -1;
      }
    }
    for (const std::string& line : lines) out << line << "\n";
  }
  // Records and a list without one name in common belong to different runs.
  if (!anyTagged && !firstRecord.empty() && !list.order.empty()) {
    std::cout << "Species name mismatch " << firstRecord << "(th) " << list.order.front()
              << "(sml)\n";
    std::cout << " no species of " << listName << " has a record in " << thermo.name() << "!\n";
    return -1;
  }
  return 0;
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

  smilesList species;
  if (readList(list, species) != 0) return 1;
  out << "thermo all\n   300.000  1000.000  5000.000\n";
  if (tagRecords(thermo, species, list.name(), out) != 0) return 1;
  out << "end\n";
  return finishOutput(output, run) == 0 ? 0 : 1;
}
