// The pictures of a zoned level's zones, shown one above the other during the camera intro, with side walls
// fitted to each picture; hidden when the intro ends.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class SpriteRenderer;
struct LevelInfo;

// Fits a pair of walls to the picture of one zone.
class ZoningFakeWallAdaptor final : public Component {
 public:
  Ref<SpriteRenderer> referenceSprite;
  Ref<Node> leftWall;
  Ref<Node> rightWall;

  void AdaptWall();
};

class ZoningImagesManager final : public Component {
 public:
  static inline Ref<ZoningImagesManager> Instance;

  Ref<Node> bgSprite;
  std::vector<Ref<SpriteRenderer>> mySpriteRenderers;
  std::vector<Ref<ZoningFakeWallAdaptor>> myZoningFakeWallAdaptor;
  float spritesZpos = 0;
  std::vector<Ref<Node>> myEditorSprites;

  void OnWake() override;
  void OnDestroy() override;

  void InitZoningImagesManager();
  void ReadImages();
  void HideAllImages();
  void CameraAnimationEnd() { HideAllImages(); }
  void EditorReadImagesIntoSOS(LevelInfo& level) const;
};

}  // namespace popcomb
