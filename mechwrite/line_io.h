// Line reading of mechwrite's text inputs and the base name of a run.
#ifndef BRALO_MECHWRITE_LINE_IO_H
#define BRALO_MECHWRITE_LINE_IO_H

#include <fstream>
#include <istream>
#include <string>

/// Reads up to the next newline; control characters (tab and carriage return
/// included) are dropped. -1 at the end of the stream with nothing read, else 0.
int readLine(std::istream& in, std::string& line);
/// The base name of a reaction file: without folder and without the suffix
/// (or, when it does not end in the suffix, without its extension).
std::string stripRlnSuffix(const std::string& name, const std::string& suffix);
/// Opens a file for reading; false when it cannot be opened or is a folder
/// (which a stream would open and then read as empty).
bool openForReading(std::ifstream& in, const std::string& path);
/// True when the first n characters of the line, upper-cased, are the keyword.
bool startsWithKeyword(const std::string& line, const std::string& keyword);

#endif
