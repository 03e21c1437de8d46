#include "mechwrite/thermo_normalise.h"

#include "mechwrite/text_format.h"
#include "mechwrite/thermo_record.h"

std::string normaliseThermoLine1(const std::string& line, int lowerCase) {
  std::string out = toEightyColumns(line);
  for (int k = 1; k <= 4; ++k) {
    int z, count;
    std::string symbol;
    readElementField(out, k, z, count, symbol);
    std::string field(5, ' ');
    if (z >= 1 && count >= 1 && count <= 999)
      field = leftJustify(lowerCase ? toLowerStr(symbol) : symbol, 2) + formatInt(count, 3);
    out.replace(static_cast<std::size_t>(19 + 5 * k), 5, field);
  }
  out.replace(73, 7, "      1");
  return out;
}

std::string normaliseThermoLines(const std::string& line, int lineNumber) {
  std::string out = toEightyColumns(line);
  int fields = lineNumber <= 3 ? 5 : 4;
  for (int f = 0; f < fields; ++f) {
    std::size_t start = static_cast<std::size_t>(15 * f);
    out.replace(start, 15, readCoefficientField(out.substr(start, 15)).text);
  }
  if (fields == 4) out.replace(60, 15, std::string(15, ' '));
  out.replace(75, 5, formatInt(lineNumber, 5));
  return out;
}
