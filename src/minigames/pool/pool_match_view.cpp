// The match's scene: the camera on its pivot straight above the table, the sun, the floor under the table, and
// the interface: the two sides' cards, the turn banner, the versus intro, the winner banners, the screen flash,
// and in the tutorial its captions.
#include <string>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kit/button.h"
#include "kit/palette.h"
#include "kit/text_styles.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/pool_feedback.h"
#include "minigames/pool/pool_table_parts.h"
#include "minigames/pool/pool_table_view.h"
#include "minigames/pool/table_pieces.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// Straight down from above the pivot: a quarter turn of the table keeps the whole table in view.
constexpr float kCameraHeight = 24;
constexpr float kFieldOfView = 65;
// Down to this shape the whole width is kept in view; a taller phone sees the table larger, so it fills the
// height instead of floating in a band of floor, and still clears the rails at the sides.
constexpr float kTableAspect = 0.5F;
constexpr Vec3 kSunAngles{58, 32, 0};
// Enough shadow for one board round the pivot.
constexpr float kShadowDistance = 27;
constexpr Color kBackdrop = Color::Hex(0x1d1247);
constexpr Color kRugDark = Color::Hex(0x231452);
constexpr Color kRugLight = Color::Hex(0x2b1963);
constexpr Color kRugBorder = Color::Hex(0x6b4cc4);
constexpr float kFloorDepth = -7;
constexpr int kHudOrder = 10;
constexpr Vec2 kCardSize{440, 250};
constexpr float kAvatarSize = 150;
// Distance from the centre at which both versus texts wait. The flow receives the same number as
// BannerTextInitialPosition, so the two must stay equal.
constexpr float kBannerTextStart = 1100;
constexpr Color kInk = Color::Hex(0x2a1a5e);

// Where the tutorial's boards stand: along the table, one board length and a gap apart.
constexpr float kTutorialSpacing = 32;

// Puts one line of ink-coloured text in a box of fixed size. With wrapping off and shrinking on, a
// long name or translation gets smaller instead of breaking onto a second line.
Ref<Label> Text(Ref<Node> parent, const std::string& text, float size, Vec2 box, Vec2 at,
                Anchors anchors = Anchors::Center()) {
  TextStyle style = Kit::OnColour(size, kInk);
  style.isShrunkToFit = true;
  style.isWrapped = false;
  return Kit::Text(parent, text, style, box, anchors, at);
}

// Merges 12 * 34 = 408 tiles and two border strips into one mesh on one renderer, instead of
// making a node for each tile.
void Floor(Ref<Node> root) {
  // A rug of two violets under the tables, with a gold border along each side, reaching past the last board.
  const Ref<Node> floor = root->AddChild("Floor", {0, kFloorDepth, 0});
  // The scene's camera draws only this layer, so without it the floor would not show.
  floor->SetLayer(kPoolTableLayer);
  std::vector<ShapePart> parts;
  constexpr float kTile = 4;
  // The tiles cover x from -24 to 24 and z from -32 to 104. The third tutorial board stands at z =
  // 64, so the range has to grow if boards are added or spaced further apart.
  for (int x = -6; x < 6; ++x) {
    for (int z = -8; z < 26; ++z) {
      // A negative odd sum leaves a remainder of -1, so the test compares with 0; comparing with 1
      // would lose the checker pattern there.
      parts.push_back(
          {.shape = Shape::Box,
           .size = {kTile, 0.2F, kTile},
           .position = {(static_cast<float>(x) + 0.5F) * kTile, -0.2F, (static_cast<float>(z) + 0.5F) * kTile},
           .color = (x + z) % 2 == 0 ? kRugDark : kRugLight});
    }
  }
  for (const float side : {-1.0F, 1.0F}) {
    // At 0.25 high against the tiles' 0.2, with the same centre height, the strips' tops stand
    // 0.025 above the rug and never share a plane with it.
    parts.push_back(
        {.shape = Shape::Box, .size = {0.6F, 0.25F, 160}, .position = {side * 9.5F, -0.2F, 30}, .color = kRugBorder});
  }
  const Ref<MeshRenderer> look = floor->Add<MeshRenderer>();
  look->mesh = MeshOf(parts);
  look->castsShadows = false;
}

// Carries one side's parts out of BuildCard so that the caller can copy them into the flow's
// separate player and opponent fields.
struct Card {
  Ref<Node> root;
  Ref<Image> outline;
  Ref<Image> avatar;
  Ref<Image> frame;
  Ref<Label> name;
  Ref<Label> timer;
  Ref<Image> arrow;
  std::vector<Ref<Node>> markers;
};

// Builds either card from one layout mirrored by side: -1 puts the player on the left, 1 the
// opponent on the right. Centres lie 265 from the middle and a card is 440 wide, so each inner
// edge stops 45 short of it and the gap is 90. The outline is made before the plate so that the
// plate covers all but its rim.
Card BuildCard(Ref<Node> parent, bool isPlayer, int markers) {
  Card card;
  const float side = isPlayer ? -1.0F : 1.0F;
  card.root = NewPanel(parent, Anchors::Top(), kCardSize, {side * 265, -kCardSize.y / 2},
                       isPlayer ? "Player Card" : "Opponent Card");
  // The extra 16 in width and height leaves a rim of 8 on each side of the plate.
  const Ref<Node> glowHolder = NewPanel(card.root, Anchors::Center(), kCardSize + Vec2(16), {0, 0}, "Outline");
  card.outline = NewImage(glowHolder, Sprite("pool_match/outline"), Anchors::Stretch());
  card.outline->type = ImageType::Sliced;
  card.outline->color = isPlayer ? PoolPlayerColor() : PoolOpponentColor();
  const Ref<Image> plate = NewImage(card.root, Sprite("pool_match/card"), Anchors::Stretch());
  plate->type = ImageType::Sliced;
  // The avatar takes the card's inner half and the text the outer. For the player that is -1 *
  // -(220 - 75 - 24) = 121, right of the card's centre, with the text at -70.
  const float avatarX = side * -(kCardSize.x / 2 - kAvatarSize / 2 - 24);
  card.avatar =
      NewImage(card.root, Sprite("avatars/avatar_00"), Anchors::Center(), Vec2(kAvatarSize - 20), {avatarX, 12});
  card.frame =
      NewImage(card.root, Sprite("avatars/avatar_00"), Anchors::Center(), Vec2(kAvatarSize + 10), {avatarX, 12});
  card.frame->color = kClear;
  const float textX = side * 70;
  card.name = Text(card.root, isPlayer ? "You" : "", 46, {230, 60}, {textX, 52});
  card.timer = Text(card.root, "15", 64, {160, 76}, {textX, -20});
  for (int i = 0; i < markers; ++i) {
    // Spaces the markers 68 apart and centres the row on textX. Two markers on the player's card,
    // where textX is -70, land at -104 and -36; a single one would land on textX itself.
    const Vec2 at{textX - 34 * static_cast<float>(markers - 1) + 68 * static_cast<float>(i), -86};
    NewImage(card.root, Sprite("pool_match/marker_off"), Anchors::Center(), Vec2(56), at);
    // The lit image covers the unlit one at the same spot, so switching this one node on or off
    // changes the marker. Only these nodes are returned, from left to right on both cards.
    const Ref<Image> on = NewImage(card.root, Sprite("pool_match/marker_on"), Anchors::Center(), Vec2(56), at);
    on->node->SetActive(false);
    card.markers.push_back(on->node);
  }
  card.arrow = NewImage(card.root, Sprite("pool_match/arrow"), Anchors::Bottom(), {76, 60}, {0, -50});
  // The player's arrow shows first, in step with IsPlayerTurn starting as true. The opponent's is
  // hidden by alpha alone, so its node stays active.
  card.arrow->color.a = isPlayer ? 1 : 0;
  return card;
}

// Makes the strip and its text siblings, so widening the strip does not move the avatar and name,
// and stores the parts in the flow's fields for that side. The player's pair sits above the middle
// at y = 220, the opponent's below it at -220.
Ref<Node> VersusBanner(Ref<Node> parent, bool isPlayer, GameManagerVozozAzur& flow) {
  const Anchors anchors = isPlayer ? Anchors::Left() : Anchors::Right();
  const Ref<Node> banner = NewPanel(parent, anchors, {0, 230}, {0, isPlayer ? 220.0F : -220.0F},
                                    isPlayer ? "Player Versus Banner" : "Opponent Versus Banner");
  // The strip starts with no width and its pivot on the screen edge, so a growing width opens it
  // inwards. A centred pivot would push half of it off the screen.
  RectOf(banner)->SetPivot({isPlayer ? 0.0F : 1.0F, 0.5F});
  const Ref<Image> strip = NewImage(banner, Sprite("pool_match/banner"), Anchors::Stretch());
  strip->type = ImageType::Sliced;
  strip->color = isPlayer ? PoolPlayerColor() : PoolOpponentColor();
  const Ref<Node> text = NewPanel(parent, Anchors::Center(), {900, 200}, {0, isPlayer ? 220.0F : -220.0F},
                                  isPlayer ? "Player Banner Text" : "Opponent Banner Text");
  const Ref<Image> avatar =
      NewImage(text, Sprite("avatars/avatar_00"), Anchors::Center(), Vec2(170), {isPlayer ? -300.0F : 300.0F, 0});
  const Ref<Image> frame =
      NewImage(text, Sprite("avatars/avatar_00"), Anchors::Center(), Vec2(190), {isPlayer ? -300.0F : 300.0F, 0});
  frame->color = kClear;
  const Ref<Label> name = Text(text, isPlayer ? "You" : "", 80, {520, 110}, {isPlayer ? 80.0F : -80.0F, 0});
  if (isPlayer) {
    flow.PlayerVersusBanner = banner;
    flow.PlayerBannerText = text;
    flow.PlayerBannerAvatar = avatar;
    flow.PlayerBannerFrame = frame;
    flow.PlayerBannerName = name;
  } else {
    flow.OpponentVersusBanner = banner;
    flow.OpponentBannerText = text;
    flow.OpponentBannerAvatar = avatar;
    flow.OpponentBannerFrame = frame;
    flow.OpponentBannerName = name;
  }
  RectOf(text)->SetAnchoredX(isPlayer ? -kBannerTextStart : kBannerTextStart);
  return banner;
}

void BuildFlash(Ref<Node> ui, GameManagerVozozAzur& flow) {
  flow.FlashPartsParent = NewPanel(ui, Anchors::Stretch(), {0, 0}, {0, 0}, "Flash");
  // The size is 0 along the stretched axis and the glow's depth along the other. The mirror flips
  // a sprite by negative scale, so top and bottom share one image and the two sides another.
  struct Edge {
    Anchors anchors;
    Vec2 size;
    const char* sprite;
    Vec3 mirror;
  };
  constexpr float kGlow = 200;
  for (const Edge& edge : {Edge{Anchors::StretchTop(), {0, kGlow}, "pool_match/edge_flash", {1, 1, 1}},
                           Edge{Anchors::StretchBottom(), {0, kGlow}, "pool_match/edge_flash", {1, -1, 1}},
                           Edge{Anchors::StretchLeft(), {kGlow, 0}, "pool_match/edge_flash_side", {1, 1, 1}},
                           Edge{Anchors::StretchRight(), {kGlow, 0}, "pool_match/edge_flash_side", {-1, 1, 1}}}) {
    const Ref<Image> glow = NewImage(flow.FlashPartsParent, Sprite(edge.sprite), edge.anchors, edge.size);
    glow->color = kWhite.WithAlpha(0);
    // The glows lie over buttons built earlier, even while fully transparent, so they must let
    // touches through.
    glow->raycastTarget = false;
    glow->node->SetLocalScale(edge.mirror);
  }
}

// Builds the parts in drawing order, as later siblings cover earlier ones, and hands them to the
// flow. Several start closed, transparent or outside the screen, so a start value changed here has
// to be checked against the flow code that moves it.
void BuildMatchInterface(Ref<Node> ui, GameManagerVozozAzur& flow) {
  // The turn banner across the middle, which opens and closes round its word.
  const Ref<Node> turnBanner = NewPanel(ui, Anchors::StretchMiddle(), {0, 0}, {0, 120}, "Turn Words");
  flow.TurnWordsBanner = NewImage(turnBanner, Sprite("pool_match/banner"), Anchors::Stretch());
  flow.TurnWordsBanner->type = ImageType::Sliced;
  flow.TurnWordsParent = turnBanner;

  // The round's winner card sliding across.
  flow.RoundWinnerCard = NewPanel(ui, Anchors::Center(), {0, 0}, {-4000, 380}, "Round Winner");
  // With stretched anchors the size is relative to the parent, so {0, 190} means full width and
  // 190 high. The card waits 4000 to the left.
  RectOf(flow.RoundWinnerCard)->SetAnchors(Anchors::StretchMiddle());
  RectOf(flow.RoundWinnerCard)->SetSizeDelta({0, 190});
  flow.RoundWinnerCardImage = NewImage(flow.RoundWinnerCard, Sprite("pool_match/banner"), Anchors::Stretch());
  flow.RoundWinnerCardImage->type = ImageType::Sliced;
  flow.RoundWinnerText = Text(flow.RoundWinnerCard, "", 84, {960, 120}, {0, 6});

  // The cards at the top, with the level between them.
  flow.Cards = NewPanel(ui, Anchors::StretchTop(), {0, 300}, {0, 288}, "Cards");
  // With the pivot on the top edge, y = 288 puts the panel's top 288 above the screen, so the
  // 250-high card plates start 38 clear of it.
  RectOf(flow.Cards)->SetPivot({0.5F, 1});
  const Card player = BuildCard(flow.Cards, true, 2);
  const Card opponent = BuildCard(flow.Cards, false, 2);
  flow.PlayerOutline = player.outline->node;
  flow.OpponentOutline = opponent.outline->node;
  flow.PlayerAvatar = player.avatar;
  flow.PlayerFrame = player.frame;
  flow.OpponentAvatar = opponent.avatar;
  flow.OpponentFrame = opponent.frame;
  flow.PlayerNameText = player.name;
  flow.OpponentNameText = opponent.name;
  flow.PlayerTimerText = player.timer;
  flow.OpponentTimerText = opponent.timer;
  flow.PlayerTurnArrow = player.arrow;
  flow.OpponentTurnArrow = opponent.arrow;
  flow.PlayerRounds = player.markers;
  flow.OpponentRounds = opponent.markers;
  // The centre lies 250 + 30 = 280 under the panel's top, so the 90-high plate overlaps the cards'
  // lower edge by 15. It is wider than the gap between them and is built after them to lie on top.
  const Ref<Node> levelPlate = NewPanel(flow.Cards, Anchors::Top(), {150, 90}, {0, -kCardSize.y - 30}, "Level Plate");
  const Ref<Image> levelBack = NewImage(levelPlate, Sprite("pool_match/card"), Anchors::Stretch());
  levelBack->type = ImageType::Sliced;
  flow.LevelText = Text(levelPlate, "Level 1", 40, {130, 60}, {0, 4});

  // The table's buttons under it.
  const Kit::ButtonParts rotate = Kit::IconButton(ui, Kit::Blue, Sprite("pool_match/rotate"), "Rotate");
  RectOf(rotate.node)->SetAnchors(Anchors::Bottom());
  RectOf(rotate.node)->SetAnchoredPosition({300, -192});
  // The capture refers to the component itself and not to the parameter, so it outlives this
  // function but is valid only while the component lives.
  rotate->onClick.Add(&flow, [&flow] { flow.RotateBoard(); });
  flow.RotateButton = rotate.node;
  const Kit::ButtonParts giveUp = Kit::IconButton(ui, Kit::Red, Sprite("pool_match/flag"), "Flag");
  RectOf(giveUp.node)->SetAnchors(Anchors::BottomLeft());
  RectOf(giveUp.node)->SetAnchoredPosition({110, 150});
  giveUp->onClick.Add(&flow, [&flow] { flow.OnClickOpenGiveUpPanel(); });

  // The match's end, under the end screen: its in-scene buttons only set flags.
  flow.EndScreenElements = NewPanel(ui, Anchors::StretchBottom(), {0, 300}, {0, -512}, "End Screen");
  // The pivot makes y the panel's bottom edge. At -512 its top is at -512 + 300 = -212, so the
  // buttons start below the screen.
  RectOf(flow.EndScreenElements)->SetPivot({0.5F, 0});
  const Kit::ButtonParts next = Translated(Kit::Button(flow.EndScreenElements, Kit::Green, "Continue", {}, {480, 130}));
  RectOf(next.node)->SetAnchoredPosition({0, 40});
  next->onClick.Add(&flow, [&flow] { flow.OnContinueButtonPressed(); });
  // Continue spans x from -240 to 240, while the other two span 20 to 420 on either side at the
  // same height, so it must not be shown together with them.
  flow.ContinueButton = next.node;
  const Kit::ButtonParts again =
      Translated(Kit::Button(flow.EndScreenElements, Kit::Gold, "Try Again", {}, {400, 130}));
  RectOf(again.node)->SetAnchoredPosition({-220, 40});
  flow.TryAgainButton = again.node;
  const Kit::ButtonParts quit = Translated(Kit::Button(flow.EndScreenElements, Kit::Red, "Quit", {}, {400, 130}));
  RectOf(quit.node)->SetAnchoredPosition({220, 40});
  flow.GiveUpButton = quit.node;

  // The winner banner and its crown.
  flow.WinnerBanner = NewPanel(ui, Anchors::Center(), {0, 230}, {0, 0}, "Winner Banner");
  flow.WinnerBannerImage = NewImage(flow.WinnerBanner, Sprite("pool_match/banner"), Anchors::Stretch());
  flow.WinnerBannerImage->type = ImageType::Sliced;
  flow.WinnerBannerCap = NewImage(flow.WinnerBanner, Sprite("pool_match/cap"), Anchors::Top(), Vec2(200), {0, 60});
  flow.WinnerText = Text(flow.WinnerBanner, "", 110, {900, 150}, {700, 0});
  // Activating the banner does not show its strip by itself, as the width is still 0.
  flow.WinnerBanner->SetActive(false);

  BuildFlash(ui, flow);

  // The versus intro over everything but the fade.
  flow.DimOverlay = NewBox(ui, Color::Hex(0x0c0630, 0.5F), Anchors::Stretch());
  // The box covers the table and its buttons, so it must not take touches.
  flow.DimOverlay->raycastTarget = false;
  flow.StartScreenElements = NewPanel(ui, Anchors::StretchBottom(), {0, 320}, {0, 0}, "Start Screen");
  RectOf(flow.StartScreenElements)->SetPivot({0.5F, 0});
  Translated(Text(flow.StartScreenElements, "Drag a ball back and let go!", 60, {980, 90}, {0, 200}));
  Translated(Text(flow.StartScreenElements, "Sink every ball of your rival", 46, {980, 70}, {0, 120}));
  // High on the start screen, where the cards come in later; the intro lifts it out of view whatever the
  // window's height.
  flow.GameLogo = NewPanel(ui, Anchors::Top(), {600, 10}, {0, 0}, "Game Logo");
  NewImage(flow.GameLogo, Sprite("pool_match/logo"), Anchors::Center(), {520, 300}, {0, -340});
  Translated(Text(flow.GameLogo, "POOL DUEL", 110, {600, 140}, {0, -560}));
  VersusBanner(ui, true, flow);
  VersusBanner(ui, false, flow);
  flow.VersusText = Text(ui, "VS", 160, {300, 200}, {0, 0});
  flow.VersusText->color.a = 0;
  flow.BannerTextInitialPosition = kBannerTextStart;
}

// Builds the captions, the play button and a dim layer that starts clear, where the match's starts
// at half strength. The match's cards, banners and end screen are not made, so flow code that both
// modes run must not count on them.
void BuildTutorialInterface(Ref<Node> ui, GameManagerVozozAzur& flow) {
  // The captions sit in the band above the table's far rail, which the camera leaves free at every screen shape.
  constexpr Vec2 kCaptionAt{0, -210};
  // This text is already localized and filled with the number, so it does not go through
  // Translated as the fixed captions do.
  flow.TutorialFirstText = Text(ui, Pool::FillName(Localized(GameManagerVozozAzur::TUTORIAL_TEXT), "1"), 76, {980, 110},
                                kCaptionAt, Anchors::Top());
  flow.TutorialSecondText =
      Translated(Text(ui, "Well done! Now beat a real rival!", 76, {980, 110}, kCaptionAt, Anchors::Top()));
  // Both captions share one spot, so the second starts transparent to keep them from overlapping.
  flow.TutorialSecondText->color.a = 0;
  const Kit::ButtonParts play = Translated(Kit::Button(ui, Kit::Green, "Play", {}, {420, 140}));
  RectOf(play.node)->SetAnchoredPosition({0, -300});
  play->onClick.Add(&flow, [&flow] { flow.OnTutorialPlayButtonPressed(); });
  play.node->SetActive(false);
  flow.TutorialPlayButton = play.node;
  Translated(Text(ui, "Drag your ball back, aim and let go", 46, {980, 70}, {0, 260}, Anchors::Bottom()));
  flow.DimOverlay = NewBox(ui, Color::Hex(0x0c0630, 0.5F), Anchors::Stretch());
  flow.DimOverlay->color.a = 0;
  flow.DimOverlay->raycastTarget = false;
  // The words and banners a match shows have no place in the tutorial, but the words' parent is still there.
  flow.ROUND_COOLDOWN_DURATION = 0.5F;
}

}  // namespace

// Builds what both modes share, namely the flow, camera, sun, floor and game canvas, then either
// the tutorial's three boards and captions or the match's interface. For a match no board is built
// here; the flow only receives the templates.
Ref<GameManagerVozozAzur> BuildPoolTable(Ref<Node> root, bool isTutorial) {
  // The table lies in the x-z plane; this root turns an aim line's x-y onto it.
  root->SetName("Game Manager");
  root->SetLocalAngles({90, 0, 0});
  const Ref<GameManagerVozozAzur> flow = root->Add<GameManagerVozozAzur>();
  flow->_IsTutorialLevel = isTutorial;
  flow->BallTemplate = PoolBallTemplate;
  flow->Boards = PoolBoardTemplates();
  flow->SoccerBoards = PoolSoccerBoardTemplates();
  flow->FourBallsPremadeBoards = PoolFourBallsPremadeBoardTemplates();
  flow->BallFormations = PoolBallFormationTemplates();
  flow->PlayerColor = PoolPlayerColor();
  flow->OpponentColor = PoolOpponentColor();
  flow->CheeringWord = PoolCheeringWordTemplate;

  const Ref<Node> pivot = NewNode("Camera Parent");
  flow->CameraParent = pivot;
  const Ref<Node> cameraNode = pivot->AddChild("Main Camera", {0, kCameraHeight, 0});
  cameraNode->SetLocalAngles({90, 0, 0});
  const Ref<Camera> camera = cameraNode->Add<Camera>();
  camera->projection = Projection::Perspective;
  camera->fieldOfView = kFieldOfView;
  camera->minAspect = kTableAspect;
  camera->nearPlane = 1;
  camera->farPlane = 80;
  camera->layers = MaskOf(kPoolTableLayer);
  camera->clearColor = kBackdrop;
  camera->isMultisampled = true;
  flow->CameraNode = cameraNode;
  const Ref<CameraController> shake = cameraNode->Add<CameraController>();
  // CameraController measures its offset from Parent in OnWake, here {0, 24, 0}. With Parent unset
  // at that point the offset would stay zero and the late frame would put the camera on the pivot
  // itself.
  shake->Parent = pivot;

  const Ref<Node> sunNode = NewNode("Sun");
  sunNode->SetLocalAngles(kSunAngles);
  const Ref<Light> sun = sunNode->Add<Light>();
  sun->intensity = 0.9F;
  sun->shadowRadius = kShadowDistance;
  sun->shadowStrength = 0.55F;
  sun->skyColor = Color::Hex(0x8f97c4);
  sun->groundColor = Color::Hex(0x5a4a6e);
  // The late frame moves the sun's shadow centre to the pivot, so a radius of 27 can serve
  // whichever board the pivot is at, even the one at z = 64.
  shake->Sun = sun;
  Floor(NewNode("Room"));

  const Ref<Canvas> canvas = NewCanvas("Game UI", kHudOrder);
  const Ref<Node> ui = canvas->node;
  NewPanel(ui, Anchors::Center(), {1000, 200}, {0, 260}, "Cheering Words Parent");
  if (isTutorial) {
    // One order above the game canvas, so the captions and the overlay draw over it.
    const Ref<Canvas> tutorial = NewCanvas("Canvas Tutorial", kHudOrder + 1);
    BuildTutorialInterface(tutorial->node, *flow);
    std::vector<Ref<BoardController>> boards;
    // The list needs at least three entries, because boards[0] to boards[2] are read below. The
    // rival's balls go from one to two to three, and the player gets a second ball on the last
    // board.
    const std::vector<BoardSpec> specs{
        {.variant = BoardVariant::Tutorial, .playerBalls = {{0, -4}}, .opponentBalls = {{3, 4.2F}}},
        {.variant = BoardVariant::Tutorial, .playerBalls = {{0, -4}}, .opponentBalls = {{-2.2F, 3}, {2.2F, 3}}},
        {.variant = BoardVariant::Tutorial,
         .playerBalls = {{-1.5F, -4}, {1.5F, -4}},
         .opponentBalls = {{-2.6F, 4}, {0, 3}, {2.6F, 4}}}};
    for (size_t i = 0; i < specs.size(); ++i) {
      const Ref<Node> board = NewNode("Tutorial Board");
      BuildPoolBoard(board, specs[i]);
      board->SetPosition(kForward * (static_cast<float>(i) * kTutorialSpacing));
      boards.push_back(board->Get<BoardController>());
      // The pointers of all the boards end up in one list, in board order, with nothing in it to
      // mark where one board's pointers stop.
      for (const Ref<TutorialPointerController>& pointer : board->GetAllInChildren<TutorialPointerController>()) {
        flow->TutorialPointers.push_back(pointer);
      }
    }
    flow->Board = boards[0];
    flow->SecondTutorialBoard = boards[1];
    flow->ThirdTutorialBoard = boards[2];
    // One marker a side, which each tutorial board lights again.
    flow->PlayerRounds = {NewPanel(tutorial->node, Anchors::Top(), Vec2(0), Vec2(0), "Round")};
    flow->OpponentRounds = {NewPanel(tutorial->node, Anchors::Top(), Vec2(0), Vec2(0), "Round")};
    // Added last so that it covers everything else on its canvas, in the same colour the camera
    // clears to.
    flow->TransitionOverlay = NewBox(tutorial->node, kBackdrop, Anchors::Stretch());
    flow->TransitionOverlay->raycastTarget = false;
  } else {
    BuildMatchInterface(ui, *flow);
    flow->TransitionOverlay = NewBox(ui, kBackdrop, Anchors::Stretch());
    flow->TransitionOverlay->raycastTarget = false;
  }
  return flow;
}

}  // namespace popcomb
