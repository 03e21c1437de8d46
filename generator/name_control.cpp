// Automatic species names: base name + a lower-case suffix counted per base.
#include "generator/name_control.h"

#include <climits>
#include <cstdint>
#include <iostream>

namespace {

constexpr int alphabetSize = 26;

// Number of suffixes shorter than d letters: 1 + 26 + ... + 26^(d-1).
std::int64_t suffixesShorterThan(int d) {
  std::int64_t total = 0;
  std::int64_t power = 1;
  for (int i = 0; i < d; ++i) {
    total += power;
    power *= alphabetSize;
  }
  return total;
}

}  // namespace

std::string baseNameCntrl::idxToSfx(int index) {
  if (index < 0) {
    std::cout << "ERROR baseNameCntrl::idxToSfx [idx < 0]\n";
    return std::string();
  }
  int d = 0;
  while (suffixesShorterThan(d + 1) <= index) ++d;
  std::int64_t rest = index - suffixesShorterThan(d);
  std::string suffix(d, 'a');
  for (int k = d - 1; k >= 0; --k) {
    suffix[k] = static_cast<char>('a' + rest % alphabetSize);
    rest /= alphabetSize;
  }
  return suffix;
}

int baseNameCntrl::sfxToIdx(const std::string& suffix) {
  std::int64_t value = 0;
  for (char c : suffix) {
    if (c < 'a' || c > 'z') return -1;
    // Past INT_MAX - 1 the next index could not be counted: such a tail is
    // treated like any other text that is not a suffix.
    if (value > INT_MAX) continue;
    value = value * alphabetSize + (c - 'a');
  }
  value += suffixesShorterThan(static_cast<int>(suffix.size() > 8 ? 9 : suffix.size()));
  if (value >= INT_MAX) return -1;
  return static_cast<int>(value);
}

int& baseNameCntrl::regBase(const std::string& base, const nameControl& names) {
  auto found = nextIndex.find(base);
  if (found != nextIndex.end()) return found->second;
  std::vector<std::string> list;
  names.namesWithPrefix(base, list);
  int m = 0;
  for (const std::string& name : list) {
    int i = sfxToIdx(name.substr(base.size()));
    if (i > m) m = i;
  }
  return nextIndex.emplace(base, m + 1).first->second;
}

void baseNameCntrl::regSfx(const std::string& base, const std::string& suffix,
                           const nameControl& names) {
  int& next = regBase(base, names);
  int i = sfxToIdx(suffix);
  if (i >= next) next = i + 1;
}

void baseNameCntrl::regFixed(const std::string& name) {
  auto at = nextIndex.lower_bound(name);
  if (at != nextIndex.end() && at->first == name) {
    if (at->second < 1) at->second = 1;
    return;
  }
  if (at == nextIndex.begin()) return;
  --at;
  if (name.compare(0, at->first.size(), at->first) == 0 && at->second < INT_MAX) ++at->second;
}

int nameControl::addName(const std::string& name) {
  return usedNames.insert(name).second ? 0 : -1;
}

int nameControl::namesWithPrefix(const std::string& prefix, std::vector<std::string>& list) const {
  list.clear();
  for (auto it = usedNames.lower_bound(prefix);
       it != usedNames.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
    list.push_back(*it);
  return static_cast<int>(list.size());
}

std::string nameControl::regBaseAuto(const std::string& base) {
  int& next = bases.regBase(base, *this);
  // A library or fuel name with a lower-case tail may lie ahead of the
  // counter; such names are stepped over so that no name is handed out twice.
  while (next < INT_MAX) {
    std::string name = base + baseNameCntrl::idxToSfx(next);
    ++next;
    if (addName(name) == 0) return name;
  }
  std::cout << "ERROR nameControl::regBaseAuto [no free suffix for " << base << "]\n";
  return base + baseNameCntrl::idxToSfx(INT_MAX);
}

std::string nameControl::regName(const std::string& base, const std::string& suffix) {
  std::string name = base + suffix;
  if (addName(name) == 0) {
    bases.regSfx(base, suffix, *this);
    return name;
  }
  return regBaseAuto(base);
}

std::string nameControl::regFixedName(const std::string& name, const std::string& base) {
  if (addName(name) == 0) {
    bases.regFixed(name);
    return name;
  }
  return regBaseAuto(base);
}

void nameControl::clear() {
  usedNames.clear();
  bases.nextIndex.clear();
}
