// The rate-macro table: the modified-Arrhenius parameters (and fall-off data)
// behind every symbolic rate label, read from rxn_macr.dat.
#ifndef BRALO_MECHWRITE_RATE_MACROS_H
#define BRALO_MECHWRITE_RATE_MACROS_H

#include <istream>
#include <map>
#include <string>

#include "core/library_io.h"

/// One rate: k = A T^n exp(-E/RT), A in cm, mol, s; E in cal/mol.
class rateMacro {
 public:
  double A = 0;
  double n = 0;
  double E = 0;
  int fallOff = 0;  ///< 1 for "Troe/" macros, which carry the seven values below
  double lowA = 0;
  double lowN = 0;
  double lowE = 0;
  double troeAlpha = 0;
  double troeT3 = 0;  ///< T***, K
  double troeT1 = 0;  ///< T*, K
  double troeT2 = 0;  ///< T**, K

  /// Reads the low-pressure A, n, E and the four Troe values; -1 when one is missing.
  int readFallOff(std::istream& in);
  /// A T^n exp(-E/RT) at the temperature T (K).
  double value(double T) const;
};

/// Gas constant in cal/(mol K), used in every Arrhenius exponent.
constexpr double gasConstantCal = 1.9872065;

/// Macro name -> rate; names are exact, case-sensitive keys; the first definition wins.
class rateMacroTable {
 public:
  std::map<std::string, rateMacro> macros;

  /// Loads rxn_macr.dat from the library folder; on failure prints
  /// "Error reading reaction macro table." and keeps what was read.
  rateMacroTable();
  /// Empties the table and reads the file; -1 when it cannot be opened or a record is cut short.
  int load(const std::string& fileName, const libPath& folder);
  bool has(const std::string& name) const { return macros.count(name) != 0; }
  /// The macro of a name known to be present.
  const rateMacro& get(const std::string& name) const { return macros.at(name); }
};

/// Text to double as the C library's atof reads it (0 when no number leads).
double toDouble(const std::string& text);

#endif
