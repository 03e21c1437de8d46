// Checks of the reaction lines that the peroxy and hydroperoxy families write
// for one species: each line balances, has the species as its only reactant,
// and matches one expected line by label, path factor, Y/N and the product
// structures (given as line notation, in the order written).
#ifndef BRALO_TESTS_REACTIONS_OXIDATION_LINE_CHECK_H
#define BRALO_TESTS_REACTIONS_OXIDATION_LINE_CHECK_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reaction_harness.h"

namespace rxtest {

/// One expected reaction line of a species.
struct expectedLine {
  std::string label;
  /// Path count times A-factor multiplier.
  double factor;
  std::string reversible;
  /// Product structures in written order.
  std::vector<std::string> products;
};

/// One species and the lines a class must write for it.
struct speciesCase {
  std::string smiles;
  std::vector<expectedLine> lines;
};

/// Runs the class on the species through a fresh run with the shipped
/// libraries; the lines it wrote. A class prints nothing.
inline std::vector<writtenReaction> runClassOn(
    reactionRun& run, const molecule& s, const std::function<void(rxnGenerator&, const molecule&)>& cls) {
  const std::string printed = captureStdout([&] { cls(run.gen, s); });
  EXPECT_EQ(printed, "") << s.name;
  EXPECT_TRUE(run.gen.currentReactions.empty());
  return run.reactions();
}

/// True when the written line is the expected one for reactant s.
inline bool matches(const reactionRun& run, const writtenReaction& r, const expectedLine& e) {
  if (r.label != e.label || r.factor != e.factor || r.reversible != e.reversible ||
      r.products.size() != e.products.size())
    return false;
  for (std::size_t k = 0; k < e.products.size(); ++k)
    if (!run.isSpecies(r.products[k], e.products[k])) return false;
  return true;
}

/// Every written line balances, has s as its one reactant and matches exactly
/// one of the expected lines; every expected line is written once.
inline void expectLines(const reactionRun& run, const molecule& s,
                        const std::vector<writtenReaction>& written,
                        const std::vector<expectedLine>& expected) {
  SCOPED_TRACE(molecule(s).getSMILES());
  EXPECT_EQ(written.size(), expected.size());
  std::vector<int> used(expected.size(), 0);
  for (const writtenReaction& r : written) {
    EXPECT_EQ(run.unbalanced(r), "") << r.line;
    EXPECT_EQ(r.reactants, std::vector<std::string>{s.name}) << r.line;
    bool found = false;
    for (std::size_t k = 0; k < expected.size() && !found; ++k) {
      if (used[k] || !matches(run, r, expected[k])) continue;
      used[k] = 1;
      found = true;
    }
    EXPECT_TRUE(found) << "unexpected line:" << r.line;
  }
}

/// Runs the class on every case, each in a fresh run, and checks its lines.
inline void checkCases(const std::vector<speciesCase>& cases,
                       const std::function<void(rxnGenerator&, const molecule&)>& cls) {
  for (const speciesCase& c : cases) {
    reactionRun run;
    run.start();
    const molecule s = run.species(c.smiles, "S");
    expectLines(run, s, runClassOn(run, s, cls), c.lines);
  }
}

/// A line's label with the numbers that tuning changes.
struct tunedLine {
  std::string label;
  /// Path count times A-factor multiplier.
  double factor;
  double dE;
};

/// Runs the class on each species in turn in the started run; the lines of
/// each species are exactly the given ones (in any order) and balance.
inline void checkTunedCases(
    reactionRun& run, const std::vector<std::pair<std::string, std::vector<tunedLine>>>& cases,
    const std::function<void(rxnGenerator&, const molecule&)>& cls) {
  std::size_t seen = run.reactions().size();
  for (const auto& [smiles, lines] : cases) {
    const molecule s = run.species(smiles);
    std::vector<writtenReaction> written = runClassOn(run, s, cls);
    written.erase(written.begin(), written.begin() + seen);
    seen += written.size();
    EXPECT_EQ(written.size(), lines.size()) << smiles;
    for (const tunedLine& t : lines) {
      bool found = false;
      for (const writtenReaction& r : written)
        if (r.label == t.label && r.factor == t.factor && r.dE == t.dE && run.unbalanced(r).empty())
          found = true;
      EXPECT_TRUE(found) << smiles << " " << t.label;
    }
  }
}

}  // namespace rxtest

#endif
