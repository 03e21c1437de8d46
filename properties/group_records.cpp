// Keys, neighbour order and record readers of groupAtom and groupCyclic.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "core/library_io.h"
#include "core/text_util.h"
#include "properties/groups.h"

namespace {

int readNeighbor(std::istream& in, groupNeighbor& slot) {
  if (expectToken(in, "groupNeighbor{") != 0) return -1;
  if (readIntToken(in, slot.order, "bond order") != 0) return -1;
  if (readIntToken(in, slot.element, "neighbour element") != 0) return -1;
  if (readIntToken(in, slot.multiOrder, "neighbour k") != 0) return -1;
  if (slot.multiOrder > 0 && readIntToken(in, slot.multiElement, "neighbour m") != 0) return -1;
  return expectToken(in, "}");
}

}  // namespace

std::string groupNeighbor::key() const {
  std::string text;
  appendKey(text);
  return text;
}

void groupNeighbor::appendKey(std::string& text) const {
  appendIntZ(text, order, 1);
  appendIntZ(text, element, 2);
  appendIntZ(text, multiOrder, 1);
  if (multiOrder > 0) {
    appendIntZ(text, multiElement, 2);
  } else {
    text += "00";
  }
}

void groupAtom::clear() {
  element = 0;
  radical = 0;
  nNeighbors = 0;
  for (groupNeighbor& slot : neighbors) slot = groupNeighbor();
}

std::string groupAtom::key() const {
  std::string text;
  text.reserve(4 + 6 * neighbors.size());
  appendIntZ(text, element, 2);
  appendIntZ(text, radical, 1);
  appendIntZ(text, nNeighbors, 1);
  int used = std::min(nNeighbors, static_cast<int>(neighbors.size()));
  for (int i = 0; i < used; ++i) neighbors[i].appendKey(text);
  return text;
}

void groupAtom::sortNeighbors() {
  int used = std::min(nNeighbors, static_cast<int>(neighbors.size()));
  // Each slot's key is built once and travels with its slot.
  std::array<std::string, 4> keys;
  for (int i = 0; i < used; ++i) keys[i] = neighbors[i].key();
  for (int i = 0; i < used - 1; ++i)
    for (int j = i + 1; j < used; ++j)
      if (keys[j] < keys[i]) {
        std::swap(neighbors[i], neighbors[j]);
        std::swap(keys[i], keys[j]);
      }
}

int groupAtom::read(std::istream& in) {
  if (expectToken(in, "groupAtom{") != 0) return -1;
  if (readIntToken(in, element, "element") != 0) return -1;
  if (readIntToken(in, radical, "radical electrons") != 0) return -1;
  if (readIntToken(in, nNeighbors, "neighbour count") != 0) return -1;
  if (nNeighbors > static_cast<int>(neighbors.size())) return -1;
  for (int i = 0; i < nNeighbors; ++i)
    if (readNeighbor(in, neighbors[i]) != 0) return -1;
  return expectToken(in, "}");
}

std::string groupCycAtom::key() const { return intToStrZ(element, 2) + intToStrZ(attr, 1); }

std::string groupCycAtom::bondKey() const { return intToStrZ(bondToNext, 1); }

int groupCycAtom::read(std::istream& in) {
  if (expectToken(in, "groupCycAtom{") != 0) return -1;
  if (readIntToken(in, element, "element") != 0) return -1;
  if (readIntToken(in, attr, "attribute") != 0) return -1;
  if (readIntToken(in, bondToNext, "bond to next") != 0) return -1;
  return expectToken(in, "}");
}

std::string groupCyclic::key() const {
  std::string text = intToStrZ(ringSize, 3);
  for (const groupCycAtom& atom : atoms) text += atom.key() + atom.bondKey();
  return text;
}

int groupCyclic::read(std::istream& in) {
  if (expectToken(in, "groupCyclic{") != 0) return -1;
  if (readIntToken(in, ringSize, "ring size") != 0) return -1;
  if (ringSize < 0) return -1;
  // The list grows with the records actually read: a size of 2^31 - 1 in a
  // damaged file must not allocate that many atoms before the file runs out.
  atoms.clear();
  for (int i = 0; i < ringSize; ++i) {
    groupCycAtom atom;
    if (atom.read(in) != 0) return -1;
    atoms.push_back(atom);
  }
  return expectToken(in, "}");
}

void groupCyclic::canonicalize() {
  const int n = static_cast<int>(atoms.size());
  if (ringSize < 1 || n < 1) return;
  // Walking backwards the bond into atom i from the walk's next atom is the
  // bond stored on the atom before i.
  auto walk = [&](int start, int step, std::vector<groupCycAtom>* out) {
    std::string text;
    for (int t = 0; t < n; ++t) {
      int i = ((start + step * t) % n + n) % n;
      groupCycAtom atom = atoms[i];
      if (step < 0) atom.bondToNext = atoms[(i - 1 + n) % n].bondToNext;
      text += atom.key() + atom.bondKey();
      if (out) out->push_back(atom);
    }
    return text;
  };
  std::string best;
  int bestStart = 0;
  int bestStep = 1;
  for (int s = 0; s < n; ++s)
    for (int step : {-1, 1}) {
      std::string text = walk(s, step, nullptr);
      if (text > best) {
        best = text;
        bestStart = s;
        bestStep = step;
      }
    }
  std::vector<groupCycAtom> ordered;
  ordered.reserve(atoms.size());
  walk(bestStart, bestStep, &ordered);
  atoms = ordered;
}
