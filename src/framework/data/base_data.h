// The base of a saved record: it lists its fields once (record.h), saves itself whole, and hears when it has been
// loaded and saved.
//
//   struct GameData : BaseData {
//     int currentlevel = 1;
//     DioramaData _DioramaData;
//     void Fields(FieldList& f) override { f("currentlevel", currentlevel); f("_DioramaData", _DioramaData); }
//   };
//
// It is kept in the settings store as JSON under its class name ("GameData"), with `Version` beside its fields.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/data/record.h"
#include "framework/injection/interfaces.h"

namespace popcomb::Ombrelix {

class DataManager;

// The mark of a saved record, under which the container hands every record to the data manager.
class IData {
 public:
  virtual ~IData() = default;
};

class BaseData : public Entity, public IData, public Injectable {
 public:
  using Interfaces = InterfaceList<IData>;

  // Written with the record; nothing reads it.
  int Version = 0;
  // When the last save of this run was committed, in real seconds since launch. Never stored.
  float SaveTimestamp = 0;

  virtual void Fields(FieldList& f) = 0;
  // Version, then the record's own fields: what is stored.
  void StoredFields(FieldList& f);
  // The settings-store key's own part: the record's class name.
  std::string RecordName() const;

  // Saves the whole record; the completion runs once it is committed.
  void Save(Action completion = {});

  virtual void OnLoaded() {}
  virtual void OnBeforeSave() {}
  virtual void OnSaved() {}

  void InjectFields(Injector& in) override;

 protected:
  Ref<DataManager> _dataManager;
};

}  // namespace popcomb::Ombrelix
