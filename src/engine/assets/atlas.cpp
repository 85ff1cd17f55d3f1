/*
 * Reads the atlas list into a table of named sprites with their texture coordinates, and loads the
 * page textures when they are first asked for. The state belongs to the run and fills itself from
 * the default art folder on the first lookup, unless Atlas::Load has named a folder before.
 * Sprites hold pointers into the table, so its entries must not move or die while a sprite may use
 * them.
 */
#include "engine/assets/atlas.h"

#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/assets/pixel_file.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/per_run.h"
#include "engine/render/texture.h"

namespace popcomb {
namespace {

struct AtlasState {
  bool isLoaded = false;
  std::string folder;
  // A map keeps its entries in place, so sprites may point at them and their names.
  std::map<std::string, SpriteInfo, std::less<>> sprites;
  // This and the two vectors below are indexed by page number. A size of 0 marks a page whose file
  // info could not be read.
  std::vector<Vec2i> pageSizes;
  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<bool> isPageTried;
  std::vector<std::map<std::string, SpriteInfo, std::less<>>> retired;
};

std::string PagePath(const std::string& folder, int page) { return fmt::format("{}/page_{}.px", folder, page); }

void LoadInto(AtlasState& state, const std::string& folder) {
  // Set before the file is opened, so a missing atlas is reported once and not read again at each
  // lookup.
  state.isLoaded = true;
  state.folder = folder;
  const std::string path = folder + "/atlas.txt";
  std::ifstream file(path);
  if (!file) {
    Log::Error("Cannot read the atlas {}", path);
    return;
  }
  std::stringstream text;
  text << file.rdbuf();
  for (AtlasEntry& entry : ParseAtlas(text.str(), path)) {
    // Reads page sizes up to the one needed: a first entry on page 2 fetches pages 0, 1 and 2.
    while (Count(state.pageSizes) <= entry.page) {
      const std::optional<PixelFileInfo> info = ReadPixelFileInfo(PagePath(folder, Count(state.pageSizes)));
      state.pageSizes.push_back(info ? info->size : Vec2i(0));
    }
    const Vec2 pageSize = state.pageSizes[entry.page];
    // Leaves out sprites of an unreadable page, which also avoids dividing by 0.
    if (pageSize.x <= 0) continue;
    SpriteInfo info;
    info.page = entry.page;
    // min.y is the rectangle's far edge and max.y its near one, so v runs against the pixel rows.
    // On a 100 by 200 page, a 30 by 40 picture at (10, 20) gets min (0.1, 0.3) and max (0.4, 0.1).
    info.uv.min = Vec2(entry.pixel.x, entry.pixel.y + entry.pixelSize.y) / pageSize;
    info.uv.max = Vec2(entry.pixel.x + entry.pixelSize.x, entry.pixel.y) / pageSize;
    info.size = entry.size;
    info.border = entry.border;
    // A repeated name replaces the earlier entry. The name is then taken from the map's key, since
    // entry.name has been given up and the key stays in place.
    const auto [place, isNew] = state.sprites.insert_or_assign(std::move(entry.name), info);
    place->second.name = place->first;
  }
  state.pages.resize(state.pageSizes.size());
  state.isPageTried.resize(state.pageSizes.size());
}

AtlasState& State() {
  AtlasState& state = PerRun<AtlasState>();
  if (!state.isLoaded) LoadInto(state, Paths::Assets() + "/art");
  return state;
}

const SpriteInfo* Find(std::string_view name) {
  AtlasState& state = State();
  const auto found = state.sprites.find(name);
  return found == state.sprites.end() ? nullptr : &found->second;
}

// The whole word has to be the number: "12px" is refused, not read as 12.
template <class Number>
bool ReadNumber(std::istringstream& line, Number& number) {
  std::string word;
  if (!(line >> word)) return false;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  return error == std::errc() && stop == end;
}

}  // namespace

std::vector<AtlasEntry> ParseAtlas(std::string_view text, std::string_view source) {
  std::vector<AtlasEntry> entries;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream words(line);
    AtlasEntry entry;
    std::string rest;
    // A line is twelve words: name, page, then pixel, pixelSize and size as pairs, and four border
    // numbers. A thirteenth word makes `rest` readable and rejects the line.
    const bool isRead = static_cast<bool>(words >> entry.name) && ReadNumber(words, entry.page) &&
                        ReadNumber(words, entry.pixel.x) && ReadNumber(words, entry.pixel.y) &&
                        ReadNumber(words, entry.pixelSize.x) && ReadNumber(words, entry.pixelSize.y) &&
                        ReadNumber(words, entry.size.x) && ReadNumber(words, entry.size.y) &&
                        ReadNumber(words, entry.border.x) && ReadNumber(words, entry.border.y) &&
                        ReadNumber(words, entry.border.z) && ReadNumber(words, entry.border.w) && !(words >> rest);
    const bool isSound = isRead && entry.page >= 0 && entry.pixel.x >= 0 && entry.pixel.y >= 0 &&
                         entry.pixelSize.x > 0 && entry.pixelSize.y > 0;
    if (!isSound) {
      // A bad line costs only its own sprite; reading goes on.
      Log::Error("{}:{}: not an atlas line: {}", source, number, line);
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void Atlas::Load(const std::string& folder) {
  // Fetched directly instead of through State(), which would load the default folder first.
  AtlasState& state = PerRun<AtlasState>();
  // Sprites made before point into the old table, so it lives on until the run ends.
  state.retired.push_back(std::move(state.sprites));
  // A moved-from map is valid but not promised to be empty. The move itself hands over the nodes,
  // so old pointers hold.
  state.sprites.clear();
  state.pageSizes.clear();
  state.pages.clear();
  state.isPageTried.clear();
  LoadInto(state, folder);
}

const Texture* Atlas::Page(int page) {
  AtlasState& state = State();
  if (page < 0 || page >= Count(state.pages)) return nullptr;
  if (!state.isPageTried[page]) {
    // Marked before loading, so a page that fails stays null and is not tried at each call.
    state.isPageTried[page] = true;
    state.pages[page] = Texture::FromPixelFile(PagePath(state.folder, page));
  }
  return state.pages[page].get();
}

// An unknown name is logged and leaves a sprite without info, whose Page() is null.
Sprite::Sprite(std::string_view name) : _info(Find(name)) {
  if (!_info) Log::Error("No picture named {} in the atlas", name);
}

bool Sprite::Exists(std::string_view name) { return Find(name) != nullptr; }

const Texture* Sprite::Page() const { return _info ? Atlas::Page(_info->page) : nullptr; }

}  // namespace popcomb
