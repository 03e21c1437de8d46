// Molecule library: reading mol_main.dat and searching species by structure and name.
#include "generator/species_library.h"

#include <fstream>
#include <iostream>

#include "generator/name_control.h"
#include "properties/groups.h"

speciesLibEntry::speciesLibEntry(molecule& m, const groupLibrary& groups) { assign(m, groups); }

int speciesLibEntry::assign(molecule& m, const groupLibrary& groups) {
  rxnFlag = m.rxnFlag;
  if (rxnFlag != 0) {
    if (m.unique == 0) m.makeUnique();
    typeCode = m.getTypeCode(groups);
  } else {
    typeCode = 0;
  }
  name = m.name;
  structure = m.info;
  formula = structure.getFormula();
  return 0;
}

bool speciesLibEntry::isLibRO2() const {
  return structure.isPeroxyRadical() != 0 && name != "HO2" && name != "CH3OO" && rxnFlag != 0;
}

void speciesLibrary::append(const speciesLibEntry& entry) {
  int position = size();
  entries_.push_back(entry);
  byFormula_[entry.formula].push_back(position);
  byName_[entry.name].push_back(position);
}

void speciesLibrary::erase(int position) {
  if (position < 0 || position >= size()) return;
  entries_.erase(entries_.begin() + position);
  rebuildIndexes();
}

void speciesLibrary::clear() {
  entries_.clear();
  byFormula_.clear();
  byName_.clear();
}

void speciesLibrary::rebuildIndexes() {
  byFormula_.clear();
  byName_.clear();
  for (int i = 0; i < size(); ++i) {
    byFormula_[entries_[i].formula].push_back(i);
    byName_[entries_[i].name].push_back(i);
  }
}

int speciesLibrary::read(const std::string& fileName, const libPath& path, nameControl& names,
                         const groupLibrary& groups) {
  int before = size();
  std::ifstream in(path.filePath(fileName), std::ios::binary);
  if (!in) return -1;
  while (true) {
    speciesLibEntry entry;
    if (readEntry(entry, in, names, groups) != 0) break;
    append(entry);
  }
  // A record with a number that is not one ends the library with an error,
  // not as if the file ended there.
  if (reportNotedNumber(path.filePath(fileName), in)) return -1;
  in.close();
  std::cout << (size() - before) << " molecules read from [" << fileName << "]\n";
  return 0;
}

int speciesLibrary::readEntry(speciesLibEntry& entry, std::istream& in, nameControl& names,
                              const groupLibrary& groups) {
  molecule m;
  if (m.read(in) != 0) return -1;
  entry.assign(m, groups);
  std::string registered = names.regFixedName(entry.name, entry.formula);
  if (registered != entry.name) {
    std::cout << "WARNING name [" << entry.name << "] already used. changed to [" << registered
              << "]\n";
    entry.name = registered;
  }
  return 0;
}

int speciesLibrary::findByMolecule(const molecule& m) const { return findByStructure(m.info); }

int speciesLibrary::findByStructure(const molecInfo& structure) const {
  auto found = byFormula_.find(structure.getFormula());
  if (found == byFormula_.end()) return npos;
  for (int position : found->second)
    if (entries_[position].structure.isSame(structure)) return position;
  return npos;
}

int speciesLibrary::findByName(const std::string& name) const {
  auto found = byName_.find(name);
  if (found == byName_.end() || found->second.empty()) return npos;
  return found->second.front();
}

void speciesLibrary::eraseIfNoRxn(const molecule& m) {
  int position = findByStructure(m.info);
  if (position != npos && entries_[position].rxnFlag == 0) erase(position);
}
