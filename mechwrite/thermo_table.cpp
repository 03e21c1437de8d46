#include "mechwrite/thermo_table.h"

#include <array>
#include <fstream>
#include <iostream>
#include <vector>

#include "core/number_text.h"
#include "core/text_util.h"
#include "mechwrite/line_io.h"
#include "mechwrite/text_format.h"

namespace {

// The line after "THERMO" is the temperature line ("300.0 1000.0 5000.0") when
// it holds nothing but numbers, in whatever column it starts.
bool isTemperatureLine(const std::string& line) {
  std::vector<std::string> fields;
  if (splitString(line, " ", fields) == 0) return false;
  for (const std::string& field : fields)
    if (!isPlainNumber(field)) return false;
  return true;
}

}  // namespace

std::string userSource(const std::string& fileName) { return "user:" + fileName; }
std::string librarySource(const std::string& fileName) { return "library:" + fileName; }

void thermoTable::reset() {
  species.clear();
  loadOrder.clear();
  openedSources.clear();
  species["m"] = speciesThermo();
  species["M"] = speciesThermo();
}

int thermoTable::read(const std::string& path, const std::string& source) {
  std::ifstream in;
  if (!openForReading(in, path)) return -1;
  openedSources.insert(source);
  std::string line;
  bool afterThermo = false;
  long lineNumber = 0;
  while (readLine(in, line) == 0) {
    ++lineNumber;
    bool temperatureSlot = afterThermo;
    afterThermo = false;
    if (line.size() <= 2) continue;
    if (startsWithKeyword(line, "END")) break;
    if (line.size() <= 5) continue;
    if (startsWithKeyword(line, "THERMO")) {
      afterThermo = true;
      continue;
    }
    if (temperatureSlot && isTemperatureLine(line)) continue;
    if (line[0] == '!' || line[0] == ' ') continue;
    std::array<std::string, 4> lines;
    lines[0] = line;
    const long firstLine = lineNumber;
    for (int i = 1; i < 4; ++i) {
      if (readLine(in, lines[i]) != 0) return -1;
      ++lineNumber;
    }
    speciesThermo record;
    const int parsed = record.parse(lines);
    if (parsed == -2) {  // refused, and the run with it
      reportNumberError(path, firstLine + record.badLine - 1, record.badField, record.badToken);
      return -1;
    }
    if (parsed != 0) return -1;  // a line too short for its fields
    record.source = source;
    std::string name = headBefore(line, ' ').substr(0, thermoNameLength);
    if (species.emplace(name, record).second) loadOrder.push_back(name);
  }
  return 0;
}

int thermoTable::loadUser(const std::string& fileName) {
  std::size_t before = species.size();
  if (read(fileName, userSource(fileName)) != 0) return -1;
  std::cout << species.size() - before << " thermodata loaded from [" << fileName << "]\n";
  return 0;
}

int thermoTable::loadLibrary(const std::string& fileName, const libPath& folder) {
  std::size_t before = species.size();
  if (read(folder.filePath(fileName), librarySource(fileName)) != 0) return -1;
  std::cout << species.size() - before << " thermodata loaded from [" << fileName << "]\n";
  return 0;
}

void thermoTable::markAllUsed() {
  for (auto& entry : species) entry.second.used = 1;
}

std::set<int> thermoTable::usedElements() const {
  elementCounts sum;
  for (const auto& entry : species)
    if (entry.second.used) sum.add(entry.second.composition);
  std::set<int> out;
  for (const auto& entry : sum.atoms) out.insert(entry.first);
  return out;
}
