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

// Reads "[name] record" pairs to the end of the file; `store` puts a record
// into its table and gives the table's size. Prints the load line at the end.
template <class Record, class Store>
int readNamedRecords(const std::string& fileName, const libPath& path, const char* loaded,
                     Store store) {
  std::ifstream in(path.filePath(fileName));
  if (!in) return -1;
  std::string token;
  std::string name;
  std::size_t size = 0;
  while (readToken(in, token) == 0) {
    Record record;
    if (nameOfToken(token, name) != 0 || record.read(in) != 0) {
      reportNotedNumber(path.filePath(fileName), in);
      return -1;
    }
    size = store(record, name);
  }
  std::cout << size << loaded << fileName << "]\n" << std::flush;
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
    printLibraryFile(path, mainFile);
    return -1;
  }
  if (readCyclic(cyclicFile, path) != 0) {
    std::cout << "Error reading cyclic group list.\n" << std::flush;
    printLibraryFile(path, cyclicFile);
    return -1;
  }
  if (readGroups(radicalGroups, radicalFile, path) != 0) {
    std::cout << "Error reading radical group list.\n" << std::flush;
    printLibraryFile(path, radicalFile);
    return -1;
  }
  return 0;
}

int groupLibrary::readGroups(groupTable& table, const std::string& fileName,
                             const libPath& path) {
  table.clear();
  auto store = [&table](groupAtom& atom, const std::string& name) {
    atom.sortNeighbors();
    insertGroup(table, atom, name);
    return table.size();
  };
  return readNamedRecords<groupAtom>(fileName, path, " groups loaded from [", store);
}

int groupLibrary::readCyclic(const std::string& fileName, const libPath& path) {
  cyclicGroups.clear();
  auto store = [this](groupCyclic& ring, const std::string& name) {
    ring.canonicalize();
    cyclicGroups.emplace(ring.key(), cyclicEntry{ring, name});
    return cyclicGroups.size();
  };
  return readNamedRecords<groupCyclic>(fileName, path, " cyclic groups loaded from [", store);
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
