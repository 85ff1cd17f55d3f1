// The remote settings file over damaged copies of a file that names every field of a few records: cut short at
// many points, and every value swapped for one of the wrong kind, too large, below zero, or an emptied list. A copy
// that is no JSON object stops the launch naming the file; any other is taken field by field, each field whole from
// the file or left at its default, never half of a list or a value of another kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "framework/data/record_json.h"
#include "platform/remote_settings_file.h"
#include "services/remote/economy_configs.h"
#include "services/remote/meta_configs.h"
#include "tests/support/engine_test.h"
#include "tools/kills/damage.h"

namespace popcomb {
namespace {

using Pointer = Json::Value::json_pointer;

bool IsSame(const Json::Value& a, const Json::Value& b) {
  if (a.is_number() && b.is_number()) {
    return std::abs(a.get<double>() - b.get<double>()) <= 1e-6 * std::max(1.0, std::abs(a.get<double>()));
  }
  return a == b;
}

// The fields of the taken record that are neither their default nor what the file gave.
void CollectHalfTaken(const Json::Value& taken, const Json::Value& defaults, const Json::Value* given,
                      const Pointer& at, std::vector<std::string>& found) {
  if (taken.is_object()) {
    for (const auto& [name, member] : taken.items()) {
      const Json::Value* inGiven = given && given->is_object() && given->contains(name) ? &(*given)[name] : nullptr;
      CollectHalfTaken(member, defaults.at(name), inGiven, at / name, found);
    }
    return;
  }
  if (IsSame(taken, defaults) || (given && IsSame(taken, *given))) return;
  found.push_back(fmt::format("{} is {}, neither {} nor {}", at.to_string(), Json::Dump(taken), Json::Dump(defaults),
                              given ? Json::Dump(*given) : "absent"));
}

template <class Config>
void ExpectWholeOrDefault(RemoteSettingsFile& remote, const Json::Value& file, const char* name) {
  const Json::Value taken = Json::Parse(Ombrelix::WriteJson(GetItemOrDefault<Config>(remote)), name);
  const Json::Value defaults = Json::Parse(Ombrelix::WriteJson(Config{}), name);
  const Json::Value* given = file.is_object() && file.contains(name) ? &file[name] : nullptr;
  std::vector<std::string> found;
  CollectHalfTaken(taken, defaults, given, Pointer("/" + std::string(name)), found);
  EXPECT_TRUE(found.empty()) << found.front();
}

class DamagedRemoteFilesTest : public EngineTest {};

TEST_F(DamagedRemoteFilesTest, EachCopyStopsTheLaunchOrIsTakenFieldByField) {
  Json::Value full = Json::Value::object();
  full["LivesConfig"] = Json::Parse(Ombrelix::WriteJson(LivesConfig{}), "lives");
  full["EnergyConfig"] = Json::Parse(Ombrelix::WriteJson(EnergyConfig{}), "energy");
  full["ShopOffersConfig"] = Json::Parse(Ombrelix::WriteJson(ShopOffersConfig{}), "shop");
  full["PvPMetaConfig"] = Json::Parse(Ombrelix::WriteJson(PvPMetaConfig{}), "pool");
  const std::string good = Json::Dump(full);
  std::vector<Damaged> copies = Truncations(good, 120);
  for (Damaged& swapped : ValueSwaps(good)) copies.push_back(std::move(swapped));
  int refused = 0;
  for (const Damaged& copy : copies) {
    SCOPED_TRACE(copy.how);
    std::optional<RemoteSettingsFile> remote;
    try {
      remote.emplace(copy.text, "remote.json");
    } catch (const LaunchError& error) {
      EXPECT_NE(std::string(error.what()).find("remote.json"), std::string::npos) << error.what();
      ++refused;
      continue;
    }
    const Json::Value file = Json::Parse(copy.text, "the copy");
    ExpectWholeOrDefault<LivesConfig>(*remote, file, "LivesConfig");
    ExpectWholeOrDefault<EnergyConfig>(*remote, file, "EnergyConfig");
    ExpectWholeOrDefault<ShopOffersConfig>(*remote, file, "ShopOffersConfig");
    ExpectWholeOrDefault<PvPMetaConfig>(*remote, file, "PvPMetaConfig");
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace popcomb
