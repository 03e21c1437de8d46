// SMILES reader: a subset of line notation with heavy atoms only (hydrogens
// stay implicit), bracket atoms with hydrogen count, radical dots or charge,
// nested branches and ring-closure labels. Atoms are numbered in text order;
// the caller canonicalises the molecule afterwards.
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "core/element_table.h"
#include "core/smiles.h"

namespace {

// Character classes of the default locale, never given a negative char.
bool isDigitChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isAlphaChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isLowerChar(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }

const char* const parseErrorText = "molSMILES: SMILES parse error.\n";
const char* const ringErrorText = "molSMILES: SMILES parse error (ring).\n";
const char* const valenceErrorText = "molSMILES: SMILES parse error (valence).\n";
const char* const chargeErrorText = "molSMILES: charged molecule is not supported by BRALO.\n";
const char* const twoRingErrorText =
    "molSMILES: two or more ring molecule is not supported by BRALO.\n";
// A "." would join two separate species into one record.
const char* const dotBondErrorText =
    "molSMILES: disconnected structure (\".\") is not supported by BRALO.\n";
const char* const fifthBondErrorText =
    "molSMILES: more than four bonds on one atom is not supported by BRALO.\n";
const char* const bondedRingErrorText =
    "molSMILES: ring closure between two atoms that are already bonded.\n";
// A molecule record holds at most maxRecordAtoms atoms; stopping there also
// bounds the depth of nested branches, which the reader follows recursively.
const std::string tooManyAtomsText =
    "molSMILES: more than " + std::to_string(maxRecordAtoms) + " atoms is not supported by BRALO.\n";

// Stereo marks: "/" and "\\" bonds outside bracket atoms, "@" and "@@" (with
// an optional class such as TH1 or SP2) inside them. They fix cis/trans or
// handedness, which the mechanism does not tell apart: they are dropped with
// one warning naming the text. An isotope mass (digits that open a bracket
// atom) would change the species' thermochemistry: it is refused, naming the
// character. Gives 0, or -1 with the reason set.
int dropStereoMarks(std::string& text, std::string& reason) {
  std::string kept;
  kept.reserve(text.size());
  bool inBracket = false;
  bool dropped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '[' && !inBracket) {
      inBracket = true;
      if (i + 1 < text.size() && isDigitChar(text[i + 1])) {
        std::string::size_type end = i + 1;
        while (end < text.size() && isDigitChar(text[end])) ++end;
        reason = "molSMILES: SMILES parse error. Character " + std::to_string(i + 2) + " (\"" +
                 text.substr(i + 1, end - i - 1) + "\" in [" + text +
                 "]) is an isotope mass: isotopes are not supported by BRALO.\n";
        return -1;
      }
    } else if (c == ']') {
      inBracket = false;
    }
    if ((c == '/' || c == '\\') && !inBracket) {
      dropped = true;
      continue;
    }
    if (c == '@' && inBracket) {
      dropped = true;
      std::size_t next = i + 1;
      if (next < text.size() && text[next] == '@') ++next;
      static const char* const classes[] = {"TH", "AL", "SP", "TB", "OH"};
      for (const char* cls : classes) {
        if (text.compare(next, 2, cls) == 0 && next + 2 < text.size() &&
            isDigitChar(text[next + 2])) {
          next += 2;
          while (next < text.size() && isDigitChar(text[next])) ++next;
          break;
        }
      }
      i = next - 1;
      continue;
    }
    kept += c;
  }
  if (dropped)
    std::cout << "WARNING molSMILES: stereo marks (/ \\ @) in [" << text
              << "] ignored: they do not change the mechanism.\n";
  text = std::move(kept);
  return 0;
}

// Counts written in the text are small; anything larger only has to stay
// large without overflowing.
constexpr int countCeiling = 1000000;

}  // namespace

void smilesAtom::clear() { *this = smilesAtom(); }

atomInfo smilesAtom::toAtomInfo() const {
  atomInfo a;
  a.element = element;
  a.radical = radical;
  a.nBonds = nBonds;
  a.bonds = bonds;
  return a;
}

molSMILES::molSMILES()
    : bondSymbols("$:.-=#*"), organicSymbols("BbCcNnOoFPpSsI"), twoLetterSymbols{"Br", "Cl"} {}

int molSMILES::parse(std::string newText, molecInfo& out) {
  text = std::move(newText);
  pos = 0;
  reason_.clear();
  if (dropStereoMarks(text, reason_) != 0) {
    std::cout << reason_ << std::flush;
    return -1;
  }
  if (parseChain(static_cast<int>(text.size()), -1) != 0) {
    std::cout << (reason_.empty() ? parseErrorText : reason_.c_str()) << std::flush;
    return -1;
  }
  if (closeRings() != 0) {
    std::cout << (reason_.empty() ? ringErrorText : reason_.c_str()) << std::flush;
    return -1;
  }
  // ":" and "$" bonds take part in the aromatic pairing like lower-case atoms.
  for (smilesAtom& a : atoms)
    for (int j = 0; j < a.nBonds; ++j)
      if (a.bonds[j].flag == 1) a.aromaticElectron = 1;
  for (smilesAtom& a : atoms) {
    if (checkValence(a) != 0) {
      std::cout << valenceErrorText << std::flush;
      return -1;
    }
  }
  pairAromaticAtoms();
  for (smilesAtom& a : atoms) {
    if (a.aromaticElectron == 1) {
      a.unpaired += 1;
      a.aromaticElectron = 0;
    }
    a.radical = a.unpaired;
    for (int j = 0; j < a.nBonds; ++j) a.bonds[j].nbrElement = atoms[a.bonds[j].nbrIndex].element;
  }
  for (const smilesAtom& a : atoms) {
    if (a.charge != 0) {
      std::cout << chargeErrorText << std::flush;
      return -1;
    }
  }
  if (nRingBonds > 1) {
    std::cout << twoRingErrorText << std::flush;
    return -1;
  }
  out.atoms.clear();
  for (const smilesAtom& a : atoms) out.atoms.push_back(a.toAtomInfo());
  out.nAtoms = nAtoms;
  return 0;
}

int molSMILES::parseChain(int end, int prev) {
  int cur = prev;
  while (pos < end) {
    if (text[pos] == '(') {
      if (cur == prev) return -1;
      int depth = 1;
      int match = -1;
      for (int i = pos + 1; i < end; ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) {
          match = i;
          break;
        }
      }
      if (match < 0) return -1;
      ++pos;
      if (parseChain(match, cur) != 0) return -1;
      pos = match + 1;
      continue;
    }
    int order = 1;
    unsigned char flag = 0;
    if (cur != -1) {
      std::string::size_type i = bondSymbols.find(text[pos]);
      if (i != std::string::npos) {
        if (text[pos] == '.') {
          reason_ = dotBondErrorText;
          return -1;
        }
        order = std::abs(static_cast<int>(i) - 2);
        flag = i < 2 ? 1 : 0;
        ++pos;
      }
    }
    if (nAtoms >= maxRecordAtoms) {
      reason_ = tooManyAtomsText;
      return -1;
    }
    smilesAtom atom;
    if (parseAtom(end, atom) != 0) return -1;
    int index = nAtoms;
    atoms.push_back(atom);
    ++nAtoms;
    if (cur != -1 && addBond(cur, index, order, flag) != 0) return -1;
    cur = index;
  }
  return cur == prev ? -1 : 0;
}

int molSMILES::parseAtom(int end, smilesAtom& atom) {
  atom.clear();
  if (pos >= end) return -1;
  if (text[pos] == '[') {
    std::string::size_type close = text.find(']', pos + 1);
    // A "]" past the end of the branch would let the atom swallow its ")".
    if (close == std::string::npos || static_cast<int>(close) >= end) return -1;
    ++pos;
    if (parseBracketAtom(static_cast<int>(close), atom) != 0) return -1;
    pos = static_cast<int>(close) + 1;
  } else {
    if (organicSymbols.find(text[pos]) == std::string::npos) return -1;
    std::string symbol(1, text[pos]);
    if (pos + 1 < end && twoLetterSymbols.count(text.substr(pos, 2)) != 0)
      symbol = text.substr(pos, 2);
    if (isLowerChar(symbol[0])) atom.aromaticElectron = 1;
    atom.element = globalElements.numberOf(symbol);
    if (atom.element < 0) return -1;
    pos += static_cast<int>(symbol.size());
  }
  while (pos < end) {
    if (isDigitChar(text[pos])) {
      atom.ringLabels.insert(text[pos] - '0');
      ++pos;
    } else if (text[pos] == '%') {
      if (pos + 2 >= end || !isDigitChar(text[pos + 1]) || !isDigitChar(text[pos + 2])) return -1;
      atom.ringLabels.insert((text[pos + 1] - '0') * 10 + (text[pos + 2] - '0'));
      pos += 3;
    } else {
      break;
    }
  }
  return 0;
}

// Reads a run of decimal digits at pos (stopping at the "]" at `close`);
// gives the number of digits read.
static int readDigits(const std::string& text, int& pos, int close, int& value) {
  int n = 0;
  value = 0;
  while (pos < close && isDigitChar(text[pos])) {
    if (value < countCeiling) value = value * 10 + (text[pos] - '0');
    ++pos;
    ++n;
  }
  return n;
}

int molSMILES::parseBracketAtom(int close, smilesAtom& atom) {
  atom.clear();
  atom.bracketed = 1;
  if (pos >= close || !isAlphaChar(text[pos])) return -1;
  std::string symbol(1, text[pos]);
  if (pos + 1 < close && isAlphaChar(text[pos + 1]) && text[pos + 1] != 'H')
    symbol += text[pos + 1];
  if (isLowerChar(symbol[0])) atom.aromaticElectron = 1;
  atom.element = globalElements.numberOf(symbol);
  if (atom.element < 0) return -1;
  pos += static_cast<int>(symbol.size());
  int digits = 0;
  if (pos < close) {
    if (text[pos] == 'H') {
      ++pos;
      atom.hCount = readDigits(text, pos, close, digits) > 0 ? digits : 1;
    } else if (text[pos] == '.') {
      int dots = 0;
      while (pos < close && text[pos] == '.') {
        ++dots;
        ++pos;
      }
      if (readDigits(text, pos, close, digits) > 0) {
        if (dots > 1) return -1;
        atom.unpaired = digits;
      } else {
        atom.unpaired = dots;
      }
    }
  }
  if (pos < close) {
    char sign = text[pos];
    if (sign != '+' && sign != '-') return -1;
    int signs = 0;
    while (pos < close && text[pos] == sign) {
      ++signs;
      ++pos;
    }
    int magnitude = signs;
    if (readDigits(text, pos, close, digits) > 0) {
      if (signs > 1) return -1;
      magnitude = digits;
    }
    atom.charge = sign == '+' ? magnitude : -magnitude;
  }
  return pos < close ? -1 : 0;
}

int molSMILES::closeRings() {
  std::map<int, std::vector<int>> labelAtoms;
  for (int i = 0; i < nAtoms; ++i) {
    for (int label : atoms[i].ringLabels) labelAtoms[label].push_back(i);
    atoms[i].ringLabels.clear();
  }
  nRingBonds = 0;
  for (const auto& entry : labelAtoms) {
    const std::vector<int>& list = entry.second;
    if (list.size() < 2 || list.size() % 2 != 0) return -1;
    for (std::size_t k = 0; k + 1 < list.size(); k += 2) {
      const smilesAtom& a = atoms[list[k]];
      for (int j = 0; j < a.nBonds; ++j) {
        if (a.bonds[j].nbrIndex == list[k + 1]) {
          reason_ = bondedRingErrorText;
          return -1;
        }
      }
      if (addBond(list[k], list[k + 1], 1, 0) != 0) return -1;
      ++nRingBonds;
    }
  }
  return 0;
}

int molSMILES::addBond(int a, int b, int order, unsigned char flag) {
  if (atoms[a].nBonds >= 4 || atoms[b].nBonds >= 4) {
    reason_ = fifthBondErrorText;
    return -1;
  }
  bondInfo& ab = atoms[a].bonds[atoms[a].nBonds++];
  ab.clear();
  ab.order = order;
  ab.nbrIndex = b;
  ab.flag = flag;
  bondInfo& ba = atoms[b].bonds[atoms[b].nBonds++];
  ba.clear();
  ba.order = order;
  ba.nbrIndex = a;
  ba.flag = flag;
  return 0;
}

int molSMILES::checkValence(smilesAtom& atom) const {
  int used = atom.aromaticElectron + atom.unpaired;
  for (int j = 0; j < atom.nBonds; ++j) used += atom.bonds[j].order;
  int extra = 0;
  int valence = globalElements.valence(atom.element, atom.charge, extra);
  // Higher-valent states (S in a sulphone) are reached two electrons at a
  // time, only as far as the bonds need.
  while (valence < used && extra >= 2) {
    valence += 2;
    extra -= 2;
  }
  int free = valence - used;
  if (atom.bracketed && atom.unpaired == 0) {
    // Without dots a bracket atom carries exactly its written hydrogens; the
    // rest of its valence becomes radical electrons ([CH3] is methyl).
    if (free < atom.hCount) return -1;
    atom.unpaired = free - atom.hCount;
    return 0;
  }
  return free < 0 ? -1 : 0;
}

// Gives each aromatic atom a double bond to its first partner that still
// waits for one, in atom order: one Kekule structure.
void molSMILES::pairAromaticAtoms() {
  for (int i = 0; i < nAtoms; ++i) {
    smilesAtom& a = atoms[i];
    if (a.aromaticElectron != 1) continue;
    for (int j = 0; j < a.nBonds; ++j) {
      smilesAtom& b = atoms[a.bonds[j].nbrIndex];
      if (b.aromaticElectron != 1) continue;
      a.bonds[j].order += 1;
      for (int k = 0; k < b.nBonds; ++k)
        if (b.bonds[k].nbrIndex == i) b.bonds[k].order += 1;
      a.aromaticElectron = 0;
      b.aromaticElectron = 0;
      break;
    }
  }
}

int molecule::setBySMILES(std::string smiles, const groupLibrary& groups,
                          const typeLibrary& types) {
  molSMILES parser;
  clear();
  std::string prefix;
  if (!smiles.empty() && smiles[0] == '\'') {
    std::string::size_type quote = smiles.find('\'', 1);
    if (quote == std::string::npos) return -1;
    prefix = smiles.substr(1, quote - 1);
    smiles.erase(0, quote + 1);
  }
  if (parser.parse(smiles, info) != 0) {
    clear();
    return -1;
  }
  name = prefix + getBaseName(groups, types);
  return 0;
}
