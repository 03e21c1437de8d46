// Output streams that report, when closed, whether every write reached the file.
#include "generator/output_files.h"

#include <iostream>

int checkedOutput::open(const std::string& name) {
  fileName = name;
  return pendingOutput::open(name);
}

int checkedOutput::close() {
  if (!stream.is_open()) return 0;
  if (pendingOutput::close() == 0) return 0;
  std::cout << failureText << fileName << ".\n";
  return -1;
}

int outputFiles::open(const std::string& groupFile, const std::string& reactionFile,
                      const std::string& recordFile, const std::string& listingFile) {
  const std::string names[4] = {groupFile, reactionFile, recordFile, listingFile};
  for (int i = 0; i < 4; ++i) {
    if (files[i].open(names[i]) != 0) {
      std::cout << "Error opening output files. " << names[i] << ": " << files[i].reason()
                << ".\n";
      return -1;
    }
  }
  return 0;
}

int outputFiles::close() {
  int result = 0;
  for (checkedOutput& file : files)
    if (file.close() != 0) result = -1;
  return result;
}
