#include "mechwrite/mech_outputs.h"

#include <fstream>
#include <iostream>

#include "core/element_table.h"
#include "mechwrite/line_io.h"
#include "mechwrite/text_format.h"
#include "mechwrite/thermo_normalise.h"

namespace {

// Writes the records of one source in load order; species names go on lines
// that end as soon as they pass 60 characters.
void writeRecords(std::ostream& species, std::ostream& thermoOut, const thermoTable& thermo,
                  const std::string& source, bool usedOnly, int lowerCase) {
  std::string names;
  for (const std::string& name : thermo.loadOrder) {
    const speciesThermo& record = thermo.species.at(name);
    if (record.source != source || (usedOnly && !record.used)) continue;
    names += " " + name;
    if (names.size() > 60) {
      species << names << '\n';
      names.clear();
    }
    thermoOut << normaliseThermoLine1(record.lines[0], lowerCase) << '\n';
    for (int l = 1; l < 4; ++l) thermoOut << normaliseThermoLines(record.lines[l], l + 1) << '\n';
  }
  if (!names.empty()) species << names << '\n';
}

}  // namespace

void writeSpeciesHead(std::ostream& species, const std::set<int>& elements, int lowerCase,
                      std::istream* fuelList) {
  writeHeader(species);
  if (fuelList != nullptr && *fuelList) {
    species << "! fuels:\n";
    std::string line;
    while (readLine(*fuelList, line) == 0) species << "!   " << line << '\n';
    species << "!\n";
  }
  species << "elements\n";
  for (int z : elements) {
    std::string symbol = globalElements.get(z).symbol;
    species << ' ' << (lowerCase ? toLowerStr(symbol) : symbol);
  }
  species << "\nend\n";
}

int writeUsedThermo(std::ostream& species, std::ostream& thermoOut, const std::string& thminName,
                    const thermoTable& thermo, int lowerCase) {
  const std::string source = userSource(thminName);
  if (thermo.openedSources.count(source) == 0) {
    std::cout << " Error reading " << thminName << ".\n";
    return -1;
  }
  writeRecords(species, thermoOut, thermo, source, true, lowerCase);
  return 0;
}

int appendLibraryThermo(std::ostream& species, std::ostream& thermoOut, const std::string& fileName,
                        const thermoTable& thermo, int lowerCase) {
  writeRecords(species, thermoOut, thermo, librarySource(fileName), false, lowerCase);
  return 0;
}

int appendLibraryReactions(std::ostream& reactions, const std::string& fileName,
                           const libPath& folder) {
  std::ifstream in(folder.filePath(fileName));
  if (!in) return 0;
  std::string line;
  while (readLine(in, line) == 0) {
    if (line.size() < 3) continue;
    if (startsWithKeyword(line, "END")) break;
    if (line[0] == '!' || startsWithKeyword(line, "REACTIONS")) continue;
    reactions << line << '\n';
  }
  return 0;
}
