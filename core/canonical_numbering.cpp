// Canonical numbering: atom keys and the atom sort, the chain walkers, the
// ring decompositions, the choice among decompositions and resonance
// structures, and the renumbering that follows from the chosen one. Every
// sort exchanges only on strict inequality; the tie rules fix the form.
#include <cstdint>
#include <iostream>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/element_table.h"
#include "core/molecule.h"
#include "core/text_util.h"

namespace {

// Slot weight: element first, then bond order, then partner index.
int slotWeight(const bondInfo& b) { return b.nbrElement * 450 + b.order * 150 + b.nbrIndex; }

// Index list from position `from` to the end of a path prefix of length `to`.
std::vector<int> pathPart(const std::vector<int>& path, int from, int to) {
  return std::vector<int>(path.begin() + from, path.begin() + to);
}

// Stores atom at the depth's position of a walker's path, growing it when needed.
void storeAt(std::vector<int>& path, int depth, int atom) {
  if (static_cast<int>(path.size()) <= depth) path.resize(depth + 1);
  path[depth] = atom;
}

// Orders an atom's used bond slots by weight, lightest first (exchange sort).
void orderSlots(atomInfo& a) {
  int used = a.nBonds < 4 ? a.nBonds : 4;
  for (int i = 0; i < used - 1; ++i)
    for (int j = i + 1; j < used; ++j)
      if (slotWeight(a.bonds[j]) < slotWeight(a.bonds[i])) std::swap(a.bonds[i], a.bonds[j]);
}

// True when every key field of every atom is non-negative and fits its
// width, so that no key is longer than 28 digits, and every partner index
// names an atom of the structure. The atom sort swaps partner indices only
// among atom indices, so this holds for the whole sort when it holds at its
// start and there are at most 1000 atoms.
bool keysFitWidth(const molecInfo& m) {
  if (m.nAtoms > 1000) return false;
  for (int i = 0; i < m.nAtoms; ++i) {
    const atomInfo& a = m.atoms[i];
    if (a.nBonds < 0 || a.nBonds > 9 || a.element < 0 || a.element > 99 || a.radical < 0 ||
        a.radical > 9)
      return false;
    int used = a.nBonds < 4 ? a.nBonds : 4;
    for (int s = 0; s < used; ++s) {
      const bondInfo& b = a.bonds[s];
      if (b.nbrElement < 0 || b.nbrElement > 99 || b.order < 0 || b.order > 9 ||
          b.nbrIndex < 0 || b.nbrIndex >= m.nAtoms)
        return false;
    }
  }
  return true;
}

}  // namespace

std::string atomInfo::key() {
  orderSlots(*this);
  int used = nBonds < 4 ? nBonds : 4;
  std::string k = intToStrZ(nBonds, 1) + intToStrZ(element, 2) + intToStrZ(radical, 1);
  for (int s = 0; s < 4; ++s) k += s < used ? intToStrZ(bonds[s].nbrElement, 2) : "00";
  for (int s = 0; s < 4; ++s) k += s < used ? intToStrZ(bonds[s].order, 1) : "0";
  for (int s = 0; s < 4; ++s) k += s < used ? intToStrZ(bonds[s].nbrIndex, 3) : "000";
  return k;
}

namespace {

// The exchange sort on key texts, rebuilt at every comparison; used when a
// key field does not fit its width (the packed keys would then order atoms
// differently from the texts).
void sortAtomsByKeyText(molecInfo& m) {
  for (int k = 0; k < m.nAtoms - 1; ++k) {
    for (int i = k + 1; i < m.nAtoms; ++i) {
      std::string keyI = m.atoms[i].key();
      std::string keyK = m.atoms[k].key();
      if (!(keyI < keyK)) continue;
      std::swap(m.atoms[k], m.atoms[i]);
      for (atomInfo& at : m.atoms) {
        for (int j = 0; j < at.nBonds && j < 4; ++j) {
          if (at.bonds[j].nbrIndex == k) {
            at.bonds[j].nbrIndex = i;
          } else if (at.bonds[j].nbrIndex == i) {
            at.bonds[j].nbrIndex = k;
          }
        }
      }
    }
  }
}

}  // namespace

int molecInfo::sortAtoms() {
  if (nAtoms < 2) return 0;
  if (static_cast<int>(atoms.size()) != nAtoms || !keysFitWidth(*this)) {
    sortAtomsByKeyText(*this);
    return nAtoms;
  }
  // The exchange sort as it is defined: for each position k, every later
  // atom whose key is smaller than the key of the atom at k changes place
  // with it, and the keys follow the partner indices, which are positions.
  // The atom records stay where they are while the sort runs: `atAt` says
  // which record stands at each position, `posOf` where each record stands,
  // and partner indices are read through `posOf`. An exchange then costs
  // two entries of each table and forgets the keys of the two atoms'
  // partners only (their partner indices are the ones that change), instead
  // of rewriting the partner indices of every atom. The records are moved
  // and their partners renumbered once, at the end.
  //
  // A record's bond slots are put in weight order whenever its key is
  // computed, as the key text would do; an atom whose partners moved after
  // its last key keeps that slot order, which the result therefore shares
  // with the sort that rewrites the records at every exchange.
  // Working tables, kept between calls (like the walkers' paths, so not
  // re-entrant): the sort runs for every structure canonicalised.
  static std::vector<int> atAt, posOf;
  static std::vector<std::pair<std::uint64_t, std::uint64_t>> keys;
  static std::vector<char> known;
  static std::vector<atomInfo> sorted;
  const int n = nAtoms;
  atAt.resize(n);
  posOf.resize(n);
  keys.resize(n);
  known.assign(n, 0);
  for (int a = 0; a < n; ++a) atAt[a] = posOf[a] = a;
  auto keyOf = [&](int record) -> const std::pair<std::uint64_t, std::uint64_t>& {
    if (!known[record]) {
      atomInfo& a = atoms[record];
      int used = a.nBonds < 4 ? a.nBonds : 4;
      // Slot weights with the partners' present positions; the slots are
      // ordered by an exchange sort as in orderSlots.
      int weight[4];
      for (int s = 0; s < used; ++s) {
        const bondInfo& b = a.bonds[s];
        weight[s] = b.nbrElement * 450 + b.order * 150 + posOf[b.nbrIndex];
      }
      for (int i = 0; i < used - 1; ++i) {
        for (int j = i + 1; j < used; ++j) {
          if (weight[j] < weight[i]) {
            std::swap(a.bonds[i], a.bonds[j]);
            std::swap(weight[i], weight[j]);
          }
        }
      }
      std::uint64_t head = static_cast<std::uint64_t>(a.nBonds) * 100 + a.element;
      head = head * 10 + a.radical;
      for (int s = 0; s < 4; ++s) head = head * 100 + (s < used ? a.bonds[s].nbrElement : 0);
      for (int s = 0; s < 4; ++s) head = head * 10 + (s < used ? a.bonds[s].order : 0);
      std::uint64_t partnerDigits = 0;
      for (int s = 0; s < 4; ++s)
        partnerDigits = partnerDigits * 1000 + (s < used ? posOf[a.bonds[s].nbrIndex] : 0);
      keys[record] = {head, partnerDigits};
      known[record] = 1;
    }
    return keys[record];
  };
  auto forgetPartnerKeys = [&](int record) {
    const atomInfo& a = atoms[record];
    for (int j = 0; j < a.nBonds && j < 4; ++j) known[a.bonds[j].nbrIndex] = 0;
  };
  for (int k = 0; k < n - 1; ++k) {
    for (int i = k + 1; i < n; ++i) {
      const int atI = atAt[i];
      const int atK = atAt[k];
      if (!(keyOf(atI) < keyOf(atK))) continue;
      atAt[k] = atI;
      atAt[i] = atK;
      posOf[atI] = k;
      posOf[atK] = i;
      forgetPartnerKeys(atI);
      forgetPartnerKeys(atK);
    }
  }
  sorted.resize(n);
  for (int p = 0; p < n; ++p) {
    sorted[p] = atoms[atAt[p]];
    atomInfo& a = sorted[p];
    for (int j = 0; j < a.nBonds && j < 4; ++j) a.bonds[j].nbrIndex = posOf[a.bonds[j].nbrIndex];
  }
  atoms.swap(sorted);
  return nAtoms;
}

int molecInfo::followBonds(int depth, int atom, molecByChains& chains) const {
  // The path from the walk's start, shared by all calls (the walker is not
  // re-entrant); only positions 0 to the current depth are read.
  static std::vector<int> path;
  if (depth < 0 || atom < 0) {
    int start = -atom;
    path.clear();
    path.push_back(-depth);
    return followBonds(1, start, chains) == -1 ? -1 : 0;
  }
  if (depth == 0) path.clear();
  storeAt(path, depth, atom);
  const atomInfo& a = atoms[atom];
  if (depth > 0) {
    if (a.nBonds == 1) {
      atomChain chain;
      chain.set(0, 0, depth + 1, path, *this);
      chains.add(std::move(chain));
      return 0;
    }
    for (int i = 0; i < depth; ++i) {
      if (path[i] == atom) {
        atomChain ring;
        ring.set(1, 0, depth - i, pathPart(path, i, depth), *this);
        chains.add(std::move(ring));
        return -1;
      }
    }
  } else if (a.nBonds == 0) {
    atomChain chain;
    chain.set(0, 0, 1, path, *this);
    chains.add(std::move(chain));
    return 0;
  }
  for (int j = 0; j < a.nBonds && j < 4; ++j) {
    int e = a.bonds[j].nbrIndex;
    if (depth > 0 && e == path[depth - 1]) continue;
    if (followBonds(depth + 1, e, chains) == -1) return -1;
  }
  return 0;
}

void molecInfo::getBranches(int& count, const atomChain& ring,
                            std::vector<molecByChains>& decompositions) const {
  int k = ring.n;
  int m = 0;
  for (int p = 0; p < k; ++p) {
    int subst = atoms[ring.atomIndex[p]].nBonds - 2;
    if (subst > m) m = subst;
  }
  decompositions.clear();
  count = 0;
  for (int c = 0; c < k; ++c) {
    int r = ring.atomIndex[c];
    if (atoms[r].nBonds != m + 2) continue;
    for (int direction = 1; direction >= -1; direction -= 2) {
      std::vector<int> list;
      for (int t = 0; t < k; ++t) list.push_back(ring.atomIndex[((c + direction * t) % k + k) % k]);
      molecByChains decomposition;
      atomChain ringChain;
      ringChain.set(1, 0, k, list, *this);
      decomposition.add(ringChain);
      followBranch(0, r, list.back(), r, decomposition);
      decompositions.push_back(decomposition);
      ++count;
    }
  }
}

void molecInfo::followBranch(int depth, int start, int last, int atom,
                             molecByChains& chains) const {
  static std::vector<int> path;
  if (depth == 0) path.clear();
  storeAt(path, depth, atom);
  const atomInfo& a = atoms[atom];
  if (atom == last) {
    if (a.nBonds < 3) return;
  } else if (a.nBonds < 2) {
    atomChain chain;
    chain.set(0, 1, depth + 1, path, *this);
    chains.add(std::move(chain));
    return;
  }
  for (int j = 0; j < a.nBonds && j < 4; ++j) {
    int e = a.bonds[j].nbrIndex;
    if (atom == start && depth == 0) {
      if (e == last) continue;
    } else {
      if (e == path[depth - 1]) continue;
      if (atom == last && e == start) continue;
    }
    followBranch(depth + 1, start, last, e, chains);
  }
}

void molecInfo::reorderAtoms(const std::vector<int>& order, const std::vector<int>& map) {
  std::vector<atomInfo> renumbered(nAtoms);
  for (int i = 0; i < nAtoms; ++i) renumbered[i] = atoms[order[i]];
  for (atomInfo& a : renumbered)
    for (int j = 0; j < a.nBonds && j < 4; ++j) a.bonds[j].nbrIndex = map[a.bonds[j].nbrIndex];
  atoms.swap(renumbered);
}

int molecInfo::checkCanonLimits(const char* caller) const {
  const char* reason = nullptr;
  int nSlots = 0;
  if (nAtoms < 1) {
    reason = "no atoms";
  } else if (nAtoms != static_cast<int>(atoms.size())) {
    reason = "bad atom count";
  }
  for (int i = 0; reason == nullptr && i < nAtoms; ++i) {
    const atomInfo& a = atoms[i];
    if (a.nBonds < 0 || a.nBonds > 4) {
      reason = "bad bonds";
      break;
    }
    nSlots += a.nBonds;
    for (int j = 0; reason == nullptr && j < a.nBonds; ++j) {
      int p = a.bonds[j].nbrIndex;
      if (p < 0 || p >= nAtoms || p == i) {
        reason = "bad bonds";
        break;
      }
      int back = 0;
      for (int s = 0; s < atoms[p].nBonds && s < 4; ++s)
        if (atoms[p].bonds[s].nbrIndex == i) ++back;
      for (int s = j + 1; s < a.nBonds; ++s)
        if (a.bonds[s].nbrIndex == p) back = 0;
      if (back != 1) reason = "bad bonds";
    }
  }
  if (reason == nullptr) {
    std::vector<char> seen(nAtoms, 0);
    std::vector<int> stack(1, 0);
    seen[0] = 1;
    int reached = 1;
    while (!stack.empty()) {
      const atomInfo& a = atoms[stack.back()];
      stack.pop_back();
      for (int j = 0; j < a.nBonds; ++j) {
        int p = a.bonds[j].nbrIndex;
        if (!seen[p]) {
          seen[p] = 1;
          ++reached;
          stack.push_back(p);
        }
      }
    }
    if (reached != nAtoms) {
      reason = "disconnected";
    } else if (nSlots / 2 > nAtoms) {
      // A connected graph with one bond more than a tree holds exactly one ring.
      reason = "more than one ring";
    }
  }
  if (reason == nullptr) return 0;
  std::cout << "ERROR " << caller << " [" << reason << "]\n";
  return -1;
}

int molecInfo::getChains(molecByChains& chains, int& cyclic, int& nEquivStart, int& aromatic) {
  cyclic = 0;
  nEquivStart = 1;
  aromatic = 0;
  chains.clear();
  if (checkCanonLimits("molecInfo::getChains") != 0) return -1;
  sortAtoms();
  int nTerminal = 0;
  while (nTerminal < nAtoms && atoms[nTerminal].nBonds == 1) ++nTerminal;

  std::vector<molecByChains> decompositions(1);
  int walk = followBonds(0, 0, decompositions[0]);
  if (walk == -1) {
    cyclic = 1;
    atomChain ring = decompositions[0].chains.back();
    int count = 0;
    getBranches(count, ring, decompositions);
    for (molecByChains& d : decompositions) d.orderBranches();
  } else {
    for (int t = 1; t < nTerminal; ++t) {
      decompositions.emplace_back();
      followBonds(0, t, decompositions.back());
    }
    if (nTerminal > 0)
      for (molecByChains& d : decompositions) d.sortChains();
  }

  int k = static_cast<int>(decompositions.size());
  for (int i = 0; i < k - 1; ++i)
    for (int j = i + 1; j < k; ++j)
      if (decompositions[j].compare(decompositions[i]) == 1)
        std::swap(decompositions[i], decompositions[j]);
  for (int j = 1; j < k && decompositions[j].isDifferent(decompositions[0]) == 0; ++j)
    ++nEquivStart;

  chains = decompositions[0];
  std::vector<int> order, map;
  chains.getAtomOrder(nAtoms, order, map);
  for (atomChain& chain : chains.chains)
    for (int& x : chain.atomIndex) x = map[x];
  reorderAtoms(order, map);
  if (cyclic) aromatic = chains.chains[0].isAromatic6();
  return 0;
}

void molecInfo::getRadSiteCode(std::string& code) const {
  int r = -1;
  int nRad = 0;
  for (int i = 0; i < nAtoms; ++i) {
    if (atoms[i].radical >= 1) {
      ++nRad;
      r = i;
    }
  }
  if (nRad != 1) {
    code = "00000";
    return;
  }
  const atomInfo& a = atoms[r];
  int highest = 0;
  int counts[4] = {0, 0, 0, 0};
  for (int j = 0; j < a.nBonds && j < 4; ++j) {
    if (a.bonds[j].order > highest) highest = a.bonds[j].order;
    const atomInfo& partner = atoms[a.bonds[j].nbrIndex];
    for (int s = 0; s < partner.nBonds && s < 4; ++s) {
      int order = partner.bonds[s].order;
      if (order >= 1 && order <= 3) ++counts[order];
    }
  }
  code = intToStrZ(globalElements.get(a.element).valence, 1) + intToStrZ(3 - highest, 1) +
         intToStrZ(counts[2], 1) + intToStrZ(counts[3], 1) + intToStrZ(counts[1], 1);
}

namespace {

// Canonical forms of recently canonicalised structures.
//
// The canonical form is a function of the structure as given (every field
// of every atom record, the unused bond slots and the reader's marks
// included) and of the element data it reads (valences and symbols). A
// reaction class that makes the same product from the same reactant in
// several ways (H abstraction by each abstractor, for instance) hands over
// the same structure, numbered the same way, again and again; its canonical
// form is then copied instead of computed anew. A stored form is used only
// for a structure equal to the stored input field by field, with the same
// element data, so no two different inputs ever share a result; the hash
// only picks the candidates. Two generations of at most `generationSize`
// entries bound the memory: when the newer one is full, the older one is
// dropped and the newer one takes its place.
class canonicalForms {
 public:
  static constexpr std::size_t generationSize = 1024;

  struct elementData {
    int z;
    int valence;
    std::string symbol;
    bool operator==(const elementData& o) const {
      return z == o.z && valence == o.valence && symbol == o.symbol;
    }
  };

  // Hash of the structure and the data of its elements; false when an
  // element is not in the table (its look-ups print a message each time, so
  // such a structure is always canonicalised anew).
  static bool describe(const molecInfo& s, std::uint64_t& hash, std::vector<elementData>& data) {
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](std::int64_t v) {
      h ^= static_cast<std::uint64_t>(v);
      h *= 1099511628211ULL;
    };
    mix(s.nAtoms);
    mix(static_cast<std::int64_t>(s.atoms.size()));
    data.clear();
    for (const atomInfo& a : s.atoms) {
      mix(a.element);
      mix(a.radical);
      mix(a.nBonds);
      for (const bondInfo& b : a.bonds) {
        mix(b.order);
        mix(b.nbrElement);
        mix(b.nbrIndex);
        mix(b.flag);
      }
      bool listed = false;
      for (const elementData& d : data) listed = listed || d.z == a.element;
      if (listed) continue;
      auto found = globalElements.elements.find(a.element);
      if (found == globalElements.elements.end()) return false;
      data.push_back({a.element, found->second.valence, found->second.symbol});
    }
    hash = h;
    return true;
  }

  // Copies the stored canonical form of the molecule's structure into it;
  // false when none is stored.
  bool recall(molecule& m, std::uint64_t hash, const std::vector<elementData>& data) const {
    for (const generation* g : {&newer_, &older_}) {
      auto found = g->find(hash);
      if (found == g->end()) continue;
      for (const entry& e : found->second) {
        if (!identical(e.input, m.info) || !(e.elements == data)) continue;
        m.info = e.result.info;
        m.chains = e.result.chains;
        m.cyclic = e.result.cyclic;
        m.nEquivStart = e.result.nEquivStart;
        m.aromatic = e.result.aromatic;
        m.nResonance = e.result.nResonance;
        // With fewer than two resonance structures the sum keeps what it held.
        if (m.nResonance >= 2) m.resoSum = e.result.resoSum;
        m.unique = 1;
        return true;
      }
    }
    return false;
  }

  void keep(std::uint64_t hash, molecInfo&& input, std::vector<elementData>&& data,
            const molecule& result) {
    if (count_ >= generationSize) {
      older_.swap(newer_);
      newer_.clear();
      count_ = 0;
    }
    entry e;
    e.input = std::move(input);
    e.elements = std::move(data);
    e.result.info = result.info;
    e.result.chains = result.chains;
    e.result.cyclic = result.cyclic;
    e.result.nEquivStart = result.nEquivStart;
    e.result.aromatic = result.aromatic;
    e.result.nResonance = result.nResonance;
    if (result.nResonance >= 2) e.result.resoSum = result.resoSum;
    newer_[hash].push_back(std::move(e));
    ++count_;
  }

 private:
  struct entry {
    molecInfo input;
    std::vector<elementData> elements;
    molecule result;
  };
  using generation = std::unordered_map<std::uint64_t, std::vector<entry>>;

  static bool identical(const molecInfo& x, const molecInfo& y) {
    if (x.nAtoms != y.nAtoms || x.atoms.size() != y.atoms.size()) return false;
    for (std::size_t i = 0; i < x.atoms.size(); ++i) {
      const atomInfo& a = x.atoms[i];
      const atomInfo& b = y.atoms[i];
      if (a.element != b.element || a.radical != b.radical || a.nBonds != b.nBonds) return false;
      for (int j = 0; j < 4; ++j) {
        const bondInfo& p = a.bonds[j];
        const bondInfo& q = b.bonds[j];
        if (p.order != q.order || p.nbrElement != q.nbrElement || p.nbrIndex != q.nbrIndex ||
            p.flag != q.flag)
          return false;
      }
    }
    return true;
  }

  generation newer_, older_;
  std::size_t count_ = 0;
};

canonicalForms& recentForms() {
  static canonicalForms forms;
  return forms;
}

}  // namespace

int molecule::makeUnique() {
  std::uint64_t inputHash = 0;
  std::vector<canonicalForms::elementData> elementsUsed;
  const bool cacheable = canonicalForms::describe(info, inputHash, elementsUsed);
  if (cacheable && recentForms().recall(*this, inputHash, elementsUsed)) return 0;
  molecInfo input;
  if (cacheable) input = info;
  if (canonicalise() != 0) return -1;
  if (cacheable) recentForms().keep(inputHash, std::move(input), std::move(elementsUsed), *this);
  return 0;
}

int molecule::canonicalise() {
  if (info.checkCanonLimits() != 0) {
    chains.clear();
    unique = 0;
    return -1;
  }
  std::vector<molecInfo> structs;
  int n = info.getResonanceStructs(structs);

  std::vector<molecByChains> decomps;
  std::vector<int> cyclicFlags;
  for (int s = 0; s < n; ++s) {
    molecByChains d;
    int cyc = 0, equiv = 0, arom = 0;
    structs[s].getChains(d, cyc, equiv, arom);
    decomps.push_back(d);
    cyclicFlags.push_back(cyc);
    if (arom) {
      molecInfo flipped = structs[s];
      flipped.flipKekule(d.chains[0]);
      molecByChains fd;
      flipped.getChains(fd, cyc, equiv, arom);
      bool isNew = true;
      for (const molecInfo& known : structs)
        if (known.compare(flipped) == 0) isNew = false;
      if (isNew) {
        structs.push_back(flipped);
        decomps.push_back(fd);
        cyclicFlags.push_back(cyc);
      }
    }
  }
  int m = static_cast<int>(structs.size());

  // A radical next to a ring is held on the exocyclic carbon when any
  // resonance form allows it (benzyl), whatever the codes say.
  std::vector<int> preference(m, 1);
  bool ruleInForce = false;
  std::vector<int> radicals;
  info.getRadCenters(radicals);
  if (cyclicFlags[0] && radicals.size() == 1) {
    for (int s = 0; s < m; ++s) {
      int r = structs[s].firstRadCenter();
      if (r >= 0 && structs[s].atoms[r].element == 6 && decomps[s].chains[0].hasAtom(r) == 0) {
        preference[s] = 0;
        ruleInForce = true;
      }
    }
  }

  std::vector<std::string> codes(m);
  for (int s = 0; s < m; ++s) structs[s].getRadSiteCode(codes[s]);
  std::vector<int> perm(m);
  for (int s = 0; s < m; ++s) perm[s] = s;
  for (int k = 0; k < m - 1; ++k) {
    for (int l = k + 1; l < m; ++l) {
      const std::string& ck = codes[perm[k]];
      const std::string& cl = codes[perm[l]];
      if (ck < cl || (ck == cl && decomps[perm[l]].compare(decomps[perm[k]]) == 1))
        std::swap(perm[k], perm[l]);
    }
  }
  int chosen = perm[0];
  if (ruleInForce) {
    for (int k = 0; k < m; ++k) {
      if (preference[perm[k]] == 0) {
        chosen = perm[k];
        break;
      }
    }
  }

  info = structs[chosen];
  info.getChains(chains, cyclic, nEquivStart, aromatic);

  std::vector<molecInfo> finals;
  info.getResonanceStructs(finals);
  if (aromatic) {
    molecInfo flipped = info;
    flipped.flipKekule(chains.chains[0]);
    bool isNew = true;
    for (const molecInfo& known : finals)
      if (known.compare(flipped) == 0) isNew = false;
    if (isNew) finals.push_back(flipped);
  }
  nResonance = static_cast<int>(finals.size());
  if (nResonance >= 2) resoSum.sumStructures(nResonance, finals);
  unique = 1;
  return 0;
}
