// What the save record tells the debug tools' data inspector: that the record has been loaded or saved, so the
// inspector's copy of it is stale.
#pragma once

namespace popcomb {

class IDataInspector {
 public:
  virtual void UpdateData() = 0;

 protected:
  ~IDataInspector() = default;
};

}  // namespace popcomb
