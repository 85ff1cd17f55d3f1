/*
 * Builds the gallery's entry tile and its popup, and wires both to a GalleryScrollManager placed
 * on the tile. A painting that fills is a cell with a sketch, a colour layer over it and a frame.
 * The cells become children of the scroll strip in kPaintings order, which is where the manager
 * finds them and takes their index from. The drop, splash and confetti are handed over as
 * functions that furnish a node, and the manager uses them whenever it needs a copy. Panel and
 * offer start hidden.
 */
#include "home/gallery_view.h"

#include <array>
#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "framework/injection/installer.h"
#include "home/gallery_scroll_manager.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kTileSize{150, 150};
// At the foot of the column, clear of the tiles that stack from its top.
constexpr Vec2 kTileAt{0, 110};
constexpr Vec2 kTileIconSize{130, 130};
constexpr float kTileLabelY = -78;
constexpr Vec2 kTileLabelSize{170, 50};
constexpr Vec2 kViewSize{820, 980};
// A cell and its gap make 720 + 100 = 820, the width of the view, so one painting fills the view
// at a time.
constexpr Vec2 kCellSize{720, 940};
constexpr Vec2 kCellSpacing{100, 0};
constexpr Vec2 kPictureSize{640, 640};
constexpr float kPictureY = 70;
constexpr Vec2 kFrameSize{700, 700};
constexpr Vec2 kPlateSize{560, 110};
constexpr float kPlateY = -330;
constexpr Vec2 kProgressSize{420, 96};
constexpr Vec2 kDropSize{70, 84};
constexpr Vec2 kSplashSize{150, 150};
constexpr float kSplashGrow = 1.6F;
constexpr float kSplashSeconds = 0.45F;
constexpr Vec2 kConfettiSize{760, 760};
constexpr float kOfferHeight = 150;
constexpr Vec2 kOfferButtonSize{400, 130};
constexpr Vec2 kMissingSize{260, 96};
// The bubbles still missing, beside the button that pours them.
constexpr float kOfferSideX = 20;
constexpr float kBreath = 1.06F;
constexpr float kBreathSeconds = 1.1F;

// art is a name under gallery/; a painting that fills also needs a picture of the same name with
// _sketch added.
struct Painting {
  const char* title;
  const char* art;
};
// In the order they fill; the last is the end of the list and is never filled.
constexpr std::array<Painting, 7> kPaintings{{
    {TranslationKey("Lighthouse"), "painting_0"},
    {TranslationKey("Sky Balloon"), "painting_1"},
    {TranslationKey("Window Cat"), "painting_2"},
    {TranslationKey("Mushroom House"), "painting_3"},
    {TranslationKey("Moon Whale"), "painting_4"},
    {TranslationKey("Candy Castle"), "painting_5"},
    {TranslationKey("More Soon"), "end_marker"},
}};

Ref<GalleryItemManager> BuildPainting(Ref<Node> parent, const Painting& painting, bool isEndMarker) {
  const Ref<Node> cell = NewPanel(parent, Anchors::TopLeft(), kCellSize, Vec2(0), painting.title);
  const Ref<GalleryItemManager> item = cell->Add<GalleryItemManager>();
  item->paintingName = painting.title;
  const std::string art = std::string("gallery/") + painting.art;
  // The sketch lies under the colour layer, so the part not yet filled shows as a drawing. The end
  // marker has no sketch and uses its own art for both.
  NewImage(cell, Sprite(isEndMarker ? art : art + "_sketch"), Anchors::Center(), kPictureSize, {0, kPictureY});
  const Ref<Image> fill = NewImage(cell, Sprite(art), Anchors::Center(), kPictureSize, {0, kPictureY});
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Vertical;
  fill->fillOrigin = FillOrigin::Bottom;
  fill->fillAmount = isEndMarker ? 1.0F : 0.0F;
  // Left empty for the end marker: InitGalleryScrollManager sets the fill of each painting, and a
  // count of 0 would blank the marker's colour layer. Without an image, UpdateImageFill leaves it
  // at 1.
  item->imageToFill = isEndMarker ? Ref<Image>() : fill;
  NewImage(cell, Sprite("gallery/frame"), Anchors::Center(), kFrameSize, {0, kPictureY});

  const Ref<Image> plate = NewImage(cell, Sprite("kit/button_gold"), Anchors::Center(), kPlateSize, {0, kPlateY});
  plate->type = ImageType::Sliced;
  item->galleryName =
      Kit::Text(plate->node, painting.title, Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Gold)), kPlateSize);
  item->galleryNameFrame = plate->node;
  // Name plate, lock title and progress pill share one spot at kPlateY, and the item's ShowHide
  // methods choose between them.
  item->lockTitle = Kit::Text(cell, "? ? ?", Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Violet)), kPlateSize,
                              Anchors::Center(), {0, kPlateY})
                        ->node;
  // The text stands only until InitGalleryScrollManager writes the real count.
  const Kit::PillParts progress =
      Kit::Pill(cell, Sprite("economy/bubbles"), "0/800", Kit::WithoutPlus, kProgressSize, "BubblesRemaining");
  RectOf(progress.node)->SetAnchors(Anchors::Center());
  RectOf(progress.node)->SetAnchoredPosition({0, kPlateY});
  item->bubblesRemainingPanel = progress.node;
  item->myBubblesText = progress.label;
  item->specialTagPanel = NewPanel(cell, Anchors::TopRight(), Vec2(0), Vec2(0), "SpecialTag");
  return item;
}

}  // namespace

Ref<Node> BuildGallery(Ref<Node> column, Ref<Node> screen) {
  // The tile in the column carries the manager, so switching the gallery off takes its way in with it.
  const Ref<Node> tile = NewPanel(column, Anchors::Bottom(), kTileSize, kTileAt, "GalleryIndicator");
  tile->Add<Ombrelix::AutoInjector>();
  const Ref<GalleryScrollManager> gallery = tile->Add<GalleryScrollManager>();
  const Ref<Image> icon = NewImage(tile, Sprite("gallery/icon"), Anchors::Center(), kTileIconSize);
  // Yoyo runs back as well, so one breath from 1 to 1.06 and down again takes 2.2 seconds.
  Tween(icon->node).Scale(kBreath, kBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  Translated(Kit::Text(tile, "Gallery", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Violet)), kTileLabelSize,
                       Anchors::Center(), {0, kTileLabelY}));
  const Ref<popcomb::Button> open = NewButton(tile, "GalleryButton", Anchors::Stretch(), Vec2(0));

  const Ref<Node> panel = NewPanel(screen, Anchors::Stretch(), Vec2(0), Vec2(0), "GalleryScreen");
  Kit::Dim(panel);
  const Kit::PopupParts popup = Translated(Kit::Popup(panel, "Gallery"));
  popup.node->SetName("Gallery");
  popup.close->onClick.Add(gallery, [gallery] { gallery->CloseGallery(); });

  const Ref<ScrollView> view = NewScrollView(popup.body, Anchors::Top(), kViewSize, false);
  RectOf(view->node)->SetSizeDelta(kViewSize);
  const Ref<Grid> grid = view->content->node->Add<Grid>();
  grid->cellSize = kCellSize;
  grid->spacing = kCellSpacing;
  // As many columns as paintings keep the strip in a single row.
  grid->columns = static_cast<int>(kPaintings.size());
  // Half of 820 - 720 on each side is 50, which lets the first and last painting come to the
  // middle of the view.
  grid->padding = {(kViewSize.x - kCellSize.x) / 2, 0, (kViewSize.x - kCellSize.x) / 2, 0};
  // The strip is as long as its paintings, so the view scrolls over all of them.
  const float count = static_cast<float>(kPaintings.size());
  // For seven paintings: 100 + 7 * 720 + 6 * 100 = 5740, or seven views of 820.
  RectOf(view->content->node)
      ->SetSizeDelta({kViewSize.x - kCellSize.x + count * kCellSize.x + (count - 1) * kCellSpacing.x, 0});
  // The strip should hold nothing but paintings, since an item's sibling index is taken as its
  // painting index.
  for (size_t i = 0; i < kPaintings.size(); ++i)
    BuildPainting(view->content->node, kPaintings[i], i + 1 == kPaintings.size());

  const Ref<Node> offer = NewPanel(popup.body, Anchors::Top(), {kViewSize.x, kOfferHeight}, Vec2(0), "CompletePaint");
  const Kit::ButtonParts finish =
      Translated(Kit::Button(offer, Kit::Blue, "Finish it", Kit::Video(), kOfferButtonSize));
  finish->onClick.Add(gallery, [gallery] { gallery->OnClickCompletePaintRV(); });
  const Kit::PillParts missing =
      Kit::Pill(offer, Sprite("economy/bubbles"), "0", Kit::WithoutPlus, kMissingSize, "MissingBubbles");
  RectOf(missing.node)->SetAnchors(Anchors::Left());
  RectOf(missing.node)->SetAnchoredPosition({kOfferSideX, 0});
  RectOf(finish.node)->SetAnchors(Anchors::Right());
  RectOf(finish.node)->SetAnchoredPosition({-kOfferSideX, 0});

  // A point with no size: WaitAndPaint reads its origin as the place where the drops start.
  const Ref<Node> spawn = NewPanel(popup.body, Anchors::Top(), Vec2(0), Vec2(0), "DropSpawn");

  gallery->galleryPanel = panel;
  gallery->scrollView = view;
  gallery->scrollContent = view->content;
  gallery->myGridLayoutGroup = grid;
  gallery->dropPaintSpawnPosition = spawn;
  // Position, scale and tweens are left to PaintAnimationSpawn, which sets them on each copy.
  gallery->paintDrop = [](Ref<Node> root) {
    root->SetName("PaintDrop");
    root->GetOrAdd<RectTransform>()->SetSizeDelta(kDropSize);
    NewImage(root, Sprite("gallery/drop"), Anchors::Stretch());
  };
  gallery->splashEffect = [](Ref<Node> root) {
    root->SetName("Splash");
    root->GetOrAdd<RectTransform>()->SetSizeDelta(kSplashSize);
    const Ref<Image> splash = NewImage(root, Sprite("gallery/splash"), Anchors::Stretch());
    // The splash grows and fades by itself and destroys its node at the end, because
    // PaintAnimationSpawn keeps no hold on it.
    root->SetLocalScale(0.3F);
    Tween(root).Scale(kSplashGrow, kSplashSeconds).Ease(Ease::OutQuad);
    Tween(splash->node).Fade(0, kSplashSeconds).Ease(Ease::InQuad).OnComplete([root] {
      if (root) Destroy(root);
    });
  };
  gallery->completePaintRV = offer;
  gallery->completePaintRVText = missing.label;
  // Over the strip rather than in it, so it takes no place in the row of paintings.
  gallery->confetti = [](Ref<Node> root) {
    root->SetName("Confetti");
    root->GetOrAdd<RectTransform>()->SetSizeDelta(kConfettiSize);
    NewImage(root, Sprite("gallery/confetti"), Anchors::Stretch());
  };
  open->onClick.Add(gallery, [gallery] { gallery->OpenGallery(); });
  // Starting inactive makes IsGalleryOpen false, so no pour begins until the gallery is opened;
  // the offer waits for ShowOfferByCheck.
  panel->SetActive(false);
  offer->SetActive(false);
  return tile;
}

}  // namespace popcomb
