// The element table: atomic numbers to symbols, valences and formula ranks,
// loaded from elm_tbl.dat by the one global table before main runs.
#ifndef BRALO_CORE_ELEMENT_TABLE_H
#define BRALO_CORE_ELEMENT_TABLE_H

#include <istream>
#include <map>
#include <string>
#include <utility>

#include "core/library_io.h"

/// One element record of elm_tbl.dat.
class element {
 public:
  std::string symbol;
  int valence = 0;
  int extraValence = 0;
  int formulaRank = 10000;

  /// Reads "element{ symbol valence extra rank }"; 0 on success, -1 otherwise.
  int read(std::istream& in);
};

/// The table of elements; exactly one global instance per program.
class elementTable {
 public:
  std::map<int, element> elements;
  element unknownElement;
  std::map<int, std::string> subshells;
  int maxElectrons = 102;

  /// Builds the sub-shell data, prints the version line and loads elm_tbl.dat.
  elementTable();
  void init();
  /// Loads the table; 0 when read to its closing "}", -1 otherwise.
  int read(const std::string& fileName, const libPath& path);
  /// Atomic number of a symbol (any case); -1 when none.
  int numberOf(const std::string& symbol) const;
  /// Record of an atomic number; unknownElement, after a message, when absent.
  const element& get(int atomicNumber) const;
  /// Valence of an atom of element z with the given charge; extra valence in the out value.
  int valence(int atomicNumber, int charge, int& extraValence) const;
  /// Electrons in the outermost occupied sub-shell of n electrons, with its label; -1 out of range.
  int outerSubshell(int electrons, std::string& label) const;
  /// Display symbol ("Cl" for "CL"); empty for an unknown atomic number.
  std::string symbol(int atomicNumber) const;
  /// True when the table holds the atomic number.
  bool has(int atomicNumber) const { return elements.count(atomicNumber) != 0; }
};

/// The global element table.
extern elementTable globalElements;

/// Rebuilds `byRank` (formulaRank -> (atomic number, count)) from atomic number -> count.
void sortByFormulaRank(const std::map<int, int>& counts,
                       std::map<int, std::pair<int, int>>& byRank);

#endif
