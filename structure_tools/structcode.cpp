// structcode: lists the species of a molecule-record file in SMILES line
// notation, with their listing blocks on the console and, on request, a
// name/type list and the quoted name/SMILES list that linetag reads.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/molecule.h"
#include "core/program_help.h"
#include "core/number_text.h"
#include "core/safe_output.h"
#include "core/text_util.h"
#include "mechwrite/text_format.h"
#include "properties/groups.h"
#include "properties/type_library.h"
#include "structure_tools/record_files.h"

extern const char braloVersionText[] = "BRALO rev. 2023.04.20";

namespace {

/// Width of the name column of the SMILES list.
constexpr int nameColumnWidth = 18;

std::string hexCode(std::uint32_t code) {
  std::ostringstream hex;
  hex << std::hex << std::nouppercase << code;
  return hex.str();
}

}  // namespace

int main(int argc, char** argv) {
  // Before the libraries below load and report.
  if (asksForHelp(argc, argv))
    return printHelp({
        "usage: structcode MOLinput SMILESoutput [-l]",
        "  lists the species of a molecule-record file in SMILES; -l also writes",
        "  <stem>_sp_.lst (name, type) and <stem>_sp_.csv (name, SMILES)",
    });
  std::string lstName;
  std::string csvName;
  pendingOutput lstFile;
  pendingOutput csvFile;
  groupLibrary groups;
  typeLibrary types;
  molecule mol;

  if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "-l")) {
    std::cout << "usage: structcode MOLinput SMILESoutput [-l]\n";
    return 1;
  }
  const std::string inputName = argv[1];
  const std::string outputName = argv[2];
  const bool listMode = argc == 4;
  // The list files go to the working directory, named after the output file.
  const std::string stem = fileStem(outputName);
  lstName = stem + "_sp_.lst";
  csvName = stem + "_sp_.csv";

  printBanner("structcode");
  // A library file with a number that is not one has been reported while loading.
  if (numberErrorCount() != 0) return 1;

  recordFileReader input;
  if (input.open(inputName) != 0) return 1;
  // No output may be a file that the run reads: the record file or a library file.
  std::vector<std::string> outputNames = {outputName};
  if (listMode) outputNames.insert(outputNames.end(), {lstName, csvName});
  std::vector<std::string> inputs = structureLibraryFiles();
  inputs.push_back(inputName);
  if (refuseInputAsOutput(outputNames, inputs) != 0) return 1;
  // Every output is checked before the first is written; all replace their
  // names only at the end of a run that succeeded.
  {
    std::string name, reason;
    if (findUnwritableOutput(outputNames, name, reason)) {
      std::cout << "failed to open [" << name << "].\n";
      return 1;
    }
  }
  outputRun run;
  pendingOutput outputFile;
  if (openOutput(outputFile, outputName) != 0) return 1;
  if (listMode && (openOutput(lstFile, lstName) != 0 || openOutput(csvFile, csvName) != 0))
    return 1;
  std::ostream& output = outputFile.stream;
  std::ostream& lstOut = lstFile.stream;
  std::ostream& csvOut = csvFile.stream;

  while (input.next(mol) == 0) {
    if (mol.unique == 0) mol.makeUnique();
    mol.writeListing(std::cout, groups, types);
    std::string smiles = mol.getSMILES();
    output << leftJustify(mol.name, nameColumnWidth) << "  " << smiles << '\n';
    if (listMode) {
      std::uint32_t code = mol.getTypeCode(groups);
      std::string typeName = types.getNameCyc(code);
      lstOut << mol.name << ' ' << hexCode(code) << ' '
              << (typeName.empty() ? mol.name : typeName) << '\n';
      csvOut << '"' << mol.name << "\",\"" << smiles << "\"\n";
    }
  }

  int status = input.broken() ? 1 : 0;
  if (closeOutput(outputFile, outputName) != 0) status = 1;
  if (listMode) {
    if (closeOutput(lstFile, lstName) != 0) status = 1;
    if (closeOutput(csvFile, csvName) != 0) status = 1;
  }
  if (status != 0) return status;
  return run.commit() == 0 ? 0 : 1;
}
