#include "tests/common/scratch_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

scratchDir::scratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bralo_test_XXXXXX").string();
  if (!mkdtemp(&pattern[0])) throw std::runtime_error("cannot make a scratch folder");
  path_ = pattern;
}

scratchDir::~scratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
