// Alkane structure codes: a main chain given by its length, branches hung on
// numbered atoms of their parent chain ("(position-length)", nested to any
// depth), "-" in front to close the main chain into a ring, an optional name
// in square brackets, and word macros from alk_macr.dat for any part of it.
// molecule::setByAlkaneCode (core/molecule.h) builds the carbon skeleton.
#ifndef BRALO_CORE_ALKANE_CODE_H
#define BRALO_CORE_ALKANE_CODE_H

#include <map>
#include <string>
#include <vector>

#include "core/library_io.h"

/// Word macros and the characters that make up their names.
class macroTable {
 public:
  /// Macro name -> value.
  std::map<std::string, std::string> definitions;
  /// Characters that may begin a macro name.
  std::string startChars;
  /// Further characters that may continue a macro name.
  std::string contChars;

  /// Removes all definitions and sets the two character sets.
  void reset(const std::string& start, const std::string& cont);
  /// Reads name/value token pairs from the library file; the first definition
  /// of a name wins. 0 after printing the count line; -1 (no message) when the
  /// file cannot be opened or ends with a name without value.
  int load(const std::string& fileName, const libPath& path);
  /// Value of the name; empty when undefined.
  std::string lookup(const std::string& name) const;
  /// Replaces every macro name in the text by its value (values are not
  /// rescanned); -1 after a message at an undefined name.
  int expand(std::string& text) const;
};

/// One chain of a code.
class alkaneBranch {
 public:
  /// 0 for the main chain, 1 for its branches, and so on.
  int depth = 0;
  /// Index of the chain it hangs on; -1 for the main chain.
  int parent = -1;
  /// 1-based atom of the parent chain it hangs on; 0 for the main chain.
  int position = 0;
  /// Number of carbon atoms.
  int length = 0;
};

/// A parsed alkane structure code with its macro table.
class alkaneCode {
 public:
  /// Name written in square brackets at the front of the code, or empty.
  std::string name;
  /// 1 when the main chain is closed into a ring.
  int ring = 0;
  int nBranches = 0;
  /// The main chain first, then each branch before the branches nested in it.
  std::vector<alkaneBranch> branches;
  macroTable macros;

  /// Loads alk_macr.dat from the library folder (a failure is reported and
  /// the object works without macros).
  alkaneCode();
  /// Forgets the last code; the macros stay.
  void clear();
  /// Name, macro expansion and chains of the code; 0 or -1.
  int parse(std::string& code);
  /// Takes a bracketed name off the front of the code; -1 when "]" is missing.
  int parseName(std::string& code);
  /// Parses "position-length(branch)(branch)..." and appends its records.
  int parseBranch(int depth, int parent, const std::string& text);
};

#endif
