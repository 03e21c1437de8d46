// Strict reading of numbers from text files: a numeric field is the whole
// token or it is refused. No leading-digit reading ("4.6x621e+39" is not 4.6,
// "2x" is not 2), no NaN or infinity, no value beyond the type's range.
// Refusals are reported with the file, the line and the field, and counted,
// so that a program can end its run with exit code 1 after a library loaded
// with a refused number. Stand-alone (no other part of the suite needed), so
// that the thermo file tools can use it too.
#ifndef BRALO_CORE_NUMBER_TEXT_H
#define BRALO_CORE_NUMBER_TEXT_H

#include <istream>
#include <string>

/// A decimal integer: optional sign, then digits, nothing else; within the int range.
bool parseWholeInt(const std::string& text, int& value);
/// A finite real number: optional sign, digits with an optional point, an
/// optional exponent (e or E, optional sign, digits; Fortran's d or D too),
/// nothing else; leading and trailing blanks are allowed.
bool parseWholeReal(const std::string& text, double& value);

/// The last token that a token reader refused as a number, and its field;
/// kept until the file's reader reports it (see reportNumberError).
void noteBadNumber(const std::string& token, const std::string& field);
bool hasBadNumber();
/// Prints "Error: <file>, line <n>: <field> [<token>] is not a number." for
/// the noted token and forgets it; `line` 0 leaves the line out.
void reportNoted(const std::string& fileName, long line);
/// Prints the same message for the given field and token, and counts it.
void reportNumberError(const std::string& fileName, long line, const std::string& field,
                       const std::string& token);
/// Number of numbers refused and reported in this process.
int numberErrorCount();

/// The line of the token that the token reader last returned from the stream
/// (the stream's state is spent afterwards: call it only to report an error).
long lineOfLastToken(std::istream& in);

#endif
