/*
 * Forwards scene calls to the World of the current run and searches its nodes. Loads and unloads
 * do no work here: they queue a request in World and hand back its ticket, which
 * World::RunSceneRequests later marks as done. The searches start from World's roots and walk down
 * through active nodes, so a hidden node conceals everything below it.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace popcomb {

using detail::kAdditiveLoad;
using detail::kSingleLoad;
using detail::kUnload;
using detail::World;

namespace {

SceneLoad RequestLoad(std::string_view name, int kind) {
  World& world = World::Get();
  if (!world.IsRegistered(name)) {
    Log::Error("There is no scene named \"{}\"", name);
    // Real tickets begin at 1 and 0 counts as done from the start, so code that waits on a failed
    // load does not hang.
    return {};
  }
  return {world.Request(kind, name, {})};
}

// Depth first over active nodes.
template <class Visit>
bool VisitActive(const Ref<Node>& node, const Visit& visit) {
  if (!node->IsActive()) return false;
  if (visit(node)) return true;
  for (const std::unique_ptr<Node>& child : node->ChildView()) {
    if (VisitActive(Ref<Node>(child.get()), visit)) return true;
  }
  return false;
}

}  // namespace

std::vector<Ref<Node>> Scene::Roots() const {
  std::vector<Ref<Node>> roots;
  roots.reserve(_roots.size());
  for (const std::unique_ptr<Node>& root : _roots) roots.emplace_back(root.get());
  return roots;
}

bool SceneLoad::IsDone() const { return World::Get().IsDone(ticket); }

namespace Scenes {

// Registering a name again replaces its earlier build.
void Register(std::string name, Action build) { World::Get().Register(std::move(name), std::move(build)); }

SceneLoad Load(std::string_view name) { return RequestLoad(name, kSingleLoad); }
SceneLoad LoadAdditive(std::string_view name) { return RequestLoad(name, kAdditiveLoad); }

SceneLoad Unload(Ref<Scene> scene) {
  if (!scene) return {};
  return {World::Get().Request(kUnload, {}, scene)};
}

Ref<Scene> Active() { return World::Get().Active(); }
void SetActive(Ref<Scene> scene) {
  if (scene) World::Get().SetActive(scene);
}
Ref<Scene> Persistent() { return World::Get().Persistent(); }
Ref<Scene> Named(std::string_view name) { return World::Get().Named(name); }
std::vector<Ref<Node>> AllRoots() { return World::Get().AllRoots(); }
Event<Ref<Scene>>& Loaded() { return World::Get().Loaded(); }
int NodeCount() { return World::Get().NodeCount(); }

}  // namespace Scenes

Ref<Node> FindNode(std::string_view path) {
  const bool isFromRoot = path.starts_with('/');
  if (isFromRoot) path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // For "Game UI/Words" first is "Game UI" and rest is "Words". Without a slash rest is empty and
  // the node itself is the match.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  const auto match = [&](const Ref<Node>& node) -> Ref<Node> {
    if (node->Name() != first) return {};
    const Ref<Node> found = rest.empty() ? node : node->Find(rest);
    // A hidden target counts as no match, so the search goes on to the next node of that name.
    return found && found->IsActive() ? found : Ref<Node>();
  };
  Ref<Node> result;
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    if (isFromRoot) {
      if (root->IsActive() && (result = match(root))) return result;
      continue;
    }
    if (VisitActive(root, [&](const Ref<Node>& node) { return static_cast<bool>(result = match(node)); })) {
      return result;
    }
  }
  return {};
}

std::vector<Ref<Node>> FindNodesWithTag(std::string_view tag) {
  std::vector<Ref<Node>> found;
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    VisitActive(root, [&](const Ref<Node>& node) {
      if (node->HasTag(tag)) found.push_back(node);
      // False keeps the walk going, so that no active node is passed over.
      return false;
    });
  }
  return found;
}

}  // namespace popcomb
