// One species' thermochemistry: the four-line, 80-column NASA 7-coefficient
// record of CHEMKIN thermo files, its element composition and its polynomials.
#ifndef BRALO_MECHWRITE_THERMO_RECORD_H
#define BRALO_MECHWRITE_THERMO_RECORD_H

#include <array>
#include <map>
#include <string>

/// Element composition: atomic number -> atom count (only counts >= 1 are stored).
class elementCounts {
 public:
  std::map<int, int> atoms;

  /// Adds every (atomic number, count) of the other composition into this one.
  void add(const elementCounts& other);
  /// True when both hold the same atomic numbers with the same counts.
  bool equals(const elementCounts& other) const { return atoms == other.atoms; }
};

/// Shortest lengths of the four record lines: each must reach into its last
/// field (common temperature; fifth, fifth and fourth coefficient), otherwise
/// the record is cut short.
constexpr int thermoLineMinLength[4] = {66, 61, 61, 46};

/// Thermo data of one species, copied by value.
class speciesThermo {
 public:
  int used = 0;  ///< 1 when the species belongs to the written mechanism
  elementCounts composition;
  double tLow = 300;
  double tHigh = 5000;
  double tMid = 1500;
  std::array<double, 14> coef{};     ///< a1-a7 of the upper range, then a1-a7 of the lower range
  std::array<std::string, 4> lines;  ///< the record as read, written out again normalised
  std::string source;                ///< which file the data came from (thermoTable's tag)

  speciesThermo() { clear(); }
  void clear();
  /// Fills the record from its four lines; -1 (record cleared) when a line is
  /// shorter than its fields; -2 when a numeric field is not a whole finite
  /// number (element counts, temperatures, coefficients): `badField` then
  /// describes it, `badToken` holds its text and `badLine` its record line (1-4).
  int parse(const std::array<std::string, 4>& recordLines);
  std::string badField;
  std::string badToken;
  int badLine = 0;
  /// H/RT and S/R at T (K); the upper range applies above tMid.
  double enthalpyRT(double T) const;
  double entropyR(double T) const;
};

/// The field with every blank at positions 2-15 replaced by the character at
/// that position of " 0.00000000e+00"; length and first position unchanged.
std::string fillFromTemplate(const std::string& field);
/// True for a plain decimal number: optional sign, digits with an optional
/// point (at least one digit), optional exponent with digits.
bool isPlainNumber(const std::string& text);

/// A 15-column coefficient field as read: a valid number in any alignment is
/// taken as it stands; anything else is completed from the template first.
/// `text` receives the 15 columns written for it, which read back as `value`.
struct coefficientField {
  double value = 0;
  std::string text;
  bool valid = true;  ///< false when the field is not a finite number even after completion
};
coefficientField readCoefficientField(const std::string& field);

/// Columns first..last (1-based) of a line, shorter when the line ends earlier.
std::string lineColumns(const std::string& line, int first, int last);
/// The line cut or blank-filled to exactly 80 characters.
std::string toEightyColumns(const std::string& line);
/// Element field k (1-4) of a first line: atomic number (-1 when unknown) and count.
void readElementField(const std::string& line1, int k, int& atomicNumber, int& count,
                      std::string& symbol);

#endif
