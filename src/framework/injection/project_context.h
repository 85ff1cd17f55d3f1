// The run's one container, and the project installer that binds the services that last the whole run.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"
#include "framework/injection/di_container.h"

namespace popcomb::Ombrelix {

class ProjectContext {
 public:
  static constexpr std::string_view kProjectInstallerResource = "ProjectInstaller";

  // This run's context, made on first use with an empty container.
  static ProjectContext& Instance();

  ProjectContext();
  ProjectContext(const ProjectContext&) = delete;
  ProjectContext& operator=(const ProjectContext&) = delete;

  // Once per run: makes the project installer from its template, in the persistent scene. A missing template is
  // only logged.
  void TryInit();
  static const Template* GetProjectInstallerTemplate();
  Ref<DiContainer> GetDiContainer() const { return _diContainer.get(); }

 private:
  std::unique_ptr<DiContainer> _diContainer;
  bool _isInitialized = false;
};

}  // namespace popcomb::Ombrelix
