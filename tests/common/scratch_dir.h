// Scratch folders of the tests.
#ifndef BRALO_TESTS_COMMON_SCRATCH_DIR_H
#define BRALO_TESTS_COMMON_SCRATCH_DIR_H

#include <string>

/// A fresh folder under the temporary directory, removed with its contents.
class scratchDir {
 public:
  scratchDir();
  ~scratchDir();
  scratchDir(const scratchDir&) = delete;
  scratchDir& operator=(const scratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

#endif
