// Outputs written whole or not at all. Every output of a program is written to
// a temporary file in the folder of its final name and renamed into place only
// when the whole run succeeded. A failed run, an early return, SIGINT, SIGTERM
// or SIGHUP remove the temporary files, so an earlier output of the same name
// stays as it was and no reader ever sees a half-written file under a final
// name (two runs in one folder use different temporary names).
#ifndef BRALO_CORE_SAFE_OUTPUT_H
#define BRALO_CORE_SAFE_OUTPUT_H

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

/// Why the file cannot be written (for example "its folder does not exist"),
/// or an empty text when it can: its folder exists and is writable, and an
/// existing file of that name is a writable file, not a folder.
std::string outputProblem(const std::string& finalName);

/// The first of the names that cannot be written, with the reason; false when
/// all can. Called for every output of a run before any is written.
bool findUnwritableOutput(const std::vector<std::string>& finalNames, std::string& name,
                          std::string& reason);

/// One output file of a run, written to its temporary file.
class pendingOutput {
 public:
  std::ofstream stream;

  pendingOutput() = default;
  pendingOutput(const pendingOutput&) = delete;
  pendingOutput& operator=(const pendingOutput&) = delete;
  ~pendingOutput();

  /// Creates the temporary file next to the final name (a symbolic link is
  /// followed to its target) and opens the stream on it; 0, or -1 when it
  /// cannot be created (reason() tells why; nothing printed here). A name
  /// that is a device or a pipe is opened directly.
  int open(const std::string& finalName);
  /// Flushes and closes the stream; 0, or -1 when the open, a write or the close failed.
  /// The file stays pending until its run commits or ends.
  int close();
  const std::string& finalName() const { return finalName_; }
  /// The file the stream writes to now: the temporary file until the run commits.
  std::string writtenPath() const;
  const std::string& reason() const { return reason_; }

 private:
  int slot_ = -1;
  bool openFailed_ = false;
  std::string finalName_;
  std::string reason_;
};

/// The outputs of one run: every pendingOutput opened while it exists belongs
/// to it. Without a successful commit its temporary files are removed when it
/// ends; earlier files of the final names are never touched then.
class outputRun {
 public:
  outputRun();
  outputRun(const outputRun&) = delete;
  outputRun& operator=(const outputRun&) = delete;
  ~outputRun();
  /// Renames every temporary file of the run to its final name, in the order
  /// the outputs were opened; 0, or -1 after "Error writing <name>." (the
  /// temporary files not yet renamed are removed).
  int commit();
  /// Removes the run's temporary files now.
  void discard();

 private:
  std::size_t first_;
};

/// Number of temporary files waiting for their run (for tests).
std::size_t pendingOutputCount();

#endif
