// The facade over the stand-ins: every way a rewarded video and a purchase can end, the game's rule on ads,
// the SDK's start, and remote items laid over their defaults.
#include "services/sdk/orvane.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "framework/data/data_manager.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/di_container.h"
#include "platform/publisher_services.h"
#include "platform/remote_settings_file.h"
#include "services/save/game_data.h"
#include "services/sdk/device_utils.h"
#include "services/sdk/rewarded_video.h"
#include "tests/platform/stand_ins_test_support.h"

namespace popcomb {
namespace {

class OrvaneTest : public StandInsTest {
 protected:
  OrvaneTest() {
    owner = NewNode("Button");
    SetNoVideoNotice([this] { ++noVideoNotices; });
  }

  // The video button of a feature: the shared pattern, counting rewards.
  void PressVideoButton(std::string placement = "AddMoreMovesRV") {
    WatchRewardedVideo(owner, std::move(placement), [this] { ++rewards; });
  }

  std::vector<std::string> AdKinds() const {
    std::vector<std::string> kinds;
    for (const RecordedEvent& event : standIns.analytics->Recorded()) {
      if (event.type == "ad") kinds.push_back(event.line);
    }
    return kinds;
  }

  Ref<Node> owner;
  int rewards = 0;
  int noVideoNotices = 0;
};

struct VideoCase {
  const char* outcome;
  bool isAvailable;
  int rewards;
  int notices;
};

class RewardedVideoOutcomeTest : public OrvaneTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideoOutcomeTest, ArrivesOnALaterFrameWithoutACard) {
  const VideoCase& video = GetParam();
  ApplyPlatformMembers(std::string(R"({"rewardedVideo": ")") + video.outcome + "\"}", Platform::Settings());
  EXPECT_EQ(Orvane::IsRewardedVideoAvailable(), video.isAvailable);
  PressVideoButton();
  EXPECT_EQ(rewards, 0) << "never inside the call";
  Step();
  EXPECT_FALSE(standIns.ads->IsVideoShowing());
  EXPECT_EQ(rewards, video.rewards);
  EXPECT_EQ(noVideoNotices, video.notices);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedVideoOutcomeTest,
                         testing::Values(VideoCase{"complete", true, 1, 0}, VideoCase{"abandon", true, 0, 0},
                                         VideoCase{"unavailable", false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.outcome); });

TEST_F(OrvaneTest, AVideoAskedForWithoutCheckingIsRefusedWhenNoneIsReady) {
  Platform::Settings().rewardedVideo = "unavailable";
  std::optional<bool> answer;
  Orvane::ShowRewardedVideo([&answer](bool isEarned) { answer = isEarned; }, "StartEpisodeRace");
  Step();
  EXPECT_EQ(answer, false);
}

TEST_F(OrvaneTest, TheVideoCardEarnsTheRewardOnlyWhenClosedAfterItsCountdown) {
  PressVideoButton("CupSizeRV");
  Step(30);
  ASSERT_TRUE(IsShowing("Rewarded Video"));
  ASSERT_TRUE(Press("Close"));
  Step(30);
  EXPECT_EQ(rewards, 0) << "closed early";
  EXPECT_FALSE(IsShowing("Rewarded Video"));

  PressVideoButton("CupSizeRV");
  StepSeconds(kVideoSeconds + 0.2);
  ASSERT_TRUE(Press("Close"));
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(AdKinds(), testing::Each(testing::HasSubstr(R"("placement":"CupSizeRV")")));
}

TEST_F(OrvaneTest, ARewardIsNotGivenToAButtonThatIsGone) {
  Platform::Settings().rewardedVideo = "complete";
  PressVideoButton();
  DestroyNow(owner);
  Step();
  EXPECT_EQ(rewards, 0);
}

struct PurchaseCase {
  const char* outcome;
  PurchaseResult result;
};

class PurchaseOutcomeTest : public OrvaneTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseOutcomeTest, ArrivesOnALaterFrameWithoutASheet) {
  ApplyPlatformMembers(std::string(R"({"purchase": ")") + GetParam().outcome + "\"}", Platform::Settings());
  std::vector<PurchaseResult> results;
  Orvane::Purchase("coin_pack1", [&results](PurchaseResult result) { results.push_back(result); });
  EXPECT_TRUE(results.empty());
  Step();
  EXPECT_FALSE(standIns.store->IsSheetShowing());
  EXPECT_THAT(results, testing::ElementsAre(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PurchaseOutcomeTest,
                         testing::Values(PurchaseCase{"succeed", PurchaseResult::Succeeded},
                                         PurchaseCase{"fail", PurchaseResult::Failed},
                                         PurchaseCase{"pending", PurchaseResult::Pending}),
                         [](const auto& info) { return std::string(info.param.outcome); });

TEST_F(OrvaneTest, TheStoreSheetBuysWithBuyAndNotWithCancelOrClose) {
  std::vector<PurchaseResult> results;
  const auto buy = [&results] {
    Orvane::Purchase("mega_pack", [&results](PurchaseResult result) { results.push_back(result); });
  };
  for (const char* button : {"Buy", "Cancel", "Close"}) {
    buy();
    Step(30);
    ASSERT_TRUE(IsShowing("Store Sheet"));
    ASSERT_TRUE(Press(button)) << button;
    Step(30);
    EXPECT_FALSE(IsShowing("Store Sheet")) << button;
  }
  EXPECT_THAT(results, testing::ElementsAre(PurchaseResult::Succeeded, PurchaseResult::Failed, PurchaseResult::Failed));
}

TEST_F(OrvaneTest, AProductTheStoreLacksHasNoPriceAndCannotBeBought) {
  Platform::Settings().purchase = "succeed";
  EXPECT_EQ(Orvane::GetProductPriceText("mega_pack"), "9,99 €");
  EXPECT_EQ(Orvane::GetProductPriceText("gold_mine"), "");
  std::optional<PurchaseResult> result;
  Orvane::Purchase("gold_mine", [&result](PurchaseResult each) { result = each; });
  Step();
  EXPECT_EQ(result, PurchaseResult::Failed);
}

// The save record as the project installer binds it, without the inspector it reports to.
class SilentInspector final : public Entity, public IDataInspector {
 public:
  using Interfaces = Ombrelix::InterfaceList<IDataInspector>;
  void UpdateData() override {}
};

class NoAdsTest : public OrvaneTest {
 protected:
  NoAdsTest() { BindSaveRecord(); }
  ~NoAdsTest() override { UnbindSaveRecord(); }

  // As an installer does: everything bound first, then injected.
  void BindSaveRecord() {
    container.emplace();
    handler = std::make_unique<Ombrelix::SettingsStoreDataHandler>();
    inspector = std::make_unique<SilentInspector>();
    manager = std::make_unique<Ombrelix::DataManager>();
    saveRecord = std::make_unique<GameData>();
    container->RegisterInstance(Ref(handler.get()));
    container->RegisterInstance(Ref(inspector.get()));
    container->RegisterInstance(Ref(manager.get()));
    container->RegisterInstance(Ref(saveRecord.get()));
    for (Entity* each : std::initializer_list<Entity*>{handler.get(), manager.get(), saveRecord.get()}) {
      container->Inject(*each);
    }
    gameData = saveRecord.get();
    Orvane::UseGameData(gameData);
  }

  // Before the run it belongs to ends.
  void UnbindSaveRecord() {
    saveRecord.reset();
    manager.reset();
    inspector.reset();
    handler.reset();
    container.reset();
  }

  std::optional<Ombrelix::DiContainer> container;
  std::unique_ptr<Ombrelix::SettingsStoreDataHandler> handler;
  std::unique_ptr<SilentInspector> inspector;
  std::unique_ptr<Ombrelix::DataManager> manager;
  std::unique_ptr<GameData> saveRecord;
  Ref<GameData> gameData;
};

TEST_F(NoAdsTest, TheTemporaryWindowSkipsInterstitialsButNotTheBanner) {
  gameData->SetTemporaryNoAds(30);
  int interstitialsDone = 0;
  Orvane::ShowInterstitial([&interstitialsDone] { ++interstitialsDone; });
  Orvane::ShowBanner();
  EXPECT_EQ(interstitialsDone, 1) << "a skipped interstitial is done at once";
  EXPECT_THAT(AdKinds(), testing::ElementsAre(testing::HasSubstr(R"("kind":"banner")")));
  EXPECT_FALSE(Orvane::IsNoAdsActive()) << "the window is not the no-ads state";

  gameData->SetTemporaryNoAds(0);
  Orvane::ShowInterstitial();
  EXPECT_THAT(AdKinds().back(), testing::HasSubstr(R"("kind":"interstitial")"));
}

TEST_F(NoAdsTest, RemovedAdsSkipBannersAndInterstitialsFromNowOnAndOnLaterLaunches) {
  Orvane::ShowBanner();
  Orvane::GrantNoAds();
  EXPECT_TRUE(gameData->isNoAdsPurchased);
  EXPECT_TRUE(Orvane::IsNoAdsActive());
  EXPECT_THAT(AdKinds().back(), testing::HasSubstr(R"("kind":"hideBanner")")) << "the banner up goes";
  const size_t requestsBefore = AdKinds().size();
  Orvane::ShowInterstitial();
  Orvane::ShowBanner();
  EXPECT_EQ(AdKinds().size(), requestsBefore);

  // The save record alone says so on the next launch.
  Step();
  const std::string saved = Store::GetString("GameData");
  UnbindSaveRecord();
  Restart();
  Store::SetString("GameData", saved);
  EXPECT_FALSE(Orvane::IsNoAdsActive());
  BindSaveRecord();
  Routines::Start(manager.get(), manager->LoadAll());
  Step();
  EXPECT_TRUE(Orvane::IsNoAdsActive());
}

TEST_F(OrvaneTest, ShownAdsAreAPlainCardAndAStripThatGo) {
  Platform::Settings().showAds = true;
  int interstitialsDone = 0;
  Orvane::ShowInterstitial([&interstitialsDone] { ++interstitialsDone; });
  Orvane::ShowBanner();
  Step(30);
  EXPECT_TRUE(standIns.ads->IsBannerShowing());
  ASSERT_TRUE(IsShowing("Interstitial"));
  ASSERT_TRUE(Press("Close"));
  EXPECT_EQ(interstitialsDone, 1);
  Orvane::HideBanner();
  EXPECT_FALSE(standIns.ads->IsBannerShowing());
}

TEST_F(OrvaneTest, ThePrivacySettingsAreACardThatSaysCloseWhenItGoes) {
  int closes = 0;
  Orvane::ShowGDPRSettings([&closes] { ++closes; });
  Step(30);
  ASSERT_TRUE(IsShowing("Privacy Settings"));
  ASSERT_TRUE(Press("Close"));
  EXPECT_EQ(closes, 1);
}

TEST_F(OrvaneTest, AStartReachesThoseWhoWaitAndThoseWhoComeLater) {
  RemoteSettingsFile remote(R"({"Platform": {"startDelay": 1}})", "remote.json");
  Orvane::UseRemoteSource(&remote);
  const Ref<Node> listener = NewNode("Listener");
  int starts = 0;
  Orvane::SubscribeOnInitFinishedEvent(listener, [&starts](const OrvaneInitCallbackResult&) { ++starts; });
  const int dropped =
      Orvane::SubscribeOnInitFinishedEvent(listener, [&starts](const OrvaneInitCallbackResult&) { starts += 100; });
  Orvane::UnSubscribeOnInitFinishedEvent(dropped);
  StepSeconds(0.5);
  EXPECT_EQ(starts, 0);
  StepSeconds(1);
  EXPECT_EQ(starts, 1);
  Orvane::SubscribeOnInitFinishedEvent(listener, [&starts](const OrvaneInitCallbackResult&) { ++starts; });
  EXPECT_EQ(starts, 2);
  Orvane::UseRemoteSource({});
}

TEST_F(OrvaneTest, WithoutAnSdkNothingStarts) {
  int starts = 0;
  Orvane::SubscribeOnInitFinishedEvent(NewNode("Listener"), [&starts](const OrvaneInitCallbackResult&) { ++starts; });
  StepSeconds(2);
  EXPECT_EQ(starts, 0);
}

struct LivesConfig {
  int maxLives = 5;
  int refillHeartsCost = 50;
  void Fields(Ombrelix::FieldList& f) {
    f("maxLives", maxLives);
    f("refillHeartsCost", refillHeartsCost);
  }
};

TEST_F(OrvaneTest, RemoteItemsAreLaidOverTheRecordsDefaults) {
  EXPECT_EQ(Orvane::GetItemOrDefault<LivesConfig>().maxLives, 5) << "no remote configuration yet";
  RemoteSettingsFile remote(R"({"LivesConfig": {"maxLives": 3}, "Platform": {}})", "remote.json");
  Orvane::UseRemoteSource(&remote);
  const LivesConfig lives = Orvane::GetItemOrDefault<LivesConfig>();
  EXPECT_EQ(lives.maxLives, 3);
  EXPECT_EQ(lives.refillHeartsCost, 50);
  Orvane::UseRemoteSource({});
}

TEST_F(OrvaneTest, WithNothingBoundNoAdShowsAndNothingFails) {
  Platform::Current() = {};
  std::optional<bool> video;
  std::optional<PurchaseResult> purchase;
  EXPECT_FALSE(Orvane::IsRewardedVideoAvailable());
  Orvane::ShowRewardedVideo([&video](bool isEarned) { video = isEarned; }, "OpenLockRV");
  Orvane::Purchase("coin_pack1", [&purchase](PurchaseResult result) { purchase = result; });
  Orvane::ShowBanner();
  Orvane::OnGameStarted("1");
  EXPECT_EQ(video, false);
  EXPECT_EQ(purchase, PurchaseResult::Failed);
}

TEST_F(OrvaneTest, TheAnalyticsIdIsMadeOnceAndKept) {
  const std::string userId = AnalyticsUserIdHelper::GetUserId();
  EXPECT_THAT(userId, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), userId);
  EXPECT_EQ(Store::GetString(AnalyticsUserIdHelper::kUserIdKey), userId);
}

TEST_F(OrvaneTest, TheCountryIsThePlatformsWhenItGivesOne) {
  Platform::Settings().country = "FR";
  EXPECT_EQ(DeviceUtils::GetLocale(), "FR");
}

}  // namespace
}  // namespace popcomb
