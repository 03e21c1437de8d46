// The type library: 32-bit molecule type codes to the type names that drive
// naming and the choice of reaction classes (typ_mol.dat).
#ifndef BRALO_PROPERTIES_TYPE_LIBRARY_H
#define BRALO_PROPERTIES_TYPE_LIBRARY_H

#include <cstdint>
#include <map>
#include <string>

#include "core/library_io.h"

/// Bit of the type code that marks a ring; cleared for the ring-free code.
constexpr std::uint32_t typeRingBit = 0x08000000u;

/// Map from type code to type name, loaded once per run.
class typeLibrary {
 public:
  std::map<std::uint32_t, std::string> names;

  /// Loads typ_mol.dat from BRALO_LIB; a failure is reported and the run goes on.
  typeLibrary();
  /// Replaces the map with the "typeMolec{ code name ... }" record of the file; 0 or -1.
  int read(const std::string& fileName, const libPath& path);
  /// Name of the code; empty when it has none (the map is not changed).
  std::string name(std::uint32_t code) const;
  /// Name of the code, else the ring-free code's name with ".cyc", else empty.
  std::string getNameCyc(std::uint32_t code) const;
};

#endif
