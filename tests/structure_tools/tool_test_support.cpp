#include "tool_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "../core/molecule_test_support.h"

molecule canonicalOf(const std::string& smiles, const std::string& name) {
  molecule m;
  m.set(structureOf(smiles), name);
  m.makeUnique();
  return m;
}

molecule scrambledOf(const molecule& canonical, std::mt19937& rng) {
  molecule m;
  m.set(renumbered(canonical.info, rng), canonical.name);
  m.rxnFlag = canonical.rxnFlag;
  return m;
}

std::string recordsOf(const std::vector<molecule>& molecules) {
  std::string text;
  for (const molecule& m : molecules) text += recordOf(m);
  return text;
}

std::string listingOf(molecule m) {
  std::ostringstream out;
  m.writeListing(out, shippedGroups(), shippedTypes());
  return out.str();
}

std::vector<molecule> readRecords(const std::string& text) {
  std::istringstream in(text);
  std::vector<molecule> list;
  molecule m;
  while (m.read(in) == 0) list.push_back(m);
  return list;
}

std::string afterBanner(const std::string& console, const std::string& program) {
  std::string banner = "--- Program " + program + " (";
  std::string::size_type at = console.find(banner);
  if (at == std::string::npos) return "<no banner>";
  std::string::size_type end = console.find(") ---\n", at);
  if (end == std::string::npos) return "<bad banner>";
  return console.substr(end + 6);
}
