// The pieces that the race scene's builders share: mesh and model helpers, and the sea, mountains and the two
// fixed islands that the world sets out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_shapes.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"

namespace popcomb {

class BRRaceIslandManager;
class BRRaceSceneManager;
class MeshRenderer;

namespace race_scene {

// The model library over the content folder, made again when the folder changes.
std::shared_ptr<ModelLibrary>& Models();
Ref<MeshRenderer> AddMesh(Ref<Node> parent, const char* name, std::vector<ShapePart> parts, Vec3 at = Vec3(0));
// A model file's groups under one node; a file that cannot be read leaves the place empty and says so.
Ref<Node> AddModel(Ref<Node> parent, const std::string& name, Vec3 at, float turn = 0, float scale = 1);

void BuildSea(Ref<Node> root, Ref<BRRaceSceneManager> manager);
void BuildMountains(Ref<Node> root, Ref<BRRaceSceneManager> manager);
Ref<BRRaceIslandManager> BuildBaseIsland(Ref<Node> root, Ref<BRRaceSceneManager> manager);
Ref<BRRaceIslandManager> BuildFinalIsland(Ref<Node> root, Ref<BRRaceSceneManager> manager);

}  // namespace race_scene
}  // namespace popcomb
