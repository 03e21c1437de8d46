// The tuning library (rxn_tune.dat): switches and coefficients of the
// reaction classes, looked up by key as a pair of numbers.
#ifndef BRALO_GENERATOR_TUNE_LIBRARY_H
#define BRALO_GENERATOR_TUNE_LIBRARY_H

#include <map>
#include <string>
#include <utility>

#include "core/library_io.h"

/// Key -> (first value, second value); a key the file lacks reads as (1.0, 0.0).
class rxnTuneLibrary {
 public:
  std::map<std::string, std::pair<double, double>> params;

  /// Loads rxn_tune.dat from the library folder; a failure is reported and the run goes on.
  rxnTuneLibrary();
  /// Reads key/value/value triples; 0, or -1 when the file cannot be opened or a triple is incomplete.
  int read(const std::string& fileName, const libPath& path);
  /// The pair of the key, entered as (1.0, 0.0) when absent.
  const std::pair<double, double>& param(const std::string& key);
};

#endif
