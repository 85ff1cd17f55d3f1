/*
 * Settles the colour and the CanMatch flag of a tile from the bubbles to its left, upper left and
 * upper right. RandomizeATile drives the work: it looks the three up, drops the kinds that do not
 * count, and then takes one of three paths, for no neighbour, a special neighbour or an ordinary
 * one. The miss count lives on between calls and steers the next tile, so the result depends on
 * the order in which tiles are asked for. The neighbours must already be in the grid, or they read
 * as absent.
 */
#include "grid/grid_randomization_system.h"

#include "engine/core/random.h"
#include "grid/colour_rules.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "shooting/bubble_manager.h"

namespace popcomb {
namespace {

// The neighbour's bubble, or none.
Ref<BubbleManager> BubbleAt(int c, int r, GridDirection direction) {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid) return {};
  const Ref<Node> bubble = grid->GetSurroundBubble(c, r, direction);
  return bubble ? bubble->Get<BubbleManager>() : Ref<BubbleManager>();
}

// A roll from 0 to 99 of at least this copies the neighbour.
constexpr int kCopyBesideSpecial = 51;
// Rolls 76 to 99 copy, which is 24 in 100.
constexpr int kCopyAfterOneMiss = 76;
// Compared with > where the two above use >=, so 51 to 99 match: 49 rolls in 100.
constexpr int kMatchWithoutNeighbour = 50;

}  // namespace

void GridRandomizationSystem::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void GridRandomizationSystem::OnDestroy() {
  // A duplicate destroyed by OnWake also comes through here and must not clear the surviving one's
  // pointer.
  if (Instance.Get() == this) Instance = {};
}

bool GridRandomizationSystem::IsSpecialBubble(Ref<BubbleManager> bubble) {
  return bubble && IsExplosiveGridBubble(bubble->myBubbleType);
}

Ref<BubbleManager> GridRandomizationSystem::ValidateBubbleCanBeInRandomization(Ref<BubbleManager> bubble) {
  if (!bubble) return {};
  const BubbleType kind = bubble->myBubbleType;
  // A pivot copied beside the pivot would make a second one.
  if (kind == BubbleType::UNBREAKABLE || kind == BubbleType::CLONE || kind == BubbleType::ROTATOR_CENTER) return {};
  return bubble;
}

// A positive answer is stored on the bubble, so later calls return at once. A negative one is not
// stored and is worked out again, since a special bubble may be laid beside it later.
bool GridRandomizationSystem::CheckIfConnectedToSpecial(Ref<BubbleManager> bubble) {
  if (!bubble) return false;
  if (bubble->connectedToSpecial) return true;
  const Ref<GridMember> member = bubble->myGridMember;
  if (!member) return false;
  const int c = member->column;
  const int r = member->RowIndex();
  for (const GridDirection direction : {GridDirection::BOTTOM_LEFT, GridDirection::LEFT, GridDirection::TOP_LEFT,
                                        GridDirection::TOP_RIGHT, GridDirection::RIGHT}) {
    if (IsSpecialBubble(BubbleAt(c, r, direction))) {
      bubble->connectedToSpecial = true;
      return true;
    }
  }
  return false;
}

BubbleType GridRandomizationSystem::GetRandomColor(BubbleType toExclude) {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return BubbleType::RED;
  // A named vector, because `colours` is a reference and must point at something that lives until
  // the call below.
  const std::vector<BubbleType> empty;
  const std::vector<BubbleType>& colours = game->_LevelInfo ? game->_LevelInfo->randomColorList : empty;
  return RandomColour(colours, toExclude, game->bubblesAvailableForCannon, Random::Rules());
}

TileData GridRandomizationSystem::RandomizeATile(const TileData& tile, int col, int row) {
  if (currentBubblesPassedCount == 3) currentUnmatchCount = 0;
  TileData result = tile;
  const Ref<BubbleManager> left = ValidateBubbleCanBeInRandomization(BubbleAt(col, row, GridDirection::LEFT));
  const Ref<BubbleManager> topLeft = ValidateBubbleCanBeInRandomization(BubbleAt(col, row, GridDirection::TOP_LEFT));
  const Ref<BubbleManager> topRight = ValidateBubbleCanBeInRandomization(BubbleAt(col, row, GridDirection::TOP_RIGHT));

  if (!left && !topLeft && !topRight) {
    // At most two misses in a row: with the count at 2 there is no roll, the tile matches and the
    // count starts again at 0.
    if (currentUnmatchCount < 2) {
      if (Random::Range(0, 100) > kMatchWithoutNeighbour) {
        result.CanMatch = true;
        currentUnmatchCount = 0;
      } else {
        result.CanMatch = false;
        ++currentUnmatchCount;
      }
    } else {
      currentUnmatchCount = 0;
      result.CanMatch = true;
    }
    result.BubbleType = GetRandomColor(BubbleType::DUMMY);
    return result;
  }
  if (IsSpecialBubble(left) || IsSpecialBubble(topLeft) || IsSpecialBubble(topRight)) {
    currentUnmatchCount = 0;
    result.CanMatch = true;
    result.ConnectedToSpecial = true;
    result.BubbleType = GetRandomColor(BubbleType::DUMMY);
    return result;
  }
  // The upper neighbours come before the left one. The early return above guarantees that one of
  // the three exists.
  const Ref<BubbleManager> reference = topLeft ? topLeft : (topRight ? topRight : left);
  const BubbleType referenceKind = reference->myBubbleType;
  const auto copy = [&] {
    result.BubbleType = referenceKind;
    result.CanMatch = true;
    currentUnmatchCount = 0;
  };
  // A fairies tile takes the neighbour's colour even here, so it matches and clears the count.
  const auto differ = [&] {
    result.CanMatch = tile.isFairies;
    if (tile.isFairies) {
      result.BubbleType = referenceKind;
      currentUnmatchCount = 0;
    } else {
      result.BubbleType = GetRandomColor(referenceKind);
      ++currentUnmatchCount;
    }
  };
  if (CheckIfConnectedToSpecial(reference)) {
    // Cleared before the roll, so a differing tile leaves the count at 1, whatever it was before.
    currentUnmatchCount = 0;
    if (Random::Range(0, 100) >= kCopyBesideSpecial) {
      copy();
    } else {
      differ();
    }
  } else if (currentUnmatchCount >= 2) {
    copy();
  } else if (currentUnmatchCount == 1) {
    if (Random::Range(0, 100) >= kCopyAfterOneMiss) {
      copy();
    } else {
      differ();
    }
  } else {
    // With no miss yet there is no roll. From 0 a plain tile differs (1), a roll of 40 differs
    // again (2), and the next one must copy (0).
    differ();
  }
  return result;
}

}  // namespace popcomb
