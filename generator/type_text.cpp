#include "generator/type_text.h"

#include <sstream>

std::string typeCodeText(std::uint32_t code) {
  std::ostringstream text;
  text << std::hex << code;
  return text.str();
}
