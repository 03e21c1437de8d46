// Harness of the reaction-class tests: a generator bound to the shipped
// libraries (or to a site library given as text) that writes into a scratch
// folder, and the reaction lines it wrote read back with the structures of
// their species, so that a test can check names, labels and element balance.
#ifndef BRALO_TESTS_REACTIONS_REACTION_HARNESS_H
#define BRALO_TESTS_REACTIONS_REACTION_HARNESS_H

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "generator/output_files.h"
#include "generator/rxn_generator.h"
#include "generator/site_library.h"
#include "generator/species_store.h"
#include "generator/tune_library.h"
#include "tests/common/program_run.h"
#include "tests/common/shipped_library.h"
#include "properties/groups.h"
#include "properties/type_library.h"

#include "tests/common/capture_stdout.h"

namespace rxtest {


/// True when the label names a macro of the shipped rxn_macr.dat, or (a
/// label ending in "]") every term of a sum "[A]+c[B]" does.
bool isRateMacro(const std::string& label);

/// A canonical molecule from line notation, named `name` (its base name when empty).
molecule canonical(const std::string& smiles, const std::string& name = "");

/// One site of a site list written for a test: the environment of atom
/// `atom` (counted in the line notation from 0) of an example molecule.
struct siteSpec {
  std::string name;
  int rank = 0;
  std::string smiles;
  int atom = 0;
  std::vector<std::string> reagents;
};

/// One rxn_site.dat block: key, window, nStable, reagent table entries
/// ("OH/H2O/Y") and sites, each pattern exactly the environment the
/// generator computes for the example atom.
std::string siteListText(const std::string& key, int window, int nStable,
                         const std::vector<std::string>& reagentTable,
                         const std::vector<siteSpec>& sites);

/// One line of the reaction file, split into its fields.
struct writtenReaction {
  std::string line;
  std::vector<std::string> reactants;
  std::vector<std::string> products;
  std::string label;
  double dE = 0;
  /// Path count times A-factor multiplier.
  double factor = 0;
  /// "Y" or "N".
  std::string reversible;
  /// Numbers after Y/N: the temperature-exponent offset and the fall-off values.
  std::vector<double> extra;
};

/// Splits a reaction line; fields stay empty when the line has no "=" or "$".
writtenReaction parseReactionLine(const std::string& line);

/// The run-wide objects of a generation, bound to the shipped libraries and
/// to the shipped molecule library, writing into a scratch folder.
class reactionRun {
 public:
  scratchDir dir;
  speciesStore store;
  std::unique_ptr<rxnSiteLibrary> sites;
  std::unique_ptr<rxnTuneLibrary> tuning;
  typeLibrary types;
  outputRun written;  // removes the scratch outputs with the run
  outputFiles outputs;
  std::vector<molecule> fuels;
  rxnGenerator gen;

  reactionRun();
  reactionRun(const reactionRun&) = delete;
  reactionRun& operator=(const reactionRun&) = delete;

  /// Replaces the site library by one read from the given rxn_site.dat text;
  /// the text must load completely.
  void useSites(const std::string& text);
  /// Adds an input fuel (call before start); its name is its base name when empty.
  molecule addFuel(const std::string& smiles, const std::string& name = "");
  /// Adds a library species with or without its reactions (call before start).
  void addLibrary(const std::string& smiles, const std::string& name, int rxnFlag);
  /// Binds the generator.
  void start();
  /// A canonical species named `name` (base name when empty) whose structure
  /// the balance check knows; it is not queued.
  molecule species(const std::string& smiles, const std::string& name = "");

  /// The reaction lines written so far, in file order.
  std::vector<writtenReaction> reactions();
  /// Structure of a species name: a species made here, a fuel, a queued
  /// species or a library entry; null when the name is unknown.
  const molecInfo* structureOf(const std::string& name) const;
  /// True when the name's structure equals that of the line notation.
  bool isSpecies(const std::string& name, const std::string& smiles) const;
  /// Empty when both sides have the same element counts; otherwise what differs.
  std::string unbalanced(const writtenReaction& r) const;
  /// Canonical line notations of the named species (unknown names give "?").
  std::multiset<std::string> smilesOf(const std::vector<std::string>& names) const;
  /// Names of the queued species, front first.
  std::vector<std::string> queuedNames() const;

 private:
  std::map<std::string, molecInfo> known_;
};

}  // namespace rxtest

#endif
