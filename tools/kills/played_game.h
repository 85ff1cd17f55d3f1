// A player of the playtest program that knows the way around the game by its buttons only: it closes popups and
// end screens until the home tab shows, plays the next level with the bot, and buys in the shop. Every request
// goes through Do, which a run may take over (to kill the game inside one).
//
//   GameProcess process({"--data-dir", folder}, folder + "/playtest.log");
//   PlayedGame game(process);
//   if (!game.ReachHome()) ... game.WhyNotHome() ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "tools/kills/game_process.h"

namespace popcomb {

struct Button {
  std::string name;
  std::string screen;
  float x = 0;
  float y = 0;
};

std::vector<Button> PressableButtons(const Json::Value& ui);
// The first of that name, or null.
const Button* FindButton(const std::vector<Button>& buttons, std::string_view name);

class PlayedGame {
 public:
  static constexpr int kSecond = 60;

  explicit PlayedGame(GameProcess& process) : _process(process) {}
  PlayedGame(const PlayedGame&) = delete;
  PlayedGame& operator=(const PlayedGame&) = delete;
  virtual ~PlayedGame() = default;

  // A request that runs `frames` frames (1 for one that runs none).
  virtual Json::Value Do(const Json::Value& request, int frames);
  // Reads run no frame and change nothing.
  Json::Value Read(const Json::Value& request) { return _process.Ask(request); }
  Json::Value Ui() { return Read({{"do", "ui"}}); }
  Json::Value StoreValues() { return Read({{"do", "store"}}).at("values"); }

  void Step(int frames);
  void Tap(const Button& button, int framesAfter = kSecond);
  // Taps the first pressable button of that name; false when there is none.
  bool Tap(std::string_view name, int framesAfter = kSecond);

  // Closes what stands in the way until the home tab's play button can be pressed; false when it never can.
  bool ReachHome();
  // The screens and buttons that were showing when ReachHome gave up.
  const std::string& WhyNotHome() const { return _whyNotHome; }
  // From the home tab: presses play and hands the level to the bot. What the bot answered ("won", "outOfMoves",
  // ...), or "" when no level started (no life left, say).
  std::string PlayLevel();

  // Told before something whose middle a kill should often fall in (a claim, a purchase), which takes about
  // `requests` requests.
  virtual void Ahead(int /*requests*/) {}

  // Popups whose claim button was pressed.
  int Claims() const { return _claims; }

 private:
  GameProcess& _process;
  std::string _whyNotHome;
  int _claims = 0;
};

// The scene, the screens and the buttons, in one line.
std::string DescribeUi(const Json::Value& ui);

}  // namespace popcomb
