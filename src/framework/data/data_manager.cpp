/*
 * Loads the injected records through the handler and waits until every completion has been
 * counted. Saving passes straight to the handler.
 */
#include "framework/data/data_manager.h"

#include <stdexcept>

#include "engine/core/type_name.h"
#include "framework/injection/di_container.h"

namespace popcomb::Ombrelix {

void DataManager::InjectFields(Injector& in) {
  in(_dataHandler);
  in(_dataArray);
}

Routine DataManager::LoadAll() {
  _dataByTypes.clear();
  _loadedCount = 0;
  // Set before the first Load, since a handler may complete within the call.
  _expectedCount = static_cast<int>(_dataArray.size());
  for (const Ref<IData> entry : _dataArray) {
    const Ref<BaseData> record = entry.As<BaseData>();
    _dataHandler->Load(record, [this, record] {
      // Records are keyed by their actual class, so two of one class end the load with an error.
      if (!_dataByTypes.emplace(typeid(*record), record).second) {
        throw std::runtime_error("[DATA] " + record->RecordName() + " is loaded twice");
      }
      ++_loadedCount;
      record->OnLoaded();
    });
  }
  co_await Until([this] { return _loadedCount >= _expectedCount; });
  _isInitialized = true;
}

void DataManager::Save(Ref<BaseData> record, Action completion) { _dataHandler->Save(record, std::move(completion)); }

}  // namespace popcomb::Ombrelix
