/*
 * Runs the weekly leaderboard: it adds the level's stars to the stored score, moves the stored
 * rank, and plays the climb on a board of made-up players. After a delay OnEnable leads to
 * InitLeaderData, which settles score and rank first and then builds the board as it stood before
 * the climb. StartAnim scrolls the list while CountStep counts the player's numbers along, and
 * UpdateBotRank sets the final ones. Rows are built a few per frame and completed before the
 * scroll. InitLeaderDataX2 continues from the first result on the same board.
 */
#include "play/leaderboard.h"

#include "engine/clock/clock.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "play/game_manager.h"
#include "ports/country_flags.h"
#include "ports/seeded_avatar.h"
#include "ports/tower_game.h"
#include "services/audio/event_audio_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"
#include "services/names/randomize_pseudo.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

// A week found to be over is replaced this long after the check, not within it.
constexpr double kNewWeekDelay = 0.2;
constexpr double kCountdownPeriod = 1;
constexpr float kGrowScale = 1.6F;
constexpr float kSettleScale = 1.4F;
constexpr float kScaleSeconds = 0.6F;
// Both are taken back from the end of the scroll. With a scroll of 5 s the player's row settles at
// 4.9 s, the final numbers come at 4.95 s, and the move for first place at 5.15 s.
constexpr double kSettleBefore = 0.1;
constexpr double kFinalBefore = 0.05;
constexpr double kTopMoveAfter = 0.2;
constexpr float kPassedStepSeconds = 0.2F;
// Extra wait for each rank below the player's new one, so the passed rows step down one after
// another.
constexpr double kPassedStagger = 0.02;
constexpr float kTopBotsRise = 250;
constexpr float kTopPlayerRise = 245;
constexpr float kTopRiseSeconds = 1;
constexpr float kMinScrollSeconds = 4;
constexpr float kHighlightScale = 1.08F;
constexpr float kHighlightSeconds = 0.25F;
// Names of players who never typed one.
constexpr std::string_view kDefaultPlayerName = "Player Name";
constexpr int kTopPlaces = 3;

struct GiftRow {
  int coins;
  int boom;
  int rocket;
};
// Indexed by rank minus one. Third place has no coins, which makes LB_Gift hide that entry.
constexpr GiftRow kGifts[kTopPlaces] = {{400, 6, 6}, {250, 3, 3}, {0, 2, 2}};

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// Fills a row for either kind of player, as both are copies of one template. A bot's score stays
// hidden until UpdateScore gives it one, so the score passed for a bot is ignored.
void LB_Slote::Init(const std::string& name, int rank, int score, bool isPlayer, Sprite flag) {
  m_IsPlayer = isPlayer;
  if (m_TextName) {
    // A typed name is shown as written, never read as markup.
    m_TextName->style.isRich = false;
    m_TextName->text = name;
  }
  // Kept because UpdateBotRank later works out from it whether the player has passed this row.
  m_Rank = rank;
  SetText(m_TextRank, std::to_string(rank));
  if (isPlayer) {
    shownScore = score;
    SetText(m_TextScore, std::to_string(score));
    // Without a flag the player's row keeps the template's picture, while a bot's picture is
    // replaced even by an empty one and then hidden below.
    if (m_FlagImage && flag) m_FlagImage->sprite = flag;
  } else {
    if (m_TextScore) m_TextScore->node->SetActive(false);
    if (m_FlagImage) m_FlagImage->sprite = flag;
    // The template carries the player's look; a bot swaps the first listed picture for its own
    // version.
    if (!changeForPlayer.empty() && changeForPlayer[0] && !changeForPlayer_To.empty()) {
      changeForPlayer[0]->sprite = changeForPlayer_To[0];
    }
  }
  const bool isAvatarOn = ABManager::_AvatarSystemConfig().avatarSystemEnabled;
  if (m_FlagImage) m_FlagImage->node->SetActive(!isAvatarOn && static_cast<bool>(m_FlagImage->sprite));
  if (m_FlagFrame) m_FlagFrame->node->SetActive(!isAvatarOn);
}

// In both arguments -1 means "leave as it is": UpdateMe(-1, 41) changes the rank alone,
// UpdateMe(500, -1) the score alone.
void LB_Slote::UpdateMe(int score, int rank) {
  if (rank != -1 && rank != m_Rank) {
    m_Rank = rank;
    SetText(m_TextRank, std::to_string(rank));
  }
  UpdateScore(score);
}

void LB_Slote::UpdateScore(int score) {
  if (score == -1 || !m_TextScore) return;
  // A bot's score was switched off in Init, so its first real score has to switch the label on.
  m_TextScore->node->SetActive(true);
  shownScore = score;
  m_TextScore->text = std::to_string(score);
}

void LB_Slote::HighLightMe() { Tween(node).Scale(kHighlightScale, kHighlightSeconds).Ease(Ease::OutBack); }

void LB_Slote::DeLightMe(float delay) { Tween(node).Scale(1, kHighlightSeconds).Delay(delay); }

// Takes an absolute height, not a distance; callers add their step to PositionY.
void LB_Slote::GotToPosition(float y, float duration, float delay) {
  if (const Ref<RectTransform> rect = RectOf(node))
    Tween(rect).AnchoredMoveY(y, duration).Delay(delay).Ease(Ease::OutSine);
}

float LB_Slote::PositionY() const {
  const Ref<RectTransform> rect = RectOf(node);
  return rect ? rect->AnchoredPosition().y : 0;
}

void LB_Gift::UpdateText(int c, int b, int r) {
  SetText(coins, std::to_string(c));
  // Hides the label's parent, so that whatever stands beside the number there disappears with a
  // gift of 0 coins.
  if (coins && coins->node->Parent()) coins->node->Parent()->SetActive(c != 0);
  SetText(boom, std::to_string(b));
  SetText(rocket, std::to_string(r));
}

void LB_Main::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void LB_Main::OnWake() {
  // A second live panel removes itself, while an instance already marked for destruction gives way
  // to the new one.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void LB_Main::OnEnable() {
  // Enabling the panel again must not run the setup twice, since that would add the stars to the
  // saved score again.
  if (_isInitScheduled) return;
  _isInitScheduled = true;
  After(kInitDelay, [this] { InitLeaderData(); });
}

void LB_Main::OnFrame() {
  if (IsFilling()) BuildRows(kRowsPerFrame);
}

void LB_Main::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the pointer to the panel that stays.
  if (Instance == this) Instance = nullptr;
}

// The level's stars, or the tower minigame's when the panel closes a tower win.
int LB_Main::GameStars() const {
  // A running level comes first, then the tower; with neither, the last known count is kept.
  if (GameManager::Instance) return GameManager::Instance->myStars;
  if (const Ref<ITowerGame> tower = Ports::TowerGame()) return tower->GetStars();
  return stars;
}

std::string LB_Main::GetPlayerAvatarName() const { return _gameData ? _gameData->playerData.PlayerName : ""; }

// With avatars on, an empty or default name becomes the translated "You". With avatars off the
// stored name is returned unchanged, even when empty.
std::string LB_Main::PlayerRowName() const {
  const std::string name = GetPlayerAvatarName();
  if (ABManager::_AvatarSystemConfig().avatarSystemEnabled && (name.empty() || name == kDefaultPlayerName)) {
    return Localized("You");
  }
  return name;
}

void LB_Main::InitLeaderData() {
  // Must come first: the names, the board and the top places all depend on the ranks it sets.
  RankStep();
  // Raised after RankStep has saved the score, so a level with 0 stars adds nothing to the score
  // but 1 to the diorama currency.
  if (stars == 0) stars = 1;
  if (ABManager::DioramaConfig().DioramaEnabled && _gameData)
    _gameData->ModifyDioramaCurrencyAvailableCount(stars, true);
  After(kAnimDelay, [this] { StartAnim(); });
  // Places gained, which sets how many rows are needed: from rank 50 to 40 the list passes 10
  // rows, and the extra ones fill the view at either end.
  const int climb = pastRank - newRank;
  afterPos = climb + kBotsBelow;
  const std::vector<std::string> names =
      RandomizePseudo::GetRandomPseudos(&pseudoPool, climb + kExtraNames, false, 1, PseudoPool::kNoMaximum);
  // Built around the old rank and score, because the scroll starts there and shows the way to the
  // new ones.
  BuildBoard(pastRank, static_cast<int>(m_PastScore), afterPos + kExtraBotsAbove, names);
  FillTopRanks();
}

// Saves the new score and rank before any animation starts, so closing the panel early loses
// neither.
void LB_Main::RankStep() {
  stars = GameStars();
  m_PastScore = static_cast<float>(_gameData ? _gameData->GetLeaderBoardScore() : 0);
  m_NewScore = m_PastScore + static_cast<float>(stars);
  if (_gameData) _gameData->SaveLeaderBoardScore(static_cast<int>(m_NewScore));
  // First use: the week's end has to be stored before WeeklyLBTime reads it below.
  if (!Store::HasKey(kRankKey)) {
    SaveLBTime();
    Store::SetInt(kRankKey, kLeaderboardStartRank);
  }
  const int stored = Store::GetInt(kRankKey, kLeaderboardStartRank);
  const bool isWeekOver = WeeklyLBTime();
  // The qualifier is needed, since inside the class the plain name means this method and not the
  // type.
  const popcomb::RankStep step = StepRank(stored, isWeekOver, Random::Rules());
  pastRank = step.pastRank;
  newRank = step.newRank;
  Store::SetInt(kRankKey, newRank);
}

// Returns whether the week is over and keeps the countdown label current. While the week runs it
// calls itself again every second; the timer's calls ignore the result, so a week that ends with
// the panel open is still renewed by the delayed SaveLBTime.
bool LB_Main::WeeklyLBTime() {
  // A direct call may come while a tick is pending; cancelling it keeps a single chain of timers.
  _countdown.Cancel();
  if (!Store::HasKey(kWeekKey)) return false;
  const DateTime now = Clock::Now();
  const std::optional<DateTime> end = ParseWeekEnd(Store::GetString(kWeekKey));
  // An end that cannot be read, or lies further off than a week, starts a new week.
  if (!end || *end > now.AddHours(kWeekHours)) {
    After(kNewWeekDelay, [this] { SaveLBTime(); });
    return true;
  }
  const WeekCountdown countdown = CountdownText(*end, now);
  if (!countdown.text.empty()) SetText(timeWeekly, countdown.text);
  if (countdown.isOver) {
    After(kNewWeekDelay, [this] { SaveLBTime(); });
    return true;
  }
  _countdown = After(kCountdownPeriod, [this] { WeeklyLBTime(); });
  return false;
}

// Starts a week: the rank returns to the starting one, and the end is stored in the text form that
// WeeklyLBTime parses.
void LB_Main::SaveLBTime() {
  Store::SetInt(kRankKey, kLeaderboardStartRank);
  Store::SetString(kWeekKey, Clock::Now().AddHours(kWeekHours).PackedText());
}

// Without a flag service the sprite is empty, and the callers then hide the flag picture.
Sprite LB_Main::RandomFlag() {
  const Ref<ICountryFlags> flags = Ports::CountryFlags();
  return flags ? flags->GetRandomFlag() : Sprite();
}

Sprite LB_Main::PlayerFlag() {
  const Ref<ICountryFlags> flags = Ports::CountryFlags();
  return flags ? flags->GetPlayerCountrySprite(_gameData ? _gameData->GetPlayerCountry() : "") : Sprite();
}

// Replaces the whole board. The player's row is made at once, while the bots are queued and built
// in batches, so a long board does not stall one frame. Without a row template the old board is
// still removed and nothing takes its place.
void LB_Main::BuildBoard(int rank, int score, int above, const std::vector<std::string>& names) {
  for (const Ref<LB_Slote>& row : m_BotSlotList) {
    if (row) Destroy(row->node);
  }
  m_BotSlotList.clear();
  _rows.clear();
  _nextRow = 0;
  if (m_PlayerSlot) Destroy(m_PlayerSlot->node);
  if (!m_PlayerSlotObject) return;
  for (const BoardRow& row : popcomb::BuildBoard(rank, above, names, m_SlotOffset)) {
    if (!row.isPlayer) {
      // Each bot's flag is drawn now, in the list's order, whenever its row is built.
      _rows.push_back({row, RandomFlag()});
      continue;
    }
    // The player's row has a parent of its own, outside the list that scrolls, so it stays in
    // place while the bots move past.
    const Ref<Node> made = Instantiate(m_PlayerSlotObject, playerSlotParent);
    made->SetActive(true);
    const Ref<LB_Slote> slot = made->Get<LB_Slote>();
    if (!slot) continue;
    if (const Ref<RectTransform> rect = RectOf(made)) rect->SetAnchoredPosition({0, row.y});
    made->SetName("Player Row");
    m_PlayerSlot = slot;
    slot->Init(PlayerRowName(), row.rank, score, true, PlayerFlag());
    DrawAvatar(slot, true, PlayerRowName());
    if (starPos && slot->myStar) {
      // The star marker is moved into the player's row, and its local position is cleared so it
      // sits exactly on that row's star.
      starPos->SetParent(slot->myStar);
      starPos->SetLocalPosition(Vec3(0));
    }
  }
  if (m_PlayerSlot) m_PlayerSlot->UpdateMe(score, rank);
  BuildRows(kRowsPerFrame);
}

void LB_Main::BuildRows(size_t count) {
  for (; count > 0 && _nextRow < _rows.size(); --count) {
    // The index moves on before the row is built, so a copy without the row component is skipped,
    // not tried again. The reference points into the queue, which is why the queue is cleared only
    // after the loop.
    const PendingRow& pending = _rows[_nextRow++];
    const Ref<Node> made = Instantiate(m_PlayerSlotObject, m_N1);
    made->SetActive(true);
    const Ref<LB_Slote> slot = made->Get<LB_Slote>();
    if (!slot) continue;
    if (const Ref<RectTransform> rect = RectOf(made)) rect->SetAnchoredPosition({0, pending.row.y});
    slot->Init(pending.row.name, pending.row.rank, -1, false, pending.flag);
    DrawAvatar(slot, false, pending.row.name);
    m_BotSlotList.push_back(slot);
  }
  if (!IsFilling()) {
    _rows.clear();
    _nextRow = 0;
  }
}

// The row's name is the seed for the avatar. The holder follows the setting even when the avatar
// itself cannot be drawn for lack of game data or of the drawing service.
void LB_Main::DrawAvatar(Ref<LB_Slote> slot, bool isPlayer, const std::string& seed) const {
  const bool isAvatarOn = ABManager::_AvatarSystemConfig().avatarSystemEnabled;
  if (slot->avatarHolder) slot->avatarHolder->SetActive(isAvatarOn);
  if (!isAvatarOn || !_gameData || !Ports::SeededAvatar()) return;
  Ports::SeededAvatar()(slot->avatarHolder, isPlayer, seed, *_gameData);
}

// Fills the three top places with the standing after the climb, while the board below still starts
// at the old rank. With a new rank of 2 the player takes index 1 and the other two get random
// names; from rank 4 on all three do.
void LB_Main::FillTopRanks() {
  const std::vector<std::string> names =
      RandomizePseudo::GetRandomPseudos(&pseudoPool, kTopPlaces, false, 1, PseudoPool::kNoMaximum);
  const bool isAvatarOn = ABManager::_AvatarSystemConfig().avatarSystemEnabled;
  for (int place = 0; place < kTopPlaces; ++place) {
    const size_t p = static_cast<size_t>(place);
    const bool isPlayer = place == newRank - 1;
    // The scene's lists may hold fewer than three entries, so each one is checked against its own
    // length.
    const Ref<Label> label = p < namesTopRank.size() ? namesTopRank[p] : Ref<Label>();
    if (label) {
      label->style.isRich = false;
      label->text = isPlayer ? PlayerRowName() : (p < names.size() ? names[p] : std::string());
    }
    // With avatars on, the places show avatars rather than flags.
    if (p < flagsTopRank.size() && flagsTopRank[p]) {
      flagsTopRank[p]->sprite = isPlayer ? PlayerFlag() : RandomFlag();
      flagsTopRank[p]->node->SetActive(!isAvatarOn && static_cast<bool>(flagsTopRank[p]->sprite));
    }
    if (p < avatarsTopRank.size() && avatarsTopRank[p]) {
      const Ref<Node> holder = avatarsTopRank[p];
      holder->SetActive(isAvatarOn);
      if (isAvatarOn && _gameData && Ports::SeededAvatar()) {
        Ports::SeededAvatar()(holder, isPlayer, isPlayer ? GetPlayerAvatarName() : (p < names.size() ? names[p] : ""),
                              *_gameData);
        if (Ports::SeededAvatarBadgeHider()) Ports::SeededAvatarBadgeHider()(holder);
      }
    }
  }
}

void LB_Main::StartAnim() {
  // The list moves: every row must be in it.
  FinishBoard();
  // In a doubled run the past score is the first run's result, so the count goes on from there.
  m_ScoreShowed = static_cast<int>(m_PastScore);
  // After the doubled reward the shown rank is left where the first run ended; resetting it would
  // make the number jump back.
  if (!whatchedRV) _RankToShowed = pastRank;
  // Gives 4.5 to 6 s, drawn from the random source for looks and not from the one that decides
  // ranks.
  const float duration = kMinScrollSeconds + Random::Looks().Range(0.5F, 2.0F);
  if (m_PlayerSlot) Tween(m_PlayerSlot->node).Scale(kGrowScale, kScaleSeconds).Ease(Ease::OutBack);
  if (const Ref<RectTransform> list = RectOf(m_N1)) {
    // Two scrolls at once would pull the list to different places.
    _scroll.Kill();
    // An absolute place, measured from the old rank. From 50 to 40 the list goes to minus 10 row
    // heights; if doubling then gives rank 35, the target is minus 15 and the list travels just
    // the 5 more.
    const float target = -(m_SlotOffset * static_cast<float>(pastRank - newRank));
    _scroll = Tween(list)
                  .AnchoredMoveY(target, duration)
                  .Ease(m_BotsAnimationEasing)
                  .OnStart([this] { PreviousScrollingPosition = ListY(); })
                  .OnUpdate([this] {
                    const float y = ListY();
                    // The list moves down, so y falls. A step is counted only once it has fallen
                    // by more than the threshold since the last step, and one update counts one
                    // step at most, however far the list moved.
                    if (y >= PreviousScrollingPosition - SCROLL_THRESHOLD) return;
                    PreviousScrollingPosition = y;
                    CountStep();
                    if (EventAudioManager::Instance) EventAudioManager::Instance->PlayLeaderboardScrollEvent();
                  });
  }
  // These timers follow the chosen duration, not the tween, so killing the scroll does not cancel
  // them.
  After(duration - kSettleBefore, [this] {
    if (m_PlayerSlot) Tween(m_PlayerSlot->node).Scale(kSettleScale, kScaleSeconds).Ease(Ease::OutBack);
  });
  After(duration - kFinalBefore, [this] {
    UpdateBotRank();
    After(kTopMoveAfter, [this] { TopRankMove(); });
  });
}

float LB_Main::ListY() const {
  const Ref<RectTransform> list = RectOf(m_N1);
  return list ? list->AnchoredPosition().y : 0;
}

// Adds the row's place in its parent to the parent's own place, as the confetti is positioned
// outside that parent. A missing part counts as 0.
Vec2 LB_Main::PlayerRowOffset() const {
  const Ref<RectTransform> row = m_PlayerSlot ? RectOf(m_PlayerSlot->node) : Ref<RectTransform>();
  const Ref<RectTransform> parent = RectOf(playerSlotParent);
  return (row ? row->AnchoredPosition() : Vec2(0)) + (parent ? parent->AnchoredPosition() : Vec2(0));
}

void LB_Main::CountStep() {
  // The qualifier picks the free function that works out the next numbers; the plain name would
  // find this method.
  const ScrollCount shown = popcomb::CountStep({m_ScoreShowed, _RankToShowed}, static_cast<int>(m_NewScore), newRank);
  m_ScoreShowed = shown.score;
  _RankToShowed = shown.rank;
  if (m_PlayerSlot) m_PlayerSlot->UpdateMe(m_ScoreShowed, _RankToShowed);
}

void LB_Main::UpdateBotRank() {
  // Sets the exact results, wherever the counting along the scroll had got to.
  if (m_PlayerSlot) m_PlayerSlot->UpdateMe(static_cast<int>(m_NewScore), newRank);
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
  if (EventAudioManager::Instance) EventAudioManager::Instance->PlayLeaderboardScrollStopEvent();
  if (confit && m_PlayerSlot) {
    // The confetti stands over the player's row, outside the list's clip.
    if (const Ref<RectTransform> rect = RectOf(confit)) rect->SetAnchoredPosition(PlayerRowOffset());
    // The last sibling is drawn over the others, so the rows do not cover the confetti.
    confit->MakeLastSibling();
    confit->SetActive(true);
  }
  for (const Ref<LB_Slote>& row : m_BotSlotList) {
    if (!row) continue;
    // Copied before UpdateMe changes the row's own rank, as the delay below needs the old one.
    const int rank = row->m_Rank;
    const BotResult result = BotScore(rank, pastRank, newRank, m_NewScore);
    row->UpdateScore(result.score);
    if (!result.isPassed) continue;
    // A passed row gives up its place and moves one row down. If the player lands on 40, the bot
    // at 40 becomes 41 at once, and a passed bot at 45 becomes 46 and starts to move 0.1 s later.
    row->UpdateMe(-1, rank + 1);
    row->GotToPosition(row->PositionY() - m_SlotOffset, kPassedStepSeconds,
                       static_cast<float>((rank - newRank) * kPassedStagger));
  }
}

void LB_Main::TopRankMove() {
  // Only first place gets this last rise. The moves are relative, so the bots keep their distances
  // from one another.
  if (newRank != 1) return;
  for (const Ref<LB_Slote>& row : m_BotSlotList) {
    if (const Ref<RectTransform> rect = row ? RectOf(row->node) : Ref<RectTransform>()) {
      Tween(rect).AnchoredMoveY(kTopBotsRise, kTopRiseSeconds).Relative().Ease(Ease::OutSine);
    }
  }
  if (const Ref<RectTransform> rect = m_PlayerSlot ? RectOf(m_PlayerSlot->node) : Ref<RectTransform>()) {
    Tween(rect).AnchoredMoveY(kTopPlayerRise, kTopRiseSeconds).Relative().Ease(Ease::OutSine);
  }
}

// Plays a second climb after InitLeaderData, whose ranks it needs. The old rank and the board stay
// as they are, because StartAnim measures the scroll from them.
void LB_Main::InitLeaderDataX2() {
  whatchedRV = true;
  m_PastScore = static_cast<float>(_gameData ? _gameData->GetLeaderBoardScore() : 0);
  if (ABManager::DioramaConfig().DioramaEnabled && _gameData)
    _gameData->ModifyDioramaCurrencyAvailableCount(stars, true);
  // Half of the current star count goes on top of the score already saved, rounded down: 6 stars
  // add 3, and 5 add 2.
  const int half = GameStars() / 2;
  m_NewScore = m_PastScore + static_cast<float>(half);
  if (_gameData) _gameData->SaveLeaderBoardScore(static_cast<int>(m_NewScore));
  newRank = DoubledRank(newRank, Random::Rules());
  if (_gameData) _gameData->SaveLeaderBoardRank(newRank);
  After(kAnimDelay, [this] { StartAnim(); });
}

void LB_Main::ShowGiftPage() {
  // Also guards the table below, which has rows for ranks 1 to 3 only. Rank 2 reads index 1: 250
  // coins and 3 of each booster.
  if (newRank > kTopPlaces || newRank < 1) return;
  if (giftPage) giftPage->SetActive(true);
  const GiftRow& row = kGifts[newRank - 1];
  if (gift) gift->UpdateText(row.coins, row.boom, row.rocket);
}

void LB_Main::CollectGift() {
  if (giftPage) giftPage->SetActive(false);
}

}  // namespace popcomb
