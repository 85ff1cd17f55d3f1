// The elimination race's own scene: the chain of islands in the sea, the players' cards on them, the step that the
// last race level earned (cards jump on, the eliminated sink, a boat leaves an escape island), the guided tour of
// the first visit and the taps on islands that show their hints.
//
// The race's state lives in the race manager; this scene is rebuilt on every visit from what it saved.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/motion/routine.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

class BRRaceIslandManager;
class BRRacePlayerCard;
class TouchCameraScroller;
class MeshRenderer;

class BRRaceSceneManager final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<BRRaceSceneManager> Instance;

  float distanceBetweenFinalPathPointAndEndPoint = 3;
  float distanceBetweenPathCycles = 2;
  float bottomCameraBoundaryPush = 5;
  float topCameraBoundaryPush = 2;
  float tutorialChestCameraPushOffset = -25;
  float islandCameraPushOffset = -5;
  float cardsCanvasZFactor = -1000;

  // Set by its view.
  Ref<Node> islandsParent;
  Ref<Node> pathPointsParent;
  std::vector<Template> normalIslandTemplates;
  std::vector<Template> escapeIslandTemplates;
  Ref<Node> baseIsland;
  Ref<Node> finalIsland;
  Ref<Node> cameraCube;
  Ref<TouchCameraScroller> _CameraScroller;
  Ref<Camera> mainCamera;
  Template cardTemplate;
  std::vector<int> cardsSortingLayers;
  float jumpDuration = 0.5F;
  // One per art style.
  std::vector<Template> waterSplashTemplates;
  std::vector<Template> waterBubblesTemplates;
  Ref<Label> baseIslandTutorialText;
  Ref<Label> grandPrizeText;
  // The world's materials: every renderer of a list takes its art style's colour.
  std::vector<Ref<MeshRenderer>> waterMaterial;
  std::vector<Ref<MeshRenderer>> baseIslandMaterial;
  std::vector<Ref<MeshRenderer>> escapeIslandMaterial;
  std::vector<Ref<MeshRenderer>> normalIslandMaterial;
  std::vector<Ref<MeshRenderer>> mountainMaterials;
  std::vector<Color> waterColors;
  std::vector<Color> baseIslandColors;
  std::vector<Color> escapeIslandColors;
  std::vector<Color> normalislandColors;
  std::vector<Color> mountainColors;
  Ref<Node> blackBg;
  Ref<Camera> tutorialCamera;
  int tutorialLayer = 0;
  int defaultLayer = 0;

  std::vector<Ref<Node>> allIslands;
  std::vector<int> escapeIndicesValues;
  std::vector<Ref<Node>> currentCardCanvasas;
  bool isTutorialRunning = false;
  float tapTime = 0.1F;
  float currentTapTime = 0;
  bool isPlayerWillLose = false;

  void InjectFields(Ombrelix::Injector& in) override;

  void InitBRRaceSceneManager();
  void CreateIslands();
  void CreatePlayerCards();
  // When the players' popup closes: the cards, and the tour on the first visit.
  void CheckTutorial();
  void DoEscapeAnimation(bool isHasPlayer, int currentLevelInRace);
  int GetCurrentEscapeIndex() const;
  void ToggleScroll(bool value);
  bool IsTutorialRunning() const { return isTutorialRunning; }
  void CardJump(Ref<Node> card, Vec3 endPosition, float jumpPower, bool isSink);
  // Puts every descendant of `parent` on the layer of the one-layer mask.
  void ChangeLayerAndChilds(Ref<Node> parent, LayerMask mask);
  void UpdateArtStyle();

  // The art style of the active race record, for the screens that colour themselves by it.
  static int ArtStyleIndex();
  Ref<BRRaceIslandManager> IslandAt(int index) const;
  Ref<BRRacePlayerCard> CardAt(int index) const;

  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  Routine OpenPlayersPopupSoon();
  Routine EnableScrollSoon();
  Routine JumpToNextIsland(int nextIslandIndex);
  Routine EscapeBoat(bool isHasPlayer, int currentLevelInRace);
  Routine Tour();
  Routine WaitForTouchEnd();
  Routine MoveCameraDepth(float depth);
  void WaitForTapToLeave();
  void TapIslands();
  void MoveCardTo(Ref<Node> card, Ref<Node> marker);

  Ref<Ombrelix::UIFrame> _uiFrame;
  bool _isWaitingForLeave = false;
  bool _isCameraArrived = true;
  // The camera's depth before it moved on to the player's island: where a first visit looks from.
  float _openingDepth = 0;
};

}  // namespace popcomb
