// heatsum: thermochemistry of vizodaz's species by group additivity.
// Reads the species group lines of <base>_asl.inp, sums the group additivity
// values (GAV) of the files named in thermcfg.dat and writes one fixed-column
// row per species: Hf in kJ/mol, S and Cp in J/(mol K). The entropy takes
// R ln sigma off the group sum and adds R ln n for n optical isomers.

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "thermo_tools/line_input.h"

namespace {

// Limits of the configuration, the group tables and the species lines.
const std::size_t maxGavFiles = 10;
const std::size_t maxFileNameLength = 255;
const std::size_t maxPathLength = 256;
const std::size_t maxElements = 21;
const std::size_t maxSymbolLength = 2;
const std::size_t maxGroups = 800;
const std::size_t maxGroupNameLength = 15;
const std::size_t maxSpeciesNameLength = 18;
const std::size_t maxLineLength = 511;
const std::size_t maxTitleLength = 70;
const int maxElementPairs = 4;
const int maxGroupPairs = 20;

// A GAV file: a title line, any lines whose first token does not begin with a
// digit, a line whose first token is the number of groups, then one line per
// group. A group line holds the name in columns 1-14 and nine values in
// 7-character windows from column 15 (printf "%-14s" then nine "%7.2f"; a
// blank window marks a value not known): Hf (kcal/mol), then S and Cp at 300,
// 400, 500, 600, 800, 1000 and 1500 K (cal/(mol K)).
const int valueCount = 9;
const std::size_t firstValueColumn = 14;
const std::size_t valueWidth = 7;
const char numberCharacters[] = "0123456789.+-Ee";
// A window without any number character.
const double missingValue = -1001.0;

const double joulePerCalorie = 4.184;
const double gasConstant = 1.98722;  // cal/(mol K)
// Hf of the H atom (kcal/mol): a radical group holds the R-H bond enthalpy,
// so Hf(R) = Hf(RH) + D(R-H) - Hf(H).
const double hydrogenAtomEnthalpy = 52.1;

struct gavGroup {
  std::string name;
  double value[valueCount];
};

struct gavTable {
  std::vector<gavGroup> groups;
  std::map<std::string, std::size_t> firstIndex;  // a repeated name keeps its first entry

  const gavGroup* find(const std::string& name) const {
    auto it = firstIndex.find(name);
    return it == firstIndex.end() ? nullptr : &groups[it->second];
  }
};

struct heatConfig {
  std::vector<std::string> gavFiles;
  std::vector<std::string> elementList;
};

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatText(const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return std::string();
  if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, n);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(&text[0], text.size(), format, args);
  va_end(args);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::string leftField(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string upperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::vector<std::string> splitTokens(const std::string& line, const char* separators) {
  std::vector<std::string> tokens;
  const std::string seps(separators);
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(seps, pos)) != std::string::npos) {
    std::size_t end = line.find_first_of(seps, pos);
    if (end == std::string::npos) end = line.size();
    tokens.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return tokens;
}

// A whole token as a decimal integer (optional sign); false for anything else.
bool parseInteger(const std::string& token, int& value) {
  std::size_t i = (!token.empty() && (token[0] == '+' || token[0] == '-')) ? 1 : 0;
  if (i == token.size()) return false;
  long v = 0;
  for (; i < token.size(); ++i) {
    if (token[i] < '0' || token[i] > '9') return false;
    v = v * 10 + (token[i] - '0');
    if (v > 1000000000L) return false;
  }
  value = static_cast<int>(token[0] == '-' ? -v : v);
  return true;
}

// Library folder from BRALO_LIB, with "/" appended; unset or empty means the
// working directory.
std::string libraryPrefix() {
  const char* value = std::getenv("BRALO_LIB");
  std::string prefix = value ? value : "";
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  return prefix;
}

int libraryFilePath(const std::string& prefix, const std::string& name, std::string& path) {
  path = prefix + name;
  if (name.size() > maxFileNameLength) {
    std::cout << " File name longer than " << maxFileNameLength << " characters: " << name << "!\n";
    return -1;
  }
  if (path.size() > maxPathLength) {
    std::cout << " Path longer than " << maxPathLength << " characters: " << path << "!\n";
    return -1;
  }
  return 0;
}

// Reads a keyword (ignored) and a count of at most `limit` entries.
int readConfigCount(std::istream& in, const std::string& path, const char* what,
                    std::size_t limit, std::size_t& count) {
  std::string keyword, token;
  int value = 0;
  if (!(in >> keyword >> token) || !parseInteger(token, value) || value < 0) {
    std::cout << " " << path << ": missing number of " << what << "!\n";
    return -1;
  }
  if (static_cast<std::size_t>(value) > limit) {
    std::cout << " " << path << ": more than " << limit << " " << what << "!\n";
    return -1;
  }
  count = static_cast<std::size_t>(value);
  return 0;
}

int readConfig(const std::string& prefix, heatConfig& config) {
  std::string path;
  if (libraryFilePath(prefix, "thermcfg.dat", path) != 0) return -1;
  std::cout << " --- reading a file : " << path << " ";
  std::ifstream in(path);
  if (!in.is_open()) {
    printOpenFailure(path);
    return -1;
  }
  std::size_t fileCount = 0, elementCount = 0;
  std::string token;
  if (readConfigCount(in, path, "GAV files", maxGavFiles, fileCount) != 0) return -1;
  for (std::size_t i = 0; i < fileCount; ++i) {
    if (!(in >> token)) {
      std::cout << " " << path << ": " << i << " of " << fileCount << " GAV file names found!\n";
      return -1;
    }
    config.gavFiles.push_back(token);
  }
  if (readConfigCount(in, path, "elements", maxElements, elementCount) != 0) return -1;
  for (std::size_t i = 0; i < elementCount; ++i) {
    if (!(in >> token)) {
      std::cout << " " << path << ": " << i << " of " << elementCount << " element symbols found!\n";
      return -1;
    }
    if (token.size() > maxSymbolLength) {
      std::cout << " " << path << ": element symbol [" << token << "] longer than "
                << maxSymbolLength << " characters!\n";
      return -1;
    }
    config.elementList.push_back(token);
  }
  std::cout << " - " << fileCount << " GAV-files and " << elementCount << " Elements\n";
  return 0;
}

bool isNumberCharacter(char c) {
  return c != '\0' && std::string(numberCharacters).find(c) != std::string::npos;
}

const char* const valueNames[valueCount] = {"Hf",    "S",     "Cp300",  "Cp400", "Cp500",
                                            "Cp600", "Cp800", "Cp1000", "Cp1500"};

// A 7-character window as a real number: missingValue when it is blank, false
// when it holds anything but one whole number.
bool windowValue(const std::string& line, std::size_t start, double& value) {
  const std::string text = start < line.size() ? line.substr(start, valueWidth) : std::string();
  if (text.find_first_not_of(' ') == std::string::npos) {
    value = missingValue;
    return true;
  }
  return parseWholeReal(text, value);
}

int readGavFile(const std::string& prefix, const std::string& name, gavTable& table) {
  std::string path;
  if (libraryFilePath(prefix, name, path) != 0) return -1;
  lineInput in;
  if (in.open(path) != 0) return -1;
  std::cout << " --- reading a file : " << path << " ";

  std::string line;
  int r = in.read(line, maxLineLength);  // title
  // The group count is the first token that begins with a digit.
  std::size_t count = 0;
  bool haveCount = false;
  while (r == 0 && !haveCount) {
    r = in.read(line, maxLineLength);
    if (r != 0) break;
    std::vector<std::string> tokens = splitTokens(line, " ,");
    if (tokens.empty() || tokens[0][0] < '0' || tokens[0][0] > '9') continue;
    int value = 0;
    if (!parseWholeInt(tokens[0], value)) {
      reportNumberError(path, in.lineNumber(), "number of groups", tokens[0]);
      return -1;
    }
    count = static_cast<std::size_t>(value);
    haveCount = true;
  }
  if (r < 0) return -1;
  if (!haveCount) {
    std::cout << " " << path << " ends before its number of groups!\n";
    return -1;
  }
  if (count > maxGroups - table.groups.size()) {
    std::cout << " " << path << ": more than " << maxGroups << " groups in all GAV files!\n";
    return -1;
  }

  for (std::size_t i = 0; i < count; ++i) {
    r = in.read(line, maxLineLength);
    if (r < 0) return -1;
    if (r == 1) {
      std::cout << " " << path << " ends after " << i << " of " << count << " groups!\n";
      return -1;
    }
    std::size_t begin = line.find_first_not_of(" ,");
    if (begin == std::string::npos) {
      std::cout << " " << path << ", line " << in.lineNumber() << ": no group name!\n";
      return -1;
    }
    std::size_t end = line.find_first_of(" ,", begin);
    if (end == std::string::npos) end = line.size();
    gavGroup group;
    group.name = upperCase(line.substr(begin, end - begin));
    if (group.name.size() > maxGroupNameLength) {
      std::cout << " " << path << ", line " << in.lineNumber() << ": group name [" << group.name
                << "] longer than " << maxGroupNameLength << " characters!\n";
      return -1;
    }
    // A name that reaches the value columns would lend its digits to Hf.
    for (std::size_t k = firstValueColumn; k < end; ++k) {
      if (isNumberCharacter(line[k])) {
        std::cout << " " << path << ", line " << in.lineNumber() << ": group name [" << group.name
                  << "] runs into the value columns!\n";
        return -1;
      }
    }
    for (int k = 0; k < valueCount; ++k) {
      const std::size_t start = firstValueColumn + valueWidth * static_cast<std::size_t>(k);
      if (!windowValue(line, start, group.value[k])) {
        std::string text = line.substr(start, valueWidth);
        text = text.substr(text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        reportNumberError(path, in.lineNumber(), std::string(valueNames[k]) + " of " + group.name,
                          text);
        return -1;
      }
    }
    table.firstIndex.emplace(group.name, table.groups.size());
    table.groups.push_back(group);
  }
  in.close();
  std::cout << " - " << count << " Groups\n";
  return 0;
}

// The tokens of one species line, taken in order.
struct tokenCursor {
  std::vector<std::string> tokens;
  std::size_t next = 0;
  bool take(std::string& token) {
    if (next >= tokens.size()) return false;
    token = tokens[next++];
    return true;
  }
};

// Where the species line being read stands, named in its refusals.
std::string speciesFile;
long speciesLine = 0;

int refuseSpecies(const std::string& reason) {
  std::cout << "- " << reason << ". - ABORT! (" << speciesFile << ", line " << speciesLine << ")\n";
  return -1;
}

int incompleteLine() { return refuseSpecies("species line ends early"); }

int badInteger(const std::string& token, const std::string& field) {
  return refuseSpecies(field + " [" + token + "] is not an integer");
}

// Reads the next token as an integer into value; -1 after the abort message.
int takeInteger(tokenCursor& cursor, int& value, const std::string& field) {
  std::string token;
  if (!cursor.take(token)) return incompleteLine();
  if (!parseInteger(token, value)) return badInteger(token, field);
  return 0;
}

// Adds count times the group's values; a missing value is noted instead.
void addGroup(const gavGroup& group, int count, double sum[], const gavGroup* missing[]) {
  if (count == 0) return;
  for (int k = 0; k < valueCount; ++k) {
    if (group.value[k] == missingValue) {
      if (!missing[k]) missing[k] = &group;
    } else {
      sum[k] += count * group.value[k];
    }
  }
}

// One species line to one row: 1 at the end of input, 0 after a row, -1 after
// an abort message.
int processSpecies(lineInput& in, std::ostream& out, const heatConfig& config,
                   const gavTable& table) {
  std::string line;
  std::vector<std::string> tokens;
  for (;;) {
    int r = in.read(line, maxLineLength);
    if (r != 0) return r == 1 ? 1 : -1;
    tokens = splitTokens(line, " ,\t");
    if (!tokens.empty() && tokens[0][0] != '!') break;
  }
  speciesFile = in.name();
  speciesLine = in.lineNumber();
  const std::string name = tokens[0];
  std::cout << " - proccessing species " << name << " ";
  if (name.size() > maxSpeciesNameLength)
    return refuseSpecies("species name longer than " + std::to_string(maxSpeciesNameLength) +
                         " characters");

  tokenCursor cursor;
  cursor.tokens = splitTokens(upperCase(line), " ,\t");
  cursor.next = 1;
  std::string kind, token;
  if (!cursor.take(kind)) return incompleteLine();
  const bool radical = (kind == "R");

  std::vector<std::pair<std::size_t, int>> elements;
  for (;;) {
    if (!cursor.take(token)) return incompleteLine();
    if (token == "$") break;
    if (elements.size() == static_cast<std::size_t>(maxElementPairs))
      return refuseSpecies("too many elements");
    std::size_t index = 0;
    while (index < config.elementList.size() && config.elementList[index] != token) ++index;
    if (index == config.elementList.size()) return refuseSpecies("unknown element");
    int count = 0;
    if (takeInteger(cursor, count, "count of " + token) != 0) return -1;
    elements.emplace_back(index, count);
  }

  double sum[valueCount] = {0.0};
  const gavGroup* missing[valueCount] = {nullptr};
  int pairs = 0;
  for (;;) {
    if (!cursor.take(token)) return incompleteLine();
    if (token == "$") break;
    if (pairs == maxGroupPairs) return refuseSpecies("too many groups");
    const gavGroup* group = table.find(token);
    if (!group) return refuseSpecies("unknown group");
    int count = 0;
    if (takeInteger(cursor, count, "count of " + token) != 0) return -1;
    addGroup(*group, count, sum, missing);
    ++pairs;
  }
  if (radical) {
    if (!cursor.take(token)) return incompleteLine();
    const gavGroup* group = table.find(token);
    if (!group) return refuseSpecies("unknown group");
    addGroup(*group, 1, sum, missing);
    sum[0] -= hydrogenAtomEnthalpy;
  }
  int rotors = 0, symmetry = 0;
  if (takeInteger(cursor, rotors, "rotor count") != 0 ||
      takeInteger(cursor, symmetry, "symmetry number") != 0)
    return -1;
  // A chiral species carries its optical-isomer count after the symmetry
  // number; a line without it (every achiral species, every older file)
  // counts one.
  int opticalIsomers = 1;
  if (cursor.take(token)) {
    if (!parseInteger(token, opticalIsomers) || opticalIsomers < 1)
      return refuseSpecies("optical-isomer count [" + token + "] is not a whole number of 1 or more");
    if (cursor.take(token)) return refuseSpecies("[" + token + "] after the optical-isomer count");
  }

  // Hf and S are printed as numbers, so neither may rest on a missing value;
  // a Cp column with a missing value is left blank.
  if (missing[0]) return refuseSpecies("group [" + missing[0]->name + "] has no Hf value");
  if (missing[1]) return refuseSpecies("group [" + missing[1]->name + "] has no S value");
  if (symmetry < 1) return refuseSpecies("symmetry number below 1");

  const double hf = joulePerCalorie * sum[0];
  const double s = joulePerCalorie * (sum[1] - gasConstant * std::log(static_cast<double>(symmetry)) +
                                      gasConstant * std::log(static_cast<double>(opticalIsomers)));
  std::string row = " " + leftField(name.substr(0, 10), 10) + formatText("%8.2f %8.2f ", hf, s);
  for (int k = 2; k < valueCount; ++k)
    row += missing[k] ? std::string(8, ' ') : formatText(" %7.2f", joulePerCalorie * sum[k]);
  row += " " + leftField(name.size() > 10 ? name.substr(10) : std::string(), 8);
  row += "htsum   ";
  for (int i = 0; i < maxElementPairs; ++i) {
    if (static_cast<std::size_t>(i) < elements.size())
      row += " " + leftField(config.elementList[elements[i].first], 2) +
             formatText("%3d", elements[i].second);
    else
      row += "     0";
  }
  row += formatText(" G%2d\n", rotors);
  out << row;
  std::cout << "- done.\n";
  return 0;
}

int fileError() {
  std::cout << " File I/O error!\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (usageRequested(argc, argv)) {
    std::cout << " Usage: heatsum infile outfile\n";
    std::cout << "  group-additivity thermochemistry of the species group lines of infile\n"
                 "  (vizodaz's <base>_asl.inp), from thermcfg.dat and its GAV files in the\n"
                 "  folder named by BRALO_LIB\n";
    return 0;
  }
  if (argc != 3) {
    std::cout << " Usage: heatsum infile outfile\n";
    return 1;
  }
  const std::string prefix = libraryPrefix();
  // The messages above name the path; this line says where the folder came from.
  auto libraryFailure = [&prefix]() {
    std::cout << " BRALO_LIB names the library folder"
              << (prefix.empty() ? " (unset: the working directory)" : "") << ".\n";
    return 1;
  };
  heatConfig config;
  if (readConfig(prefix, config) != 0) return libraryFailure();
  gavTable table;
  for (const std::string& file : config.gavFiles)
    if (readGavFile(prefix, file, table) != 0) return libraryFailure();
  std::cout << " --- total " << table.groups.size() << " Groups\n";

  lineInput in;
  if (in.open(argv[1]) != 0) return 1;
  // The output may be none of the files read: the species lines, thermcfg.dat
  // or a GAV file of the library.
  std::vector<std::string> inputs = {argv[1], prefix + "thermcfg.dat"};
  for (const std::string& file : config.gavFiles) inputs.push_back(prefix + file);
  if (refuseOverwrite(argv[2], inputs) != 0) return 1;
  // The table replaces an earlier file of its name only when complete.
  outputRun run;
  pendingOutput output;
  if (openOutput(output, argv[2]) != 0) {
    in.close();
    return 1;
  }
  std::ostream& out = output.stream;
  std::cout << " --- processing header\n";
  std::string title;
  int r = in.read(title, maxTitleLength);
  if (r < 0) return 1;
  if (r == 1) return fileError();
  out << "  UNITS:KJ\n";
  if (!out.flush()) return fileError();
  out << " " << leftField(title, maxTitleLength) << "\n";
  out << " SPECIES       Hf       S    Cp 300     400     500     "
      << "600     800     1000     1500     DATE        ELEMENTS\n";

  while ((r = processSpecies(in, out, config, table)) == 0) {
  }
  in.close();
  if (r < 0) return 1;
  if (output.close() != 0 || run.commit() != 0) return fileError();
  return 0;
}
