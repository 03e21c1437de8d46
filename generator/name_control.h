// The name registry of one generation run: every species name in use and,
// per base name, the suffix that its next automatic name receives.
#ifndef BRALO_GENERATOR_NAME_CONTROL_H
#define BRALO_GENERATOR_NAME_CONTROL_H

#include <map>
#include <set>
#include <string>
#include <vector>

class nameControl;

/// Counters of automatic suffixes, one per base name.
///
/// Suffixes are lower-case letter strings numbered bijectively in base 26:
/// 0 is the empty suffix, 1..26 are a..z, 27..702 are aa..zz, and so on.
class baseNameCntrl {
 public:
  /// Base name -> index of the suffix that its next automatic name receives.
  std::map<std::string, int> nextIndex;

  /// The suffix of an index; empty (after a message) for a negative index.
  static std::string idxToSfx(int index);
  /// The index of a suffix; -1 for a character outside a-z, or for an index
  /// too large to be counted past in a signed 32-bit integer.
  static int sfxToIdx(const std::string& suffix);
  /// The counter of the base, created from the names already in use.
  int& regBase(const std::string& base, const nameControl& names);
  /// Keeps the counter of the base ahead of an explicitly registered suffix.
  void regSfx(const std::string& base, const std::string& suffix, const nameControl& names);
  /// Counter correction after a name from the molecule library was registered.
  void regFixed(const std::string& name);
};

/// All names in use in the run, and the automatic-suffix counters.
class nameControl {
 public:
  std::set<std::string> usedNames;
  baseNameCntrl bases;

  /// 0 when the name was free and is now used; -1 when it was taken already.
  int addName(const std::string& name);
  /// 1 when the name is in use.
  bool isUsed(const std::string& name) const { return usedNames.count(name) != 0; }
  /// Replaces the list by every used name that begins with the prefix; their number.
  int namesWithPrefix(const std::string& prefix, std::vector<std::string>& list) const;
  /// A new automatic name of the base: base + the next suffix that is free.
  std::string regBaseAuto(const std::string& base);
  /// Registers base + suffix, or an automatic name of the base when that is taken.
  std::string regName(const std::string& base, const std::string& suffix);
  /// Registers a library name, or an automatic name of the base when that is taken.
  std::string regFixedName(const std::string& name, const std::string& base);
  /// Forgets every name and counter.
  void clear();
};

#endif
