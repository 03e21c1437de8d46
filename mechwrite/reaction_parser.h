// mechwrite's record of one reaction and the parser of vizodaz's reaction
// lines: "R1 [R2 [R3]] = P1 [P2 [P3]] $ label dE xA Y/N [dn [fall-off block]]".
#ifndef BRALO_MECHWRITE_REACTION_PARSER_H
#define BRALO_MECHWRITE_REACTION_PARSER_H

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "mechwrite/rate_macros.h"
#include "mechwrite/thermo_table.h"

/// The temperatures (K) at which every rate is evaluated, fitted and reported.
constexpr std::array<double, 13> rateTemperatures = {300,  400,  500,  600,  800,  1000, 1500,
                                                     2000, 2500, 3000, 3500, 4000, 5000};
using rateTable = std::array<double, 13>;

class mechReaction {
 public:
  std::vector<std::string> reactants;
  std::vector<std::string> products;
  std::string macroName;  ///< the rate label; "sum-of-rates" for a sum label
  std::string rateLabel;  ///< the rate label as the reaction line gives it, sums included
  std::string pathText;   ///< the line's path-count multiplier as written ("4", "0.3")
  int isSum = 0;
  std::vector<double> sumCoefficients;
  std::vector<std::string> sumMacros;
  double eOffset = 0;      ///< added to the macro's E, cal/mol
  double aMultiplier = 1;  ///< multiplies the macro's A
  double nOffset = 0;      ///< added to the macro's n
  int isReversible = 0;
  int isReverseMacro = 0;  ///< the label's rate belongs to the products -> reactants direction
  int hasTroeOverride = 0;
  std::array<double, 7> troeOverride{};  ///< low A, n, E; Troe alpha, T***, T*, T**
  double delH = 0;                       ///< kcal/mol at 298.15 K
  double delS = 0;                       ///< cal/(mol K) at 298.15 K
  rateMacro forwardRate;
  rateMacro reverseRate;
  rateTable kf{};
  rateTable kr{};
  rateTable Kc{};

  /// Where the line being parsed comes from (file and line number), named in
  /// every message about it; an empty file name leaves the messages bare.
  std::string sourceFile;
  long sourceLine = 0;

  mechReaction() { clear(); }
  /// " (<file>, line <n>)" when the source is known, else empty.
  std::string where() const;
  void clear();
  /// Fills the record from the tokens of one line; -1 after printing one message.
  int parse(const std::vector<std::string>& tokens, const thermoTable& thermo,
            const rateMacroTable& macros);
  /// Reads a label "[A]+c[B]..." into the sum fields; -1 (silently) when malformed.
  int parseSumOfRates(const std::string& label, const rateMacroTable& macros);

  // Rate evaluation and reverse fit (rate_fit.cpp).
  /// Corrected or summed forward rate, delH, delS, used marks and, for a
  /// reversible or reverse-label reaction, Kc and the fitted reverse rate.
  int evaluate(thermoTable& thermo, const rateMacroTable& macros, const rateTable& temperatures);
  void enthalpyEntropy(thermoTable& thermo);
  int fitReverse(const thermoTable& thermo, const rateTable& temperatures);

  // Output (reaction_writer.cpp).
  /// The equation as written: " A+B=C+D", "=>" for one-way, "(+M)" for fall-off.
  std::string equation() const;
  /// Writes the mechanism lines and the console line (equation, delH, delS) of the reaction.
  void write(std::ostream& mechanism, const rateTable& temperatures) const;
  /// Writes the reaction's block of the rate log: the console line, the
  /// reverse rate and kf (kr and Kc when reversible) at the temperatures.
  void writeRateTable(std::ostream& log, const rateTable& temperatures) const;
};

/// Decides what a line of the reaction file is: 10 nothing to do, 20 a comment
/// to copy, 0 a reaction parsed into the record, -1 a rejected line.
int classifyLine(const std::string& line, mechReaction& reaction, const thermoTable& thermo,
                 const rateMacroTable& macros);

#endif
