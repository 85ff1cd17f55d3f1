/*
 * Runs a scene's services from binding to disposal. OnWake first readies the project context, then
 * binds through Setup and WalkScene, which fill _injectionQueue, and lets DrainQueue inject and
 * initialise what was queued. _registryList remembers what this installer bound, so that OnDestroy
 * can take exactly those bindings out of the shared container.
 */
#include "framework/injection/installer.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "framework/injection/project_context.h"

namespace popcomb::Ombrelix {

void Installer::OnWake() {
  const std::string name = ShortTypeName(typeid(*this));
  node->SetName("#" + name + "#");
  ProjectContext& context = ProjectContext::Instance();
  // The project's services are bound, injected and initialised before this installer binds anything.
  context.TryInit();
  _diContainer = context.GetDiContainer();
  _injectionQueue.clear();
  _registryList.clear();

  // Setup comes before the walk, so its services precede the scene's own in the queue and in the
  // container's lists.
  Setup();
  WalkScene();
  Log::Info("[InjectionFramework] {} setup complete in {}", Colored(name, "yellow"),
            Colored(node->GetScene()->Name(), "aqua"));
  DrainQueue();
  Log::Info("[InjectionFramework] {} injections complete", Colored(name, "lime"));
  PostSetup();
}

void Installer::OnFirstFrame() { node->MakeFirstSibling(); }

// Each object leaves the container before its Dispose, so it can no longer be looked up through
// that binding. Objects made by FromNew are freed last, after every Dispose has run.
void Installer::OnDestroy() {
  for (const ContainerRegistry& registry : _registryList) {
    if (_diContainer) _diContainer->UnregisterInstance(registry);
    if (auto* disposable = dynamic_cast<IDisposable*>(registry.Object.Get())) disposable->Dispose();
  }
  Log::Info("[InjectionFramework] {} disposed", Colored(ShortTypeName(typeid(*this)), "teal"));
  _registryList.clear();
  _owned.clear();
}

// Registering comes first because it can throw: a refused duplicate id then leaves no entry that
// OnDestroy would later unregister.
void Installer::BindObject(const ContainerRegistry& registry) {
  _diContainer->RegisterInstance(registry);
  _registryList.push_back(registry);
  _injectionQueue.push_back(registry.Object);
}

void Installer::WalkScene() {
  const Ref<Scene> scene = node->GetScene();
  if (!scene || scene == Scenes::Persistent()) return;
  // A root that carries an installer belongs to that installer, this one's own included.
  for (const Ref<Node> root : scene->Roots()) {
    if (root && !root->Get<Installer>()) Visit(*root);
  }
}

// Goes depth first: a node's bindings, then its components, then its children.
void Installer::Visit(Node& visited) {
  for (const Ref<Binding> binding : visited.GetAll<Binding>()) {
    for (const ContainerRegistry& entry : binding->Components) BindObject(entry.WithId(binding->Id));
  }
  // Queued for injection only: the scene's components are not bound.
  for (const std::unique_ptr<Component>& component : visited.ComponentView()) {
    _injectionQueue.emplace_back(component.get());
  }
  for (const Ref<Node> child : visited.Children()) {
    if (child) Visit(*child);
  }
}

// Injection and Init are two passes. If A is queued before B and uses it, B's own fields are
// already filled when A's Init runs.
void Installer::DrainQueue() {
  std::vector<Ref<Entity>> injected;
  while (!_injectionQueue.empty()) {
    const Ref<Entity> object = _injectionQueue.front();
    _injectionQueue.pop_front();
    if (!object) continue;
    _diContainer->Inject(*object);
    injected.push_back(object);
  }
  for (const Ref<Entity> object : injected) {
    if (auto* initializable = dynamic_cast<IInitializable*>(object.Get())) initializable->Init();
  }
}

void Installer::PrintRegisteredTypes() const {
  std::string text;
  for (const ContainerRegistry& registry : _registryList) text += FullTypeName(registry.Type) + "\n";
  Log::Info("{}", text);
}

void Installer::PrintContainer() const {
  std::string text;
  for (const Ref<Entity> object : _diContainer->GetAllInstances()) text += FullTypeName(typeid(*object)) + "\n";
  Log::Info("{}", text);
}

// This only injects: Init is not called on these components, and nothing is bound.
void AutoInjector::OnWake() { ProjectContext::Instance().GetDiContainer()->InjectAllBehavioursOn(node); }

}  // namespace popcomb::Ombrelix
