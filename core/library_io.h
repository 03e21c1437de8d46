// The library folder, the token reader of the record libraries, the version
// line and the header of generated files.
#ifndef BRALO_CORE_LIBRARY_IO_H
#define BRALO_CORE_LIBRARY_IO_H

#include <istream>
#include <ostream>
#include <string>
#include <vector>

/// Library folder prefix taken from an environment variable (BRALO_LIB by default).
class libPath {
 public:
  libPath();
  /// Reads the variable; an unset or empty variable gives an empty prefix,
  /// otherwise the value with "/" appended when it does not end in "/".
  void setFromEnv(const std::string& variable);
  /// The prefix joined to the file name by plain concatenation.
  std::string filePath(const std::string& fileName) const;
  const std::string& prefix() const { return prefix_; }

 private:
  std::string prefix_;
};

/// The line added to a library's load error: the path that was tried and
/// the variable that names the folder, e.g.
/// "  file [lib/elm_tbl.dat]; BRALO_LIB names the library folder.".
void printLibraryFile(const libPath& path, const std::string& fileName);

/// Next token of a record library; 0 on success, -1 when no complete token is left.
int readToken(std::istream& in, std::string& token);
/// Reads n tokens into the list; -1 (with the tokens read so far) when the stream ends first.
int readTokens(std::istream& in, int n, std::vector<std::string>& tokens);
/// Decimal text to int as atoi reads it (sign, then leading digits; no number
/// reads 0), saturated to the int range instead of overflowing.
int tokenToInt(const std::string& token);
/// Reads one token and checks that it is exactly the keyword; 0 or -1.
int expectToken(std::istream& in, const std::string& keyword);
/// Reads one token as a whole decimal integer; -1 when no token is left or
/// the token is not one (then noted with the field, for reportNotedNumber).
int readIntToken(std::istream& in, int& value, const char* field = "integer");
/// The token as a whole decimal integer; -1 (noted as above) when it is not one.
int wholeIntToken(const std::string& token, int& value, const char* field);
/// The token as a whole finite real number; -1 (noted as above) when it is not one.
int wholeRealToken(const std::string& token, double& value, const char* field);
/// After a reader of the file failed: reports a noted number with the file
/// name and the line of the stream's last token. True when there was one.
bool reportNotedNumber(const std::string& fileName, std::istream& in);
/// Writes the program's version text and a newline to standard output.
void printVersion();
/// Writes the four-line "!" header of generated files.
void writeHeader(std::ostream& out);

#endif
