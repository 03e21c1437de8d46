#include "core/number_text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

// Built on first use: the element table reads its file, and may note a
// number, while the program's static objects are still being built.
struct notedNumber {
  std::string token;
  std::string field;
};
notedNumber& noted() {
  static notedNumber note;
  return note;
}
bool hasNote = false;
int errorCount = 0;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool parseWholeInt(const std::string& text, int& value) {
  std::size_t p = 0;
  const bool negative = p < text.size() && text[p] == '-';
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  if (p == text.size()) return false;
  long long v = 0;
  for (; p < text.size(); ++p) {
    if (!isDigit(text[p])) return false;
    v = v * 10 + (text[p] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  value = static_cast<int>(v);
  return true;
}

bool parseWholeReal(const std::string& text, double& value) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return false;
  std::size_t end = text.find_last_not_of(' ') + 1;
  std::string number = text.substr(begin, end - begin);
  std::size_t p = 0;
  const std::size_t n = number.size();
  if (p < n && (number[p] == '+' || number[p] == '-')) ++p;
  std::size_t digits = 0;
  while (p < n && isDigit(number[p])) ++p, ++digits;
  if (p < n && number[p] == '.') {
    ++p;
    while (p < n && isDigit(number[p])) ++p, ++digits;
  }
  if (digits == 0) return false;
  if (p < n && (number[p] == 'e' || number[p] == 'E' || number[p] == 'd' || number[p] == 'D')) {
    number[p] = 'e';
    ++p;
    if (p < n && (number[p] == '+' || number[p] == '-')) ++p;
    std::size_t exponent = 0;
    while (p < n && isDigit(number[p])) ++p, ++exponent;
    if (exponent == 0) return false;
  }
  if (p != n) return false;
  errno = 0;
  const double v = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1.0)) return false;
  value = v;
  return true;
}

void noteBadNumber(const std::string& token, const std::string& field) {
  noted().token = token;
  noted().field = field;
  hasNote = true;
}

bool hasBadNumber() { return hasNote; }

void reportNumberError(const std::string& fileName, long line, const std::string& field,
                       const std::string& token) {
  ++errorCount;
  std::cout << "Error: " << fileName;
  if (line > 0) std::cout << ", line " << line;
  std::cout << ": " << field << " [" << token << "] is not a number.\n" << std::flush;
}

void reportNoted(const std::string& fileName, long line) {
  if (!hasNote) return;
  hasNote = false;
  reportNumberError(fileName, line, noted().field, noted().token);
}

int numberErrorCount() { return errorCount; }

long lineOfLastToken(std::istream& in) {
  in.clear();
  std::streamoff end = in.tellg();
  if (end < 0) {
    in.clear();
    in.seekg(0, std::ios::end);
    end = in.tellg();
    in.clear();
  }
  if (end < 0) return 0;
  // The token ended at the separator before `end`; a line end there belongs
  // to the token's own line.
  in.seekg(0);
  long line = 1;
  char c;
  for (std::streamoff i = 0; i + 1 < end && in.get(c); ++i)
    if (c == '\n') ++line;
  in.clear();
  return line;
}
