// The run's thermo table: every species known from the library thermo files
// and the user's thermo file, with its composition, polynomials and use mark.
#ifndef BRALO_MECHWRITE_THERMO_TABLE_H
#define BRALO_MECHWRITE_THERMO_TABLE_H

#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/library_io.h"
#include "mechwrite/thermo_record.h"

/// Longest species name of a thermo record; longer names are cut.
constexpr std::size_t thermoNameLength = 18;

/// Species name -> thermo data. The first data loaded for a name stays.
class thermoTable {
 public:
  std::map<std::string, speciesThermo> species;
  /// Names in the order their records were stored, so that the writers give
  /// out each file's records in file order.
  std::vector<std::string> loadOrder;
  /// Sources (see sourceTag) whose file could be opened.
  std::set<std::string> openedSources;

  thermoTable() { reset(); }
  /// Empties the table and enters the third bodies "m" and "M" without data.
  void reset();
  /// Reads one thermo file, tagging its records with the source; -1 when it
  /// cannot be opened or a record is cut short (the records before it stay).
  int read(const std::string& path, const std::string& source);
  /// Reads a file named as given (relative to the working directory) and
  /// prints its count line; -1 without a message.
  int loadUser(const std::string& fileName);
  /// Reads a file of the library folder and prints its count line; -1 without a message.
  int loadLibrary(const std::string& fileName, const libPath& folder);
  void markAllUsed();
  /// Atomic numbers occurring in the composition of a used species, ascending.
  std::set<int> usedElements() const;
  bool has(const std::string& name) const { return species.count(name) != 0; }
  /// Record of a name; a fresh record is entered for an absent name.
  speciesThermo& at(const std::string& name) { return species[name]; }
};

/// The source tag of a user file and of a library file of the given name.
std::string userSource(const std::string& fileName);
std::string librarySource(const std::string& fileName);

#endif
