// Chain records, chain codes and texts, and the canonical ordering of chain
// sets. Codes are compared as byte strings; every sort is an exchange sort
// that exchanges only on strict inequality, because the canonical numbering
// depends on which of several equal chains stays first.
#include <cstddef>
#include <iostream>
#include <utility>

#include "core/element_table.h"
#include "core/molecule.h"
#include "core/text_util.h"

namespace {

// Picture symbols by code: radical electrons of an atom, order of a bond.
const char atomSymbols[] = " .:!#";
const char bondSymbols[] = " -=%";

}  // namespace

std::string rpsAtmAttr(int radical) {
  if (radical < 0 || radical >= static_cast<int>(sizeof atomSymbols) - 1) {
    std::cout << "ERROR rpsAtmAttr [undefined]\n";
    return "?";
  }
  return std::string(1, atomSymbols[radical]);
}

std::string rpsBndOrdr(int order) {
  if (order < 0 || order >= static_cast<int>(sizeof bondSymbols) - 1) {
    std::cout << "ERROR rpsBndOrdr [undefined]\n";
    return "?";
  }
  return std::string(1, bondSymbols[order]);
}

namespace {

// Order of the first slot of atom `from` leading to `to`; 0 when they are not
// bonded (only an inconsistent record gives such a chain).
int slotOrder(const molecInfo& structure, int from, int to) {
  if (from < 0 || from >= structure.nAtoms) return 0;
  const atomInfo& a = structure.atoms[from];
  for (int j = 0; j < a.nBonds && j < 4; ++j)
    if (a.bonds[j].nbrIndex == to) return a.bonds[j].order;
  return 0;
}

// Appends the picture symbol of code; a code outside the table goes to the
// symbol function, which reports it.
template <std::size_t N>
void appendSymbol(std::string& text, int code, const char (&table)[N],
                  std::string (*slow)(int)) {
  if (code >= 0 && code < static_cast<int>(N) - 1) {
    text += table[code];
  } else {
    text += slow(code);
  }
}

// appendIntZ for the one- and two-digit fields of chain codes, written in
// place: chain codes are built for every chain of every decomposition that
// canonical numbering compares. Other values go to appendIntZ.
inline void appendField(std::string& text, int value, int width) {
  if (width == 1 && value >= 0 && value <= 9) {
    text.push_back(static_cast<char>('0' + value));
  } else if (width == 2 && value >= 0 && value <= 99) {
    text.push_back(static_cast<char>('0' + value / 10));
    text.push_back(static_cast<char>('0' + value % 10));
  } else {
    appendIntZ(text, value, width);
  }
}

// Length of the run of equal leading indices of two chains.
int commonPrefix(const atomChain& x, const atomChain& y) {
  int limit = x.n < y.n ? x.n : y.n;
  int p = 0;
  while (p < limit && x.atomIndex[p] == y.atomIndex[p]) ++p;
  return p;
}

// Index right after the common prefix with chain 0; -1 when the chain has none.
int nextAfter(const atomChain& chain, int prefix) {
  return prefix < chain.n ? chain.atomIndex[prefix] : -1;
}

}  // namespace

void atomChain::set(int newEndMark, int newStartMark, int newN, const std::vector<int>& indices,
                    const molecInfo& structure) {
  endMark = newEndMark;
  startMark = newStartMark;
  if (newN < 0) newN = 0;
  if (newN > static_cast<int>(indices.size())) newN = static_cast<int>(indices.size());
  n = newN;
  atomIndex.assign(indices.begin(), indices.begin() + n);

  static const atomInfo noAtom{};
  chainCode.clear();
  chainCode.reserve(3 + 5 * n);
  appendIntZ(chainCode, n, 3);
  chainText.clear();
  chainText.reserve(4 * n);
  for (int p = 0; p < n; ++p) {
    int idx = atomIndex[p];
    const atomInfo& a =
        (idx >= 0 && idx < structure.nAtoms) ? structure.atoms[idx] : noAtom;
    bool last = p == n - 1;
    int branch;
    if (endMark != 0) {
      branch = a.nBonds - 2;
    } else if (p == 0 && startMark != 0) {
      branch = a.nBonds - 2;
    } else if (p == 0) {
      // An open chain that begins at its first atom has no bond before it.
      branch = last ? a.nBonds : a.nBonds - 1;
    } else {
      branch = last ? a.nBonds - 1 : a.nBonds - 2;
    }
    appendField(chainCode, a.element, 2);
    appendField(chainCode, a.radical, 1);
    appendField(chainCode, branch, 1);
    const std::string& symbol = globalElements.get(a.element).symbol;
    if (symbol.size() < 2) chainText.append(2 - symbol.size(), ' ');
    chainText += symbol;
    appendSymbol(chainText, a.radical, atomSymbols, rpsAtmAttr);
    if (!last || endMark != 0) {
      int next = last ? atomIndex[0] : atomIndex[p + 1];
      int order = slotOrder(structure, idx, next);
      appendField(chainCode, order, 1);
      appendSymbol(chainText, order, bondSymbols, rpsBndOrdr);
    }
  }
}

int atomChain::hasAtom(int k) const {
  for (int p = 0; p < n; ++p)
    if (atomIndex[p] == k) return 1;
  return 0;
}

int atomChain::isAromatic6() const {
  if (endMark == 0) return 0;
  std::string digits;
  for (std::size_t pos = 7; pos < chainCode.size(); pos += 5) digits += chainCode[pos];
  return (digits == "121212" || digits == "212121") ? 1 : 0;
}

void chainGroups::add(int size, int position, int subCount) {
  groupSize.push_back(size);
  groupPos.push_back(position);
  nSub.push_back(subCount);
  subSize.push_back(std::vector<int>(4, 0));
  ++nGroups;
}

void molecByChains::clear() {
  nChains = 0;
  chains.clear();
}

void molecByChains::add(const atomChain& chain) {
  chains.push_back(chain);
  nChains = static_cast<int>(chains.size());
}

void molecByChains::add(atomChain&& chain) {
  chains.push_back(std::move(chain));
  nChains = static_cast<int>(chains.size());
}

int molecByChains::compare(const molecByChains& other) const {
  int n = nChains < other.nChains ? nChains : other.nChains;
  for (int k = 0; k < n; ++k) {
    int c = chains[k].chainCode.compare(other.chains[k].chainCode);
    if (c != 0) return c > 0 ? 1 : 0;
  }
  return nChains > other.nChains ? 1 : 0;
}

int molecByChains::isDifferent(const molecByChains& other) const {
  if (nChains != other.nChains) return 1;
  for (int k = 0; k < nChains; ++k)
    if (chains[k].chainCode != other.chains[k].chainCode) return 1;
  return 0;
}

int molecByChains::isSame(const molecByChains& other) const { return isDifferent(other) ? 0 : 1; }

void molecByChains::swapChains(int a, int b) {
  if (a < 0 || b < 0 || a >= nChains || b >= nChains || a == b) return;
  std::swap(chains[a], chains[b]);
}

void molecByChains::copyRange(int first, int count, const molecByChains& other) {
  std::vector<atomChain> picked;
  int k = other.nChains - first;
  if (count < k) k = count;
  if (first >= 0)
    for (int i = 0; i < k; ++i) picked.push_back(other.chains[first + i]);
  chains.swap(picked);
  nChains = static_cast<int>(chains.size());
}

void molecByChains::getChainGroups(chainGroups& groups) const {
  groups = chainGroups();
  if (nChains < 2) return;
  const atomChain& main = chains[0];
  int prevPrefix = -1;
  for (int c = 1; c < nChains; ++c) {
    int p = commonPrefix(chains[c], main);
    if (c > 1 && p == prevPrefix) {
      ++groups.groupSize.back();
    } else {
      groups.add(1, p, 0);
    }
    prevPrefix = p;
  }
  int first = 1;
  for (int g = 0; g < groups.nGroups; ++g) {
    int pos = groups.groupPos[g];
    groups.nSub[g] = 0;
    int prevNext = -2;
    for (int c = first; c < first + groups.groupSize[g]; ++c) {
      int next = nextAfter(chains[c], pos);
      if (c > first && next == prevNext) {
        ++groups.subSize[g][groups.nSub[g] - 1];
      } else {
        if (groups.nSub[g] >= static_cast<int>(groups.subSize[g].size()))
          groups.subSize[g].push_back(0);
        groups.subSize[g][groups.nSub[g]] = 1;
        ++groups.nSub[g];
      }
      prevNext = next;
    }
    first += groups.groupSize[g];
  }
}

void molecByChains::orderBranches() {
  if (nChains <= 2) return;
  const atomChain& main = chains[0];
  for (int c = 1; c < nChains - 1; ++c) {
    for (int d = c + 1; d < nChains; ++d) {
      int pc = commonPrefix(chains[c], main);
      int pd = commonPrefix(chains[d], main);
      bool exchange = pd < pc;
      if (!exchange && pd == pc) {
        int nc = nextAfter(chains[c], pc);
        int nd = nextAfter(chains[d], pd);
        exchange = nd < nc || (nd == nc && chains[c].chainCode < chains[d].chainCode);
      }
      if (exchange) swapChains(c, d);
    }
  }

  chainGroups groups;
  getChainGroups(groups);
  int b = 1;
  for (int g = 0; g < groups.nGroups; ++g) {
    int m = groups.nSub[g];
    std::vector<molecByChains> subs(m);
    int e = 0;
    for (int s = 0; s < m; ++s) {
      int size = groups.subSize[g][s];
      subs[s].copyRange(b + e, size, *this);
      if (subs[s].nChains > 1) subs[s].sortChains();
      e += size;
    }
    for (int k = 0; k < m - 1; ++k)
      for (int l = k + 1; l < m; ++l)
        if (subs[l].compare(subs[k]) == 1) std::swap(subs[k], subs[l]);
    int pos = b;
    for (const molecByChains& sub : subs)
      for (const atomChain& chain : sub.chains) chains[pos++] = chain;
    b += groups.groupSize[g];
  }
}

void molecByChains::sortChains() {
  if (nChains < 2) return;
  for (int k = 0; k < nChains - 1; ++k)
    for (int j = k + 1; j < nChains; ++j)
      if (chains[k].chainCode < chains[j].chainCode) swapChains(k, j);

  int t = 0;
  for (const atomChain& chain : chains)
    if (chain.chainCode == chains[0].chainCode) ++t;
  if (t < 2 && nChains < 3) return;

  // Every chain of the main chain's code may be the main chain: two such
  // chains can carry different branches, and the walk order alone must not
  // decide between them. Later candidates win only when strictly greater.
  molecByChains best = *this;
  best.orderBranches();
  for (int m = 0; m < t; ++m) {
    molecByChains withMain = *this;
    withMain.swapChains(0, m);
    for (int j = m == 0 ? 2 : 1; j < t; ++j) {
      molecByChains candidate = withMain;
      if (j >= 2) candidate.swapChains(1, j);
      candidate.orderBranches();
      if (candidate.compare(best) == 1) best = candidate;
    }
  }
  *this = best;
}

void molecByChains::getAtomOrder(int nAtoms, std::vector<int>& order,
                                 std::vector<int>& map) const {
  map.assign(nAtoms > 0 ? nAtoms : 0, -1);
  order.clear();
  int k = 0;
  for (const atomChain& chain : chains) {
    for (int p = 0; p < chain.n; ++p) {
      int x = chain.atomIndex[p];
      if (x < 0 || x >= nAtoms || map[x] != -1) continue;
      order.push_back(x);
      map[x] = k++;
    }
  }
}
