// Output streams that report, when closed, whether every write reached the file.
#include "generator/output_files.h"

#include <iostream>

int checkedOutput::open(const std::string& name) {
  fileName = name;
  stream.open(name, std::ios::out | std::ios::trunc | std::ios::binary);
  return stream.fail() ? -1 : 0;
}

int checkedOutput::close() {
  if (!stream.is_open()) return 0;
  stream.flush();
  bool failed = stream.fail();
  stream.close();
  failed = failed || stream.fail();
  if (!failed) return 0;
  std::cout << failureText << fileName << ".\n";
  return -1;
}

int outputFiles::open(const std::string& groupFile, const std::string& reactionFile,
                      const std::string& recordFile, const std::string& listingFile) {
  const std::string names[4] = {groupFile, reactionFile, recordFile, listingFile};
  int result = 0;
  for (int i = 0; i < 4; ++i)
    if (files[i].open(names[i]) != 0) result = -1;
  if (result != 0) std::cout << "Error opening output files.\n";
  return result;
}

int outputFiles::close() {
  int result = 0;
  for (checkedOutput& file : files)
    if (file.close() != 0) result = -1;
  return result;
}
