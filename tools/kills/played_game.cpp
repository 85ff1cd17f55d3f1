#include "tools/kills/played_game.h"

#include <algorithm>

#include <fmt/format.h>

namespace popcomb {
namespace {

constexpr int kHomeTries = 40;
// Beyond the longest wait of the loading scene for the remote settings.
constexpr int kLongestLoadingSeconds = 300;
// Beyond the longest stay in the diorama's build view: with stars enough for every city, building them all and
// opening their gifts takes about eleven game minutes.
constexpr int kLongestBuildingSeconds = 30 * 60;
// About how many frames the bot's play of a level runs, for the window in which a kill may fall.
constexpr int kAutoplayFrames = 1000;

// The buttons that end a popup or a level's end screen, most wanted first. The nav bar and the top bar stay out:
// they open other pages, not the way home. Stars to spend keep the play button away until the city is built.
constexpr std::string_view kWayHome[] = {"Quit", "Close",  "Next",  "Continue", "Claim",  "Collect", "OK",   "Ok",
                                         "Home", "GiveUp", "Later", "NoThanks", "Cancel", "Back",    "Build"};
constexpr std::string_view kClaims[] = {"Claim", "Collect"};
// The home tab's play buttons: the diorama's, the saga map's that stands in its place when it is switched off, and
// the one that spends energy when the energy system is on.
constexpr std::string_view kPlayButtons[] = {"PlayLevel", "Play", "PlayForEnergy"};

bool IsBar(const Button& button) { return button.screen == "NavBar" || button.screen == "InventoryPanel"; }

// The diorama's build view with nothing over it: it holds the player, with the nav bar frozen, until its stars are
// spent or every city is built.
bool IsBuilding(const Json::Value& ui, const std::vector<Button>& buttons) {
  const Json::Value& nodes = ui.at("nodes");
  const bool isBuildView = std::any_of(nodes.begin(), nodes.end(),
                                       [](const Json::Value& node) { return node.at("name") == "StarsToSpend"; });
  return ui.at("scene") == "MainMenu" && isBuildView &&
         std::all_of(buttons.begin(), buttons.end(),
                     [](const Button& button) { return IsBar(button) || button.screen == "HomeNavBarScreen"; });
}

}  // namespace

std::vector<Button> PressableButtons(const Json::Value& ui) {
  std::vector<Button> buttons;
  for (const Json::Value& node : ui.at("nodes")) {
    if (!node.at("pressable").get<bool>()) continue;
    const Json::Value& rect = node.at("rect");
    buttons.push_back({node.at("name").get<std::string>(), node.at("screen").get<std::string>(),
                       rect[0].get<float>() + rect[2].get<float>() / 2,
                       rect[1].get<float>() + rect[3].get<float>() / 2});
  }
  return buttons;
}

const Button* FindButton(const std::vector<Button>& buttons, std::string_view name) {
  const auto found = std::find_if(buttons.begin(), buttons.end(), [&](const Button& b) { return b.name == name; });
  return found == buttons.end() ? nullptr : &*found;
}

std::string DescribeUi(const Json::Value& ui) {
  std::string buttons;
  for (const Button& button : PressableButtons(ui)) buttons += fmt::format(" {}({})", button.name, button.screen);
  return fmt::format("scene {}, screens {}, buttons:{}", ui.at("scene").get<std::string>(),
                     Json::Dump(ui.at("screens")), buttons);
}

Json::Value PlayedGame::Do(const Json::Value& request, int /*frames*/) { return _process.Ask(request); }

void PlayedGame::Step(int frames) { Do({{"do", "step"}, {"frames", frames}}, frames); }

void PlayedGame::Tap(const Button& button, int framesAfter) {
  Do({{"do", "touch"}, {"phase", "down"}, {"x", button.x}, {"y", button.y}}, 1);
  Step(2);
  Do({{"do", "touch"}, {"phase", "up"}, {"x", button.x}, {"y", button.y}}, 1);
  Step(framesAfter);
}

bool PlayedGame::Tap(std::string_view name, int framesAfter) {
  const std::vector<Button> buttons = PressableButtons(Ui());
  const Button* button = FindButton(buttons, name);
  if (!button) return false;
  Tap(*button, framesAfter);
  return true;
}

bool PlayedGame::ReachHome() {
  int loadingSeconds = 0;
  int buildingSeconds = 0;
  for (int attempt = 0; attempt < kHomeTries; ++attempt) {
    const Json::Value ui = Ui();
    // The loading scene waits for the remote settings, which may take their time to start, up to a limit.
    if (ui.at("scene") == "Loading" && loadingSeconds < kLongestLoadingSeconds) {
      Step(10 * kSecond);
      loadingSeconds += 10;
      --attempt;
      continue;
    }
    const std::vector<Button> buttons = PressableButtons(ui);
    const bool isHome = std::any_of(buttons.begin(), buttons.end(), [](const Button& button) {
      return button.screen == "HomeNavBarScreen" &&
             std::find(std::begin(kPlayButtons), std::end(kPlayButtons), button.name) != std::end(kPlayButtons);
    });
    if (ui.at("scene") == "MainMenu" && isHome) return true;
    // Building goes on by itself once pressed; a city's end opens its gift over it, and then wants another press.
    // Each return to building starts the tries afresh, for the next city's gift.
    if (IsBuilding(ui, buttons) && buildingSeconds < kLongestBuildingSeconds) {
      if (const Button* build = FindButton(buttons, "Build")) {
        Tap(*build, kSecond);
      } else {
        Step(10 * kSecond);
      }
      buildingSeconds += 10;
      attempt = -1;
      continue;
    }
    const Button* way = nullptr;
    for (std::string_view name : kWayHome) {
      for (const Button& button : buttons) {
        if (!way && button.name == name && !IsBar(button)) {
          way = &button;
        }
      }
      if (way) break;
    }
    // A popup of a kind the list does not know: any button on it, but one that spends money. (The level's own
    // buttons belong to no screen.)
    for (const Button& button : buttons) {
      if (!way && !IsBar(button) && !button.screen.empty() && button.screen != "HomeNavBarScreen" &&
          button.screen != "ShopNavBarScreen" && !button.name.starts_with("Buy")) {
        way = &button;
      }
    }
    // A level in play (a booster's tutorial opens one, say, or the tower minigame) is played to its end.
    if (!way && ui.at("scene") != "MainMenu") {
      const Json::Value level = Read({{"do", "level"}});
      const bool isInPlay = level.at("ok").get<bool>() && level.at("state") == "InGame";
      if (isInPlay && level.at("ready").get<bool>()) {
        const std::string result = Do({{"do", "autoplay"}}, kAutoplayFrames).value("result", "");
        // A booster's tutorial takes no other shot than the booster's: its slot is chosen, and fired below.
        if (result == "stuck") Tap("Unlocked", kSecond);
        Step(3 * kSecond);
        continue;
      }
      if (isInPlay && level.at("boosterReady").get<bool>()) {
        // The bot shoots no booster ball: it goes straight up, as a finger above the barrel sends it.
        const Json::Value at = {{"x", level.at("barrel")[0]}, {"y", level.at("barrel")[1].get<float>() - 300}};
        Do({{"do", "touch"}, {"phase", "down"}, {"x", at["x"]}, {"y", at["y"]}}, 1);
        Step(1);
        Do({{"do", "touch"}, {"phase", "move"}, {"x", at["x"]}, {"y", at["y"]}}, 1);
        Step(2);
        Do({{"do", "touch"}, {"phase", "up"}, {"x", at["x"]}, {"y", at["y"]}}, 1);
        Step(3 * kSecond);
        continue;
      }
    }
    // A level that cannot be played is left through its settings.
    if (!way && ui.at("scene") != "MainMenu" && attempt % 3 == 2) way = FindButton(buttons, "Settings");
    if (way) {
      if (std::find(std::begin(kClaims), std::end(kClaims), way->name) != std::end(kClaims)) {
        ++_claims;
        Ahead(4);
      }
      Tap(*way, kSecond);
    } else if (attempt % 3 == 2 && ui.at("scene") == "MainMenu" && FindButton(buttons, "Home")) {
      Tap(*FindButton(buttons, "Home"), kSecond);
    } else {
      Do({{"do", "key"}, {"key", "back"}}, 1);
      Step(kSecond);
    }
  }
  _whyNotHome = DescribeUi(Ui());
  Json::Value level = Read({{"do", "level"}});
  if (level.at("ok").get<bool>()) {
    level.erase("cells");
    _whyNotHome += ", level " + Json::Dump(level);
  }
  return false;
}

std::string PlayedGame::PlayLevel() {
  if (std::none_of(std::begin(kPlayButtons), std::end(kPlayButtons),
                   [&](std::string_view name) { return Tap(name, 1); })) {
    return "";
  }
  for (int wait = 0; wait < 60; ++wait) {
    // The home tab's other play button leads to the tower minigame, through its start popup.
    if (wait % 10 == 5) Tap("PlayTower", 1);
    const Json::Value level = Read({{"do", "level"}});
    if (level.at("ok").get<bool>() && level.at("state") == "InGame" && level.at("ready").get<bool>()) {
      const std::string result = Do({{"do", "autoplay"}}, kAutoplayFrames).value("result", "");
      Step(3 * kSecond);
      return result;
    }
    // No life left: the lives popup opened in place of the level.
    if (wait > 10 && Ui().at("scene") == "MainMenu") return "";
    Step(10);
  }
  return "";
}

}  // namespace popcomb
