// Text of the auxiliary "troe /" line of a fall-off reaction.
#ifndef BRALO_MECHWRITE_REACTION_WRITER_H
#define BRALO_MECHWRITE_REACTION_WRITER_H

#include <string>

#include "mechwrite/rate_macros.h"

/// " alpha T*** T*" in fixed notation followed by T** in an 11-wide scientific field.
std::string formatTroe(const rateMacro& rate);
/// A, n and E in the columns of a reaction line (11, 8 and 10 wide).
std::string formatArrhenius(double A, double n, double E);

#endif
