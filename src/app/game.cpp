#include "app/game.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "debug/kit_sheet_view.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/version.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"

namespace popcomb {
namespace {

// What the build bakes beside the program; without these the game has nothing to show.
constexpr const char* kAtlasTable = "art/atlas.txt";
constexpr const char* kContentFolder = "content";

// The remote settings are laid over the defaults in a later step of the start; here the file must only be there to
// read, so that a mistyped path stops the launch rather than quietly playing with the defaults.
void CheckRemoteFile(const std::string& path) {
  if (path.empty()) return;
  std::ifstream file(path, std::ios::binary);
  if (file) file.peek();
  if (!file.good() && !file.eof()) {
    throw LaunchError(fmt::format("Cannot read the remote settings file {}: {}", path, std::strerror(errno)));
  }
}

// The first scene, until the game's own start-up scenes take its place: the kit sheet, which shows every piece
// of the look and answers touches.
constexpr const char* kFirstScene = "Kit";

void RegisterScenes() {
  Scenes::Register(kFirstScene, [] { BuildKitSheet(NewCanvas(kFirstScene)->node); });
}

}  // namespace

void CheckContent(const std::string& assetsFolder) {
  const std::filesystem::path folder(assetsFolder);
  if (!std::filesystem::is_regular_file(folder / kAtlasTable)) {
    throw LaunchError(fmt::format("The game's art is missing: there is no {}", (folder / kAtlasTable).string()));
  }
  if (!std::filesystem::is_directory(folder / kContentFolder)) {
    throw LaunchError(
        fmt::format("The game's content is missing: there is no folder {}", (folder / kContentFolder).string()));
  }
}

void StartGame(const GameOptions& options) {
  Log::Info("Popcomb {}", AppVersion());
  CheckContent(Paths::Assets());
  CheckRemoteFile(options.remoteFile);
  RegisterScenes();
  Scenes::Load(kFirstScene);
}

}  // namespace popcomb
