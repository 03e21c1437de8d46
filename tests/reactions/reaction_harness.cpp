#include "reaction_harness.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

#include "core/library_io.h"

namespace rxtest {

bool isRateMacro(const std::string& label) {
  // Names of the table: "Troe/" records carry ten numbers, all others three.
  static const std::set<std::string> names = [] {
    std::set<std::string> out;
    std::ifstream in(std::string(BRALO_LIB_DIR) + "/rxn_macr.dat");
    std::string token;
    while (readToken(in, token) == 0) {
      out.insert(token);
      std::vector<std::string> numbers;
      readTokens(in, token.compare(0, 5, "Troe/") == 0 ? 10 : 3, numbers);
    }
    return out;
  }();
  if (label.empty() || label.back() != ']') return names.count(label) != 0;
  std::size_t at = 0;
  while (at < label.size()) {
    const std::size_t open = label.find('[', at);
    const std::size_t close = label.find(']', open);
    if (open == std::string::npos || close == std::string::npos) return false;
    if (names.count(label.substr(open + 1, close - open - 1)) == 0) return false;
    at = close + 1;
  }
  return true;
}

molecule canonical(const std::string& smiles, const std::string& name) {
  molecule m;
  if (m.setBySMILES(smiles, shippedGroups(), shippedTypes()) != 0 || m.makeUnique() != 0)
    throw std::runtime_error("cannot read " + smiles);
  if (!name.empty()) m.name = name;
  return m;
}

std::string siteListText(const std::string& key, int window, int nStable,
                         const std::vector<std::string>& reagentTable,
                         const std::vector<siteSpec>& sites) {
  std::ostringstream out;
  out << "[" << key << "] reagentMast{ " << nStable;
  for (const std::string& entry : reagentTable) out << " " << entry;
  out << " }\nrxnSiteList{ " << window << " " << sites.size() << "\n";
  for (const siteSpec& site : sites) {
    molecule example;  // atoms in the order of the line notation
    if (example.setBySMILES(site.smiles, shippedGroups(), shippedTypes()) != 0 ||
        site.atom < 0 || site.atom >= example.info.nAtoms)
      throw std::runtime_error("bad site example " + site.smiles);
    groupAtom g;
    example.getGroupAtom(site.atom, g);
    out << "[" << site.name << "] " << site.rank << " groupAtom{ " << g.element << " "
        << g.radical << " " << g.nNeighbors;
    for (int k = 0; k < g.nNeighbors; ++k) {
      const groupNeighbor& n = g.neighbors[k];
      out << " groupNeighbor{ " << n.order << " " << n.element << " " << n.multiOrder;
      if (n.multiOrder > 0) out << " " << n.multiElement;
      out << " }";
    }
    out << " } reagentList{";
    for (const std::string& reagent : site.reagents) out << " " << reagent;
    out << " }\n";
  }
  out << "}\n";
  return out.str();
}

writtenReaction parseReactionLine(const std::string& line) {
  writtenReaction r;
  r.line = line;
  std::istringstream in(line);
  std::string token;
  int part = 0;  // 0 reactants, 1 products, 2 label and numbers
  std::vector<std::string> tail;
  while (in >> token) {
    if (part == 0 && token == "=") {
      part = 1;
    } else if (part == 1 && token == "$") {
      part = 2;
    } else if (part == 0) {
      r.reactants.push_back(token);
    } else if (part == 1) {
      r.products.push_back(token);
    } else {
      tail.push_back(token);
    }
  }
  if (tail.size() < 4) return r;
  r.label = tail[0];
  r.dE = std::atof(tail[1].c_str());
  r.factor = std::atof(tail[2].c_str());
  r.reversible = tail[3];
  for (std::size_t k = 4; k < tail.size(); ++k) r.extra.push_back(std::atof(tail[k].c_str()));
  return r;
}

reactionRun::reactionRun() : types(shippedTypes()) {
  captureStdout([&] {
    sites.reset(new rxnSiteLibrary());
    tuning.reset(new rxnTuneLibrary());
    libPath path;
    if (store.library.read("mol_main.dat", path, store.names, shippedGroups()) != 0)
      throw std::runtime_error("cannot read the molecule library");
  });
  if (outputs.open(dir.file("asl"), dir.file("rln"), dir.file("mol"), dir.file("log")) != 0)
    throw std::runtime_error("cannot open the output files");
}

void reactionRun::useSites(const std::string& text) {
  writeFile(dir.file("rxn_site.dat"), text);
  setenv("BRALO_RX_TEST_LIB", dir.path().c_str(), 1);
  libPath path;
  path.setFromEnv("BRALO_RX_TEST_LIB");
  int result = -1;
  captureStdout([&] { result = sites->read("rxn_site.dat", path); });
  if (result != 0) throw std::runtime_error("site library text does not load");
}

molecule reactionRun::addFuel(const std::string& smiles, const std::string& name) {
  molecule m = canonical(smiles, name);
  fuels.push_back(m);
  store.names.addName(m.name);
  return m;
}

void reactionRun::addLibrary(const std::string& smiles, const std::string& name, int rxnFlag) {
  molecule m = canonical(smiles, name);
  m.rxnFlag = rxnFlag;
  store.library.append(speciesLibEntry(m, shippedGroups()));
  store.names.addName(name);
}

void reactionRun::start() {
  gen.start(store, shippedGroups(), *sites, *tuning, types, outputs, fuels);
}

molecule reactionRun::species(const std::string& smiles, const std::string& name) {
  molecule m = canonical(smiles, name);
  known_[m.name] = m.info;
  return m;
}

std::vector<writtenReaction> reactionRun::reactions() {
  outputs.reactions().flush();
  std::vector<writtenReaction> out;
  for (const std::string& line : splitLines(readFile(outputs.files[1].writtenPath())))
    if (!line.empty()) out.push_back(parseReactionLine(line));
  return out;
}

const molecInfo* reactionRun::structureOf(const std::string& name) const {
  auto k = known_.find(name);
  if (k != known_.end()) return &k->second;
  for (const molecule& fuel : fuels)
    if (fuel.name == name) return &fuel.info;
  for (int q = 0; q < store.queue.size(); ++q)
    if (store.queue.at(q).species.name == name) return &store.queue.at(q).species.info;
  const int position = store.library.findByName(name);
  if (position != speciesLibrary::npos) return &store.library.at(position).structure;
  return nullptr;
}

bool reactionRun::isSpecies(const std::string& name, const std::string& smiles) const {
  const molecInfo* s = structureOf(name);
  return s != nullptr && s->isSame(canonical(smiles).info) != 0;
}

std::string reactionRun::unbalanced(const writtenReaction& r) const {
  std::map<int, int> net;
  auto add = [&](const std::vector<std::string>& names, int sign, std::string& problem) {
    for (const std::string& name : names) {
      const molecInfo* s = structureOf(name);
      if (s == nullptr) {
        problem += "unknown species " + name + "; ";
        continue;
      }
      std::map<int, int> counts;
      s->getElementCounts(counts);
      for (const auto& c : counts) net[c.first] += sign * c.second;
    }
  };
  std::string problem;
  add(r.reactants, 1, problem);
  add(r.products, -1, problem);
  for (const auto& c : net)
    if (c.second != 0)
      problem += "element " + std::to_string(c.first) + " off by " + std::to_string(c.second) + "; ";
  return problem;
}

std::multiset<std::string> reactionRun::smilesOf(const std::vector<std::string>& names) const {
  std::multiset<std::string> out;
  for (const std::string& name : names) {
    const molecInfo* s = structureOf(name);
    molecule m;
    if (s != nullptr) m.set(*s, name);
    out.insert(s == nullptr ? "?" : m.getSMILES());
  }
  return out;
}

std::vector<std::string> reactionRun::queuedNames() const {
  std::vector<std::string> names;
  for (int q = 0; q < store.queue.size(); ++q) names.push_back(store.queue.at(q).species.name);
  return names;
}

}  // namespace rxtest
