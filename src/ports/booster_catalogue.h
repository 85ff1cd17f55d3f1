// What the start-up asks of the booster catalogue: to rebuild itself once the remote settings are in, since they
// choose which of the two catalogues the run uses.
#pragma once

namespace popcomb {

class IBoosterCatalogue {
 public:
  virtual void LoadBoosters() = 0;

 protected:
  ~IBoosterCatalogue() = default;
};

}  // namespace popcomb
