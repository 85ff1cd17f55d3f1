// The match-end screen: the two players slide in, the result and its trophies show, and then the way back to
// the lobby, with the offer to double a win's tickets.
#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/rect_transform.h"
#include "home/avatar_customization_assets.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/pvp_screens.h"
#include "ports/remove_banner.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/sdk/rewarded_video.h"
#include "services/startup/scene_type.h"

namespace popcomb {
namespace {

constexpr const char* kDoubleTicketsPlacement = "PvPMatchEndDoubleTickets";
constexpr double kContinueAfterDoubleSeconds = 1;
// The versus sign fades this much faster than the opponent's panel.
constexpr float kVersusFadeShare = 0.25F;

// An unset node is skipped, here and in the helpers below, so a view that lacks one part still
// runs the rest of the setup.
void Show(const Ref<Node>& node, bool isShow) {
  if (node) node->SetActive(isShow);
}

template <class T>
void ShowPart(const Ref<T>& part, bool isShow) {
  if (part) part->node->SetActive(isShow);
}

void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// A missing node or rect counts as resting at zero, which lets OnCreated record both panels
// without checking them first.
Vec2 RestOf(const Ref<Node>& node) {
  const Ref<RectTransform> rect = node ? node->Get<RectTransform>() : Ref<RectTransform>();
  return rect ? rect->AnchoredPosition() : Vec2(0);
}

void Place(const Ref<Node>& node, Vec2 position) {
  if (const Ref<RectTransform> rect = node ? node->Get<RectTransform>() : Ref<RectTransform>()) {
    rect->SetAnchoredPosition(position);
  }
}

void SetAlpha(const Ref<Node>& node, float alpha) {
  if (const Ref<AlphaGroup> group = node ? node->Get<AlphaGroup>() : Ref<AlphaGroup>()) group->alpha = alpha;
}

// An index outside the list gives an empty sprite instead of a read past the end: with 8 sprites,
// 0 to 7 are valid, while -1 and 8 come back empty.
Sprite SpriteAt(const std::vector<Sprite>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return list[static_cast<size_t>(index)];
}

const PvPMetaConfig& Config() { return ABManager::PvPMetaConfig(); }

}  // namespace

void PvPMatchEndScreenManager::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in(_gameData);
  in(_fader);
}

// The rest positions are taken once, before an opening moves the panels. Read at every opening
// instead, they would pick up wherever the last sequence left the panels, and the layout would
// drift.
void PvPMatchEndScreenManager::OnCreated() {
  _playerPanelRest = RestOf(playerPanel);
  _opponentPanelRest = RestOf(opponentPanel);
}

void PvPMatchEndScreenManager::OnOpening() { InitPvPMatchEndScreenManager(); }

// Resets what an earlier opening may have left behind, fills both panels, then starts the timed
// sequence. Its later steps hang on one another: the player panel's arrival starts its vertical
// move, the end of that move shows the trophies, and a delay after that leads to the buttons. A
// step put in between therefore holds back all that follow.
void PvPMatchEndScreenManager::InitPvPMatchEndScreenManager() {
  Orvane::HideBanner();
  if (const Ref<IRemoveBanner> banner = Ports::RemoveBanner()) banner->ShowHideBannerBuyButton(false);

  const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Shared();
  if (_gameData) {
    // This is a copy, so a corrected avatar id lasts only if it is passed to SavePlayerData.
    PlayerData player = _gameData->playerData;
    const int avatars = static_cast<int>(assets.Avatars.size());
    // A saved id past the end falls back to the last avatar: with 12 avatars, id 15 becomes 11.
    // The test for an empty list matters, since without it -1 would be saved.
    if (avatars > 0 && player.CurrentAvatarId >= avatars) {
      player.CurrentAvatarId = avatars - 1;
      _gameData->SavePlayerData(player);
    }
    if (playerAvatar) playerAvatar->sprite = SpriteAt(assets.Avatars, player.CurrentAvatarId);
    if (playerFrame) playerFrame->sprite = SpriteAt(assets.Frames, player.CurrentFrameId);
    SetText(playerName, player.PlayerName);
    // The count comes from the saved data at opening time, so whatever MatchWon or MatchLose saved
    // before that is what shows here.
    SetText(playerTrophiesCount, std::to_string(_gameData->_PvPMetaData.PvPTrophies));
  }
  const Ref<PvPMetaManager> manager = PvPMetaManager::Instance;
  // Without a manager the result counts as a loss, which also keeps the ticket offer away in
  // ShowButtons.
  const bool isWin = manager && manager->GetIsCurrentMatchWin();
  if (manager) {
    if (opponentAvatar) opponentAvatar->sprite = SpriteAt(assets.Avatars, manager->GetOpponentAvatarIndex());
    if (opponentFrame) opponentFrame->sprite = SpriteAt(assets.Frames, manager->GetOpponentAvatarFrame());
    SetText(opponentName, manager->GetOpponentName());
    SetText(opponentTrophiesCount, std::to_string(manager->GetOpponentTrophies()));
  }

  // Everything that depends on the result or on timing is hidden first, as the screen may still
  // show the parts of its previous opening.
  ShowPart(doubleTicketsRVBtn, false);
  ShowPart(continueBtn, false);
  ShowPart(noThanksBtn, false);
  Show(ticketsPanel, false);
  Show(ticketsRVPanel, false);
  Show(rewardsDoublesPanel, false);
  Show(trophiesWonPanel, false);
  Show(trophiesLostPanel, false);
  Show(trophiesUpArrow, false);
  Show(trophiesDownArrow, false);
  for (const Ref<Node>& label : {playerWinText, playerLossText, opponentWinText, opponentLossText}) Show(label, false);
  Show(confetti, isWin);

  if (isWin) {
    if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
    SetText(winLoseText, Localized("Win"));
    SetText(ticketsWonText, std::to_string(Config().ticketsPerWin));
    SetText(trophiesWonText, "+" + std::to_string(Config().trophiesPerWin));
  } else {
    SetText(winLoseText, Localized("Loss"));
    SetText(trophiesLostText, "-" + std::to_string(Config().trophiesPerLoss));
  }

  // The sequence runs on real time: the match may leave its clock stopped.
  AfterReal(panelsInTime, [this, isWin] {
    // This timer runs beside the slide-in and lasts just as long, so the labels appear as the
    // panels arrive. The two labels are opposites: a win lights the player's win text and the
    // opponent's loss text.
    Show(isWin ? playerWinText : playerLossText, true);
    Show(isWin ? opponentLossText : opponentWinText, true);
  });

  if (playerPanel) {
    // Tweens still running from an earlier opening would pull against the new ones and could fire
    // their completion steps again.
    KillTweens(playerPanel);
    // The panel starts to the left of its rest position and keeps its height. With a rest x of
    // -200 and a distance of 1000, it would slide from -1200 to -200.
    Place(playerPanel, {_playerPanelRest.x - kPanelsInDistance, _playerPanelRest.y});
    Tween(playerPanel).AnchoredMoveX(_playerPanelRest.x, panelsInTime).Unscaled().OnComplete([this, isWin] {
      Tween(playerPanel)
          .AnchoredMoveY(_playerPanelRest.y - playerPanelsGoDownDistance, playerPanelsGoDownTime)
          .Delay(delayBeforePanelsGoingDown)
          .Unscaled()
          .OnComplete([this, isWin] {
            Show(isWin ? trophiesWonPanel : trophiesLostPanel, true);
            Show(isWin ? trophiesUpArrow : trophiesDownArrow, true);
            AfterReal(delayBeforeShowingButtons, [this] {
              // The ad ends at a time this screen does not control, so the callback holds a Ref
              // and tests it before touching the buttons.
              const Ref<PvPMatchEndScreenManager> self(this);
              const bool isAdFree = Orvane::IsNoAdsActive() || (_gameData && _gameData->GetTemporaryNoAdsActive());
              // Either the lasting or the temporary ad-free state skips the ad. The buttons then
              // come at once, as no callback will bring them.
              if (isAdFree) {
                ShowButtons();
                return;
              }
              Orvane::ShowInterstitial(
                  [self] {
                    if (self) self->ShowButtons();
                  },
                  true);
            });
          });
    });
  }

  if (opponentPanel) {
    KillTweens(opponentPanel);
    // The last sequence faded the panel and the versus sign to 0, so both must be opaque again
    // before they slide in.
    SetAlpha(opponentPanel, 1);
    SetAlpha(vsObj, 1);
    Place(opponentPanel, {_opponentPanelRest.x + kPanelsInDistance, _opponentPanelRest.y});
    Tween(opponentPanel).AnchoredMoveX(_opponentPanelRest.x, panelsInTime).Unscaled().OnComplete([this] {
      // The distance is added here and subtracted for the player's panel, so with positive
      // distances the two panels move apart. The fade below waits for the same delay and runs
      // alongside this move.
      Tween(opponentPanel)
          .AnchoredMoveY(_opponentPanelRest.y + opponentPanelsGoDownDistance, opponentPanelGoDownTime)
          .Delay(delayBeforePanelsGoingDown)
          .Unscaled();
      Tween(opponentPanel).Fade(0, opponentPanelFadeTime).Delay(delayBeforePanelsGoingDown).Unscaled();
      if (vsObj) {
        // With a panel fade of 0.8 seconds, the sign is gone after 0.2.
        Tween(vsObj).Fade(0, opponentPanelFadeTime * kVersusFadeShare).Delay(delayBeforePanelsGoingDown).Unscaled();
      }
    });
  }
}

// The win is read again from the manager instead of being passed along. A win offers doubling or
// declining, and anything else gets the plain continue button.
void PvPMatchEndScreenManager::ShowButtons() {
  const Ref<PvPMetaManager> manager = PvPMetaManager::Instance;
  if (manager && manager->GetIsCurrentMatchWin()) {
    Show(ticketsPanel, true);
    ShowPart(doubleTicketsRVBtn, true);
    ShowPart(noThanksBtn, true);
  } else {
    ShowPart(continueBtn, true);
  }
}

void PvPMatchEndScreenManager::OnClickDoubleTicketsRV() {
  WatchRewardedVideo(this, kDoubleTicketsPlacement, [this] { OnDoubleTicketsRVEnd(true); });
}

void PvPMatchEndScreenManager::OnDoubleTicketsRVEnd(bool completed) {
  if (!completed) return;
  // The label shows the doubled total, while DoubleTicketsWon adds just one more share: with 10
  // tickets per win, the text reads 20 and 10 are added.
  SetText(ticketsWonRVText, std::to_string(2 * Config().ticketsPerWin));
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
  if (const Ref<PvPMetaManager> manager = PvPMetaManager::Instance) manager->DoubleTicketsWon();
  Show(ticketsPanel, false);
  Show(ticketsRVPanel, true);
  Show(rewardsDoublesPanel, true);
  // Both choices go away once the reward is paid, so the offer cannot be taken twice. The continue
  // button follows a second later, in real time.
  ShowPart(noThanksBtn, false);
  ShowPart(doubleTicketsRVBtn, false);
  AfterReal(kContinueAfterDoubleSeconds, [this] { ShowPart(continueBtn, true); });
}

// The loading scene counts as the menu too, and no active scene counts as being elsewhere.
bool PvPMatchEndScreenManager::IsInMainMenuScene() const {
  const Ref<Scene> active = Scenes::Active();
  if (!active) return false;
  return active->Name() == mainMenuSceneName || active->Name() == SceneName(SceneType::Loading);
}

void PvPMatchEndScreenManager::OnClickNoThanks() {
  // In the menu no scene load will refresh anything, so the manager is set up again and the lobby
  // redrawn by hand. Elsewhere the fader loads the menu. The screen closes in both cases.
  if (IsInMainMenuScene()) {
    if (const Ref<PvPMetaManager> manager = PvPMetaManager::Instance) manager->InitPvPMetaManager();
    if (_uiFrame) {
      if (const Ref<PvPScreenManager> lobby = _uiFrame->GetScreen<PvPScreenManager>()) lobby->UpdatePvPScreenData();
    }
  } else if (_fader) {
    _fader->GoToScene(mainMenuSceneName);
  }
  UI_Close();
}

}  // namespace popcomb
