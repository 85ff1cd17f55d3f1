/*
 * Builds the node trees for the bar, one button and the pager, and fills in the fields that NavBar
 * and NavButton leave to their view. The bar's template only stores the button and pager builders;
 * NavBar calls on them later, when it makes its buttons and its swipe view. Behaviour such as
 * selecting, labelling and paging stays in those two classes.
 */
#include "framework/ui/nav_bar_view.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "kit/text_styles.h"

namespace popcomb::Ombrelix {
namespace {

constexpr float kBarHeight = 210;
// Six buttons at rest and the one selected fill the reference width.
constexpr Vec2 kButtonSize{160, kBarHeight};
// Added to the selected button's width: 6 × 160 + 120 = 1080 for the whole row.
constexpr float kFocusedGrowth = 120;
constexpr Vec2 kIconSize{118, 118};
// The selected icon rises to make room for its name.
constexpr float kNormalIconY = 0;
constexpr float kFocusedIconY = 34;
constexpr float kAnimSeconds = 0.18F;
constexpr float kBreathScale = 1.06F;
// The selected tab stands this far above the bar.
constexpr float kTabRise = 44;
constexpr float kLabelHeight = 60;
constexpr float kLabelLift = 14;
constexpr Vec2 kBubbleSize{64, 64};
constexpr Vec2 kBubbleAt{-26, -10};

}  // namespace

// The order carries meaning: Home at 2 and Rank at 3 match NavBar's kStartPage and kRanksPage, and
// settings must come last. The names are localisation ids, and NavBar finds the events tab by the
// "Event" in its name.
std::vector<NavButtonData> DefaultNavButtons() {
  return {
      {"Shop", Sprite("icons/coin")}, {"Events", Sprite("nav/calendar")}, {"Home", Sprite("nav/home")},
      {"Rank", Sprite("nav/trophy")}, {"Team", Sprite("nav/team")},       {"Settings", Sprite("icons/gear")},
  };
}

void BuildNavButton(Ref<Node> root) {
  root->SetName("NavButton");
  const Ref<RectTransform> rect = root->GetOrAdd<RectTransform>();
  rect->SetAnchors(Anchors::Bottom());
  rect->SetSizeDelta(kButtonSize);
  const Ref<NavButton> button = root->Add<NavButton>();
  button->_button = root->Add<popcomb::Button>();

  button->_background = NewImage(root, Sprite("nav/tab_normal"), Anchors::Stretch());
  button->_background->type = ImageType::Sliced;
  // A negative inset pushes the edge outwards, so the background is 210 + 44 = 254 high while the
  // button itself keeps the bar's height.
  RectOf(button->_background->node)->SetInsets(0, 0, 0, -kTabRise);
  // The resting sprite is also the one the background starts with. It has to be, because
  // SetSelected(false) on a new button returns before it touches the sprite.
  button->_sel_BgColor = Sprite("nav/tab_normal");
  button->_not_BgColor = Sprite("nav/tab_selected");

  button->_icon = NewImage(root, Sprite(), Anchors::Center(), kIconSize);
  button->_icon->preserveAspect = true;
  // The text stays empty until NavButton::Init fills it from the button's name.
  button->_label = Kit::Text(root, "", Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk), {0, kLabelHeight},
                             Anchors::StretchBottom(), {0, kLabelLift});
  // Only the selected button shows its name; SetSelected switches this node on and off.
  button->_label->node->SetActive(false);

  const Ref<Image> bubble = NewImage(root, Sprite("nav/bubble"), Anchors::TopRight(), kBubbleSize, kBubbleAt);
  button->_notifications = bubble->node;
  button->_notificationsNumber =
      Kit::Text(bubble->node, "!", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Red)), kBubbleSize);
  button->_notifications->SetActive(false);

  button->_focusedGrowth = kFocusedGrowth;
  button->_focusedYPos = kFocusedIconY;
  button->_normalYPos = kNormalIconY;
  button->_animDuration = kAnimSeconds;
  button->_breathScale = kBreathScale;
  // Stays off until NavButton::Init has given it its name, icon and page, and switches it on.
  root->SetActive(false);
}

void BuildNavPager(Ref<Node> root) {
  root->SetName("NavPager");
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  NewPager(root, Anchors::Stretch());
}

ScreenTemplate NavBarTemplate(std::string tabLayerName, std::vector<NavButtonData> buttons) {
  // Captures copies, since the builder runs after this function has returned and its parameters
  // are gone.
  return ScreenTemplate::Of<NavBar>([tabLayerName, buttons](Ref<Node> root) {
    const Ref<RectTransform> rect = root->GetOrAdd<RectTransform>();
    rect->SetAnchors(Anchors::StretchBottom());
    rect->SetSizeDelta({0, kBarHeight});
    const Ref<Image> bar = NewImage(root, Sprite("nav/bar"), Anchors::Stretch());
    bar->type = ImageType::Sliced;
    // Reaches into the wide window's sides, as the backdrops do.
    constexpr float kSide = (Screen::kWidest - Screen::kReferenceSize.x) / 2;
    // Negative insets again, here widening the bar by kSide on the left and the right alike.
    RectOf(bar->node)->SetInsets(-kSide, 0, -kSide, 0);

    const Ref<Node> row = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "Buttons");
    const Ref<Row> layout = row->Add<Row>();
    // Keeps the buttons standing on the bar's lower edge.
    layout->alignment = Align::kBottom;

    const Ref<NavBar> navBar = root->Add<NavBar>();
    navBar->_navButtonTemplate = BuildNavButton;
    navBar->_navContainerRect = RectOf(row);
    // Must name a layer of the frame that opens the bar, because NavBar::SetUp takes its tab
    // screens from there.
    navBar->_layerNameForNavScreens = tabLayerName;
    navBar->_navButtons = buttons;
    navBar->scrollParent = BuildNavPager;
  });
}

}  // namespace popcomb::Ombrelix
