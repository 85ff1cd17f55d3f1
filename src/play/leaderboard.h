// The weekly star leaderboard panel of the level-complete screen. The player's score is every star won; the rank
// is simulated (leaderboard_rules.h) and the rows around the player are bots. At each win the panel credits the
// stars, builds the board at the rank before the win and, 3 s later, scrolls the player up past the bots it
// overtakes, counting score and rank as it goes. It also credits the stars to the diorama.
//
// The board has a row for every bot the player will pass and sixty more, while the well shows about four: the
// rows nearest the player are built at once and the rest a few a frame, in the list's order, all before the list
// first moves.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "play/leaderboard_rules.h"
#include "services/names/pseudo_pool.h"
#include "services/save/game_data.h"

namespace popcomb {

// One row: name, rank and score, a flag, and the bot or player style.
class LB_Slote final : public Component {
 public:
  Ref<Label> m_TextName;
  Ref<Label> m_TextRank;
  Ref<Label> m_TextScore;
  // The first image takes the first sprite on bot rows.
  std::vector<Ref<Image>> changeForPlayer;
  std::vector<Sprite> changeForPlayer_To;
  int m_Rank = 0;
  bool m_IsPlayer = false;
  Ref<Image> m_FlagFrame;
  Ref<Image> m_FlagImage;
  Ref<Node> myStar;
  // Where the entry's avatar goes while the avatar system is on, in the flag's place.
  Ref<Node> avatarHolder;
  int shownScore = 0;

  void Init(const std::string& name, int rank, int score, bool isPlayer, Sprite flag);
  // -1 leaves a value as it is.
  void UpdateMe(int score, int rank);
  void UpdateScore(int score);
  void HighLightMe();
  void DeLightMe(float delay);
  void GotToPosition(float y, float duration, float delay);
  // Its place in the list.
  float PositionY() const;
};

// The gift page of the top three.
class LB_Gift final : public Component {
 public:
  Ref<Label> coins;
  Ref<Label> boom;
  Ref<Label> rocket;

  void UpdateText(int c, int b, int r);
};

class LB_Main final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr float SCROLL_THRESHOLD = 128;
  static constexpr double kInitDelay = 0.01;
  static constexpr double kAnimDelay = 3;
  static constexpr char kRankKey[] = "PastRankLeaderboard";
  static constexpr char kWeekKey[] = "WeeklyLBTime";
  // Rows built in a frame while the board is still being filled: the first frame's cover every row the well shows
  // before the list moves (two below the player and two above).
  static constexpr size_t kRowsPerFrame = 12;

  // The first panel made; a later one destroys itself.
  static inline Ref<LB_Main> Instance;

  void InjectFields(Ombrelix::Injector& in) override;

  // Set by the view.
  Template m_PlayerSlotObject;
  // Where the player's row stands, over the list that scrolls.
  Ref<Node> playerSlotParent;
  float m_SlotOffset = 128;
  Ref<LB_Slote> m_PlayerSlot;
  std::vector<Ref<LB_Slote>> m_BotSlotList;
  Ref<Node> m_N1;
  Ease m_BotsAnimationEasing = Ease::InOutSine;
  PseudoPool pseudoPool;
  Ref<Node> confit;
  int pastRank = 1000;
  int newRank = 970;
  float m_PastScore = 99;
  float m_NewScore = 200;
  int afterPos = 0;
  int m_ScoreShowed = 0;
  int _RankToShowed = 0;
  float PreviousScrollingPosition = 0;
  Ref<Label> timeWeekly;
  std::vector<Ref<Label>> namesTopRank;
  std::vector<Ref<Image>> flagsTopRank;
  // Where each top place's avatar goes while the avatar system is on, in the flag's place.
  std::vector<Ref<Node>> avatarsTopRank;
  bool whatchedRV = false;
  Ref<Node> giftPage;
  Ref<LB_Gift> gift;
  int stars = 1;
  Ref<Node> starPos;

  void InitLeaderData();
  void InitLeaderDataX2();
  // The countdown; true once the week is over.
  bool WeeklyLBTime();
  void SaveLBTime();
  void StartAnim();
  void ShowGiftPage();
  void CollectGift();
  std::string GetPlayerAvatarName() const;

  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Whether bot rows are still to be built.
  bool IsFilling() const { return _nextRow < _rows.size(); }

 private:
  // A bot row yet to be built, with its flag already drawn.
  struct PendingRow {
    BoardRow row;
    Sprite flag;
  };
  void RankStep();
  void BuildBoard(int rank, int score, int above, const std::vector<std::string>& names);
  // Builds up to `count` of the rows still to come, in the list's order.
  void BuildRows(size_t count);
  void FinishBoard() { BuildRows(_rows.size()); }
  void FillTopRanks();
  // The row's avatar: the player's profile, or the look a bot's name gives it.
  void DrawAvatar(Ref<LB_Slote> slot, bool isPlayer, const std::string& seed) const;
  void CountStep();
  void UpdateBotRank();
  void TopRankMove();
  // A rival's flag, and the player's own country's.
  Sprite RandomFlag();
  Sprite PlayerFlag();
  int GameStars() const;
  // The name on the player's row and place: "You" for a player who has not typed one.
  std::string PlayerRowName() const;
  float ListY() const;
  // Where the player's row stands in the panel.
  Vec2 PlayerRowOffset() const;

  Ref<GameData> _gameData;
  std::vector<PendingRow> _rows;
  size_t _nextRow = 0;
  bool _isInitScheduled = false;
  CallHandle _countdown;
  TweenHandle _scroll;
};

}  // namespace popcomb
