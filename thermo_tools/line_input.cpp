#include "thermo_tools/line_input.h"

#include <cstring>
#include <iostream>

#include "core/number_text.h"
#include "core/same_file.h"

void printOpenFailure(const std::string& fileName) {
  std::cout << " Failed to open " << fileName << "!\n";
}

int openOutput(pendingOutput& out, const std::string& fileName) {
  if (out.open(fileName) != 0) {
    printOpenFailure(fileName);
    return -1;
  }
  return 0;
}

int finishOutput(pendingOutput& out, outputRun& run) {
  if (out.close() != 0 || run.commit() != 0) {
    std::cout << " Error writing " << out.finalName() << "!\n";
    return -1;
  }
  return 0;
}

bool badCoefficient(const std::string& line, int recordLine, std::string& field,
                    std::string& token) {
  const int fields = recordLine == 4 ? 4 : 5;
  const int first = recordLine == 2 ? 0 : recordLine == 3 ? 5 : 10;
  for (int f = 0; f < fields; ++f) {
    const std::size_t start = static_cast<std::size_t>(15 * f);
    if (start >= line.size()) break;
    const std::string text = line.substr(start, 15);
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    double value = 0;
    if (parseWholeReal(text, value)) continue;
    // Blanks inside a fixed-layout number stand for the zeros of the E15.8
    // form, as mechwrite reads them.
    static const std::string pattern(" 0.00000000e+00");
    std::string filled = text;
    for (std::size_t i = 1; i < filled.size() && i < pattern.size(); ++i)
      if (filled[i] == ' ') filled[i] = pattern[i];
    if (parseWholeReal(filled, value)) continue;
    const int index = first + f;
    token = text.substr(text.find_first_not_of(' '));
    token.erase(token.find_last_not_of(' ') + 1);
    field = std::string(index < 7 ? "upper-range a" : "lower-range a") + std::to_string(index % 7 + 1);
    return true;
  }
  return false;
}

bool refuseBadCoefficients(const std::string& fileName, const long lineNumbers[3],
                           const std::string& species, const std::string lines[3]) {
  for (int k = 0; k < 3; ++k) {
    std::string field, token;
    if (badCoefficient(lines[k], k + 2, field, token)) {
      reportNumberError(fileName, lineNumbers[k], field + " of " + species, token);
      return true;
    }
  }
  return false;
}

int lineInput::open(const std::string& fileName) {
  name_ = fileName;
  lineNumber_ = 0;
  in_.open(fileName, std::ios::in | std::ios::binary);
  if (!in_.is_open()) {
    printOpenFailure(fileName);
    return -1;
  }
  return 0;
}

int lineInput::read(std::string& line, std::size_t limit) {
  line.clear();
  std::streambuf* buf = in_.rdbuf();
  if (!in_.good() || buf == nullptr) return 1;
  bool any = false;
  for (;;) {
    int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in_.setstate(std::ios::eofbit);
      if (!any) return 1;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() == limit) {
      // Stop here: the rest of an over-long line is never read as a new line.
      ++lineNumber_;
      std::cout << " Line " << lineNumber_ << " of " << name_ << " is longer than " << limit
                << " characters!\n";
      in_.setstate(std::ios::failbit);
      return -1;
    }
    line.push_back(static_cast<char>(c));
  }
  ++lineNumber_;
  return 0;
}

bool usageRequested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return true;
  return false;
}

int refuseOverwrite(const std::string& output, const std::vector<std::string>& inputs) {
  const std::string input = inputOverwrittenBy(output, inputs);
  if (input.empty()) return 0;
  std::cout << " Error writing " << output << ": it is the input file " << input << "!\n";
  return -1;
}
