// Fixed-column text for mechanism files: padded names, number fields in the
// widths of CHEMKIN reaction lines and thermo records, and field cutting.
#ifndef BRALO_MECHWRITE_TEXT_FORMAT_H
#define BRALO_MECHWRITE_TEXT_FORMAT_H

#include <string>

/// Copy of the text with A-Z made lower case; every other byte unchanged.
std::string toLowerStr(const std::string& text);
/// Text with blanks appended up to the width; never cut.
std::string leftJustify(const std::string& text, int width);
/// Scientific notation ("1.500e+13") right-aligned in the width; a three-digit
/// exponent that begins with 0 is shortened to two digits.
std::string formatSci(double value, int width, int precision);
/// The exponent rule of formatSci applied to an already formatted number.
std::string shortenExponent(const std::string& text, int width);
/// Fixed notation with `precision` decimals and a point, right-aligned; never cut.
std::string formatFixed(double value, int width, int precision);
/// Fixed notation without decimals or point, right-aligned; never cut.
std::string formatFixed0(double value, int width);
/// Decimal integer right-aligned in the width; never cut.
std::string formatInt(int value, int width);
/// The part of the text before the first occurrence of c (all of it when absent).
std::string headBefore(const std::string& text, char c);
/// The text without leading and trailing blanks (only code 32 counts).
std::string trimBlanks(const std::string& text);

#endif
