// The values a remote item may give that the readers of a field cannot work with. A record that has such fields
// lists them in its Check; each refused value is logged by name and the field goes back to its default.
//
//   void Check(const RemoteCheck& c) {
//     const LivesConfig d;
//     c.Divisor("singleLifeRefillTime", singleLifeRefillTime, d.singleLifeRefillTime);
//   }
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace popcomb {

class RemoteCheck {
 public:
  // `record` names the item in the log: "LivesConfig", "BRRaceConfig[1]".
  explicit RemoteCheck(std::string record) : _record(std::move(record)) {}

  // Something is divided by it: 0 cannot work.
  void Divisor(std::string_view name, int& value, int fallback) const;
  // One thing is laid out for each, so that a huge count never ends: from 1 to `most`.
  void Count(std::string_view name, int& value, int fallback, int most) const;
  // Coins or tickets the player pays: below 0 the player would be paid for buying.
  void Price(std::string_view name, int& value, int fallback) const;
  // A list of prices, none negative and not empty, since a reader past its end charges nothing.
  void Prices(std::string_view name, std::vector<int>& values, const std::vector<int>& fallback) const;
  // The same, where an empty list offers nothing for sale.
  void PricesOrNone(std::string_view name, std::vector<int>& values, const std::vector<int>& fallback) const;
  // Lists read together, with one index: false, after a log line, when they do not fit one another. The record
  // then puts the defaults of the whole group back.
  bool ListsFit(std::string_view group, bool fits) const;

 private:
  std::string _record;
};

}  // namespace popcomb
