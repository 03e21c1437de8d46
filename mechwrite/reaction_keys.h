// Identity of a reaction as CHEMKIN-II compares reactions for duplicates:
// the same reactants and products in the same sense and of the same kind
// (plain, "+M", "(+M)"); a reversible reaction covers both senses, while an
// irreversible reaction and its irreversible reverse are distinct. A reader
// rejects duplicates that are not declared DUPLICATE.
#ifndef BRALO_MECHWRITE_REACTION_KEYS_H
#define BRALO_MECHWRITE_REACTION_KEYS_H

#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/library_io.h"
#include "mechwrite/thermo_table.h"

/// The same text for the same reactant and product multisets in either
/// direction. Third bodies ("M", "m" and fall-off colliders) do not count: a
/// reaction written once with and once without its pressure dependence would
/// still be counted twice.
std::string reactionKey(const std::vector<std::string>& reactants,
                        const std::vector<std::string>& products);
/// One reaction as the duplicate test sees it.
struct reactionIdentity {
  std::string kind;   ///< "", "+M" or "(+M)"
  std::string left;   ///< reactionKey-style side texts, in the written sense
  std::string right;
  bool reversible = true;
};
/// The identity of a reaction; "M" or "m" among the species makes the kind "+M"
/// unless it is a fall-off reaction.
reactionIdentity makeIdentity(const std::vector<std::string>& reactants,
                              const std::vector<std::string>& products, bool fallOff,
                              bool reversible);
/// True when CHEMKIN-II takes the two reactions for duplicates.
bool isDuplicate(const reactionIdentity& a, const reactionIdentity& b);
/// Reactions by the text that every pair isDuplicate can match shares (their
/// kind and their two sides in sorted order), so that the duplicates of a
/// reaction are found among a handful of candidates, not by a scan of all.
class duplicateIndex {
 public:
  /// Adds a reaction under a number of the caller's (its position, say).
  void add(const reactionIdentity& id, std::size_t number);
  /// The numbers of the added reactions that isDuplicate pairs with id, in
  /// the order they were added.
  std::vector<std::size_t> duplicatesOf(const reactionIdentity& id) const;

 private:
  static std::string bucket(const reactionIdentity& id);
  std::unordered_map<std::string, std::vector<std::pair<std::size_t, reactionIdentity>>> buckets_;
};
/// Identities of the reactions of a CHEMKIN reaction file of the library folder,
/// read with the rules of the reaction append; a file that cannot be read adds
/// nothing. Every line is checked as a generated line is: its numbers (whole
/// and finite), its species (in the thermo table) and its element balance;
/// auxiliary lines (LOW, TROE, REV, ..., third-body efficiencies) likewise.
/// 0, or -1 after "Error: <path>, line <n>: <what>." for the first bad line.
int libraryReactionIdentities(const std::string& fileName, const libPath& folder,
                              const thermoTable& thermo, std::vector<reactionIdentity>& out);
/// Splits one side of a CHEMKIN equation ("2OH+H2O(+M)") into species names,
/// a coefficient repeating the name; a fall-off collider "(+...)" is dropped.
std::vector<std::string> equationSide(const std::string& side, const thermoTable& thermo);

#endif
