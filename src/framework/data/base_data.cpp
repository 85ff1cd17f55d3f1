/*
 * Gives a record its stored form and its save sequence: OnBeforeSave, the data manager, then the
 * timestamp, OnSaved and the caller's completion, in that order.
 */
#include "framework/data/base_data.h"

#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "framework/data/data_manager.h"
#include "framework/injection/di_container.h"

namespace popcomb::Ombrelix {

void BaseData::StoredFields(FieldList& f) {
  f("Version", Version);
  Fields(f);
}

std::string BaseData::RecordName() const { return ShortTypeName(typeid(*this)); }

void BaseData::Save(Action completion) {
  OnBeforeSave();
  const Ref<BaseData> self = this;
  _dataManager->Save(self, [self, completion = std::move(completion)] {
    // The completion may come later, so the record is checked again before it is touched.
    if (!self) return;
    self->SaveTimestamp = static_cast<float>(Time::RealNow());
    self->OnSaved();
    if (completion) completion();
  });
}

void BaseData::InjectFields(Injector& in) { in(_dataManager); }

}  // namespace popcomb::Ombrelix
