// The cannon rig: where each part of the cannon sits, what it looks like, and the walls and zones of the field that
// a shot meets. The behaviours read their parts from the fields this fills in.
#include "shooting/cannon_view.h"

#include <string>

#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/dotted_line.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "engine/ui/rect_transform.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"
#include "shooting/field_triggers.h"
#include "shooting/projectile_reflection_emitter.h"

namespace popcomb {
namespace {

// Sizes in world units: a grid bubble is 0.56 across.
constexpr float kBaseSize = 1.25F;
constexpr Vec2 kBarrelSize{0.84F, 1.15F};
constexpr Vec2 kArrowSize{0.34F, 0.3F};
constexpr float kArrowOut = 1.45F;
constexpr float kSlotSize = 0.8F;
constexpr Vec2 kSwapArrowSize{0.6F, 0.45F};
constexpr float kLoadedScale = 1.0F;
constexpr float kWaitingScale = 0.85F;
// Queue slots 1 to 4 about the cannon; slot 2, the next ball of every level, sits down on the left.
constexpr Vec3 kSlotPositions[4] = {{-1.95F, -0.2F, 0}, {-1.1F, -0.6F, 0}, {1.1F, -0.6F, 0}, {1.95F, -0.2F, 0}};
// A touch at or below this height above the cannon cancels the shot.
constexpr float kShotLimiterY = 0.2F;
// The aim line: more segments than casts, so five reflections all draw.
constexpr int kAimSegments = 6;
constexpr float kAimDotSpacing = 0.28F;
constexpr float kAimDotSize = 0.17F;
// The flat camera looks from the touch depth; the tilted one from further away, up at the grid.
constexpr Vec3 kFlatCameraPosition{0, 2.3F, -5.3F};
constexpr float kFlatCameraFov = 82;
constexpr float kFlatCameraOrthoSize = 4.62F;
constexpr Vec3 kTiltedCameraPosition{0, -1.2F, -10};
constexpr float kTiltedCameraPitch = -20;
constexpr float kTiltedCameraFov = 52;
// Field zones.
constexpr float kTopWallThickness = 0.6F;
constexpr float kBoundaryHeight = 3;
// Below the lowest row a turning record lays out (1.6 above the cannon), so only a bubble that swings down pops.
constexpr float kLimitLineY = 1.0F;
constexpr float kSwapTouchSize = 150;
// Behind the level's backdrop, the top of the evening sky.
constexpr Color kSkyColor = Color::Hex(0x241a72);
// Wider than the walls, so nothing slips past the ends; the rail spans the view.
constexpr float kFieldHalfWidth = 4;
constexpr float kRailHalfWidth = 2.7F;

Ref<SpriteRenderer> AddSprite(Ref<Node> node, std::string_view name, Vec2 size, int order) {
  const Ref<SpriteRenderer> sprite = node->Add<SpriteRenderer>();
  sprite->sprite = Sprite(name);
  sprite->size = size;
  sprite->sortingOrder = order;
  return sprite;
}

// Keeps an interface element over a node of the world, as the main camera shows it.
class ScreenFollower final : public Component {
 public:
  Ref<Node> target;

  void OnLateFrame() override {
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> rect = node->Get<RectTransform>();
    if (!camera || !target || !rect) return;
    rect->SetAnchoredPosition(Vec2(camera->WorldToScreen(target->Position())));
  }
};

// A burst of strips and stars in five colours that shoots up and flutters down; the win switches it on.
void ConfettiTemplate(Ref<Node> root) {
  const Color colors[] = {Color::Hex(0xff4d6a), Color::Hex(0xffd23a), Color::Hex(0x6ee64a), Color::Hex(0x3ad8ff),
                          Color::Hex(0xb98cff)};
  const char* const pieces[] = {"cannon/confetti_1", "cannon/confetti_2"};
  for (int i = 0; i < 5; ++i) {
    const Ref<Node> burst = root->AddChild("Burst " + std::to_string(i + 1));
    const Ref<ParticleEmitter> emitter = burst->Add<ParticleEmitter>();
    emitter->sortingOrder = 40;
    ParticleSettings& settings = emitter->system.settings;
    settings.duration = 1.2F;
    settings.bursts = {{0, 22}, {0.3F, 14}};
    settings.lifetime = {1.8F, 2.8F};
    settings.speed = {7.5F, 12};
    settings.spreadAngle = 22;
    settings.gravity = {0, -7, 0};
    settings.drag = 0.35F;
    settings.startSize = {0.13F, 0.22F};
    settings.startRotation = {0, 360};
    settings.spin = {-720, 720};
    settings.startColor = colors[i];
    settings.colorOverLife = Gradient{{0, kWhite}, {0.8F, kWhite}, {1, kWhite.WithAlpha(0)}};
    settings.sprite = Sprite(pieces[i % 2]);
  }
}

void AddConfetti(CannonManager& cannon, Ref<Node> cannonNode) {
  const Vec3 places[] = {{-2.6F, -1.6F, -0.5F}, {2.6F, -1.6F, -0.5F}};
  const float tilts[] = {-22, 22};
  for (int i = 0; i < 2; ++i) {
    const Ref<Node> confetti = Instantiate(ConfettiTemplate, cannonNode);
    confetti->SetName("Win Confetti " + std::to_string(i + 1));
    confetti->SetLocalPosition(places[i]);
    confetti->SetLocalAngles({0, 0, tilts[i]});
    confetti->SetActive(false);
    cannon.winConfetti.push_back(confetti);
  }
}

void AddCameras(CannonManager& cannon, Ref<Node> cannonNode) {
  cannon.camerasParent = cannonNode->AddChild("Cameras");
  const Ref<Node> tilted = cannon.camerasParent->AddChild("Tilted Camera", kTiltedCameraPosition);
  tilted->SetLocalAngles({kTiltedCameraPitch, 0, 0});
  const Ref<Camera> tiltedCamera = tilted->Add<Camera>();
  tiltedCamera->projection = Projection::Perspective;
  tiltedCamera->fieldOfView = kTiltedCameraFov;
  tiltedCamera->isMultisampled = true;
  tiltedCamera->clearColor = kSkyColor;
  tiltedCamera->SetEnabled(false);
  const Ref<Node> flat = cannon.camerasParent->AddChild("Flat Camera", kFlatCameraPosition);
  const Ref<Camera> flatCamera = flat->Add<Camera>();
  flatCamera->projection = Projection::Perspective;
  flatCamera->fieldOfView = kFlatCameraFov;
  flatCamera->size = kFlatCameraOrthoSize;
  flatCamera->clearColor = kSkyColor;
  cannon.myCameras = {tiltedCamera, flatCamera};
}

void AddAimLine(CannonManager& cannon, Ref<Node> cannonNode) {
  const Ref<Node> emitterNode = cannonNode->AddChild("Aim Line");
  const Ref<ProjectileReflectionEmitter> emitter = emitterNode->Add<ProjectileReflectionEmitter>();
  emitter->layersToCheckHit = MaskOf(FieldLayer::kGridBubble, FieldLayer::kWall, FieldLayer::kCannonBall);
  emitter->lineRenderersParent = emitterNode->AddChild("Segments");
  for (int i = 0; i < kAimSegments; ++i) {
    const Ref<Node> segment = emitter->lineRenderersParent->AddChild("Segment " + std::to_string(i));
    const Ref<DottedLine> line = segment->Add<DottedLine>();
    line->dot = Sprite("cannon/aim_dot");
    line->spacing = kAimDotSpacing;
    line->dotSize = kAimDotSize;
    // The line comes out from under the barrel.
    line->sortingOrder = 2;
  }
  cannon.projectileLogic = emitter;
}

void AddSlots(CannonManager& cannon, Ref<Node> cannonNode, Ref<Node> buttons) {
  cannon.currentBallPosition = cannonNode->AddChild("Loaded Ball Slot");
  cannon.currentBallPosition->SetLocalScale(kLoadedScale);
  Ref<Node>* markers[4] = {&cannon.firstBallPosition, &cannon.secondBallPosition, &cannon.thirdBallPosition,
                           &cannon.fourthBallPosition};
  Ref<Node>* arrows[4] = {&cannon.switchArrowsParent1, &cannon.switchArrowsParent2, &cannon.switchArrowsParent3,
                          &cannon.switchArrowsParent4};
  for (int i = 0; i < 4; ++i) {
    const std::string number = std::to_string(i + 1);
    *markers[i] = cannonNode->AddChild("Ball Slot " + number, kSlotPositions[i]);
    (*markers[i])->SetLocalScale(kWaitingScale);
    // The well and the arrow toward the cannon show and hide together.
    *arrows[i] = cannonNode->AddChild("Swap Arrows " + number, kSlotPositions[i]);
    AddSprite(*arrows[i], "cannon/slot", {kSlotSize, kSlotSize}, 4);
    const bool isLeft = kSlotPositions[i].x < 0;
    const Ref<Node> arrow = (*arrows[i])->AddChild("Arrow", {isLeft ? 0.3F : -0.3F, 0.62F, 0});
    AddSprite(arrow, "cannon/swap_arrow", kSwapArrowSize, 5)->flipX = !isLeft;

    const Ref<Button> button =
        NewButton(buttons, kSwitchBallButtonName, Anchors::BottomLeft(), {kSwapTouchSize, kSwapTouchSize});
    button->node->Add<ScreenFollower>()->target = *markers[i];
    const Ref<CannonManager> owner = &cannon;
    button->onClick.Add(&cannon, [owner, i] {
      if (owner) owner->OnClickSwitchBall(i + 1);
    });
    cannon.switchBubblesButtons[i] = button->node;
    // Slots 1, 3 and 4 are for puzzle levels, which show them when they start.
    if (i != 1) {
      (*arrows[i])->SetActive(false);
      button->node->SetActive(false);
    }
  }
  // The extra swap button of mutation levels swaps the next ball, from the right of the cannon.
  const Ref<Node> extraPlace = cannonNode->AddChild("Extra Swap Place", kSlotPositions[2]);
  const Ref<Button> extra =
      NewButton(buttons, "Extra Switch Ball Button", Anchors::BottomLeft(), {kSwapTouchSize, kSwapTouchSize});
  extra->node->Add<ScreenFollower>()->target = extraPlace;
  const Ref<Node> extraArrow = extraPlace->AddChild("Arrow");
  AddSprite(extraArrow, "cannon/swap_arrow", kSwapArrowSize, 5)->flipX = true;
  extraPlace->SetActive(false);
  extra->node->SetActive(false);
  const Ref<CannonManager> owner = &cannon;
  extra->onClick.Add(&cannon, [owner] {
    if (owner) owner->OnClickSwitchBall(2);
  });
  cannon.cannonSwitchBallNewBtn = extra->node;
}

void AddBarrel(CannonManager& cannon, Ref<Node> cannonNode) {
  cannon.actualCannon = cannonNode->AddChild("Barrel");
  const Ref<Node> barrelPicture = cannon.actualCannon->AddChild("Barrel Picture", {0, 0.05F, 0});
  AddSprite(barrelPicture, "cannon/barrel", kBarrelSize, 6)->pivot = {0.5F, 20.0F / 220};
  const Ref<Node> ring = cannonNode->AddChild("Cannon Ring");
  AddSprite(ring, "cannon/base", {kBaseSize, kBaseSize}, 7);
  const Ref<Node> arrow = cannon.actualCannon->AddChild("Aim Arrow", {0, kArrowOut, 0});
  cannon.arrowSprite = AddSprite(arrow, "cannon/aim_arrow", kArrowSize, 8);
  cannon.projectileLogic->normalArrow = arrow;
  cannon.rainbowBall = cannonNode->AddChild("Rainbow Ball");
  AddSprite(cannon.rainbowBall, "cannon/rainbow_ball", {0.56F * kLoadedScale, 0.56F * kLoadedScale}, 10);
  cannon.rainbowBall->SetActive(false);
}

void AddFieldZones(Ref<Node> rig, Ref<Node> cannonNode, const CannonRigPlace& place) {
  const Ref<Node> ceiling = place.topFrame ? place.topFrame : rig;
  const float topWallY = place.topFrame ? kTopWallAboveTopFrame : place.topWallY;
  const float width = 2 * kFieldHalfWidth;
  const Ref<Node> topWall = ceiling->AddChild("Top Wall", {0, topWallY + kTopWallThickness / 2, 0});
  topWall->SetTag(FieldTag::kTopWall);
  topWall->SetLayer(FieldLayer::kWall);
  // A trigger everywhere: the aim line stops on it all the same, and on physics levels a ball entering it lands.
  topWall->Add<BoxCollider2D>(Vec2{width, kTopWallThickness})->SetTrigger(true);
  const Ref<SpriteRenderer> rail = AddSprite(topWall, "cannon/wall", {2 * kRailHalfWidth, 0.3F}, 3);
  rail->drawMode = SpriteDrawMode::Sliced;

  const Ref<Node> boundary =
      ceiling->AddChild("Boundary Zone", {0, topWallY + kTopWallThickness + kBoundaryHeight / 2, 0});
  // The zones sit on the default layer, which the aim never sees.
  boundary->SetLayer(kDefaultLayer);
  boundary->Add<BoxCollider2D>(Vec2{width + 2, kBoundaryHeight})->SetTrigger(true);
  boundary->Add<CannonBallNegativeDetector>();

  const Ref<Node> limitLine = cannonNode->AddChild("Limit Line", {0, kLimitLineY, 0});
  limitLine->SetLayer(kDefaultLayer);
  limitLine->Add<BoxCollider2D>(Vec2{width, 0.1F})->SetTrigger(true);
  limitLine->Add<BubblesLimiter>();
}

}  // namespace

Ref<CannonManager> BuildCannonRig(Ref<Node> parent, const CannonRigPlace& place) {
  // Built whole before anything wakes, so the cannon and its aim line find all their parts.
  const Ref<Node> rig = Instantiate(
      [&place](Ref<Node> root) {
        root->SetName("Cannon Rig");
        const Ref<Node> cannonNode = root->AddChild("Cannon", place.cannonPosition);
        cannonNode->SetLayer(FieldLayer::kCannonBall);
        const Ref<CannonManager> cannon = cannonNode->Add<CannonManager>();
        AddAimLine(*cannon, cannonNode);
        AddBarrel(*cannon, cannonNode);
        const Ref<Canvas> buttons = NewCanvas("Cannon Buttons", 1, root);
        AddSlots(*cannon, cannonNode, buttons->node);
        cannon->shotLimiter = cannonNode->AddChild("Shot Limiter", {0, kShotLimiterY, 0});
        cannon->myBubblesParent = cannonNode->AddChild("Balls");
        cannon->actualFinalBubblePoint = cannonNode->AddChild("Landing Point");
        AddCameras(*cannon, cannonNode);
        AddConfetti(*cannon, cannonNode);
        AddFieldZones(root, cannonNode, place);
      },
      parent);
  // Falling bubbles never stop a shot, and the cannon's own balls never meet the falling ones.
  Physics2D::SetLayersCollide(FieldLayer::kCannonBall, FieldLayer::kFallingBubble, false);
  Physics2D::SetLayersCollide(FieldLayer::kBonusBall, FieldLayer::kFallingBubble, false);
  for (int layer = 0; layer < FieldLayer::kLayerCount; ++layer) {
    Physics2D::SetLayersCollide(FieldLayer::kWallFeeler, layer, layer == FieldLayer::kWall);
  }
  return rig->GetInChildren<CannonManager>();
}

}  // namespace popcomb
