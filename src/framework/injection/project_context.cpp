/*
 * Keeps the context in per-run storage, with its container in place from construction, before any
 * installer has run. TryInit then looks up the installer's template, instantiates it under a
 * temporary persistent node, makes the copy persistent too and destroys that node.
 */
#include "framework/injection/project_context.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "framework/core/resources.h"

namespace popcomb::Ombrelix {

ProjectContext& ProjectContext::Instance() { return PerRun<ProjectContext>(); }

ProjectContext::ProjectContext() : _diContainer(std::make_unique<DiContainer>()) {}

const Template* ProjectContext::GetProjectInstallerTemplate() {
  return Resources::FindTemplate(kProjectInstallerResource);
}

void ProjectContext::TryInit() {
  if (_isInitialized) return;
  // Set before the lookup and the instantiation, so a call made while the installer wakes returns
  // at once and a missing template is not looked for again.
  _isInitialized = true;
  const Template* projectInstaller = GetProjectInstallerTemplate();
  if (!projectInstaller) {
    Log::Info("[InjectionFramework] {} not found in Resources", Colored(kProjectInstallerResource, "red"));
    return;
  }
  // Built under a persistent holder, so that its installer wakes inside the persistent scene and skips the walk.
  const Ref<Node> holder = NewNode("ProjectContext");
  holder->MakePersistent();
  const Ref<Node> instance = Instantiate(*projectInstaller, holder);
  if (instance) instance->MakePersistent();
  DestroyNow(holder);
}

}  // namespace popcomb::Ombrelix
