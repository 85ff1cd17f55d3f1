// What the save record tells the debug tools' data inspector: that the record has been loaded or saved, so the
// inspector's copy of it is stale. The inspector lists it among its interfaces; the save record hears of
// every one that is bound.
#pragma once

namespace popcomb {

class IDataInspector {
 public:
  virtual void UpdateData() = 0;

 protected:
  ~IDataInspector() = default;
};

}  // namespace popcomb
