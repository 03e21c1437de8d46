#include "structure_tools/record_files.h"

#include <algorithm>
#include <iostream>

#include "core/library_io.h"
#include "core/number_text.h"
#include "core/same_file.h"
#include "core/text_util.h"

void printBanner(const std::string& program) {
  std::cout << "--- Program " << program << " (" << todayString() << ") ---\n";
}

int recordFileReader::open(const std::string& fileName) {
  fileName_ = fileName;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) {
    std::cout << "failed to open [" << fileName << "].\n";
    return -1;
  }
  std::ostringstream whole;
  whole << file.rdbuf();
  if (file.bad()) {
    std::cout << "failed to open [" << fileName << "].\n";
    return -1;
  }
  text_ = whole.str();
  in_.str(text_);
  in_.clear();
  recordCount_ = 0;
  broken_ = false;
  return 0;
}

int recordFileReader::next(molecule& mol) {
  if (broken_) return -1;
  mol.clear();
  // Look at the next token first: none left is the normal end of the file,
  // while a token that the file cuts off (no separator after it) is the
  // remains of a record that cannot be read.
  std::streamoff start = in_.tellg();
  if (start < 0) return -1;
  std::string token;
  if (readToken(in_, token) != 0) {
    if (token.empty()) return -1;
    ++recordCount_;
    reportBroken(start, mol);
    return -1;
  }
  in_.clear();
  in_.seekg(start);
  ++recordCount_;
  if (mol.read(in_) != 0) {
    reportBroken(start, mol);
    return -1;
  }
  return 0;
}

void recordFileReader::reportBroken(std::streamoff start, const molecule& mol) {
  broken_ = true;
  // The record begins at the first character after start that is neither a
  // separator nor inside a comment.
  std::size_t p = static_cast<std::size_t>(start);
  while (p < text_.size()) {
    unsigned char c = static_cast<unsigned char>(text_[p]);
    if (c == '!') {
      p = text_.find('\n', p);
      if (p == std::string::npos) p = text_.size();
    } else if (c <= ' ' || c == ',' || c == 127) {
      ++p;
    } else {
      break;
    }
  }
  long line = 1 + std::count(text_.begin(), text_.begin() + p, '\n');
  std::cout << "Error reading record " << recordCount_;
  if (!mol.name.empty()) std::cout << " [" << mol.name << "]";
  std::cout << " at line " << line << " of [" << fileName_ << "].\n";
  // A field that is not a number is named with its own line.
  if (hasBadNumber()) reportNoted(fileName_, lineOfLastToken(in_));
}

int openOutput(pendingOutput& out, const std::string& fileName) {
  if (out.open(fileName) != 0) {
    std::cout << "failed to open [" << fileName << "].\n";
    return -1;
  }
  return 0;
}

int closeOutput(pendingOutput& out, const std::string& fileName) {
  if (out.close() != 0) {
    std::cout << "Error writing [" << fileName << "].\n";
    return -1;
  }
  return 0;
}

std::vector<std::string> structureLibraryFiles() {
  libPath path;
  std::vector<std::string> files;
  for (const char* name : {"elm_tbl.dat", "grp_main.dat", "grp_cyc.dat", "grp_rad.dat", "typ_mol.dat"})
    files.push_back(path.filePath(name));
  return files;
}

int refuseInputAsOutput(const std::vector<std::string>& outputs,
                        const std::vector<std::string>& inputs) {
  std::string output, input;
  if (!findOutputOverInput(outputs, inputs, output, input)) return 0;
  std::cout << "Error writing [" << output << "]: it is the input file [" << input << "].\n";
  return -1;
}
