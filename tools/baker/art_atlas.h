// Bakes the SVG pictures under a folder into atlas pages and the table that finds them.
//
// atlas.txt holds a line a picture, sorted by name:
//   name page x y w h width height left bottom right top
// x y w h: page pixels from the page's top left. width height: the authored size in screen units (the SVG's
// width and height). left bottom right top: nine-slice borders in screen units, from the root element's
// `data-slice="left bottom right top"`, 0 when absent.
#pragma once

#include <string>
#include <vector>

namespace baker {

// Pixels a screen unit: a 1080 x 1920 window shows the pictures one to one.
inline constexpr double kPixelsPerUnit = 1;
inline constexpr int kPageSize = 2048;
// A page that is not full is cut to the rows its pictures reach, rounded up to a multiple of these.
inline constexpr int kPageRows = 16;
// Around each picture, filled with its own edge pixels so that filtering never reaches a neighbour.
inline constexpr int kPadding = 2;

// A picture from outside the art folder, drawn at a size of the game's choosing: `name=file.svg@WIDTHxHEIGHT`.
struct ExtraPicture {
  std::string name;
  std::string file;
  double width = 0;
  double height = 0;
};

ExtraPicture ParseExtraPicture(const std::string& text);

// Writes `page_<N>.px` (engine/assets/pixel_file.h) and `atlas.txt` into `outFolder`, and removes pages left from an
// earlier bake. The pictures of the folders on a line of `pages.txt` in the art folder (`#` starts a comment) are
// packed onto pages of their own, line after line; folders it does not name follow, together. Throws std::runtime_error
// naming the file at fault.
void BakeAtlas(const std::string& artFolder, const std::string& outFolder,
               const std::vector<ExtraPicture>& extras = {});

}  // namespace baker
