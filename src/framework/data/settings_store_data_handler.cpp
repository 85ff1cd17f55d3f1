/*
 * Loads and saves records as JSON text in the settings store. Load reads at once and runs its
 * completion before it returns, while Save only queues the record in _pending. WritePending
 * empties that queue, called by the store's before-commit hook or by Dispose. Both directions go
 * through kStoredRecord, so text is read with the same field list it was written with.
 */
#include "framework/data/settings_store_data_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "framework/data/record_json.h"

namespace popcomb::Ombrelix {
namespace {

// A saved record as it is stored: its Version beside its own fields.
constexpr FieldType kStoredRecord = [] {
  FieldType type;
  type.kind = FieldKind::Record;
  // The cast back is right only for a pointer that was a BaseData* when it became void*, as Get()
  // on a Ref<BaseData> gives.
  type.fields = [](void* record, FieldList& list) { static_cast<BaseData*>(record)->StoredFields(list); };
  return type;
}();

}  // namespace

std::string SettingsStoreDataHandler::KeyOf(const BaseData& record) {
  return std::string(Prefix) + record.RecordName();
}

void SettingsStoreDataHandler::Load(Ref<BaseData> record, Action completion) {
  const std::string key = KeyOf(*record);
  const std::string text = Store::GetString(key);
  // Empty text counts as nothing saved: the record keeps the values it came with, and the
  // completion still runs.
  if (!text.empty()) {
    const JsonReadResult result = ReadJson(text, record.Get(), kStoredRecord);
    if (result.IsClean()) {
      Log::Info("[DATA] {} loaded from the settings store", key);
    } else {
      for (const std::string& problem : result.problems) Log::Error("[DATA] {} json parse error\n{}", key, problem);
      // The next save writes the record as far as it was read; what could not be read must not go with it.
      Store::SetString(key + std::string(kUnreadableSuffix), text);
    }
  }
  completion();
}

void SettingsStoreDataHandler::Save(Ref<BaseData> record, Action completion) {
  const auto found = std::find_if(_pending.begin(), _pending.end(),
                                  [record](const PendingSave& pending) { return pending.record == record; });
  // Three saves before a commit give one entry with three completions, and so one write.
  if (found != _pending.end()) {
    found->completions.push_back(std::move(completion));
    return;
  }
  // Hooked only when the queue goes from empty to filled, so a batch has one hook.
  if (_pending.empty()) Store::BeforeCommit(this, [this] { WritePending(); });
  _pending.push_back({record, {}});
  _pending.back().completions.push_back(std::move(completion));
}

void SettingsStoreDataHandler::Dispose() { WritePending(); }

void SettingsStoreDataHandler::WritePending() {
  // The queue is emptied before the loop, so a Save made meanwhile starts a new batch instead of
  // growing the vector being walked.
  for (PendingSave& pending : std::exchange(_pending, {})) {
    // A record that is gone is not written, and its completions are dropped with it.
    if (!pending.record) continue;
    Store::SetString(KeyOf(*pending.record), WriteJson(pending.record.Get(), kStoredRecord));
    for (Action& completion : pending.completions) {
      if (completion) Store::AfterCommit(pending.record, std::move(completion));
    }
  }
}

}  // namespace popcomb::Ombrelix
