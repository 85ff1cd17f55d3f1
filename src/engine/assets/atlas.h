// The baked atlas: the table of pictures in atlas.txt and its pages, which load as textures on first use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace popcomb {

class Texture;

// One line of atlas.txt: `name page x y w h width height left bottom right top`.
struct AtlasEntry {
  std::string name;
  int page = 0;
  Vec2i pixel;      // The picture's top left in its page, from the page's top left.
  Vec2i pixelSize;  // In page pixels.
  Vec2 size;        // As authored, in screen units.
  Vec4 border;      // Nine-slice edges in screen units: left, bottom, right, top.
};

// Lines starting with # and blank lines are skipped; a malformed line is logged as an error (naming `source` and
// the line) and left out.
std::vector<AtlasEntry> ParseAtlas(std::string_view text, std::string_view source);

namespace Atlas {

// Reads folder/atlas.txt and the sizes of folder/page_<N>.px (pixel files) for this run, in place of the baked art
// beside the program, which is otherwise read on the first look-up. Sprites made before stay valid.
void Load(const std::string& folder);
// The page as a texture, read on first use; null when it cannot be read.
const Texture* Page(int page);

}  // namespace Atlas
}  // namespace popcomb
