// The molecule library: species whose structure and name the run knows,
// each with a flag telling whether its reactions are in the mechanism.
#ifndef BRALO_GENERATOR_SPECIES_LIBRARY_H
#define BRALO_GENERATOR_SPECIES_LIBRARY_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/library_io.h"
#include "core/molecule.h"

class groupLibrary;
class nameControl;

/// One known species, held by value.
class speciesLibEntry {
 public:
  std::string name;
  molecInfo structure;
  /// Non-zero when the species' reactions are already in the mechanism.
  int rxnFlag = 0;
  /// Formula text of the structure, the pre-filter of structure searches.
  std::string formula;
  /// Type code; only set when rxnFlag is non-zero.
  std::uint32_t typeCode = 0;

  speciesLibEntry() = default;
  speciesLibEntry(molecule& m, const groupLibrary& groups);
  /// Fills the entry from the molecule, canonicalising a flagged molecule first; gives 0.
  int assign(molecule& m, const groupLibrary& groups);
  /// A peroxy radical other than HO2 and CH3OO whose reactions are present.
  bool isLibRO2() const;
};

/// Species in insertion order; searches give the first match in that order.
///
/// Searches go through indexes by formula and by name, so their cost does
/// not grow with the number of species of other formulas. Positions are
/// indices; erase moves the later entries up by one. Registering a product
/// may append or erase entries, so the library is walked over a copy.
class speciesLibrary {
 public:
  static constexpr int npos = -1;

  /// Number of entries.
  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  const speciesLibEntry& at(int position) const { return entries_.at(position); }
  /// A copy of the entries: walking it stays valid while the library changes.
  std::vector<speciesLibEntry> entries() const { return entries_; }

  /// Appends an entry at the end.
  void append(const speciesLibEntry& entry);
  /// Removes the entry at the position, keeping the order of the others.
  void erase(int position);
  /// Removes everything.
  void clear();

  /// Reads mol_main.dat-style records from the library folder; 0, or -1 when the file cannot be opened.
  int read(const std::string& fileName, const libPath& path, nameControl& names,
           const groupLibrary& groups);
  /// Reads one record into the entry and registers its name; 0 or -1.
  int readEntry(speciesLibEntry& entry, std::istream& in, nameControl& names,
                const groupLibrary& groups);

  /// First entry with the molecule's structure; npos when none.
  int findByMolecule(const molecule& m) const;
  /// First entry with the same structure; npos when none.
  int findByStructure(const molecInfo& structure) const;
  /// First entry with exactly that name; npos when none.
  int findByName(const std::string& name) const;
  /// Removes the first entry with the molecule's structure when its rxnFlag is 0.
  void eraseIfNoRxn(const molecule& m);

 private:
  std::vector<speciesLibEntry> entries_;
  /// Formula -> positions of the entries of that formula, ascending.
  std::map<std::string, std::vector<int>> byFormula_;
  /// Name -> positions of the entries of that name, ascending.
  std::map<std::string, std::vector<int>> byName_;

  void rebuildIndexes();
};

#endif
