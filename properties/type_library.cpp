// Reading of typ_mol.dat and type-name lookups.
#include "properties/type_library.h"

#include <fstream>
#include <iostream>

#include "core/number_text.h"
#include "core/text_util.h"

typeLibrary::typeLibrary() {
  libPath path;
  if (read("typ_mol.dat", path) != 0) {
    std::cout << "Error reading type library.\n" << std::flush;
    printLibraryFile(path, "typ_mol.dat");
  }
}

int typeLibrary::read(const std::string& fileName, const libPath& path) {
  names.clear();
  std::ifstream in(path.filePath(fileName));
  if (!in) return -1;
  auto fail = [&fileName]() {
    std::cout << "Error reading " << fileName << ".\n" << std::flush;
    return -1;
  };
  std::string code;
  std::string name;
  if (readToken(in, code) != 0 || code != "typeMolec{") return fail();
  while (true) {
    if (readToken(in, code) != 0) return fail();
    if (code == "}") break;
    if (readToken(in, name) != 0) return fail();
    // A type code is eight hexadecimal digits at most, and nothing else.
    if (code.empty() || code.size() > 8 ||
        code.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      reportNumberError(path.filePath(fileName), lineOfLastToken(in), "type code", code);
      return -1;
    }
    names.emplace(hexToInt(code), name);
  }
  std::cout << names.size() << " types loaded from [" << fileName << "]\n" << std::flush;
  return 0;
}

std::string typeLibrary::name(std::uint32_t code) const {
  auto it = names.find(code);
  return it == names.end() ? std::string() : it->second;
}

std::string typeLibrary::getNameCyc(std::uint32_t code) const {
  std::string own = name(code);
  if (!own.empty()) return own;
  std::string ringFree = name(code & ~typeRingBit);
  return ringFree.empty() ? ringFree : ringFree + ".cyc";
}
