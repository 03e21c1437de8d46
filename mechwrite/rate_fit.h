// Least-squares fit of modified-Arrhenius parameters to rate constants at the
// report temperatures.
#ifndef BRALO_MECHWRITE_RATE_FIT_H
#define BRALO_MECHWRITE_RATE_FIT_H

#include "mechwrite/rate_macros.h"
#include "mechwrite/reaction_parser.h"

/// Fits ln k = ln A + n ln T - E/(RT) over the temperatures; A, n, E go into
/// the rate. A rate that is not positive and finite, a vanishing pivot or a
/// non-finite result prints " Numerical error in fitting kr." and gives -1;
/// `reaction`, when given, is named after that text.
int fitArrhenius(const rateTable& k, const rateTable& temperatures, rateMacro& rate,
                 const std::string& reaction = std::string());

#endif
