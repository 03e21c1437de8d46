// The 32-bit molecule type code: elements, ring, functional groups read from
// the main-group names, and the environment of the radical site.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "core/text_util.h"
#include "properties/groups.h"

namespace {

bool hasPart(const std::vector<std::string>& parts, const char* part) {
  return countString(part, parts) >= 1;
}

// Functional-group bits of the main-group names.
std::uint32_t functionalBits(const groupList& groups) {
  static const std::pair<const char*, std::uint32_t> partBits[] = {
      {"CD", 0x02000000u}, {"CA", 0x01000000u}, {"CT", 0x00800000u}, {"NI", 0x00001000u},
      {"CN", 0x00000800u}, {"NO", 0x00000400u}, {"NO2", 0x00000200u}, {"NA", 0x00000080u}};
  std::uint32_t code = 0;
  // Hydroperoxide-type (O-O with H) and peroxide-type (O-O without H) oxygens.
  int withH = 0;
  int withoutH = 0;
  std::vector<std::string> parts;
  for (const auto& entry : groups.groupCounts) {
    const std::string& name = entry.first;
    splitString(name, "/", parts);
    for (const auto& pb : partBits)
      if (hasPart(parts, pb.first)) code |= pb.second;
    if (name == "KETENE") {
      code |= 0x00400000u;
      continue;
    }
    // A name made only of separators has no first part and sets nothing more.
    if (parts.empty()) continue;
    const std::string& first = parts[0];
    const bool h = hasPart(parts, "H");
    if (first == "CO") {
      if (!hasPart(parts, "O")) code |= (h || hasPart(parts, "H2")) ? 0x00200000u : 0x00100000u;
    } else if (first == "O") {
      if (hasPart(parts, "CO")) {
        code |= h ? 0x00080000u : 0x00040000u;
      } else if (countString("O", parts) <= 1) {
        code |= h ? 0x00020000u : 0x00010000u;
      } else if (h) {
        code |= 0x00008000u;
        withH += entry.second;
      } else {
        withoutH += entry.second;
      }
    } else if (first == "N") {
      if (countString("N", parts) >= 2) code |= 0x00000100u;
    }
  }
  if (withoutH > withH) code |= 0x00002000u;
  if (withH >= 2) code |= 0x00004000u;
  return code;
}

// Radical-site bits (0x7F) of the environment of the single radical atom.
std::uint32_t radicalSiteBits(const groupAtom& ga, int radical) {
  if (ga.element != 6 && ga.element != 7 && ga.element != 8) return 0x01u;
  std::uint32_t code = static_cast<std::uint32_t>(ga.element - 5) * 32u;
  int doubles = 0;
  int triples = 0;
  int ringNeighbors = 0;
  int top = 0;
  int topElement = 0;
  int singleElement = 0;
  for (int j = 0; j < ga.nNeighbors && j < static_cast<int>(ga.neighbors.size()); ++j) {
    const groupNeighbor& slot = ga.neighbors[j];
    if (slot.multiOrder == 2) ++doubles;
    if (slot.multiOrder == 3) ++triples;
    if (slot.multiOrder == 6) ++ringNeighbors;
    if (slot.order > top) {
      top = slot.order;
      topElement = slot.element;
    }
    if (slot.order == 1 && slot.element > singleElement) singleElement = slot.element;
  }
  if (doubles + triples + ringNeighbors > 0) {
    if (ringNeighbors > 0) return code | 0x1Fu;
    return code | 0x10u | static_cast<std::uint32_t>(doubles * 4) |
           static_cast<std::uint32_t>(triples);
  }
  code |= static_cast<std::uint32_t>(top * 4);
  int decider = top == 1 ? singleElement : topElement;
  if (decider >= 6 && decider <= 9) code |= static_cast<std::uint32_t>(decider - 6);
  if (top == 0 && radical > 1) code |= static_cast<std::uint32_t>(radical - 1);
  if (top == 2 && radical == 2) code |= 1u;
  return code;
}

}  // namespace

std::uint32_t molecule::getTypeCode(const groupLibrary& groups) const {
  std::vector<int> radicals;
  info.getRadCenters(radicals);
  if (radicals.size() >= 2) return 0;

  std::uint32_t code = 0;
  std::map<int, std::pair<int, int>> byRank;
  info.getFormulaCounts(byRank);
  for (const auto& entry : byRank) {
    int z = entry.second.first;
    if (entry.second.second >= 1 && z >= 6 && z <= 9) code |= 0x10000000u << (9 - z);
  }
  if (cyclic) code |= 0x08000000u;
  if (aromatic) code |= 0x04000000u;

  groupList list;
  getGroups(list, groups);
  code |= functionalBits(list);

  if (radicals.empty()) return code;
  int a = radicals[0];
  groupAtom ga;
  getGroupAtom(a, ga);
  return code | radicalSiteBits(ga, info.atoms[a].radical);
}
