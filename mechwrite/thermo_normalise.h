// Rewrites the lines of a thermo record into the clean 80-column form of the
// written thermo file.
#ifndef BRALO_MECHWRITE_THERMO_NORMALISE_H
#define BRALO_MECHWRITE_THERMO_NORMALISE_H

#include <string>

/// First line: element fields re-formatted from what the element table knows
/// (symbols lower case when asked), columns 74-80 "      1".
std::string normaliseThermoLine1(const std::string& line, int lowerCase);
/// Line 2, 3 or 4: each coefficient field in the form that reads back as the
/// value read from it, line 4's fifth field blank, the line number in column 80.
std::string normaliseThermoLines(const std::string& line, int lineNumber);

#endif
