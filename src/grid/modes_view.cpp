/*
 * Builds the templates and scene nodes for the play modes beyond plain shooting: placement
 * markers, snap spots, the zone lock, the ghost's plane, zone pictures, tap control, sky effects
 * and the phase bar. The template functions build nothing themselves; they return a function that
 * dresses an empty root each time the grid or the game flow makes a copy. BuildModesRig hands
 * those out and builds the rest at once. It reads the walls, the minimum line and the clouds
 * parent from the grid, so BuildGridRig has to run first.
 */
#include "grid/modes_view.h"

#include "engine/physics2d/collider2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "grid/generic_spot.h"
#include "grid/grid_manager.h"
#include "grid/plane_handler.h"
#include "grid/themes_manager.h"
#include "grid/zoning_images_manager.h"
#include "grid/zoning_lock_manager.h"
#include "grid/zoning_progress_ui_manager.h"
#include "kit/kit.h"
#include "play/game_manager.h"
#include "shooting/bubble_placement.h"
#include "shooting/field_layers.h"
#include "shooting/tap_manager.h"

namespace popcomb {
namespace {

// Over the bubbles, under the effects.
constexpr int kMarkerSortingOrder = 12;
// The fan takes the next order, 31, so the plane uses 30 and 31.
constexpr int kPlaneSortingOrder = 30;
// The lock uses three orders: the glow at 34, the picture at 35 and the count at 36. Keep them
// free of other sprites.
constexpr int kLockSortingOrder = 35;
// Behind the walls and bubbles. The picture walls and the sky effects are drawn one above, at -4.
constexpr int kPictureSortingOrder = -5;
// The same as the rig's default column pitch, so rings in a row touch edge to edge.
constexpr float kMarkerSize = 0.56F;
// A diameter of 0.52 against a pitch of 0.56, so that colliders of markers side by side do not
// overlap.
constexpr float kMarkerRadius = 0.26F;
constexpr float kSnapSpotRadius = 0.12F;
constexpr float kPlaneSize = 0.62F;
constexpr float kFanSize = 0.3F;
constexpr Vec2 kLockSize{1.1F, 1.25F};
constexpr float kLockAboveCannon = 2.6F;
// World units for one canvas pixel, about 0.0047.
constexpr float kLockTextScale = 5.04F / 1080;
// In canvas pixels: at the scale above, 1.4 by about 0.65 world units.
constexpr Vec2 kLockTextSize{300, 140};
// Picture slots of the zone pictures, and segments of the phase bar: enough for the longest level.
constexpr int kPictureSlots = 5;
// At 110 pixels a segment, the bar is 660 wide.
constexpr int kPhaseSegments = 6;
constexpr Vec2 kSegmentSize{110, 34};
// The distance between the centres of the side walls at their default places, 2 times 2.52.
constexpr float kPictureWidth = 5.04F;

Ref<SpriteRenderer> AddSprite(Ref<Node> at, const char* name, Vec2 size, int order) {
  const Ref<SpriteRenderer> sprite = at->Add<SpriteRenderer>();
  sprite->sprite = Sprite(name);
  sprite->size = size;
  sprite->sortingOrder = order;
  return sprite;
}

// A sky effect under the cannon: drifts of small sprites across the view.
Template SkyEffect(const char* sprite, Vec3 gravity, Color colour) {
  // Captured by value, since the template runs long after this call returns. For `sprite` that
  // copies only the pointer, so callers must pass a string literal or other text that lives as
  // long as the template.
  return [sprite, gravity, colour](Ref<Node> root) {
    root->SetName("Sky Effect");
    const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
    emitter->sortingOrder = kPictureSortingOrder + 1;
    ParticleSettings& settings = emitter->system.settings;
    settings.duration = 4;
    settings.isLooping = true;
    // With lifetimes of 4 to 6 seconds, about 24 to 36 sprites are in the air at once.
    settings.ratePerSecond = 6;
    settings.lifetime = {4, 6};
    settings.speed = {0.1F, 0.4F};
    settings.radius = 3;
    settings.gravity = gravity;
    settings.startSize = {0.06F, 0.16F};
    settings.startColor = colour;
    // Fades in over the first fifth of a sprite's life and out over the rest: one that lives 5
    // seconds is at its strongest after 1. Without it, sprites would pop in and out of view.
    settings.colorOverLife = Gradient{{0, Color{1, 1, 1, 0}}, {0.2F, kWhite}, {1, Color{1, 1, 1, 0}}};
    settings.sprite = Sprite(sprite);
  };
}

}  // namespace

// The component has to sit on the root: CreatePlacementSpots looks for it there and destroys a
// marker that lacks it. The ring is on the root and the dot on a child, one order higher, so that
// the dot can be tinted alone.
Template PlacementSpotTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Placement Spot");
    root->SetLayer(FieldLayer::kSnapSpot);

    const Ref<BubblePlacement> spot = root->Add<BubblePlacement>();
    spot->mySprite = AddSprite(root, "modes/placement_ring", Vec2(kMarkerSize), kMarkerSortingOrder);
    const Ref<Node> dot = root->AddChild("Colour");
    spot->myColorSprite = AddSprite(dot, "modes/placement_dot", Vec2(kMarkerSize), kMarkerSortingOrder + 1);
    const Ref<CircleCollider2D> collider = root->Add<CircleCollider2D>(kMarkerRadius);
    // A trigger reports touches without blocking, so a ball is not pushed aside by a marker.
    collider->SetTrigger(true);
  };
}

// Has no picture, only a place and a small trigger. CreateGenericSpots needs the component on the
// root and drops a spot without it.
Template GenericSpotTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Snap Spot");
    root->SetLayer(FieldLayer::kSnapSpot);
    root->Add<GenericSpot>();
    root->Add<CircleCollider2D>(kSnapSpotRadius)->SetTrigger(true);
  };
}

Template ZoningLockTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Zone Lock");
    const Ref<ZoningLockManager> lock = root->Add<ZoningLockManager>();
    // It hangs between the cannon and the lowest bubbles, where the view shows it.
    lock->positionInSideCanon = kLockAboveCannon;
    const Ref<Node> glow = root->AddChild("Unlock Effect", {0, 0, 0.05F});
    // Larger than the lock, 1.54 by 1.75, so that it shows as a rim around the picture it lies
    // behind.
    AddSprite(glow, "modes/unlock_glow", kLockSize * 1.4F, kLockSortingOrder - 1);
    lock->unlockEffect = glow;
    lock->lockImage = AddSprite(root, "modes/lock", kLockSize, kLockSortingOrder);
    const Ref<Node> text = root->AddChild("Count", {0, -0.3F, -0.05F});
    const Ref<Canvas> canvas = text->Add<Canvas>();
    // The count is part of the scene and moves with the lock, and it must not take touches meant
    // for the field.
    canvas->isOnScreen = false;
    canvas->receivesTouches = false;
    canvas->worldUnitsPerPixel = kLockTextScale;
    canvas->sortingOrder = kLockSortingOrder + 1;
    // The count fades with the lock's picture.
    text->Add<AlphaGroup>();
    // The same factor as worldUnitsPerPixel above; change both together.
    text->SetLocalScale(Vec3(kLockTextScale));
    text->GetOrAdd<RectTransform>()->SetSizeDelta(kLockTextSize);
    Kit::Text(text, "0", Kit::OnColour(Kit::kTitleSize, Kit::Palette::kInk), kLockTextSize);
    lock->zoningLockText = text;
    const Ref<Node> finish = root->AddChild("Finish Word", {0, 1.3F, 0});
    AddSprite(finish, "grid/finish_flag", {2.2F, 0.9F}, kLockSortingOrder);
    lock->finishWord = finish;
  };
}

// `level`, `grid` and `flow` must exist. `display` may be none, and then everything but the phase
// bar is built.
void BuildModesRig(Ref<Node> level, Ref<GridManager> grid, Ref<GameManager> flow, Ref<Node> display) {
  grid->placementSpotTemplate = PlacementSpotTemplate();
  grid->genericSpotTemplate = GenericSpotTemplate();
  flow->zoningLock = ZoningLockTemplate();

  // The ghost's plane and its sky.
  const Ref<Node> plane = level->AddChild("Ghost Plane", {0, 0, -0.3F});
  grid->ghost = plane->Add<PlaneHandler>();
  AddSprite(plane, "modes/plane", Vec2(kPlaneSize), kPlaneSortingOrder);
  const Ref<Node> fan = plane->AddChild("Fan", {0, kPlaneSize * 0.5F, -0.01F});
  AddSprite(fan, "modes/fan", Vec2(kFanSize), kPlaneSortingOrder + 1);
  grid->ghost->fan = fan;
  // Hidden only once its parts are in place; it stays so until a level wants the ghost.
  plane->SetActive(false);
  if (grid->cloudsParent) {
    for (const Vec3& at : {Vec3{-1.8F, 2, 0.5F}, Vec3{1.6F, 5, 0.5F}, Vec3{-1.2F, 9, 0.5F}}) {
      AddSprite(grid->cloudsParent->AddChild("Cloud", at), "modes/cloud", {2.2F, 1.1F}, kPictureSortingOrder);
    }
  }
  // Worked out once from the line's height at this moment: a line at 0 puts the camera's end at 6.
  // Moving the line later does not carry it along.
  if (grid->flyCameraEndPosition && grid->minYLine) grid->flyCameraEndPosition->SetY(grid->minYLine->Position().y + 6);

  // The walls that themes dress.
  grid->fake3DWalls = {grid->leftWall, grid->RightWall, grid->miniLeftWall, grid->miniRightWall};

  // The zone pictures of the camera intro, one slot above the other, with their walls.
  const Ref<Node> pictures = level->AddChild("Zone Pictures", {0, 0, 1});
  const Ref<ZoningImagesManager> images = pictures->Add<ZoningImagesManager>();
  images->spritesZpos = 1;
  // Each pass adds one picture and one pair of walls, so the same index in both lists belongs
  // together. The pictures get no sprite here, only their size and order.
  for (int i = 0; i < kPictureSlots; ++i) {
    const Ref<Node> slot = pictures->AddChild("Picture " + std::to_string(i + 1));
    const Ref<SpriteRenderer> picture = slot->Add<SpriteRenderer>();
    picture->size = {kPictureWidth, kPictureWidth};
    picture->sortingOrder = kPictureSortingOrder;
    images->mySpriteRenderers.push_back(picture);
    const Ref<Node> walls = pictures->AddChild("Picture Walls " + std::to_string(i + 1));
    const Ref<ZoningFakeWallAdaptor> adaptor = walls->Add<ZoningFakeWallAdaptor>();
    adaptor->referenceSprite = picture;
    adaptor->leftWall = walls->AddChild("Left");
    adaptor->rightWall = walls->AddChild("Right");
    for (const Ref<Node>& wall : {adaptor->leftWall, adaptor->rightWall}) {
      AddSprite(wall, "grid/side_wall", {0.3F, 1}, kPictureSortingOrder + 1);
    }
    images->myZoningFakeWallAdaptor.push_back(adaptor);
  }
  // Comes after the loop, once all the pictures are on the list.
  images->HideAllImages();

  // Tap control, which removes itself on other levels.
  level->AddChild("Tap Manager")->Add<TapManager>()->layersToCheckHit = MaskOf(FieldLayer::kGridBubble);

  // The themes: one manager for the whole run, perhaps made already by the saga map; it learns the sky effects.
  if (!ThemesManager::Instance) NewNode("ThemesManager")->Add<ThemesManager>();
  // Read again, because the line above may have just made the manager. Setting by key replaces an
  // earlier entry, so building a second level does not pile up effects.
  if (const Ref<ThemesManager> themes = ThemesManager::Instance) {
    themes->skyEffectTemplates["snowfall"] = SkyEffect("modes/placement_dot", {0, -0.2F, 0}, kWhite);
    themes->skyEffectTemplates["bubbles_rising"] = SkyEffect("modes/placement_dot", {0, 0.2F, 0}, Color::Hex(0xb8ecff));
  }

  // The phase bar, under the top of the display.
  if (!display) return;
  // From here on all of it hangs under the display. Anything that a level needs without one
  // belongs above the return.
  const Ref<Node> bar =
      NewPanel(display, Anchors::Top(), {kSegmentSize.x * kPhaseSegments, kSegmentSize.y}, {0, -360}, "PhaseBar");
  const Ref<ZoningProgressUIManager> progress = bar->Add<ZoningProgressUIManager>();
  const Ref<Node> segments = NewPanel(bar, Anchors::Stretch(), Vec2(0), Vec2(0), "Segments");
  progress->phasesGrid = segments;
  for (int i = 0; i < kPhaseSegments; ++i) {
    // Centres the row on the bar: the offsets run from -2.5 to 2.5 segments, so the first stands
    // at -275 and the last at 275.
    const Vec2 at{(static_cast<float>(i) - (kPhaseSegments - 1) / 2.0F) * kSegmentSize.x, 0};
    const Ref<Node> segment = NewPanel(segments, Anchors::Center(), kSegmentSize, at, "Segment");
    const Ref<ZoningPhaseUIManager> phase = segment->Add<ZoningPhaseUIManager>();
    NewImage(segment, Sprite("modes/phase_track"), Anchors::Stretch());
    // Added after the track so that it lies over it. It starts at 0, so a new bar reads as empty.
    const Ref<Image> fill = NewImage(segment, Sprite("modes/phase_fill"), Anchors::Stretch());
    fill->type = ImageType::Filled;
    fill->fillAmount = 0;
    phase->imagesFillers.push_back(fill);
    phase->myDots = NewImage(segment, Sprite("modes/phase_dot"), Anchors::Right(), {30, 30})->node;
    progress->zoningPhases.push_back(phase);
  }
  // Hides the segments and not the bar, so the progress manager on the bar stays active and can
  // show them again.
  segments->SetActive(false);
}

}  // namespace popcomb
