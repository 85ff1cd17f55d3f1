// Loads every saved record at start-up and forwards saves to the storage handler.
#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/motion/routine.h"
#include "framework/data/base_data.h"

namespace popcomb::Ombrelix {

// Where records are kept. Each call runs its completion exactly once.
class IDataHandler {
 public:
  virtual void Load(Ref<BaseData> record, Action completion) = 0;
  virtual void Save(Ref<BaseData> record, Action completion) = 0;

 protected:
  ~IDataHandler() = default;
};

class DataManager : public Entity, public Injectable {
 public:
  // Fills every record from the handler; ends on a later frame, once all have come back.
  //   co_await _dataManager->LoadAll();
  Routine LoadAll();
  bool IsInitialized() const { return _isInitialized; }

  void Save(Ref<BaseData> record, Action completion);

  void InjectFields(Injector& in) override;

 private:
  Ref<IDataHandler> _dataHandler;
  // Every record bound in the container.
  std::vector<Ref<IData>> _dataArray;
  std::map<std::type_index, Ref<BaseData>> _dataByTypes;
  int _loadedCount = 0;
  int _expectedCount = 0;
  bool _isInitialized = false;
};

}  // namespace popcomb::Ombrelix
