// Opens a hidden window, builds each capture screen at each window shape, lets it settle for a second and writes
// it as a PNG into the folder given (build/screenshots by default).
//
//   popcomb-screenshots build/screenshots
#include <exception>
#include <filesystem>
#include <string>

#include "debug/kit_sheet_view.h"
#include "debug/language_sheet_view.h"
#include "debug/screens_sheet_view.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/render/render.h"
#include "engine/ui/build.h"
#include "engine/window/window.h"
#include "platform/stand_in_view.h"

namespace {

using namespace popcomb;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kSettleFrames = 60;

struct Shape {
  const char* suffix;
  Vec2i pixels;
};

// The publisher's stand-ins over the kit's backdrop, as a player meets them.
void BuildVideoCardCapture(Ref<Node> layer) {
  NewImage(layer, Sprite("kit/backdrop"), Anchors::Stretch());
  ShowCountdown(BuildVideoCard(layer, "AddMoreMovesRV"), 2);
}

void BuildStoreSheetCapture(Ref<Node> layer) {
  NewImage(layer, Sprite("kit/backdrop"), Anchors::Stretch());
  BuildStoreSheet(layer, {"mega_pack", "Mega Pack", "$9.99"});
}

void BuildLanguagePopupCapture(Ref<Node> layer) { BuildLanguageSheet(layer); }

struct CaptureScreen {
  const char* name;
  void (*build)(Ref<Node>);
};

constexpr CaptureScreen kCaptures[] = {{"kit_sheet", BuildKitSheet},
                                       {"language_popup", BuildLanguagePopupCapture},
                                       {"screens_sheet", BuildScreensSheet},
                                       {"video_card", BuildVideoCardCapture},
                                       {"store_sheet", BuildStoreSheetCapture}};

// The reference shape one to one with the art, then the tallest and the widest that the layout promises.
constexpr Shape kShapes[] = {{"", {1080, 1920}}, {"_9x21", {1080, 2520}}, {"_3x4", {1440, 1920}}};

bool Capture(const std::string& folder, const std::string& name, const Shape& shape, void (*build)(Ref<Node>)) {
  Window window({.title = "Popcomb screenshots", .pixels = shape.pixels, .isHidden = true});
  Engine engine({.windowPixels = shape.pixels});
  build(NewCanvas(name)->node);
  for (int frame = 0; frame < kSettleFrames; ++frame) engine.Step(kFrameSeconds);
  engine.Draw();
  const std::string path = folder + "/" + name + shape.suffix + ".png";
  if (!Render::SaveScreenshot(path)) return false;
  Log::Info("Wrote {}", path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "build/screenshots";
  try {
    std::filesystem::create_directories(folder);
    bool isWritten = true;
    for (const CaptureScreen& capture : kCaptures) {
      for (const Shape& shape : kShapes) isWritten = Capture(folder, capture.name, shape, capture.build) && isWritten;
    }
    return isWritten ? 0 : 1;
  } catch (const std::exception& error) {
    Log::Error("Screenshots failed: {}", error.what());
    return 1;
  }
}
