#include "engine/core/ref.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/type_name.h"

namespace popcomb {
namespace {

// The table lives as long as the program: a handle kept in a static from an earlier run must still read as
// empty, so a slot's generation only ever grows.
struct EntityTable {
  std::vector<uint32_t> generations{1};  // Slot 0 holds a generation that no handle carries.
  std::vector<uint32_t> freeSlots;
};

EntityTable& Table() {
  static EntityTable table;
  return table;
}

constexpr uint32_t kFirstSlotZeroGeneration = 1;
const uint32_t kEmptyTable[1] = {kFirstSlotZeroGeneration};

}  // namespace

namespace detail {
const uint32_t* generations = kEmptyTable;

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::runtime_error("Use of an empty handle to " + ShortTypeName(pointerType));
}
}  // namespace detail

Entity::Entity() {
  EntityTable& table = Table();
  if (table.freeSlots.empty()) {
    _identity = {static_cast<uint32_t>(table.generations.size()), 1};
    table.generations.push_back(1);
    detail::generations = table.generations.data();
    return;
  }
  const uint32_t slot = table.freeSlots.back();
  table.freeSlots.pop_back();
  _identity = {slot, table.generations[slot]};
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  EntityTable& table = Table();
  if (_identity.slot == 0 || table.generations[_identity.slot] != _identity.generation) return;
  const uint32_t next = ++table.generations[_identity.slot];
  // A slot whose generation would wrap is never let again.
  if (next != 0) table.freeSlots.push_back(_identity.slot);
}

}  // namespace popcomb
