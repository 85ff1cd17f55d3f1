// Holds a data folder for one game at a time: a second game on the same folder is refused, not allowed to
// interleave its commits with ours. The lock is the system's advisory lock on a file in the folder, so it goes
// with the process however that ends.
#pragma once

#include <string>

namespace popcomb {

class FolderLock {
 public:
  // Makes the folder if needed. Throws LaunchError, naming the folder, when it cannot be written or is held.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _file = -1;
};

}  // namespace popcomb
