// SMILES writer: one line of line notation from the canonical numbering and
// chains, so that equal structures give equal text. The canonical chains all
// start at one atom; each further chain becomes a branch off the earlier
// chain it shares most leading atoms with.
#include "core/element_table.h"
#include "core/smiles.h"
#include "core/text_util.h"

namespace {

// Slot order of the first bond of atom a to atom b; -1 when they are not bonded.
int slotOrder(const molecInfo& structure, int a, int b) {
  const atomInfo& atom = structure.atoms[a];
  for (int j = 0; j < atom.nBonds && j < 4; ++j)
    if (atom.bonds[j].nbrIndex == b) return atom.bonds[j].order;
  return -1;
}

// A chain set can be written only when it describes this structure: valid
// indices, consecutive atoms bonded, bond orders the writer has characters for.
bool chainFits(const molecInfo& structure, const atomChain& chain) {
  if (chain.n < 1 || static_cast<int>(chain.atomIndex.size()) < chain.n) return false;
  for (int p = 0; p < chain.n; ++p) {
    int atom = chain.atomIndex[p];
    if (atom < 0 || atom >= structure.nAtoms || atom >= static_cast<int>(structure.atoms.size()))
      return false;
  }
  for (int p = 0; p < chain.n; ++p) {
    int next = p + 1 < chain.n ? chain.atomIndex[p + 1] : -1;
    if (next < 0 && chain.endMark != 0) next = chain.atomIndex[0];
    if (next < 0) continue;
    int order = slotOrder(structure, chain.atomIndex[p], next);
    if (order < 0 || order > 4) return false;
  }
  return true;
}

int commonLead(const atomChain& a, const atomChain& b) {
  int n = a.n < b.n ? a.n : b.n;
  int k = 0;
  while (k < n && a.atomIndex[k] == b.atomIndex[k]) ++k;
  return k;
}

}  // namespace

void smilesBuilder::reset() {
  nodes.clear();
  output.clear();
  bondChars = "=#*";
  organicSet = {5, 6, 7, 8, 9, 15, 16, 17, 35, 53};
}

smilesNodeAtom smilesBuilder::makeAtom(const molecInfo& structure, int atom, int previous) const {
  const atomInfo& a = structure.atoms[atom];
  smilesNodeAtom w;
  w.element = a.element;
  w.radical = a.radical;
  int orders = 0;
  for (int j = 0; j < a.nBonds && j < 4; ++j) orders += a.bonds[j].order;
  w.hydrogens = globalElements.get(a.element).valence - a.radical - orders;
  if (previous >= 0) w.order = slotOrder(structure, atom, previous);
  return w;
}

int smilesBuilder::build(const molecInfo& structure, const molecByChains& chains) {
  int nChains = chains.nChains < static_cast<int>(chains.chains.size())
                    ? chains.nChains
                    : static_cast<int>(chains.chains.size());
  if (nChains < 1) return -1;
  for (int c = 0; c < nChains; ++c)
    if (!chainFits(structure, chains.chains[c])) return -1;

  const atomChain& main = chains.chains[0];
  bool ring = main.endMark != 0;
  // The ring-closure digit stands for a single bond; a ring closed by a
  // multiple bond would be read back with a bond lost.
  if (ring && slotOrder(structure, main.atomIndex[main.n - 1], main.atomIndex[0]) != 1) return -1;
  smilesNode root;
  for (int p = 0; p < main.n; ++p) {
    smilesNodeAtom w = makeAtom(structure, main.atomIndex[p], p > 0 ? main.atomIndex[p - 1] : -1);
    if (p == 0) {
      w.order = ring ? 1 : 0;
      w.ringMark = ring ? 1 : 0;
    }
    if (p == main.n - 1 && ring) w.ringMark = 1;
    root.atoms.push_back(w);
  }
  nodes.push_back(root);

  for (int d = 1; d < nChains; ++d) {
    const atomChain& chain = chains.chains[d];
    int best = 0;
    int bestCount = commonLead(chain, main);
    for (int i = 1; i < d; ++i) {
      int count = commonLead(chains.chains[i], chain);
      if (count > bestCount) {
        best = i;
        bestCount = count;
      }
    }
    // The branch leaves at its last shared atom and must add at least one atom.
    int b = bestCount - 1;
    if (b < 0 || b + 1 >= chain.n) return -1;
    int at = b - nodes[best].parentPos - 1;
    if (at < 0 || at >= static_cast<int>(nodes[best].atoms.size())) return -1;
    nodes[best].atoms[at].branches.push_back(d);
    smilesNode node;
    node.parentNode = best;
    node.parentPos = b;
    for (int p = b + 1; p < chain.n; ++p)
      node.atoms.push_back(makeAtom(structure, chain.atomIndex[p], chain.atomIndex[p - 1]));
    nodes.push_back(node);
  }
  return 0;
}

std::string smilesBuilder::getString() {
  output.clear();
  if (!nodes.empty()) output = writeNode(0);
  return output;
}

std::string smilesBuilder::writeNode(int node) const {
  std::string text;
  for (const smilesNodeAtom& a : nodes[node].atoms) {
    if (a.order >= 2 && a.order <= 4) text += bondChars[a.order - 2];
    if (a.radical != 0 || organicSet.count(a.element) == 0) {
      text += "[" + globalElements.symbol(a.element) + hydrogenSuffix(a.hydrogens) + "]";
    } else {
      text += globalElements.symbol(a.element);
    }
    if (a.ringMark > 0) text += intToStr(a.ringMark);
    for (int branch : a.branches) text += "(" + writeNode(branch) + ")";
  }
  return text;
}

std::string smilesBuilder::hydrogenSuffix(int count) {
  if (count < 1) return "";
  if (count == 1) return "H";
  return "H" + intToStr(count);
}

std::string molecule::getSMILES() {
  // A structure that cannot be canonicalised has no chains to write from;
  // stale chains of an earlier structure must not be used either.
  if (unique == 0 && makeUnique() != 0) return "(error)";
  smilesBuilder builder;
  builder.reset();
  if (builder.build(info, chains) != 0) return "(error)";
  return builder.getString();
}
