// Molecule records: the writer, the token reader and the consistency check
// that ends every read. A record that breaks the limits of the model
// (counts, bond orders, indices) is refused before anything uses it.
#include <climits>
#include <iostream>

#include "core/element_table.h"
#include "core/library_io.h"
#include "core/molecule.h"
#include "core/text_util.h"

namespace {

int reject(const char* where, const char* reason) {
  std::cout << "ERROR " << where << " [" << reason << "]\n";
  return -1;
}

// Bond orders of a structure run from 0 to 4; the summed resonance structure
// holds sums of orders, so it is only held to be non-negative.
int checkOrders(const molecInfo& structure, int maxOrder) {
  for (const atomInfo& a : structure.atoms)
    for (int j = 0; j < a.nBonds; ++j)
      if (a.bonds[j].order < 0 || a.bonds[j].order > maxOrder)
        return reject("molecule::read", "bond order out of range");
  return 0;
}

}  // namespace

int atomInfo::write(std::ostream& out) const {
  out << "    atomInfo{ " << element << ' ' << radical << ' ' << nBonds << '\n';
  for (int j = 0; j < nBonds && j < 4; ++j)
    out << "      bondInfo{ " << bonds[j].order << ' ' << bonds[j].nbrElement << ' '
        << bonds[j].nbrIndex << " }\n";
  out << "    }\n";
  return 0;
}

void molecInfo::write(std::ostream& out) const {
  out << "  molecInfo{ " << atoms.size() << '\n';
  for (const atomInfo& a : atoms) a.write(out);
  out << "  }\n";
}

int molecule::write(std::ostream& out) const {
  std::string head = "!----- " + info.getFormula() + " [" + name + "] ";
  // The comment line is filled with "-" to column 70, with at least one.
  head += std::string(head.size() >= 69 ? 1 : 70 - head.size(), '-');
  out << head << "\n\n";
  out << "molecule{ [" << name << "] " << unique << ' ' << cyclic << ' ' << nEquivStart << ' '
      << aromatic << ' ' << nResonance << ' ' << rxnFlag << '\n';
  info.write(out);
  if (unique != 0) {
    out << "  molecByChains{ " << chains.chains.size() << '\n';
    for (const atomChain& c : chains.chains) {
      out << "    atomChain{ " << c.endMark << ' ' << c.startMark << ' ' << c.atomIndex.size()
          << " atomIndex[ ";
      for (int x : c.atomIndex) out << x << ' ';
      out << "] }\n";
    }
    out << "  }\n";
  }
  if (nResonance > 1) resoSum.write(out);
  out << "}\n\n";
  return 0;
}

int atomInfo::read(std::istream& in) {
  if (expectToken(in, "atomInfo{") != 0) return -1;
  if (readIntToken(in, element, "element") != 0 || readIntToken(in, radical, "radical electrons") != 0 || readIntToken(in, nBonds, "bond count") != 0)
    return -1;
  if (radical < 0) return reject("atomInfo::read", "negative radical count");
  if (nBonds < 0 || nBonds > 4) return reject("atomInfo::read", "bond count out of range");
  for (int j = 0; j < nBonds; ++j) {
    bondInfo& b = bonds[j];
    if (expectToken(in, "bondInfo{") != 0) return -1;
    if (readIntToken(in, b.order, "bond order") != 0 || readIntToken(in, b.nbrElement, "neighbour element") != 0 ||
        readIntToken(in, b.nbrIndex, "neighbour index") != 0)
      return -1;
    if (expectToken(in, "}") != 0) return -1;
  }
  return expectToken(in, "}");
}

int molecInfo::read(std::istream& in) {
  if (expectToken(in, "molecInfo{") != 0) return -1;
  int count = 0;
  if (readIntToken(in, count, "count") != 0) return -1;
  if (count < 0 || count > maxRecordAtoms)
    return reject("molecInfo::read", "atom count out of range");
  nAtoms = count;
  atoms.resize(count);
  for (int i = 0; i < count; ++i) {
    if (atoms[i].read(in) != 0) return -1;
    for (int j = 0; j < atoms[i].nBonds; ++j) {
      int p = atoms[i].bonds[j].nbrIndex;
      if (p < 0 || p >= count) return reject("molecInfo::read", "bond partner out of range");
    }
  }
  return expectToken(in, "}");
}

int atomChain::read(std::istream& in, const molecInfo& structure) {
  if (expectToken(in, "atomChain{") != 0) return -1;
  int em = 0, sm = 0, count = 0;
  if (readIntToken(in, em, "chain field") != 0 || readIntToken(in, sm, "chain field") != 0 || readIntToken(in, count, "count") != 0) return -1;
  // A chain never visits an atom twice.
  if (count < 0 || count > structure.nAtoms)
    return reject("atomChain::read", "chain length out of range");
  if (expectToken(in, "atomIndex[") != 0) return -1;
  std::vector<int> indices(count);
  for (int& x : indices) {
    if (readIntToken(in, x, "atom index") != 0) return -1;
    if (x < 0 || x >= structure.nAtoms) return reject("atomChain::read", "atom out of range");
  }
  if (expectToken(in, "]") != 0 || expectToken(in, "}") != 0) return -1;
  set(em, sm, count, indices, structure);
  return 0;
}

int molecByChains::read(std::istream& in, const molecInfo& structure) {
  clear();
  if (expectToken(in, "molecByChains{") != 0) return -1;
  int count = 0;
  if (readIntToken(in, count, "count") != 0) return -1;
  // One chain per terminal atom, or the ring and its branches.
  if (count > structure.nAtoms) return reject("molecByChains::read", "chain count out of range");
  for (int k = 0; k < count; ++k) {
    atomChain chain;
    if (chain.read(in, structure) != 0) return -1;
    add(chain);
  }
  return expectToken(in, "}");
}

int molecule::read(std::istream& in) {
  if (expectToken(in, "molecule{") != 0) return -1;
  std::string token;
  if (readToken(in, token) != 0) return -1;
  if (token.size() < 2 || token.front() != '[' || token.back() != ']') return -1;
  name = token.substr(1, token.size() - 2);
  int* fields[6] = {&unique, &cyclic, &nEquivStart, &aromatic, &nResonance, &rxnFlag};
  for (int* f : fields)
    if (readIntToken(in, *f, "molecule flag") != 0) return -1;
  if (info.read(in) != 0 || checkOrders(info, 4) != 0) return -1;
  if (unique != 0) {
    if (chains.read(in, info) != 0) return -1;
    if (chains.nChains < 1) return reject("molecule::read", "chains missing");
  }
  if (nResonance > 1 && (resoSum.read(in) != 0 || checkOrders(resoSum, INT_MAX) != 0))
    return -1;
  if (expectToken(in, "}") != 0) return -1;
  return info.checkParam();
}

int molecInfo::checkParam() const {
  int nRadical = 0;
  for (int i = 0; i < nAtoms; ++i) {
    const atomInfo& a = atoms[i];
    int used = a.nBonds < 0 ? 0 : (a.nBonds > 4 ? 4 : a.nBonds);
    if (a.radical > 0) ++nRadical;
    int sum = 0;
    for (int k = 0; k < used; ++k) sum += a.bonds[k].order;
    int valence = globalElements.get(a.element).valence;
    int extra = globalElements.get(a.element).extraValence;
    // Compared as a difference: a record may carry any radical count up to INT_MAX.
    if (a.radical > valence + extra - sum) {
      std::cout << "ERROR molecInfo::checkParam [invalid bonds]\n";
      return -1;
    }
    for (int k = 0; k < used; ++k) {
      const bondInfo& b = a.bonds[k];
      int j = b.nbrIndex;
      bool ok = j >= 0 && j < nAtoms;
      if (ok) {
        const atomInfo& p = atoms[j];
        int pUsed = p.nBonds < 0 ? 0 : (p.nBonds > 4 ? 4 : p.nBonds);
        ok = p.element == b.nbrElement && p.nBonds >= 1;
        int back = 0;
        for (int s = 0; ok && s < pUsed; ++s) {
          if (p.bonds[s].nbrIndex != i) continue;
          ++back;
          if (p.bonds[s].order != b.order || p.bonds[s].nbrElement != a.element) ok = false;
        }
        if (back != 1) ok = false;
      }
      if (!ok) {
        std::cout << "ERROR molecInfo::checkParam [bond mismatch]\n";
        return -1;
      }
      for (int s = k + 1; s < used; ++s) {
        if (a.bonds[s].nbrIndex == j) {
          std::cout << "ERROR molecInfo::checkParam [bond duplicate]\n";
          return -1;
        }
      }
    }
  }
  if (nRadical > 1) {
    std::cout << "ERROR molecInfo::checkParam [too many rad. centers]\n";
    return -1;
  }
  return 0;
}
