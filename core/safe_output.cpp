#include "core/safe_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace {

// The registry of temporary names. The signal handler reads only these
// fixed buffers and flags and calls only unlink, signal and raise.
constexpr int maxPending = 64;
constexpr std::size_t maxNameLength = 4096;
char tempNames[maxPending][maxNameLength];
volatile sig_atomic_t slotUsed[maxPending];
// Registration order of the slots and their final names; not read by the handler.
std::vector<int> order;
std::string finalNames[maxPending];
bool handlersInstalled = false;

// Whatever no run committed is removed when the process ends normally.
struct leftoverRemoval {
  ~leftoverRemoval() {
    for (int i = 0; i < maxPending; ++i)
      if (slotUsed[i]) ::unlink(tempNames[i]);
  }
} leftovers;

extern "C" void removePendingAndRaise(int signalNumber) {
  for (int i = 0; i < maxPending; ++i)
    if (slotUsed[i]) ::unlink(tempNames[i]);
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

void installHandlers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old;
    if (::sigaction(signalNumber, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = removePendingAndRaise;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
  }
}

// Signals are held while the registry changes, so that the handler never sees
// a name half copied.
class signalBlock {
 public:
  signalBlock() {
    sigset_t all;
    sigemptyset(&all);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&all, signalNumber);
    ::sigprocmask(SIG_BLOCK, &all, &saved_);
  }
  ~signalBlock() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }

 private:
  sigset_t saved_;
};

void releaseSlot(int slot, bool removeFile) {
  signalBlock block;
  if (removeFile) ::unlink(tempNames[slot]);
  slotUsed[slot] = 0;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == slot) {
      order.erase(order.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
}

// The file that writing to the name reaches: a symbolic link is followed.
std::string resolvedTarget(const std::string& name) {
  std::error_code error;
  if (!std::filesystem::is_symlink(name, error)) return name;
  std::filesystem::path target = std::filesystem::weakly_canonical(name, error);
  return error ? name : target.string();
}

std::string folderOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// Mode of a new output: that of the file it replaces, else what the umask allows.
mode_t outputMode(const std::string& target) {
  struct stat info;
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string outputProblem(const std::string& finalName) {
  if (finalName.empty()) return "the name is empty";
  const std::string target = resolvedTarget(finalName);
  struct stat info;
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (::access(target.c_str(), W_OK) != 0) return "it is not writable";
  }
  const std::string folder = folderOf(target);
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return "its folder " + folder + " does not exist";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "its folder " + folder + " is not writable";
  return std::string();
}

bool findUnwritableOutput(const std::vector<std::string>& finalNames, std::string& name,
                          std::string& reason) {
  for (const std::string& candidate : finalNames) {
    reason = outputProblem(candidate);
    if (!reason.empty()) {
      name = candidate;
      return true;
    }
  }
  return false;
}

pendingOutput::~pendingOutput() {
  if (stream.is_open()) stream.close();
}

int pendingOutput::open(const std::string& finalName) {
  openFailed_ = true;  // until the stream is open
  finalName_ = finalName;
  reason_ = outputProblem(finalName);
  if (!reason_.empty()) return -1;
  const std::string target = resolvedTarget(finalName);
  // A device or a pipe (/dev/null, /dev/stdout) is written directly: there is
  // no earlier file to keep, and it must never be replaced by a file.
  struct stat info;
  if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    stream.open(target, std::ios::out | std::ios::binary);
    if (!stream) {
      reason_ = std::strerror(errno);
      return -1;
    }
    openFailed_ = false;
    return 0;
  }
  const std::string folder = folderOf(target);
  const std::string pattern =
      folder + "/." + std::filesystem::path(target).filename().string() + ".XXXXXX";
  if (pattern.size() >= maxNameLength) {
    reason_ = "the name is too long";
    return -1;
  }
  int slot = -1;
  {
    signalBlock block;
    for (int i = 0; i < maxPending && slot < 0; ++i)
      if (!slotUsed[i]) slot = i;
    if (slot < 0) {
      reason_ = "too many outputs";
      return -1;
    }
    std::memcpy(tempNames[slot], pattern.c_str(), pattern.size() + 1);
    int fd = ::mkstemp(tempNames[slot]);
    if (fd < 0) {
      reason_ = std::strerror(errno);
      return -1;
    }
    ::fchmod(fd, outputMode(target));
    ::close(fd);
    slotUsed[slot] = 1;
    order.push_back(slot);
    finalNames[slot] = target;
    installHandlers();
  }
  slot_ = slot;
  stream.open(tempNames[slot], std::ios::out | std::ios::trunc | std::ios::binary);
  if (!stream) {
    reason_ = std::strerror(errno);
    return -1;
  }
  openFailed_ = false;
  return 0;
}

std::string pendingOutput::writtenPath() const {
  if (slot_ >= 0 && slotUsed[slot_]) return tempNames[slot_];
  return finalName_;
}

int pendingOutput::close() {
  if (openFailed_) return -1;
  if (!stream.is_open()) return stream.fail() ? -1 : 0;
  stream.flush();
  bool failed = stream.fail();
  stream.close();
  return failed || stream.fail() ? -1 : 0;
}

outputRun::outputRun() : first_(order.size()) {}

outputRun::~outputRun() { discard(); }

void outputRun::discard() {
  while (order.size() > first_) releaseSlot(order.back(), true);
}

int outputRun::commit() {
  while (order.size() > first_) {
    const int slot = order[first_];
    const std::string finalName = finalNames[slot];
    if (std::rename(tempNames[slot], finalName.c_str()) != 0) {
      std::cout << "Error writing " << finalName << ".\n";
      discard();
      return -1;
    }
    releaseSlot(slot, false);
  }
  return 0;
}

std::size_t pendingOutputCount() { return order.size(); }
