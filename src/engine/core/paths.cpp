/*
 * Locates the assets folder once per process, and keeps the player's folder in per-run state, so
 * it is empty in each new run until SetData is called.
 */
#include "engine/core/paths.h"

#include <filesystem>

#include "engine/core/per_run.h"

namespace popcomb::Paths {
namespace {

struct DataFolder {
  std::string folder;
};

std::string FindAssets() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the link to the running program, the path is relative to the working directory.
  if (error) return "assets";
  return (program.parent_path() / "assets").string();
}

}  // namespace

const std::string& Assets() {
  // Where the program lies does not change while it runs.
  static const std::string assets = FindAssets();
  return assets;
}

std::string Content() { return Assets() + "/content"; }

const std::string& Data() { return PerRun<DataFolder>().folder; }

void SetData(std::string folder) { PerRun<DataFolder>().folder = std::move(folder); }

}  // namespace popcomb::Paths
