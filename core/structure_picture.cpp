// Structure pictures: the main chain (or ring) of a canonical molecule on the
// first line and every branch on a line of its own, hung under the atom it
// leaves with "|" and "_". Chain texts give each chain position four
// columns, and all canonical chains start at the same atom, so an atom has
// the same column in every chain that passes through it.

#include <algorithm>
#include <string>
#include <vector>

#include "core/chains.h"
#include "core/molecule.h"

namespace {

/// Puts the character at the column, padding a shorter line with blanks.
void putAt(std::string& line, int column, char c) {
  if (column < 0) return;
  if (static_cast<int>(line.size()) <= column) line.resize(column + 1, ' ');
  line[column] = c;
}

}  // namespace

void molecByChains::drawTree(std::vector<std::string>& lines, int depth) const {
  if (nChains < 1 || chains.empty()) return;

  std::string line = chains[0].chainText;
  if (depth > 0) {
    // Blank the shared path up to the branch's own bond symbol, then lead into it.
    int w = 4 * depth - 1;
    if (static_cast<int>(line.size()) < w) line.resize(w, ' ');
    line.replace(0, w, std::string(w, ' '));
    putAt(line, w - 2, '|');
    putAt(line, w - 1, '_');
  }
  lines.push_back(line);
  const std::size_t first = lines.size();  // lines after this call's own line

  chainGroups groups;
  getChainGroups(groups);
  std::vector<int> firstChain(groups.nGroups, 1);
  for (int g = 1; g < groups.nGroups; ++g)
    firstChain[g] = firstChain[g - 1] + groups.groupSize[g - 1];

  // Groups later in chain order branch further along chain 0 and are drawn
  // first, so the connectors of the earlier groups run through blank indent.
  for (int g = groups.nGroups - 1; g >= 0; --g) {
    int p = groups.groupPos[g];
    int nSub = std::min<int>(groups.nSub[g], static_cast<int>(groups.subSize[g].size()));
    int c = firstChain[g];
    for (int s = 0; s < nSub; ++s) {
      if (s == nSub - 1)
        for (std::size_t k = first; k < lines.size(); ++k) putAt(lines[k], 4 * p - 3, '|');
      molecByChains branch;
      branch.copyRange(c, groups.subSize[g][s], *this);
      branch.drawTree(lines, p);
      c += groups.subSize[g][s];
    }
  }
}

void molecule::getStructLines(std::vector<std::string>& lines) const {
  lines.clear();
  if (unique != 0) chains.drawTree(lines, 0);
}
