#include "mechwrite/text_format.h"

#include <cstdio>

namespace {

// printf in the classic locale: mechwrite never changes LC_NUMERIC.
std::string printed(const char* format, int width, int precision, double value) {
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, format, width, precision, value);
  if (n < 0) return "";
  if (static_cast<std::size_t>(n) < sizeof buf) return buf;
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(&big[0], big.size(), format, width, precision, value);
  big.resize(static_cast<std::size_t>(n));
  return big;
}

}  // namespace

std::string toLowerStr(const std::string& text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string leftJustify(const std::string& text, int width) {
  if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
  return text + std::string(static_cast<std::size_t>(width) - text.size(), ' ');
}

std::string shortenExponent(const std::string& text, int width) {
  std::size_t e = text.find('e');
  if (e == std::string::npos || text.size() - e - 1 <= 3 || text[e + 2] != '0') return text;
  std::string out = text.substr(0, e + 2) + text.substr(e + 3);
  if (static_cast<int>(out.size()) < width) out = " " + out;
  return out;
}

std::string formatSci(double value, int width, int precision) {
  return shortenExponent(printed("%*.*e", width, precision, value), width);
}

std::string formatFixed(double value, int width, int precision) {
  return printed("%#*.*f", width, precision, value);
}

std::string formatFixed0(double value, int width) { return printed("%*.*f", width, 0, value); }

std::string formatInt(int value, int width) {
  std::string digits = std::to_string(value);
  if (width <= 0 || static_cast<int>(digits.size()) >= width) return digits;
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

std::string headBefore(const std::string& text, char c) {
  std::size_t pos = text.find(c);
  return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string trimBlanks(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}
