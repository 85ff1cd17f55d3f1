/*
 * Creates the folder, opens a lock file in it and takes an exclusive flock without waiting. The
 * open descriptor is what holds the lock.
 */
#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace popcomb {
namespace {

constexpr const char* kLockName = "popcomb.lock";

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw LaunchError(fmt::format("Cannot make the data folder {}: {}", folder, error.message()));

  const std::string path = folder + "/" + kLockName;
  // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, which would hold
  // the lock after the game has gone.
  _file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_file < 0) {
    throw LaunchError(fmt::format("Cannot write to the data folder {}: {}", folder, std::strerror(errno)));
  }
  if (::flock(_file, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may change errno. A constructor that throws gets no destructor
    // call, so the file must be closed here.
    const int reason = errno;
    ::close(_file);
    _file = -1;
    if (reason == EWOULDBLOCK) {
      throw LaunchError(fmt::format("Another game is already running on the data folder {}", folder));
    }
    throw LaunchError(fmt::format("Cannot lock the data folder {}: {}", folder, std::strerror(reason)));
  }
}

FolderLock::~FolderLock() {
  // Closing the file lets the lock go.
  if (_file >= 0) ::close(_file);
}

}  // namespace popcomb
