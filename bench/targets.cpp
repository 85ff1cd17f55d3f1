// The game against its floor. The floors call Box2D, SDL and GL directly; the game runs through the playtest
// driver, as a player's frames would run. Rows that open a window, or read the process's peak memory or processor
// time, run in a child process of their own, so that one row's libraries and caches do not flatter another.
#include "bench/targets.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/render.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "framework/injection/project_context.h"
#include "levels/bubble_type.h"
#include "play/in_game_boosters_ui_manager.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"
#include "shooting/bubble_view.h"
#include "shooting/field_layers.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_level.h"
#include "tools/playtest/playtest_requests.h"

namespace popcomb {
namespace {

using Figures = std::map<std::string, double>;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFirstLevel = 1;
constexpr int kLevels = 20;
constexpr int kLevelLoadFrames = 180;
// How often the road plays on from the out-of-moves offer in one level before it counts the level lost.
constexpr int kMostOffersTaken = 5;
constexpr int kOfferFrames = 180;
// Beyond the list of cities: the diorama counts every city as built.
constexpr int kPastTheLastCity = 1000;
// How strongly gravity pulls a bubble released from the grid.
constexpr float kReleaseGravityScale = 0.2F;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// Runs `work` in a child process and reads back the figures it reports.
Figures InChild(const std::function<Figures()>& work) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    std::string text;
    try {
      for (const auto& [name, value] : work()) text += name + " " + std::to_string(value) + "\n";
    } catch (const std::exception& error) {
      std::fprintf(stderr, "popcomb-bench: %s\n", error.what());
    }
    if (write(ends[1], text.data(), text.size()) < 0) _exit(1);
    _exit(0);
  }
  close(ends[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(ends[0]);
  waitpid(child, nullptr, 0);
  Figures figures;
  std::istringstream lines(text);
  std::string name;
  double value = 0;
  while (lines >> name >> value) figures[name] = value;
  return figures;
}

// A bare hidden GL ES 3 window on the software renderer, as the game opens its own.
struct BareWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  BareWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) SDL_GL_MakeCurrent(window, context);
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;
  ~BareWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

GLuint Shader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Opening the window, its peak memory, and a frame of one backdrop and 200 blended textured quads, drawn to
// completion.
Figures Floor() {
  Figures figures;
  const double before = ProcessorMs();
  const BareWindow bare;
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(bare.window);
  figures["windowCpuMs"] = ProcessorMs() - before;
  figures["windowPeakMb"] = PeakMegabytes();
  if (!bare.context) return figures;

  const GLuint program = glCreateProgram();
  glAttachShader(program, Shader(GL_VERTEX_SHADER,
                                 "#version 300 es\nlayout(location=0) in vec2 p;"
                                 "layout(location=1) in vec2 t;out vec2 v;"
                                 "void main(){v=t;gl_Position=vec4(p,0,1);}"));
  glAttachShader(program, Shader(GL_FRAGMENT_SHADER,
                                 "#version 300 es\nprecision mediump float;in vec2 v;"
                                 "uniform sampler2D s;out vec4 c;"
                                 "void main(){c=texture(s,v);}"));
  glLinkProgram(program);
  glUseProgram(program);
  // A round picture of 128 pixels, as a bubble's.
  constexpr int kSide = 128;
  std::vector<uint8_t> pixels(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float d = std::hypot(static_cast<float>(x) - 64, static_cast<float>(y) - 64) / 64;
      uint8_t* p = &pixels[(y * kSide + x) * 4];
      p[0] = 80, p[1] = 160, p[2] = 255, p[3] = static_cast<uint8_t>(std::clamp(1 - d, 0.0F, 1.0F) * 255);
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The backdrop, then the quads in an 11-wide grid of 49-pixel bubbles: six floats a vertex pair, as triangles.
  std::vector<float> vertices;
  const auto quad = [&vertices](float x0, float y0, float x1, float y1) {
    for (const auto [x, y, u, v] :
         {std::array{x0, y0, 0.F, 0.F}, std::array{x1, y0, 1.F, 0.F}, std::array{x1, y1, 1.F, 1.F},
          std::array{x0, y0, 0.F, 0.F}, std::array{x1, y1, 1.F, 1.F}, std::array{x0, y1, 0.F, 1.F}}) {
      vertices.insert(vertices.end(), {x, y, u, v});
    }
  };
  quad(-1, -1, 1, 1);
  for (int i = 0; i < 200; ++i) {
    const int row = i / 11;
    const float x = -1 + static_cast<float>(i % 11) * 0.18F + static_cast<float>(row % 2) * 0.09F;
    const float y = 1 - static_cast<float>(row) * 0.09F;
    quad(x, y - 0.1F, x + 0.18F, y);
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  std::vector<double> frames;
  for (int frame = 0; frame < 40; ++frame) {
    const Clock::time_point start = Clock::now();
    // The list is filled each frame, as any renderer's is.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
    glFinish();
    if (frame >= 10) frames.push_back(MsSince(start));
  }
  figures["quadsMs"] = Median(frames);
  return figures;
}

PlaytestOptions Options(const std::string& folder, bool canDraw, const std::function<int64_t()>& allocations) {
  PlaytestOptions options;
  options.game.engine.dataFolder = folder;
  options.canDraw = canDraw;
  options.allocations = allocations;
  return options;
}

// A fresh data folder for each game, gone with the row.
struct Folder {
  std::string path;
  Folder() : path((std::filesystem::temp_directory_path() / "popcomb-bench-XXXXXX").string()) {
    if (!mkdtemp(path.data())) path.clear();
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

Figures Launch() {
  const Folder folder;
  const double before = ProcessorMs();
  PlaytestDriver game(Options(folder.path, true, {}));
  // Until the home tab has loaded and settled, as the journeys wait for it.
  game.Step(90);
  game.Step(1, PlaytestDriver::kFrameSeconds, true);
  return {{"launchCpuMs", ProcessorMs() - before}, {"launchPeakMb", PeakMegabytes()}};
}

// Milliseconds of a frame, updated and drawn to completion, over a run of frames.
double DrawnFrameMs(PlaytestDriver& game) {
  std::vector<double> frames;
  for (int frame = 0; frame < 30; ++frame) {
    const Clock::time_point start = Clock::now();
    game.Step(1, PlaytestDriver::kFrameSeconds, true);
    glFinish();
    frames.push_back(MsSince(start));
  }
  return Median(frames);
}

void GoToScene(const std::string& scene) {
  const std::vector<Ref<BlackoutFader>> faders = FindComponents<BlackoutFader>();
  if (faders.empty()) throw std::runtime_error("No scene fader to go to " + scene + " with");
  faders.front()->GoToScene(scene);
}

void StartLevel(PlaytestDriver& game, int level) {
  Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>()->currentlevel = level;
  GoToScene("Game");
  game.Step(kLevelLoadFrames);
}

// A finger held above the barrel, swept from side to side for a second to warm, then for a second counted.
int64_t AimingAllocations(PlaytestDriver& game) {
  const Vec2 barrel = game.Level()->barrel;
  const auto at = [&barrel](int frame) {
    return Vec2{barrel.x + 150 * std::sin(static_cast<float>(frame) * 0.1F), barrel.y - 300};
  };
  game.Touch(TouchPhase::Down, at(0));
  game.Step();
  for (int frame = 1; frame < 60; ++frame) {
    game.Touch(TouchPhase::Move, at(frame));
    game.Step();
  }
  game.TakeStats();
  for (int frame = 60; frame < 120; ++frame) {
    game.Touch(TouchPhase::Move, at(frame));
    game.Step();
  }
  const int64_t allocations = game.TakeStats().allocations.value_or(-1);
  // Back onto the barrel before lifting, so that no shot is fired.
  game.Touch(TouchPhase::Move, barrel);
  game.Step();
  game.Touch(TouchPhase::Up, barrel);
  game.Step();
  return allocations;
}

// A level of 204 bubbles in rows of nine and eight, three of a colour side by side, in four colours.
std::string CrowdedLevel() {
  std::string tiles;
  for (int row = 0; row < 24; ++row) {
    for (int column = 0; column < 9; ++column) {
      const bool isShortRowEnd = row % 2 == 1 && column == 8;
      tiles += std::to_string(isShortRowEnd ? 7 : 1 + (column / 3 + row / 2) % 4) + ",";
    }
  }
  tiles.pop_back();
  return R"([{"shotsCount": 60, "avgMovesUsed": 40, "Grid_Width": 9, "Grid_Height": 24, "startingBubbles": [1, 2],
    "Tiles": [)" +
         tiles + "]}]";
}

// The home tab, and a level of 200 bubbles: drawn frames, and aiming.
Figures Crowded(const std::function<int64_t()>& allocations) {
  const Folder folder;
  const std::string levels = folder.path + "/levels.json";
  std::ofstream(levels) << CrowdedLevel();
  PlaytestOptions options = Options(folder.path, true, allocations);
  options.game.lv5Levels = ReadLevelsFile(levels);
  Figures figures;
  PlaytestDriver game(options);
  game.Step(90);
  // Every city built: the home tab shows the last one finished.
  DioramaData& diorama = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>()->_DioramaData;
  diorama.currentCityIndex = kPastTheLastCity;
  diorama.isFinishedAllCitiies = true;
  GoToScene("MainMenu");
  game.Step(kLevelLoadFrames);
  figures["homeMs"] = DrawnFrameMs(game);
  figures["homeDrawCalls"] = Render::DrawCalls();
  StartLevel(game, 1);
  if (!game.Level()) throw std::runtime_error("The crowded level did not start");
  figures["levelBubbles"] = static_cast<double>(game.Level()->cells.size());
  figures["levelMs"] = DrawnFrameMs(game);
  figures["levelDrawCalls"] = Render::DrawCalls();
  figures["aimAllocations"] = static_cast<double>(AimingAllocations(game));
  return figures;
}

// The first pressable button whose text begins with `text`, on `screen` when one is named.
std::optional<UI::InspectedElement> ButtonOf(const PlaytestUi& ui, std::string_view text,
                                             std::string_view screen = {}) {
  for (const UI::InspectedElement& node : ui.nodes) {
    if (node.isButton && node.pressable && node.text.starts_with(text) && (screen.empty() || node.screen == screen)) {
      return node;
    }
  }
  return std::nullopt;
}

void Tap(PlaytestDriver& game, const UI::InspectedElement& node, int frames) {
  game.Touch(TouchPhase::Down, CentreOf(node));
  game.Step();
  game.Touch(TouchPhase::Up, CentreOf(node));
  game.Step(frames);
}

// Levels that bring in a booster begin with its tutorial, which holds every shot until the player does what it
// shows: tap the booster it points at, take it ("Use it!") and fire it. The player does so, straight up.
void FollowBoosterTutorial(PlaytestDriver& game) {
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  if (!bar || !bar->hasTutorial) return;
  const std::optional<UI::InspectedElement> booster = ButtonOf(game.Ui(), "");
  if (!booster) return;
  Tap(game, *booster, 30);
  if (const std::optional<UI::InspectedElement> use = ButtonOf(game.Ui(), "Use it!")) Tap(game, *use, 30);
  const std::optional<PlaytestLevel> level = game.Level();
  if (!level || !level->boosterReady) return;
  game.Touch(TouchPhase::Down, level->barrel - Vec2(0, 90));
  game.Step();
  game.Touch(TouchPhase::Move, level->barrel - Vec2(0, 400));
  game.Step(2);
  game.Touch(TouchPhase::Up, level->barrel - Vec2(0, 400));
  game.Step(60);
}

// Out of moves, the player plays on as the offer lets them, once it has come up: free, for a video, or for coins
// while they last.
bool TakeMoreMoves(PlaytestDriver& game) {
  for (int frame = 0; frame < kOfferFrames; game.Step(), ++frame) {
    const PlaytestUi ui = game.Ui();
    for (const char* offer : {"Play On", "Free", "Continue"}) {
      if (const std::optional<UI::InspectedElement> button = ButtonOf(ui, offer)) {
        Tap(game, *button, 60);
        return true;
      }
    }
  }
  return false;
}

// The road from level 1, played by the bot: each level from its start to its win screen.
Figures Road() {
  const Folder folder;
  Figures figures;
  PlaytestDriver game(Options(folder.path, true, {}));
  game.Step(90);
  double slowest = 0;
  double slowestProcessor = 0;
  double playedSeconds = 0;
  double wallSeconds = 0;
  // The part of the wall time spent in the game's frames; the rest is the bot looking and choosing.
  double frameSeconds = 0;
  int won = 0;
  for (int level = kFirstLevel; level < kFirstLevel + kLevels; ++level) {
    StartLevel(game, level);
    if (!game.Level()) continue;
    FollowBoosterTutorial(game);
    game.TakeStats();
    const Clock::time_point start = Clock::now();
    AutoplayOutcome outcome = game.Autoplay();
    int offersTaken = 0;
    for (; outcome.result == "outOfMoves" && offersTaken < kMostOffersTaken && TakeMoreMoves(game); ++offersTaken) {
      const int shots = outcome.shots;
      outcome = game.Autoplay();
      outcome.shots += shots;
    }
    const PlaytestStats played = game.TakeStats();
    // Until the end screen has come up.
    game.Step(120);
    wallSeconds += MsSince(start) / 1000;
    const PlaytestStats ending = game.TakeStats();
    std::string screens;
    for (const std::string& screen : game.Ui().screens) screens += " " + screen;
    std::fprintf(stderr,
                 "popcomb-bench: level %d %s in %d shots (%d offers of moves taken), slowest %.1f ms in play (%.1f "
                 "on the processor), %.1f ms after (%.1f);%s\n",
                 level, outcome.result.c_str(), outcome.shots, offersTaken, played.updateMs.max, played.updateCpuMs.max,
                 ending.updateMs.max, ending.updateCpuMs.max, screens.c_str());
    won += outcome.result == "won" ? 1 : 0;
    playedSeconds += (played.frames + ending.frames) * PlaytestDriver::kFrameSeconds;
    frameSeconds += (played.updateMs.total + ending.updateMs.total) / 1000;
    slowest = std::max({slowest, played.updateMs.max, ending.updateMs.max});
    slowestProcessor = std::max({slowestProcessor, played.updateCpuMs.max, ending.updateCpuMs.max});
    // A frame drawn a level, so that each level's pictures are loaded as a player's would be.
    game.Step(1, PlaytestDriver::kFrameSeconds, true);
  }
  figures["won"] = won;
  figures["slowestUpdateMs"] = slowest;
  figures["speed"] = wallSeconds > 0 ? playedSeconds / wallSeconds : 0;
  std::fprintf(stderr, "popcomb-bench: the slowest update took %.1f ms, %.1f ms of it on the processor\n", slowest,
               slowestProcessor);
  std::fprintf(stderr, "popcomb-bench: the road's frames took %.1f s of its %.1f s: %.0f times real time alone\n",
               frameSeconds, wallSeconds, frameSeconds > 0 ? playedSeconds / frameSeconds : 0);
  figures["peakMb"] = PeakMegabytes();
  return figures;
}

// One step of a bare Box2D world of `count` circles falling between two walls.
double Box2DStepMs(int count) {
  const Vec2 gravity = Physics2D::kDefaultGravity * kReleaseGravityScale;
  b2World world(b2Vec2(gravity.x, gravity.y));
  b2BodyDef ground;
  b2Body* walls = world.CreateBody(&ground);
  b2PolygonShape box;
  box.SetAsBox(12, 1);
  walls->CreateFixture(&box, 0);
  for (const float x : {-6.0F, 6.0F}) {
    box.SetAsBox(1, 40, b2Vec2(x, 40), 0);
    walls->CreateFixture(&box, 0);
  }
  RandomStream random(3);
  b2CircleShape circle;
  circle.m_radius = 0.25F;
  for (int i = 0; i < count; ++i) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position.Set(random.Range(-5.0F, 5.0F), random.Range(1.0F, 80.0F));
    world.CreateBody(&body)->CreateFixture(&circle, 1);
  }
  std::vector<double> steps;
  for (int step = 0; step < 60; ++step) {
    const Clock::time_point start = Clock::now();
    world.Step(0.02F, 8, 3);
    steps.push_back(MsSince(start));
  }
  return Mean(steps);
}

// A frame of the game with `count` of its own bubbles released to fall between two walls, as popped bubbles are.
double FallingFrameMs(int count) {
  const Folder folder;
  PlaytestDriver game(Options(folder.path, false, {}));
  game.Step(90);
  const Ref<Node> walls = NewNode("Walls");
  walls->Add<Body2D>(BodyType::Static);
  walls->AddChild("Floor")->Add<BoxCollider2D>(Vec2(24, 2));
  for (const float x : {-6.0F, 6.0F}) {
    const Ref<Node> wall = walls->AddChild("Wall", {x, 40, 0});
    wall->Add<BoxCollider2D>(Vec2(2, 80));
  }
  RandomStream random(3);
  const Template bubble = BubbleTemplate(BubbleType::BLUE);
  for (int i = 0; i < count; ++i) {
    const Ref<Node> node = Instantiate(bubble, {random.Range(-5.0F, 5.0F), random.Range(1.0F, 80.0F), 0});
    node->Get<CircleCollider2D>()->SetTrigger(false);
    node->SetLayer(FieldLayer::kFallingBubble);
    const Ref<Body2D> body = node->Get<Body2D>();
    body->SetType(BodyType::Dynamic);
    body->SetGravityScale(kReleaseGravityScale);
  }
  game.Step();
  std::vector<double> frames;
  for (int frame = 0; frame < 60; ++frame) {
    const Clock::time_point start = Clock::now();
    game.Step();
    frames.push_back(MsSince(start));
  }
  // Five frames in six owe a physics step: the mean is what a second of frames costs.
  return Mean(frames);
}

void Row(const char* work, double game, const char* unit, std::optional<double> floor, const std::string& target,
         bool isMet) {
  if (floor) {
    std::printf("%-44s %10.2f %-3s %10.2f %-3s %7.1fx  %-22s %s\n", work, game, unit, *floor, unit,
                *floor > 0 ? game / *floor : 0.0, target.c_str(), isMet ? "met" : "MISSED");
  } else {
    std::printf("%-44s %10.2f %-3s %14s %8s  %-22s %s\n", work, game, unit, "", "", target.c_str(),
                isMet ? "met" : "MISSED");
  }
}

}  // namespace

void PrintTargets(const std::function<int64_t()>& allocations, const std::set<std::string>& groups) {
  const auto isWanted = [&groups](const char* group) { return groups.empty() || groups.contains(group); };
  const auto run = [&isWanted](const char* group, const std::function<Figures()>& work) {
    return isWanted(group) ? InChild(work) : Figures{};
  };
  const Figures floor = run("floor", Floor);
  const Figures launch = run("launch", Launch);
  const Figures crowded = run("crowded", [&allocations] { return Crowded(allocations); });
  const Figures road = run("road", Road);
  std::printf("%-44s %14s %14s %8s  %-22s\n", "work", "game", "floor", "ratio", "target");
  for (const int count : isWanted("falling") ? std::vector{200, 1000} : std::vector<int>{}) {
    const Figures falling = InChild([count] {
      return Figures{{"game", FallingFrameMs(count)}, {"floor", Box2DStepMs(count)}};
    });
    const double ratio = falling.at("game") / falling.at("floor");
    Row(count == 200 ? "update, 200 bubbles falling" : "update, 1000 bubbles falling", falling.at("game"), "ms",
        falling.at("floor"), "at most 4x", ratio <= 4);
  }
  const auto figure = [](const Figures& figures, const std::string& name) {
    const auto found = figures.find(name);
    return found == figures.end() ? 0.0 : found->second;
  };
  // Only the groups that ran print their rows; a row without its floor shows a floor of 0.
  const double quads = figure(floor, "quadsMs");
  if (!crowded.empty()) {
    const double levelCalls = figure(crowded, "levelDrawCalls");
    Row(fmt::format("level frame, {} bubbles, {} draw calls", figure(crowded, "levelBubbles"), levelCalls).c_str(),
        figure(crowded, "levelMs"), "ms", quads, "at most 4x, 20 calls",
        figure(crowded, "levelMs") <= 4 * quads && levelCalls <= 20);
    const double homeCalls = figure(crowded, "homeDrawCalls");
    Row(fmt::format("home tab, cities built, {} draw calls", homeCalls).c_str(), figure(crowded, "homeMs"), "ms", quads,
        "at most 8x", figure(crowded, "homeMs") <= 8 * quads);
    const double aim = figure(crowded, "aimAllocations");
    Row("allocations in a second of aiming, warm", aim, "", std::nullopt, "none", aim == 0);
  }
  if (!road.empty()) {
    const double slowest = figure(road, "slowestUpdateMs");
    Row(fmt::format("slowest update of {} levels ({} won)", kLevels, figure(road, "won")).c_str(), slowest, "ms",
        1000.0 / 60, "under half", slowest < 1000.0 / 120);
  }
  if (!launch.empty()) {
    const double launchMs = figure(launch, "launchCpuMs");
    const double windowMs = figure(floor, "windowCpuMs");
    Row("launch to the home tab, processor", launchMs, "ms", windowMs, "at most 5x", launchMs <= 5 * windowMs);
    Row("peak memory at the home tab, over a window", figure(launch, "launchPeakMb"), "MB",
        figure(floor, "windowPeakMb"),
        fmt::format("+{:.0f} MB", figure(launch, "launchPeakMb") - figure(floor, "windowPeakMb")), true);
  }
  if (!road.empty()) {
    const double over = figure(road, "peakMb") - figure(floor, "windowPeakMb");
    Row(fmt::format("peak memory after {} levels, over a window", kLevels).c_str(), figure(road, "peakMb"), "MB",
        figure(floor, "windowPeakMb"), fmt::format("+{:.0f} MB, at most +120", over), over <= 120);
    const double speed = figure(road, "speed");
    Row("play without drawing, times real time", speed, "x", std::nullopt, "at least 100x", speed >= 100);
  }
  std::fflush(stdout);
}

}  // namespace popcomb
