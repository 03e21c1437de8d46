// senkin and polyshape sample inputs.
#include "generator/sample_inputs.h"

#include <fstream>
#include <iostream>
#include <map>

#include "core/library_io.h"
#include "core/text_util.h"
#include "generator/output_files.h"

double stoichiometricO2(const molecInfo& structure) {
  std::map<int, int> counts;
  structure.getElementCounts(counts);
  double o2 = 0.0;
  for (const auto& [element, count] : counts) {
    if (element == 1) o2 += 0.25 * count;
    if (element == 6) o2 += count;
    if (element == 8) o2 -= 0.5 * count;
  }
  return o2;
}

namespace {

// Opens the file (a temporary one until the run succeeds); -1 after "Failed to
// write <name>." when it cannot be created.
int openSample(checkedOutput& out, const std::string& fileName) {
  out.failureText = "Failed to write ";
  if (out.open(fileName) == 0) return 0;
  std::cout << out.failureText << fileName << ".\n";
  return -1;
}

}  // namespace

int writeSenkinInput(const std::string& fileName, const std::vector<molecule>& fuels) {
  checkedOutput file;
  if (openSample(file, fileName) != 0) return -1;
  std::ofstream& out = file.stream;
  writeHeader(out);
  out << "CONV\nPRES 40.0\nTEMP 750.\nTIME 10.E-3\nDELT 5.E-4\n";
  bool first = true;
  for (const molecule& fuel : fuels) {
    // Air of 20.95 % O2 and 79.05 % N2; only the first fuel is switched on.
    const double o2 = stoichiometricO2(fuel.info);
    const double n2 = 79.05 * o2 / 20.95;
    const std::string mark = first ? "" : "! ";
    out << mark << "REAC " << fuel.name << " 1.\n";
    out << mark << "REAC O2 " << realToStr(o2, 1) << "\n";
    out << mark << "REAC N2 " << realToStr(n2, 6) << "\n";
    first = false;
  }
  out << "END\n";
  if (file.close() != 0) return -1;
  std::cout << "senkin input sample generated in [" << fileName << "].\n";
  return 0;
}

int writePolyshapeInput(const std::string& baseName, const std::string& suffix,
                        const std::string& tag) {
  const std::string fileName = baseName + suffix;
  checkedOutput file;
  if (openSample(file, fileName) != 0) return -1;
  std::ofstream& out = file.stream;
  out << "\n\n" << tag << "\n" << tag << "\n";
  if (file.close() != 0) return -1;
  std::cout << "polyshape input generated in [" << fileName << "].\n";
  return 0;
}
