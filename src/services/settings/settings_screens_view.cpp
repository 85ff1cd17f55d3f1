/*
 * Builds the node trees of the two settings popups and hands their parts to the screen components.
 * Each template sets up the root with the kit's popup, adds the screen, fills the popup's body
 * through shared builders and ends with the close button and the transitions. The builders write
 * the screen's public fields, which must be filled before its OnCreated wires them, since it skips
 * empty ones. The menu's rows go straight into the body, while the level's body is split into an
 * options column and a race warning.
 */
#include <string>

#include "engine/core/version.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "services/localization/localization.h"
#include "services/settings/settings_screens.h"

namespace popcomb {
namespace {

constexpr Vec2 kSwitchSize{220, 110};
constexpr Vec2 kWideButtonSize{660, 130};
// Two of these and the row's spacing of 20 take 370 + 20 + 370 = 760 across.
constexpr Vec2 kHalfButtonSize{370, 120};
constexpr float kRowSpacing = 20;
// A half-width button's row, with room for the lip and shadow below it.
constexpr float kHalfRowHeight = 160;
constexpr float kInfoHeight = 48;

// A switch at a list row's end: green "On" or violet "Off" on one button named after the option.
Ref<SettingsToggle> BuildToggle(Ref<Node> list, const char* option, Sprite icon) {
  const Kit::ListRowParts row = Kit::ListRow(list, icon, option);
  Translated(row.title, option);
  const Ref<popcomb::Button> button = NewButton(row.end, option, Anchors::Center(), kSwitchSize);
  // Builds one picture with its text over the whole button. It holds the button by reference, so
  // it must not outlive BuildToggle.
  const auto face = [&button](const char* name, Kit::Tone tone, const char* text) {
    const Ref<Image> body = NewImage(button->node, Kit::BodyOf(tone), Anchors::Stretch());
    body->node->SetName(name);
    // The picture covers the button and must not take the press meant for it.
    body->raycastTarget = false;
    Translated(Kit::Text(body->node, text, Kit::OnColour(48, Kit::LipOf(tone)), Vec2(0), Anchors::Stretch()), text);
    return body->node;
  };
  // The component sits on the row, outside both faces: it switches them on and off and has to stay
  // active itself.
  const Ref<SettingsToggle> toggle = row.node->Add<SettingsToggle>();
  toggle->button = button;
  toggle->on = face("On", Kit::Green, "On");
  toggle->off = face("Off", Kit::Violet, "Off");
  return toggle;
}

// The panel is made with size zero and takes its height from its rows through fitsContent, so a
// row can be added without changing a number here.
Ref<Node> NewColumn(Ref<Node> parent, const char* name) {
  const Ref<Node> panel = NewPanel(parent, Anchors::Top(), Vec2(0), Vec2(0), name);
  const Ref<popcomb::Column> column = panel->Add<popcomb::Column>();
  column->spacing = kRowSpacing;
  column->stretchesChildren = true;
  column->fitsContent = true;
  return panel;
}

// The same text makes the label and goes to Translated, so the two cannot drift apart.
Ref<popcomb::Button> PlainButton(Ref<Node> parent, Kit::Tone tone, const char* text, Vec2 size = kWideButtonSize) {
  const Kit::ButtonParts button = Kit::Button(parent, tone, text, {}, size);
  Translated(button.label, text);
  return button.button;
}

// Privacy and support side by side.
void BuildHelpRow(Ref<Node> parent, SettingsScreenBase& screen) {
  const Ref<Node> row = NewPanel(parent, Anchors::Top(), {0, kHalfRowHeight}, Vec2(0), "Help");
  const Ref<popcomb::Row> layout = row->Add<popcomb::Row>();
  layout->spacing = 20;
  screen.gdprButton = PlainButton(row, Kit::Violet, "Privacy", kHalfButtonSize);
  screen.supportButton = PlainButton(row, Kit::Violet, "Support", kHalfButtonSize);
}

void BuildInfo(Ref<Node> parent, SettingsScreenBase& screen) {
  // The version is written here for everyone; the screen writes it again beside a signed-in player's id.
  screen.userIdText = Kit::Text(parent, "", Kit::Small(), {0, kInfoHeight});
  screen.userIdText->node->SetName("User Id");
  // Shown once a signed-in player's id is written.
  screen.userIdText->node->SetActive(false);
  screen.versionText = Kit::Text(parent, "v" + std::string(AppVersion()), Kit::Small(), {0, kInfoHeight});
  screen.versionText->node->SetName("Version");
}

// The names here are the row's texts and the button's node name. Which option a toggle drives is
// settled by the field it is stored in, when the screen's OnCreated ties them, so swapping two
// fields would switch the wrong option.
void BuildOptions(Ref<Node> parent, SettingsScreenBase& screen) {
  screen.soundToggle = BuildToggle(parent, "Sound", Sprite("icons/sound"));
  screen.musicToggle = BuildToggle(parent, "Music", Sprite("icons/music"));
  screen.vibrationToggle = BuildToggle(parent, "Vibration", Sprite("icons/vibration"));
  screen.languageButton = PlainButton(parent, Kit::Violet, "Language");
}

// Puts two transitions on the same root. The opening one keeps the component's default state name;
// the closing one has to be given Hide, which is the only thing that sets the two apart.
template <class T>
void Dress(Ref<Node> root, Ref<T> screen, const Kit::PopupParts& popup) {
  screen->closeButton = popup.close;
  screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
  out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
  screen->animOut = out;
}

template <class T>
Kit::PopupParts NewSettingsPopup(Ref<Node> root, const char* name) {
  root->SetName(name);
  // Stretched anchors with a size delta of zero make the root as large as its parent.
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
  // Injected when it is made, after its scene's installer has run.
  root->Add<Ombrelix::AutoInjector>();
  const Kit::PopupParts popup = Kit::Popup(root, "Settings");
  popup.node->SetName(name);
  // The layer's blocker dims what lies below.
  if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
  Translated(popup.title, "Settings");
  return popup;
}

}  // namespace

Ombrelix::ScreenTemplate SettingsNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<SettingsNavBarScreen>([](Ref<Node> root) {
    const Kit::PopupParts popup = NewSettingsPopup<SettingsNavBarScreen>(root, "SettingsNavBarScreen");
    // The screen is added before the rows because the builders write into its fields.
    const Ref<SettingsNavBarScreen> screen = root->Add<SettingsNavBarScreen>();
    BuildOptions(popup.body, *screen);
    BuildHelpRow(popup.body, *screen);
    BuildInfo(popup.body, *screen);
    Dress(root, screen, popup);
  });
}

Ombrelix::ScreenTemplate SettingsNavBarScreenInGameTemplate() {
  return Ombrelix::ScreenTemplate::Of<SettingsNavBarScreenInGame>([](Ref<Node> root) {
    const Kit::PopupParts popup = NewSettingsPopup<SettingsNavBarScreenInGame>(root, "SettingsNavBarScreenInGame");
    const Ref<SettingsNavBarScreenInGame> screen = root->Add<SettingsNavBarScreenInGame>();

    // A column of its own lets the quit warning hide these rows, the level's buttons and the info
    // lines in one step.
    const Ref<Node> options = NewColumn(popup.body, "Options");
    BuildOptions(options, *screen);
    const Ref<Node> level = NewPanel(options, Anchors::Top(), {0, kHalfRowHeight}, Vec2(0), "Level");
    level->Add<popcomb::Row>()->spacing = 20;
    screen->restartButton = PlainButton(level, Kit::Gold, "Restart", kHalfButtonSize);
    screen->quitButton = PlainButton(level, Kit::Red, "Quit", kHalfButtonSize);
    BuildHelpRow(options, *screen);
    BuildInfo(options, *screen);
    screen->optionsPanel = options;

    const Ref<Node> warning = NewColumn(popup.body, "Race Warning");
    Translated(Kit::Text(warning, "Quit now and your race progress is lost!", Kit::Body()),
               "Quit now and your race progress is lost!");
    // Runs the same handler as the Quit button above. With one warning pending, that button's
    // press spends it and shows this panel, so a press here finds the counter at 0 and leaves the
    // level.
    screen->warningQuitButton = PlainButton(warning, Kit::Red, "Quit");
    // Stays hidden until a quit press shows it; the screen lists it as a warning only when the
    // level belongs to a race.
    warning->SetActive(false);
    screen->brraceProgressPanel = warning;

    Dress(root, screen, popup);
  });
}

}  // namespace popcomb
