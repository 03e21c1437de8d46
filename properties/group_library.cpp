// Loading of the main, cyclic and radical group tables and name lookups.
#include <fstream>
#include <iostream>

#include "properties/groups.h"

namespace {

// A name token is the text between "[" and "]"; 0 or -1.
int nameOfToken(const std::string& token, std::string& name) {
  if (token.size() < 2 || token.front() != '[' || token.back() != ']') return -1;
  name = token.substr(1, token.size() - 2);
  return 0;
}

}  // namespace

groupLibrary::groupLibrary() {
  libPath path;
  load("grp_main.dat", "grp_cyc.dat", "grp_rad.dat", path);
}

int groupLibrary::load(const std::string& mainFile, const std::string& cyclicFile,
                       const std::string& radicalFile, const libPath& path) {
  // Tables after a failing file stay empty, as on a first load.
  mainGroups.clear();
  cyclicGroups.clear();
  radicalGroups.clear();
  if (readGroups(mainGroups, mainFile, path) != 0) {
    std::cout << "Error reading main group list.\n" << std::flush;
    return -1;
  }
  if (readCyclic(cyclicFile, path) != 0) {
    std::cout << "Error reading cyclic group list.\n" << std::flush;
    return -1;
  }
  if (readGroups(radicalGroups, radicalFile, path) != 0) {
    std::cout << "Error reading radical group list.\n" << std::flush;
    return -1;
  }
  return 0;
}

int groupLibrary::readGroups(groupTable& table, const std::string& fileName,
                             const libPath& path) {
  table.clear();
  std::ifstream in(path.filePath(fileName));
  if (!in) return -1;
  std::string token;
  std::string name;
  while (readToken(in, token) == 0) {
    groupAtom atom;
    if (nameOfToken(token, name) != 0 || atom.read(in) != 0) return -1;
    atom.sortNeighbors();
    insertGroup(table, atom, name);
  }
  std::cout << table.size() << " groups loaded from [" << fileName << "]\n" << std::flush;
  return 0;
}

int groupLibrary::readCyclic(const std::string& fileName, const libPath& path) {
  cyclicGroups.clear();
  std::ifstream in(path.filePath(fileName));
  if (!in) return -1;
  std::string token;
  std::string name;
  while (readToken(in, token) == 0) {
    groupCyclic ring;
    if (nameOfToken(token, name) != 0 || ring.read(in) != 0) return -1;
    ring.canonicalize();
    cyclicGroups.emplace(ring.key(), cyclicEntry{ring, name});
  }
  std::cout << cyclicGroups.size() << " cyclic groups loaded from [" << fileName << "]\n"
            << std::flush;
  return 0;
}

void groupLibrary::insertGroup(groupTable& table, const groupAtom& atom, const std::string& name) {
  table.emplace(atom.key(), groupEntry{atom, name});
}

std::string groupLibrary::groupName(const groupTable& table, const groupAtom& atom) {
  auto it = table.find(atom.key());
  return it == table.end() ? std::string("?") : it->second.name;
}

std::string groupLibrary::cyclicGroupName(const groupCyclic& ring) const {
  auto it = cyclicGroups.find(ring.key());
  return it == cyclicGroups.end() ? std::string("?") : it->second.name;
}

void groupList::clear() {
  cyclicGroup.clear();
  radicalGroup.clear();
  groupCounts.clear();
}
