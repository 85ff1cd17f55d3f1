/*
 * Checks how texts are found by key and language, and how labels follow a change of language. Most
 * tests build a component over a small parsed pool, set a language and read the text back, while
 * others use the default pool to check the real dictionaries. A change runs from the component
 * through its event to the translators on labels, to the menu's service and to the language popup.
 * The log matters as much as the text, since a missing key or language still yields something to
 * show.
 */
#include "services/localization/localization.h"

#include <memory>
#include <set>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "framework/injection/installer.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "kit/kit.h"
#include "services/localization/game_loc_service.h"
#include "services/localization/language_popup.h"
#include "services/localization/language_popup_view.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// German lacks "Play" on purpose, to exercise a missing key. Without English the pool holds German
// alone, which leaves a missing language nothing to fall back on.
std::shared_ptr<LocalizationPool> SmallPool(bool hasEnglish = true) {
  auto pool = std::make_shared<LocalizationPool>();
  if (hasEnglish) pool->localizationDictionaries.push_back(ParseDictionary("language EN\nPlay\nShop\n"));
  pool->localizationDictionaries.push_back(ParseDictionary("language DE\nShop = Laden\n"));
  return pool;
}

class LocalizationTest : public EngineTest {
 protected:
  Ref<Localization> Make(std::shared_ptr<const LocalizationPool> pool) {
    return NewNode("Localization")->Add<Localization>(std::move(pool));
  }
};

TEST_F(LocalizationTest, TheDeviceLocaleChoosesTheDictionaryAndUnknownOnesFallBackToEnglish) {
  const Ref<Localization> localization = Make(LocalizationPool::Default());
  struct Case {
    const char* locale;
    const char* code;
    const char* language;
    const char* settings;
  };
  // Dutch is offered in the popup but not taken from the device; Arabic has no dictionary.
  for (const Case& c : {Case{"en-GB", "EN", "EN", "Settings"}, Case{"de", "DE", "DE", "Einstellungen"},
                        Case{"zh-CN", "ZH-CN", "ZH-CN", "设置"}, Case{"zh-TW", "ZH-TW", "ZH-TW", "設定"},
                        Case{"nl", "EN", "EN", "Settings"}, Case{"pt-BR", "PT", "PT", "Configurações"},
                        Case{"ar", "AR", "EN", "Settings"}}) {
    EXPECT_EQ(DeviceLanguageCode(c.locale), c.code) << c.locale;
    // There are two fallbacks. "nl" already becomes EN when the device's locale is turned into a
    // code, while "ar" passes through as AR and becomes EN only here, where no dictionary matches.
    localization->SetForcedLanguage(DeviceLanguageCode(c.locale));
    EXPECT_EQ(localization->Language(), c.language) << c.locale;
    EXPECT_EQ(localization->GetTranslation("Settings", true), c.settings) << c.locale;
  }
}

TEST_F(LocalizationTest, AKeyTheLanguageLacksShowsTheKeyAndAMissingLanguageReadsAsEnglish) {
  const Ref<Localization> localization = Make(SmallPool());
  localization->SetLanguage("DE", false);
  EXPECT_EQ(localization->GetTranslation("Shop", true), "Laden");
  EXPECT_EQ(localization->GetTranslation("Play", true), "Play");
  EXPECT_EQ(log.CountLines("Key <color=cyan>Play</color> not founded for language DE"), 1);
  // Callers that name only the term hear of a missing key too.
  EXPECT_EQ(localization->GetTranslation("Shop"), "Laden");
  EXPECT_EQ(localization->GetTranslation("Play"), "Play");
  // The count rises from 1 to 2, so a missing key is logged on every lookup and not once per key.
  EXPECT_EQ(log.CountLines("Key <color=cyan>Play</color> not founded for language DE"), 2);
  // No Japanese dictionary exists, so this looks the key up in English and logs the switch.
  EXPECT_EQ(localization->GetTranslation("Shop", "JA", false), "Shop");
  EXPECT_EQ(log.CountLines("Language JA not founded switch to English"), 1);
}

TEST_F(LocalizationTest, AChangeOfLanguageLeavesALabelWhoseTranslatorIsOff) {
  const Ref<Localization> localization = Make(SmallPool());
  localization->SetLanguage("EN", false);
  const auto labelOf = [](const char* name) {
    const Ref<Node> node = NewNode(name);
    node->Add<Label>();
    // The key is assigned after the component is added and before the first frame runs.
    node->Add<Translator>()->key = "Shop";
    return node;
  };
  const Ref<Node> shop = labelOf("Shop");
  const Ref<Node> player = labelOf("Player");
  Step();
  // A name goes where the translation was.
  player->Get<Translator>()->SetEnabled(false);
  player->Get<Label>()->text = "Zoë";
  // Both labels share the key "Shop", so only the disabled translator explains why one of them
  // keeps its text.
  localization->SetLanguage("DE", true);
  EXPECT_EQ(shop->Get<Label>()->text, "Laden");
  EXPECT_EQ(player->Get<Label>()->text, "Zoë");
}

TEST_F(LocalizationTest, ATranslatedWidgetFollowsTheLanguageAndARenamedOneKeepsItsNewKey) {
  auto pool = std::make_shared<LocalizationPool>();
  pool->localizationDictionaries.push_back(ParseDictionary("language EN\nPlay\nRank\nLeagues\nReward in {0}\n"));
  pool->localizationDictionaries.push_back(ParseDictionary(
      "language DE\nPlay = Jetzt losspielen\nRank = Rang\nLeagues = Ligen\nReward in {0} = Belohnung in {0}\n"));
  const Ref<Localization> localization = Make(pool);
  localization->SetLanguage("EN", false);
  const Ref<Node> root = NewCanvas("Canvas")->node;
  const Kit::ButtonParts play = Translated(Kit::Button(root, Kit::Green, "Play", {}, {400, 120}));
  const Ref<Label> title = Translated(Kit::Text(root, "Rank", Kit::Title()));
  Step();
  // Measured after a frame has laid the button out, and compared with the width after the change,
  // which also needs its frame.
  const float englishWidth = RectOf(play.label->node)->ScreenRect().Width();
  // This must replace the key as well as the text. Had only the text changed, the switch to German
  // would bring back "Rang" from the old key instead of "Ligen".
  SetTranslated(title, "Leagues");
  EXPECT_EQ(title->text, "Leagues");

  localization->SetLanguage("DE", true);
  Step();
  EXPECT_EQ(play.label->text, "Jetzt losspielen");
  // The button lays its line out again for the longer word.
  EXPECT_GT(RectOf(play.label->node)->ScreenRect().Width(), englishWidth);
  EXPECT_EQ(title->text, "Ligen");
  EXPECT_EQ(WithValue(Localized("Reward in {0}"), "3"), "Belohnung in 3");
  // A translation may put the values in another order; each goes to its own index.
  EXPECT_EQ(WithValue(WithValue("{1} von {0}, {0}", "2"), "6", 1), "6 von 2, 2");
}

TEST_F(LocalizationTest, WithoutAPoolOrWithoutEnglishATextIsEmptyAndSaysWhy) {
  const Ref<Localization> localization = Make(nullptr);
  // Without a pool no dictionary can be selected, which shows as index -1, and lookups give an
  // empty text rather than the key.
  EXPECT_EQ(localization->languageIndex, -1);
  EXPECT_EQ(localization->GetTranslation("Shop", true), "");
  EXPECT_THAT(log.TakeErrors(), testing::Contains("NO LOCALIZATION POOL FOUND"));

  // Puts in a pool that holds only German. French is absent and so is the English it would fall
  // back to, so both forms of the lookup end in an empty text.
  localization->actualPool = SmallPool(false);
  localization->SetLanguage("FR", true);
  EXPECT_EQ(localization->GetTranslation("Shop", true), "");
  EXPECT_EQ(localization->GetTranslation("Shop", "FR", true), "");
  // The errors were taken once above, so these come from the second half. Further errors are
  // allowed beside the two named.
  EXPECT_THAT(log.TakeErrors(),
              testing::IsSupersetOf({"ENGLISH NOT FOUND IN THE LOCALIZATION POOL", "English not found"}));
}

TEST_F(LocalizationTest, EveryDictionaryTranslatesEveryEnglishText) {
  const std::shared_ptr<LocalizationPool> pool = LocalizationPool::Default();
  std::set<std::string> english;
  std::set<std::string> languages;
  for (const LocalizationDictionaries& dictionary : pool->localizationDictionaries) {
    languages.insert(dictionary.language);
    // The English keys are gathered in a pass of their own, so the comparison below does not
    // depend on where English stands in the pool.
    if (dictionary.language != "EN") continue;
    for (const SerializableDictionnary& entry : dictionary.dictionaries) english.insert(entry.key);
  }
  EXPECT_EQ(languages, (std::set<std::string>{"DE", "EN", "ES", "FR", "IT", "JA", "NL", "PT", "RU", "ZH-CN", "ZH-TW"}));
  // With no English keys there would be nothing to measure the other dictionaries against.
  ASSERT_FALSE(english.empty());
  for (const LocalizationDictionaries& dictionary : pool->localizationDictionaries) {
    std::set<std::string> keys;
    for (const SerializableDictionnary& entry : dictionary.dictionaries) {
      EXPECT_FALSE(entry.value.empty()) << dictionary.language << ": " << entry.key;
      keys.insert(entry.key);
    }
    // Comparing whole sets catches a key that a dictionary lacks as well as one that English does
    // not have. A key listed twice goes unnoticed here.
    EXPECT_EQ(keys, english) << dictionary.language;
  }
}

// The main menu's service, bound by its scene's installer.
class MenuInstaller final : public Ombrelix::Installer {
 protected:
  void Setup() override { FromNew<GameLocService>(); }
};

TEST_F(LocalizationTest, TheMenusServiceStopsListeningWhenItsSceneGoes) {
  const Ref<Localization> localization = Make(SmallPool());
  const Ref<Ombrelix::DiContainer> container = Ombrelix::ProjectContext::Instance().GetDiContainer();
  // Registered with the project's container before the menu scene loads, so the instance is in
  // place when the scene's service is set up.
  container->RegisterInstance(localization);
  Scenes::Register("MainMenu", [] { NewNode("Installer")->Add<MenuInstaller>(); });
  Scenes::Register("Game", [] {});
  Scenes::Load("MainMenu");
  Step(2);

  const Ref<Ombrelix::ILocalizationService> service = container->Get<Ombrelix::ILocalizationService>();
  service->Init();
  // The repeated call is deliberate: a second subscription would make the count below 2 for one
  // change.
  service->Init();
  int heard = 0;
  const Ref<Node> label = NewNode("Label");
  service->OnLanguageChange.Add(label, [&heard] { ++heard; });
  localization->SetLanguage("DE", true);
  EXPECT_EQ(heard, 1) << "one subscription however often the nav bar initialises it";
  EXPECT_EQ(service->Localize("Shop"), "Laden");

  Scenes::Load("Game");
  Step(2);
  // The service belongs to the menu's scene and is destroyed with it, although the project's
  // container and the localization live on.
  EXPECT_FALSE(service);
  // The localization outlives the scene, so a subscription left behind would point to a service
  // that is gone.
  EXPECT_FALSE(localization->OnLanguageChange.HasListeners());
  localization->SetLanguage("EN", true);
  EXPECT_EQ(heard, 1);
}

// A label translated as it is built, on a canvas that shows, looks up its own key and nothing else: the translator
// wakes with its key.
TEST_F(LocalizationTest, ALabelTranslatedAsItIsBuiltLooksUpOnlyItsOwnKey) {
  const Ref<Localization> localization = Make(SmallPool());
  localization->SetLanguage("DE", false);
  const Ref<Node> root = NewCanvas("Canvas")->node;
  // The two ways to give a key: as an argument beside an empty text, or as the label's own text.
  const Ref<Label> built = Translated(Kit::Text(root, "", Kit::Body()), "Shop");
  const Ref<Label> titled = Translated(Kit::Text(root, "Shop", Kit::Title()));
  Step();
  EXPECT_EQ(built->text, "Laden");
  EXPECT_EQ(titled->text, "Laden");
  // The pool has no entry for an empty key, so a translator that looked itself up before receiving
  // its key would leave a line here.
  EXPECT_EQ(log.CountLines("not founded"), 0);
}

class LanguagePopupTest : public LocalizationTest {
 protected:
  LanguagePopupTest() {
    localization = Make(LocalizationPool::Default());
    localization->SetLanguage("EN", false);
    // The popup changes this instance as well as its own component, so it is registered before the
    // frame opens the popup.
    Ombrelix::ProjectContext::Instance().GetDiContainer()->RegisterInstance(localization);
    Ombrelix::UISettings settings;
    settings.layers.Add({"Popups", Ombrelix::LayerType::Popup}).Screens.Add({.Template = LanguagePopupTemplate()});
    frame = settings.BuildUIFrame();
    frame->Initialize();
    frame->Open<LanguagePopup>();
    // Gives the popup time to finish opening before a test taps on it.
    StepSeconds(1);
  }

  // Finds the button by node name and touches its centre. Press and release fall in different
  // frames, and the half second after them lets the choice take effect before the caller checks
  // it.
  void Tap(std::string_view name) {
    const Ref<Node> button = FindNode(name);
    ASSERT_TRUE(button) << name;
    const Vec2 point = RectOf(button)->ScreenRect().Center();
    Input::PushTouch(TouchPhase::Down, Screen::ToWindow(point));
    Step();
    Input::PushTouch(TouchPhase::Up, Screen::ToWindow(point));
    StepSeconds(0.5);
  }

  Ref<Localization> localization;
  Ref<Ombrelix::UIFrame> frame;
};

TEST_F(LanguagePopupTest, BothChineseCodesOfThePopupFindTheDictionariesOfTheDevicesCodes) {
  // The title is the label beside the first translator found under the popup, so it also shows
  // that the open popup follows the change.
  const Ref<Label> title = frame->GetScreen<LanguagePopup>()->node->GetInChildren<Translator>()->node->Get<Label>();
  EXPECT_EQ(title->text, "Language");
  int heard = 0;
  localization->OnLanguageChange.Add(title, [&heard] { ++heard; });
  struct Case {
    const char* button;
    const char* code;
    const char* title;
  };
  for (const Case& c : {Case{"简体中文", "ZHSI", "语言"}, Case{"繁體中文", "ZHTR", "語言"},
                        Case{"Deutsch", "DE", "Sprache"}, Case{"Nederlands", "NL", "Taal"}}) {
    Tap(c.button);
    // The component keeps the popup's code as it was given, such as ZHSI, even though the
    // dictionary it finds is listed as ZH-CN.
    EXPECT_EQ(localization->Language(), c.code) << c.button;
    EXPECT_EQ(title->text, c.title) << c.button;
  }
  EXPECT_EQ(log.CountLines("not founded"), 0);
  // Four taps at two notifications each make eight.
  EXPECT_EQ(heard, 8) << "the popup sets the language on its own component and on the run's";
  EXPECT_TRUE(frame->IsVisible<LanguagePopup>()) << "the popup stays open after a choice";

  Tap("Close");
  StepSeconds(1);
  EXPECT_FALSE(frame->IsVisible<LanguagePopup>());
}

}  // namespace
}  // namespace popcomb
