#include "mechwrite/line_io.h"

#include <filesystem>

#include "core/text_util.h"

int readLine(std::istream& in, std::string& line) {
  line.clear();
  char c;
  while (in.get(c)) {
    if (c == '\n') return 0;
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) continue;
    line += c;
  }
  return line.empty() ? -1 : 0;
}

std::string stripRlnSuffix(const std::string& name, const std::string& suffix) {
  if (name.size() >= suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return fileStem(name.substr(0, name.size() - suffix.size()) + ".");
  return fileStem(name);
}

bool startsWithKeyword(const std::string& line, const std::string& keyword) {
  return line.size() >= keyword.size() && toUpperStr(line.substr(0, keyword.size())) == keyword;
}

bool openForReading(std::ifstream& in, const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  in.open(path);
  return static_cast<bool>(in);
}
