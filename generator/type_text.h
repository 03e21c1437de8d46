// Text of molecule type codes as the generator prints them.
#ifndef BRALO_GENERATOR_TYPE_TEXT_H
#define BRALO_GENERATOR_TYPE_TEXT_H

#include <cstdint>
#include <string>

/// Lower-case hexadecimal without prefix or leading zeros ("0" for 0).
std::string typeCodeText(std::uint32_t code);

#endif
