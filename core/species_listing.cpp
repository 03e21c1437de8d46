// The species listing block: the human-readable description of one species
// (name, formula, line notation, structure picture, species group line and
// type code) written to the molecule log and to the structure tools' console.

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "core/text_util.h"
#include "properties/groups.h"
#include "properties/type_library.h"

int molecule::writeListing(std::ostream& out, const groupLibrary& groups,
                           const typeLibrary& types) {
  // The picture is taken before the line notation, which canonicalises a
  // molecule that is not yet canonical: such a molecule shows no picture.
  std::vector<std::string> picture;
  getStructLines(picture);
  std::string formula = info.getFormula();

  out << std::string(59, '-') << '\n';
  out << " name:    " << name << std::endl;
  out << " formula: " << formula << std::endl;
  out << " SMILES:  " << getSMILES() << std::endl;
  out << " struct:" << '\n';
  printLines(out, picture);
  out << " groups: " << getSpeciesGroupLine(groups) << std::endl;

  std::uint32_t code = getTypeCode(groups);
  std::string typeName = types.getNameCyc(code);
  // Plain lower-case hexadecimal whatever the caller's stream flags say.
  std::ostringstream hex;
  hex << std::hex << std::nouppercase << code;
  out << " code:    " << hex.str();
  if (!typeName.empty()) out << " (" << typeName << ")";
  out << std::endl;
  return 0;
}
