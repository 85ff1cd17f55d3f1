// Keeps each saved record as one JSON text in the settings store, under its class name ("GameData").
//
// A save only marks the record: however often it is saved in a frame, it is written once, just before the
// frame's commit, and each save's completion runs after that commit. Text that cannot be read whole is kept
// under the key with ".unreadable" added before anything writes over it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/data_manager.h"

namespace popcomb::Ombrelix {

class SettingsStoreDataHandler : public Entity, public IDataHandler, public IDisposable {
 public:
  using Interfaces = InterfaceList<IDataHandler>;

  static constexpr std::string_view Prefix = "";
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";
  static std::string KeyOf(const BaseData& record);

  void Load(Ref<BaseData> record, Action completion) override;
  void Save(Ref<BaseData> record, Action completion) override;
  // Its installer is going: what waits is written now, for the store's last commit.
  void Dispose() override;

 private:
  struct PendingSave {
    Ref<BaseData> record;
    std::vector<Action> completions;
  };

  void WritePending();

  std::vector<PendingSave> _pending;
};

}  // namespace popcomb::Ombrelix
