// Reaction-site library: reading the list blocks of rxn_site.dat and matching
// atom environments against their site patterns.
#include "generator/site_library.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/library_io.h"
#include "core/text_util.h"

namespace {

// "[text]" with at least the two brackets: the text between them.
int bracketedName(const std::string& token, std::string& name) {
  if (token.size() < 2 || token.front() != '[' || token.back() != ']') return -1;
  name = token.substr(1, token.size() - 2);
  return 0;
}

}  // namespace

int reagentMast::read(std::istream& in) {
  entries.clear();
  if (expectToken(in, "reagentMast{") != 0 || readIntToken(in, nStable, "stable reagent count") != 0) return -1;
  std::string token;
  while (readToken(in, token) == 0) {
    if (token == "}") return 0;
    std::vector<std::string> parts;
    if (splitString(token, "/", parts) != 3) return -1;
    reagentEntry entry;
    entry.reagent = parts[0];
    entry.coProduct = parts[1];
    entry.reversible = isYes(parts[2]);
    entries.push_back(entry);
  }
  return -1;
}

int rxnSite::readReagentList(std::istream& in, std::set<std::string>& names) {
  names.clear();
  if (expectToken(in, "reagentList{") != 0) return -1;
  std::string token;
  while (readToken(in, token) == 0) {
    if (token == "}") return 0;
    names.insert(token);
  }
  return -1;
}

int rxnSite::read(std::istream& in) {
  std::string token;
  if (readToken(in, token) != 0 || bracketedName(token, name) != 0) return -1;
  if (readIntToken(in, rank, "site rank") != 0) return -1;
  if (pattern.read(in) != 0) return -1;
  std::set<std::string> names;
  if (readReagentList(in, names) != 0) return -1;
  reagents.clear();
  fuelReagents.clear();
  for (const std::string& n : names) {
    if (!n.empty() && n.front() == '.') {
      fuelReagents.insert(n.substr(1));
    } else {
      reagents.insert(n);
      fuelReagents.insert(n);
    }
  }
  return 0;
}

int rxnSiteList::read(std::istream& in) {
  sites.clear();
  if (reagentTable.read(in) != 0) return -1;
  int count = 0;
  if (expectToken(in, "rxnSiteList{") != 0 || readIntToken(in, window, "score window") != 0 || readIntToken(in, count, "site count") != 0)
    return -1;
  for (int i = 0; i < count; ++i) {
    rxnSite site;
    if (site.read(in) != 0) return -1;
    sites.push_back(site);
  }
  return expectToken(in, "}");
}

int rxnSiteList::findSite(const groupAtom& environment) const {
  const std::string key = environment.key();
  for (std::size_t i = 0; i < sites.size(); ++i)
    if (sites[i].pattern.key() == key) return static_cast<int>(i);
  return -1;
}

int rxnSiteList::findVariant(int position, const std::string& prefix) const {
  if (position < 0 || position >= static_cast<int>(sites.size())) return -1;
  const std::string name = prefix + sites[position].name;
  const std::string key = sites[position].pattern.key();
  for (std::size_t i = 0; i < sites.size(); ++i)
    if (sites[i].name == name && sites[i].pattern.key() == key) return static_cast<int>(i);
  return -1;
}

rxnSiteLibrary::rxnSiteLibrary() {
  libPath path;
  if (read("rxn_site.dat", path) != 0) {
    std::cout << "Error reading rxn site library.\n";
    printLibraryFile(path, "rxn_site.dat");
  }
}

int rxnSiteLibrary::read(const std::string& fileName, const libPath& path) {
  lists.clear();
  std::ifstream in(path.filePath(fileName), std::ios::binary);
  if (!in) return -1;
  std::string token;
  while (readToken(in, token) == 0) {
    std::string key;
    if (bracketedName(token, key) != 0) return -1;
    rxnSiteList list;
    if (list.read(in) != 0) {
      reportNotedNumber(path.filePath(fileName), in);
      return -1;
    }
    std::cout << " site list [" << key << "] of " << list.sites.size() << " sites restored.\n";
    // The first list of a key wins.
    lists.emplace(key, list);
  }
  std::cout << lists.size() << " reaction site lists loaded from [" << fileName << "]\n";
  return 0;
}
