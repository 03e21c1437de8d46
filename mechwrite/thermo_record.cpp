#include "mechwrite/thermo_record.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/element_table.h"
#include "core/number_text.h"
#include "core/text_util.h"
#include "mechwrite/text_format.h"

void elementCounts::add(const elementCounts& other) {
  for (const auto& entry : other.atoms) atoms[entry.first] += entry.second;
}

std::string lineColumns(const std::string& line, int first, int last) {
  std::size_t start = static_cast<std::size_t>(first - 1);
  if (start >= line.size()) return "";
  return line.substr(start, static_cast<std::size_t>(last - first + 1));
}

std::string toEightyColumns(const std::string& line) {
  if (line.size() >= 80) return line.substr(0, 80);
  return line + std::string(80 - line.size(), ' ');
}

std::string fillFromTemplate(const std::string& field) {
  static const std::string pattern(" 0.00000000e+00");
  std::string out(field);
  for (std::size_t i = 1; i < out.size() && i < pattern.size(); ++i)
    if (out[i] == ' ') out[i] = pattern[i];
  return out;
}

bool isPlainNumber(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto digitsFrom = [&](std::size_t& pos) {
    std::size_t start = pos;
    while (pos < n && text[pos] >= '0' && text[pos] <= '9') ++pos;
    return pos - start;
  };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = digitsFrom(i);
  if (i < n && text[i] == '.') {
    ++i;
    mantissa += digitsFrom(i);
  }
  if (mantissa == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (digitsFrom(i) == 0) return false;
  }
  return i == n;
}

coefficientField readCoefficientField(const std::string& field) {
  coefficientField out;
  std::string number = trimBlanks(field);
  if (!isPlainNumber(number)) {
    // Blanks inside a fixed-layout number stand for zeros of the E15.8 form.
    out.text = fillFromTemplate(field);
    out.valid = parseWholeReal(out.text, out.value);
    if (!out.valid) out.value = 0.0;
    return out;
  }
  out.value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(out.value)) {  // beyond the range of a double
    out.valid = false;
    out.value = 0.0;
    out.text = field;
    return out;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%15.8E", out.value);
  std::string canonical(buf);
  if (canonical.size() == field.size() && std::strtod(buf, nullptr) == out.value)
    out.text = canonical;
  else  // more digits than E15.8 holds: keep the number's own text, right-aligned
    out.text = rightJustify(number, static_cast<int>(field.size()));
  return out;
}

void readElementField(const std::string& line1, int k, int& atomicNumber, int& count,
                      std::string& symbol) {
  symbol = toUpperStr(trimBlanks(lineColumns(line1, 20 + 5 * k, 21 + 5 * k)));
  atomicNumber = symbol.empty() ? -1 : globalElements.numberOf(symbol);
  std::string digits = trimBlanks(lineColumns(line1, 22 + 5 * k, 24 + 5 * k));
  count = static_cast<int>(std::strtol(digits.c_str(), nullptr, 10));
}

void speciesThermo::clear() {
  used = 0;
  composition.atoms.clear();
  tLow = 300;
  tHigh = 5000;
  tMid = 1500;
  coef.fill(0.0);
  for (std::string& line : lines) line.clear();
  source.clear();
}

int speciesThermo::parse(const std::array<std::string, 4>& recordLines) {
  clear();
  for (int i = 0; i < 4; ++i)
    if (static_cast<int>(recordLines[i].size()) < thermoLineMinLength[i]) return -1;
  const std::string& line1 = recordLines[0];
  const std::string name = headBefore(line1, ' ');
  auto refuse = [&](int line, const std::string& field, const std::string& token) {
    badLine = line;
    badField = field + " of " + name;
    badToken = token;
    composition.atoms.clear();
    return -2;
  };
  for (int k = 1; k <= 4; ++k) {
    int z, count;
    std::string symbol;
    readElementField(line1, k, z, count, symbol);
    const std::string digits = trimBlanks(lineColumns(line1, 22 + 5 * k, 24 + 5 * k));
    int whole = 0;
    if (!digits.empty() && !parseWholeInt(digits, whole))
      return refuse(1, "atom count of element field " + std::to_string(k), digits);
    if (z >= 1 && count >= 1)
      composition.atoms.emplace(z, count);  // first field of an element counts
  }
  const char* limitNames[3] = {"lower temperature limit", "upper temperature limit",
                               "common temperature"};
  const int limitColumns[3][2] = {{46, 55}, {56, 65}, {66, 73}};
  double* limits[3] = {&tLow, &tHigh, &tMid};
  for (int t = 0; t < 3; ++t) {
    const std::string text = trimBlanks(lineColumns(line1, limitColumns[t][0], limitColumns[t][1]));
    if (!parseWholeReal(text, *limits[t])) return refuse(1, limitNames[t], text);
  }
  int index = 0;
  for (int l = 1; l < 4; ++l) {
    std::string line = toEightyColumns(recordLines[l]);
    int fields = l < 3 ? 5 : 4;
    for (int f = 0; f < fields; ++f, ++index) {
      const std::string text = line.substr(static_cast<std::size_t>(15 * f), 15);
      coefficientField field = readCoefficientField(text);
      if (!field.valid) {
        const std::string range = index < 7 ? "upper-range a" : "lower-range a";
        return refuse(l + 1, range + std::to_string(index % 7 + 1), trimBlanks(text));
      }
      coef[index] = field.value;
    }
  }
  lines = recordLines;
  return 0;
}

double speciesThermo::enthalpyRT(double T) const {
  const double* a = T > tMid ? &coef[0] : &coef[7];
  return a[0] + a[1] * T / 2 + a[2] * T * T / 3 + a[3] * T * T * T / 4 + a[4] * T * T * T * T / 5 +
         a[5] / T;
}

double speciesThermo::entropyR(double T) const {
  const double* a = T > tMid ? &coef[0] : &coef[7];
  return a[0] * std::log(T) + a[1] * T + a[2] * T * T / 2 + a[3] * T * T * T / 3 +
         a[4] * T * T * T * T / 4 + a[6];
}
