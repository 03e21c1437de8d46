// specbook: rewrites a molecule-record file, canonicalising the records that
// are not yet canonical (all of them with -c, which also reports repeated
// structures), and sets, clears or normalises each record's reaction flag.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/molecule.h"
#include "core/number_text.h"
#include "core/program_help.h"
#include "core/same_file.h"
#include "properties/groups.h"
#include "properties/type_library.h"
#include "structure_tools/record_files.h"

extern const char braloVersionText[] = "BRALO rev. 2022.10.19m1";

namespace {

/// Orders structures as molecInfo::compare does, so that equal structures
/// (molecInfo::isSame) share one key.
struct structureOrder {
  bool operator()(const molecInfo& a, const molecInfo& b) const { return a.compare(b) < 0; }
};

}  // namespace

int main(int argc, char** argv) {
  // Before the libraries below load and report.
  if (asksForHelp(argc, argv))
    return printHelp({
        "usage: specbook input output [-s|r|c]",
        "  rewrites a molecule-record file canonicalised; -s sets, -r clears the",
        "  reaction flag; -c canonicalises every record and reports duplicates",
    });
  groupLibrary groups;
  typeLibrary types;
  molecule mol;
  // Canonical structure -> names of the records that had it, in file order.
  std::map<molecInfo, std::vector<std::string>, structureOrder> seenSpecies;

  bool setReactionFlag = false;
  bool clearReactionFlag = false;
  bool checkDuplicates = false;
  bool goodCommand = argc == 3 || argc == 4;
  if (argc == 4) {
    const std::string option = argv[3];
    setReactionFlag = option == "-s";
    clearReactionFlag = option == "-r";
    checkDuplicates = option == "-c";
    goodCommand = setReactionFlag || clearReactionFlag || checkDuplicates;
  }
  if (!goodCommand) {
    std::cout << "usage: specbook input output [-s|r|c]\n";
    return 1;
  }
  const std::string inputName = argv[1];
  const std::string outputName = argv[2];

  printBanner("specbook");
  // A library file with a number that is not one has been reported while loading.
  if (numberErrorCount() != 0) return 1;

  recordFileReader input;
  if (input.open(inputName) != 0) return 1;
  // The record file may be rewritten in place (it is held in memory and
  // replaced whole), but no library file may be the output.
  if (refuseInputAsOutput({outputName}, structureLibraryFiles()) != 0) return 1;
  const bool inPlace = isSameFile(inputName, outputName);
  // The output replaces its name only at the end of a run that succeeded.
  outputRun run;
  pendingOutput output;
  if (openOutput(output, outputName) != 0) return 1;
  std::ostream& records = output.stream;

  while (input.next(mol) == 0) {
    if (checkDuplicates) {
      mol.makeUnique();
      std::vector<std::string>& earlier = seenSpecies[mol.info];
      for (const std::string& other : earlier)
        std::cerr << "Warning: species [" << mol.name << "] is same as [" << other << "]\n";
      earlier.push_back(mol.name);
    } else if (mol.unique == 0) {
      mol.makeUnique();
    }
    if (setReactionFlag)
      mol.rxnFlag = 1;
    else if (clearReactionFlag)
      mol.rxnFlag = 0;
    else
      mol.rxnFlag = mol.rxnFlag != 0 ? 1 : 0;
    mol.write(records);
    mol.writeListing(std::cout, groups, types);
  }

  if (input.broken()) {
    if (inPlace) std::cout << "[" << inputName << "] left unchanged.\n";
    return 1;
  }
  if (closeOutput(output, outputName) != 0) return 1;
  return run.commit() == 0 ? 0 : 1;
}
