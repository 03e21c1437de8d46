// Identity of a reaction regardless of direction and species order, so that
// no reaction enters the mechanism twice (a CHEMKIN reader rejects duplicates
// that are not declared DUPLICATE).
#ifndef BRALO_MECHWRITE_REACTION_KEYS_H
#define BRALO_MECHWRITE_REACTION_KEYS_H

#include <set>
#include <string>
#include <vector>

#include "core/library_io.h"
#include "mechwrite/thermo_table.h"

/// The same text for the same reactant and product multisets in either
/// direction. Third bodies ("M", "m" and fall-off colliders) do not count: a
/// reaction written once with and once without its pressure dependence would
/// still be counted twice.
std::string reactionKey(const std::vector<std::string>& reactants,
                        const std::vector<std::string>& products);
/// Keys of the reactions of a CHEMKIN reaction file of the library folder,
/// read with the rules of the reaction append; a file that cannot be read adds nothing.
void libraryReactionKeys(const std::string& fileName, const libPath& folder,
                         const thermoTable& thermo, std::set<std::string>& keys);
/// Splits one side of a CHEMKIN equation ("2OH+H2O(+M)") into species names,
/// a coefficient repeating the name; a fall-off collider "(+...)" is dropped.
std::vector<std::string> equationSide(const std::string& side, const thermoTable& thermo);

#endif
