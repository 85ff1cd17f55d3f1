// What the diorama's tests stand on: a container with the save record, its data manager, the signal hub, the gift
// manager and the home popup queue, with no screens. Each test adds the diorama it drives.
#pragma once

#include <memory>

#include "framework/data/data_manager.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "home/diorama_system_manager.h"
#include "home/gift_manager.h"
#include "home/popup_list_system.h"
#include "ports/data_inspector.h"
#include "services/save/game_data.h"
#include "tests/support/engine_test.h"

namespace popcomb {

class DioramaTestRig : public EngineTest {
 protected:
  DioramaTestRig() {
    container = std::make_unique<Ombrelix::DiContainer>();
    container->CreateFromNew<Ombrelix::SettingsStoreDataHandler>();
    container->CreateFromNew<QuietInspector>();
    data = std::make_unique<GameData>();
    dataManager = std::make_unique<Ombrelix::DataManager>();
    container->RegisterInstance(Ref<GameData>(data.get()));
    container->RegisterInstance(Ref<Ombrelix::DataManager>(dataManager.get()));
    container->Inject(*data);
    container->Inject(*dataManager);
    container->RegisterInstance(Ref<Ombrelix::UIFrame>());
    container->CreateFromNew<Ombrelix::SignalHub>();
    container->CreateFromNewComponent<GiftManager>(NewNode("Gifts"));
    Instantiate(PopupListSystemTemplate);
  }

  const DioramaData& Saved() const { return data->_DioramaData; }

  std::unique_ptr<Ombrelix::DiContainer> container;
  std::unique_ptr<GameData> data;
  std::unique_ptr<Ombrelix::DataManager> dataManager;
  Ref<DioramaSystemManager> diorama;

 private:
  // Saving writes nowhere that the tests read.
  class QuietInspector : public Entity, public IDataInspector {
   public:
    using Interfaces = Ombrelix::InterfaceList<IDataInspector>;
    void UpdateData() override {}
  };
};

}  // namespace popcomb
