// Line notation: the reader that turns a SMILES text into a heavy-atom graph
// and the writer that turns a canonical molecule into one line of SMILES.
// The molecule-level entry points are molecule::setBySMILES and
// molecule::getSMILES (core/molecule.h).
#ifndef BRALO_CORE_SMILES_H
#define BRALO_CORE_SMILES_H

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/molecule.h"

/// One atom while a SMILES text is parsed; the first four fields are those of atomInfo.
class smilesAtom {
 public:
  int element = 0;
  /// Unpaired electrons; set from `unpaired` only at the end of the parse.
  int radical = 0;
  int nBonds = 0;
  std::array<bondInfo, 4> bonds;
  /// Unpaired electrons from radical dots or from the valence check.
  int unpaired = 0;
  /// Signed charge of a bracket atom.
  int charge = 0;
  /// 1 while the atom waits for a double bond from the aromatic pairing.
  int aromaticElectron = 0;
  /// 1 when written in square brackets.
  int bracketed = 0;
  /// Hydrogen count written in a bracket atom.
  int hCount = 0;
  /// Ring-closure labels written right after the atom.
  std::set<int> ringLabels;

  /// Zeroes every field and empties the label set.
  void clear();
  /// The finished atom as a graph atom.
  atomInfo toAtomInfo() const;
};

/// Parser of one SMILES text; lives for one call of molecule::setBySMILES.
class molSMILES {
 public:
  /// Atoms parsed so far; also the index of the next atom.
  int nAtoms = 0;
  /// Ring-closure bonds made by closeRings.
  int nRingBonds = 0;
  std::vector<smilesAtom> atoms;
  /// Bond symbols; the index gives the order (|i - 2|) and the ":"/"$" mark (i < 2).
  std::string bondSymbols;
  /// One-letter atoms written without brackets; lower case marks an aromatic atom.
  std::string organicSymbols;
  std::set<std::string> twoLetterSymbols;
  std::string text;
  int pos = 0;

  molSMILES();
  /// Parses the text into out; 0, or -1 after one "molSMILES: " message (out untouched).
  int parse(std::string text, molecInfo& out);
  /// Reads a chain up to index end, hanging on atom prev (-1 for the whole text).
  int parseChain(int end, int prev);
  /// Reads one atom and its ring-closure labels.
  int parseAtom(int end, smilesAtom& atom);
  /// Reads the inside of a bracket atom up to index close (the "]").
  int parseBracketAtom(int close, smilesAtom& atom);
  /// Pairs the ring-closure labels into single bonds.
  int closeRings();

 private:
  /// Specific reason of a failure the generic parse messages do not name; empty when none.
  std::string reason_;

  int addBond(int a, int b, int order, unsigned char flag);
  int checkValence(smilesAtom& atom) const;
  void pairAromaticAtoms();
};

/// One atom in the form in which the writer writes it.
class smilesNodeAtom {
 public:
  int element = 0;
  int radical = 0;
  /// Order of the bond to the atom written before it (0 or 1 for the very first atom).
  int order = 0;
  /// Plain valence minus radical minus the sum of bond orders.
  int hydrogens = 0;
  /// Ring-closure number written after the atom; 0 for none.
  int ringMark = 0;
  /// Nodes that branch from this atom, in the order attached.
  std::vector<int> branches;
};

/// A run of atoms written one after the other.
class smilesNode {
 public:
  std::vector<smilesNodeAtom> atoms;
  /// Node it branches from; -1 for node 0.
  int parentNode = -1;
  /// Chain position of the atom it branches from; -1 for node 0.
  int parentPos = -1;
};

/// Builds the SMILES text of a canonical structure from its chains.
class smilesBuilder {
 public:
  std::vector<smilesNode> nodes;
  std::string output;
  /// Characters of bond orders 2, 3 and 4.
  std::string bondChars;
  /// Atomic numbers written without brackets.
  std::set<int> organicSet;

  /// Empties the tree and the text and fills the two tables.
  void reset();
  /// Builds the node tree; 0, or -1 when there is no chain or the chains do not fit the structure.
  int build(const molecInfo& structure, const molecByChains& chains);
  /// The text of the whole tree (empty when there is no node).
  std::string getString();
  /// The text of one node with its branches.
  std::string writeNode(int node) const;
  /// "" below 1, "H" for 1, "H" and the count from 2.
  static std::string hydrogenSuffix(int count);

 private:
  smilesNodeAtom makeAtom(const molecInfo& structure, int atom, int previous) const;
};

#endif
