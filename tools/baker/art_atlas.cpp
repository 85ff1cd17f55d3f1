/*
 * Turns a folder of SVG pictures into atlas pages of raw pixels and a text file that says where
 * each picture lies. BakeAtlas draws the pictures with Rasterise, sorts them by page group, lets
 * Pack give each a page and a place, and has Blit copy the pixels into the page buffers that are
 * saved. The Picture records carry the results from step to step, so sizes must be known before
 * packing and places before blitting. Bad input throws, and drawing and packing finish before the
 * output folder is touched.
 */
#include "tools/baker/art_atlas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <stb_rect_pack.h>

#include "engine/assets/pixel_file.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

// Where pixel (x, y) of an image `width` pixels wide starts among its RGBA bytes.
size_t ByteOf(int x, int y, int width) {
  return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
}

// The width and height are screen units; pixelWidth and pixelHeight are whole pixels, rounded up.
// The page stays -1 until Pack places the picture, and x and y are then the corner of the picture
// itself, inside its padding.
struct Picture {
  std::string name;
  double width = 0;
  double height = 0;
  std::array<double, 4> slice{};  // left bottom right top
  int pixelWidth = 0;
  int pixelHeight = 0;
  std::vector<uint8_t> rgba;
  int page = -1;
  int x = 0;
  int y = 0;
};

std::string ReadText(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Only the opening tag of the first svg element is searched, so a data-slice further in is not
// taken. Without the attribute all four borders are 0; with it, four sizes of 0 or more must
// follow, parted by spaces: "8 8 8" and "8,8,8,8" are both refused.
std::array<double, 4> SliceOf(const fs::path& path) {
  const std::string text = ReadText(path);
  std::smatch root;
  if (!std::regex_search(text, root, std::regex("<svg\\b[^>]*>")))
    throw std::runtime_error(path.string() + ": no <svg> element");
  const std::string tag = root.str();
  std::smatch slice;
  std::array<double, 4> borders{};
  if (!std::regex_search(tag, slice, std::regex("data-slice\\s*=\\s*\"([^\"]*)\""))) return borders;
  std::istringstream words(slice[1].str());
  for (double& border : borders) {
    if (!(words >> border) || border < 0)
      throw std::runtime_error(path.string() + ": data-slice wants four sizes: left bottom right top");
  }
  return borders;
}

// `size`, when given, replaces the SVG's own width and height: pictures from outside the art folder are drawn at the
// size the game wants them.
Picture Rasterise(const fs::path& path, const std::string& name, std::optional<std::array<double, 2>> size = {}) {
  Picture picture;
  picture.name = name;
  picture.slice = size ? std::array<double, 4>{} : SliceOf(path);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!handle) {
    const std::string message = path.string() + ": " + (error ? error->message : "cannot read");
    if (error) g_error_free(error);
    throw std::runtime_error(message);
  }
  gdouble width = 0;
  gdouble height = 0;
  // Checked even when a given size replaces these values just below. The handle is a plain C
  // object, so each throw while it is held must release it first.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
    g_object_unref(handle);
    throw std::runtime_error(path.string() + ": the root element needs a width and a height");
  }
  if (size) {
    width = (*size)[0];
    height = (*size)[1];
  }
  picture.width = width;
  picture.height = height;
  picture.pixelWidth = static_cast<int>(std::ceil(width * kPixelsPerUnit));
  picture.pixelHeight = static_cast<int>(std::ceil(height * kPixelsPerUnit));
  // Pack depends on this check: a picture too big for an empty page would be put off to the next
  // one for ever, and its loop would not end.
  if (picture.pixelWidth + 2 * kPadding > kPageSize || picture.pixelHeight + 2 * kPadding > kPageSize) {
    g_object_unref(handle);
    throw std::runtime_error(path.string() + ": larger than an atlas page");
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.pixelWidth, picture.pixelHeight);
  cairo_t* cairo = cairo_create(surface);
  // The viewport keeps the exact size while the surface is rounded up, so a fractional size leaves
  // the last column or row partly covered instead of stretching the picture.
  const RsvgRectangle viewport{0, 0, width * kPixelsPerUnit, height * kPixelsPerUnit};
  const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
  cairo_destroy(cairo);
  g_object_unref(handle);
  if (!drawn) {
    cairo_surface_destroy(surface);
    const std::string message = path.string() + ": " + (error ? error->message : "cannot draw");
    if (error) g_error_free(error);
    throw std::runtime_error(message);
  }
  cairo_surface_flush(surface);
  // Cairo keeps premultiplied native-endian ARGB words; the page wants straight RGBA bytes.
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  picture.rgba.resize(ByteOf(0, picture.pixelHeight, picture.pixelWidth));
  for (int y = 0; y < picture.pixelHeight; ++y) {
    for (int x = 0; x < picture.pixelWidth; ++x) {
      uint32_t word = 0;
      // Read as a whole word, so the shifts below find the same channels whatever the machine's
      // byte order: alpha in the top 8 bits, then red, green and blue at 16, 8 and 0.
      std::copy_n(data + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&word));
      const uint32_t alpha = word >> 24U;
      uint8_t* out = &picture.rgba[ByteOf(x, y, picture.pixelWidth)];
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t value = (word >> (16U - 8U * static_cast<uint32_t>(channel))) & 0xFFU;
        // Undoes the premultiplying, rounded to the nearest: a value of 64 under alpha 128 gives
        // (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, and the min keeps the result
        // within a byte.
        out[channel] =
            static_cast<uint8_t>(alpha == 0 ? 0 : std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha));
      }
      out[3] = static_cast<uint8_t>(alpha);
    }
  }
  cairo_surface_destroy(surface);
  return picture;
}

// The pictures `first` to `last` go onto pages of their own, filled one at a time; what does not fit waits for the
// next. Returns each new page's height: the rows its pictures reach, so a page that is not full is cut short.
std::vector<int> Pack(std::vector<Picture>& pictures, size_t first, size_t last, int firstPage) {
  std::vector<int> heights;
  std::vector<size_t> waiting;
  for (size_t i = first; i < last; ++i) waiting.push_back(i);
  while (!waiting.empty()) {
    // With a node for each pixel of the page's width, the packer need not round widths up to save
    // nodes.
    std::vector<stbrp_node> nodes(kPageSize);
    stbrp_context context;
    stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), static_cast<int>(nodes.size()));
    std::vector<stbrp_rect> rects(waiting.size());
    for (size_t i = 0; i < waiting.size(); ++i) {
      const Picture& picture = pictures[waiting[i]];
      rects[i].id = static_cast<int>(waiting[i]);
      rects[i].w = picture.pixelWidth + 2 * kPadding;
      rects[i].h = picture.pixelHeight + 2 * kPadding;
    }
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    std::vector<size_t> left;
    int height = 0;
    for (const stbrp_rect& rect : rects) {
      Picture& picture = pictures[static_cast<size_t>(rect.id)];
      if (!rect.was_packed) {
        left.push_back(static_cast<size_t>(rect.id));
        continue;
      }
      // heights has no entry for the page being filled yet, so its size is this page's place
      // within the group.
      picture.page = firstPage + static_cast<int>(heights.size());
      picture.x = rect.x + kPadding;
      picture.y = rect.y + kPadding;
      height = std::max(height, rect.y + rect.h);
    }
    std::sort(left.begin(), left.end());
    waiting = std::move(left);
    // Rounds up to a multiple of kPageRows without passing the page size: with rows of 16, a
    // height of 40 gives 55 / 16 * 16 = 48.
    heights.push_back(std::min(kPageSize, (height + kPageRows - 1) / kPageRows * kPageRows));
  }
  return heights;
}

// The folders of content/art/pages.txt, a group a line, each to its group's number; the rest come after them all.
std::map<std::string, int> ReadPageGroups(const fs::path& path) {
  std::map<std::string, int> groups;
  std::ifstream file(path);
  std::string line;
  int group = 0;
  while (std::getline(file, line)) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream folders(line);
    for (std::string folder; folders >> folder;) {
      if (!groups.emplace(folder, group).second) {
        throw std::runtime_error(path.string() + ": the folder " + folder + " is in two groups");
      }
    }
    ++group;
  }
  return groups;
}

// The folder is the part of the name before the first slash, or the whole name when there is none.
// Each group has at least one folder, so its number is below groups.size(); size + 1 therefore
// puts the unlisted pictures last, together in one group.
int GroupOf(const std::map<std::string, int>& groups, const std::string& name) {
  const auto found = groups.find(name.substr(0, name.find('/')));
  return found == groups.end() ? static_cast<int>(groups.size()) + 1 : found->second;
}

// Fills the padding too, by repeating the nearest edge pixel, so sampling between pixels at the
// border mixes in the picture's own colour and not a neighbour's. Pack reserved this margin, so
// the writes stay inside the page.
void Blit(const Picture& picture, std::vector<uint8_t>& page) {
  for (int y = -kPadding; y < picture.pixelHeight + kPadding; ++y) {
    for (int x = -kPadding; x < picture.pixelWidth + kPadding; ++x) {
      const int fromX = std::clamp(x, 0, picture.pixelWidth - 1);
      const int fromY = std::clamp(y, 0, picture.pixelHeight - 1);
      const uint8_t* from = &picture.rgba[ByteOf(fromX, fromY, picture.pixelWidth)];
      uint8_t* to = &page[ByteOf(picture.x + x, picture.y + y, kPageSize)];
      std::copy_n(from, 4, to);
    }
  }
}

std::string Format(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

void WritePage(const std::string& path, int height, const std::vector<uint8_t>& pixels) {
  if (!popcomb::WritePixelFile(path, {kPageSize, height}, pixels)) throw std::runtime_error("Cannot write " + path);
}

}  // namespace

// Split at the first = but at the last @ and the last x, so the name and the path may hold an x
// themselves: ui/box=art/max.svg@64x32 gives the name ui/box, the file art/max.svg and a size of
// 64 by 32.
ExtraPicture ParseExtraPicture(const std::string& text) {
  const size_t equals = text.find('=');
  const size_t at = text.rfind('@');
  const size_t by = text.rfind('x');
  if (equals == std::string::npos || at == std::string::npos || by == std::string::npos || !(equals < at && at < by)) {
    throw std::runtime_error("An extra picture is name=file.svg@WIDTHxHEIGHT, not " + text);
  }
  ExtraPicture extra;
  extra.name = text.substr(0, equals);
  extra.file = text.substr(equals + 1, at - equals - 1);
  extra.width = std::stod(text.substr(at + 1, by - at - 1));
  extra.height = std::stod(text.substr(by + 1));
  if (extra.name.empty() || extra.width <= 0 || extra.height <= 0)
    throw std::runtime_error("Bad extra picture " + text);
  return extra;
}

void BakeAtlas(const std::string& artFolder, const std::string& outFolder, const std::vector<ExtraPicture>& extras) {
  if (!fs::is_directory(artFolder)) throw std::runtime_error("Missing art folder " + artFolder);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(artFolder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  std::vector<Picture> pictures;
  for (const fs::path& file : files) {
    std::string name = fs::relative(file, artFolder).replace_extension().generic_string();
    pictures.push_back(Rasterise(file, name));
  }
  for (const ExtraPicture& extra : extras) {
    if (!fs::is_regular_file(extra.file)) throw std::runtime_error("Missing picture " + extra.file);
    pictures.push_back(Rasterise(extra.file, extra.name, std::array<double, 2>{extra.width, extra.height}));
  }
  // What is drawn together shares pages, so a screen loads only the pages of the groups it draws from.
  const std::map<std::string, int> groups = ReadPageGroups(fs::path(artFolder) / "pages.txt");
  // The loop below needs each group as one unbroken run, which this order gives. Names settle the
  // order inside a group, so the pages do not depend on how the folder happened to be listed.
  std::sort(pictures.begin(), pictures.end(), [&groups](const Picture& a, const Picture& b) {
    const int groupA = GroupOf(groups, a.name);
    const int groupB = GroupOf(groups, b.name);
    return groupA != groupB ? groupA < groupB : a.name < b.name;
  });
  std::vector<int> heights;
  for (size_t first = 0; first < pictures.size();) {
    size_t last = first;
    while (last < pictures.size() && GroupOf(groups, pictures[last].name) == GroupOf(groups, pictures[first].name)) {
      ++last;
    }
    // The size of heights is the number of pages so far, so each group starts on a fresh page and
    // a page's number is its index in heights.
    const std::vector<int> more = Pack(pictures, first, last, static_cast<int>(heights.size()));
    heights.insert(heights.end(), more.begin(), more.end());
    first = last;
  }
  const int pageCount = static_cast<int>(heights.size());
  // Sorted by name alone for atlas.txt; the pictures carry their own places, so moving them now
  // loses nothing.
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.name < b.name; });

  fs::create_directories(outFolder);
  // Pages of an earlier bake go first, or an atlas with fewer pages would leave old ones behind.
  for (const auto& entry : fs::directory_iterator(outFolder)) {
    if (entry.path().filename().string().starts_with("page_")) fs::remove(entry.path());
  }
  for (int page = 0; page < pageCount; ++page) {
    std::vector<uint8_t> pixels(ByteOf(0, heights[page], kPageSize), 0);
    for (const Picture& picture : pictures) {
      if (picture.page == page) Blit(picture, pixels);
    }
    WritePage(outFolder + "/page_" + std::to_string(page) + ".px", heights[page], pixels);
  }
  std::ofstream atlas(outFolder + "/atlas.txt");
  atlas << "# Baked from the SVG files under content/art. Sizes are screen units; x y w h are page pixels.\n"
        << "# name page x y w h width height left bottom right top\n";
  for (const Picture& picture : pictures) {
    atlas << picture.name << ' ' << picture.page << ' ' << picture.x << ' ' << picture.y << ' ' << picture.pixelWidth
          << ' ' << picture.pixelHeight << ' ' << Format(picture.width) << ' ' << Format(picture.height);
    for (const double border : picture.slice) atlas << ' ' << Format(border);
    atlas << '\n';
  }
  // Closing writes out what is still buffered, so a failure at that point also shows in the check
  // below.
  atlas.close();
  if (!atlas) throw std::runtime_error("Cannot write " + outFolder + "/atlas.txt");
}

}  // namespace baker
