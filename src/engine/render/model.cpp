/*
 * Turns a model's JSON text into meshes, one for each group, and keeps the models a folder has
 * yielded. ParseModel starts a ModelParser, whose ReadParts and ReadPart call each other down the
 * nest of parts, carrying one matrix that takes the current part into its group's mesh. An
 * included model is built by a further parser that shares the reader and the list of files still
 * being read; its triangles are then copied into the including mesh. Whatever is refused throws
 * ModelError, so a caller gets a whole model or none.
 */
#include "engine/render/model.h"

#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/json/json.h"
#include "engine/render/mesh_shapes.h"

namespace popcomb {
namespace {

constexpr int kMaxRepeat = 200;
constexpr int kMaxDepth = 16;

const std::set<std::string_view> kModelKeys{"colors", "groups", "points"};
const std::set<std::string_view> kGroupKeys{"name", "pivot", "parts"};
const std::set<std::string_view> kPlacedKeys{"name", "at", "turn", "scale", "repeat"};
const std::set<std::string_view> kSolidKeys{"shape", "size", "color", "topColor", "top", "sides"};

// Reads one model, with the models it includes. Every error names the file and the part it is in.
class ModelParser {
 public:
  // Both arguments are kept by reference and must outlive the parser. Parsers of included models
  // get the same `including` list, which is how a cycle through several files is seen.
  ModelParser(const ModelReader& read, std::vector<std::string>& including) : _read(read), _including(including) {}

  Model Parse(std::string_view text, const std::string& name) {
    // Set before anything is read, because Fail and the JSON parser put it in their messages.
    _source = name + ".json";
    Json::Value root;
    try {
      root = Json::Parse(text, _source);
    } catch (const std::runtime_error& error) {
      // Rethrown as ModelError, the one type that IncludedModel catches to add the place of the
      // include.
      throw ModelError(error.what());
    }
    if (!root.is_object()) Fail("", "a model is an object with \"groups\"");
    CheckKeys(root, kModelKeys, "");
    // Colours come before the groups: ReadColor looks names up while the parts are being built.
    if (root.contains("colors")) ReadColors(root["colors"]);
    Model model;
    const Json::Value& groups = Member(root, "groups", "");
    if (!groups.is_array() || groups.empty()) Fail("", "\"groups\" is a list of at least one group");
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < groups.size(); ++i) {
      const Json::Value& group = groups[i];
      const std::string where = fmt::format("group {}", i);
      if (!group.is_object()) Fail(where, "a group is an object with \"name\" and \"parts\"");
      CheckKeys(group, kGroupKeys, where);
      const Json::Value& name = Member(group, "name", where);
      if (!name.is_string() || name.get<std::string>().empty()) Fail(where, "\"name\" is a text");
      ModelGroup built;
      built.name = name.get<std::string>();
      const std::string path = built.name;
      // Names must differ because Group() returns the first match, so a second group of the same
      // name could never be reached.
      if (!names.insert(built.name).second) Fail(path, "two groups have this name");
      if (group.contains("pivot")) built.pivot = ReadVec3(group["pivot"], path, "pivot");
      auto mesh = std::make_shared<Mesh>();
      // Parts are written in model space, and moving them by minus the pivot leaves the mesh about
      // the pivot. With a pivot of [0, 5, 0], a part at height 5 is stored at height 0. Bounds and
      // AppendModel add the pivot back.
      ReadParts(Member(group, "parts", path), *mesh, glm::translate(Mat4(1), -built.pivot), path, 0);
      built.mesh = std::move(mesh);
      model.groups.push_back(std::move(built));
    }
    if (root.contains("points")) {
      const Json::Value& points = root["points"];
      if (!points.is_object()) Fail("points", "\"points\" is an object of named places");
      for (const auto& [name, place] : points.items()) model.points[name] = ReadVec3(place, "points", name);
    }
    return model;
  }

 private:
  // Never returns, and callers rely on it: they go on to use the value just checked, and ReadColor
  // ends on this call without a return.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    if (where.empty()) throw ModelError(fmt::format("{}: {}", _source, what));
    throw ModelError(fmt::format("{}: part '{}': {}", _source, where, what));
  }

  const Json::Value& Member(const Json::Value& object, const char* key, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end()) Fail(where, fmt::format("\"{}\" is missing", key));
    return *found;
  }

  // Refuses the first key found in neither set, so a misspelt key is an error and not a silent
  // default. `alsoAllowed` adds the keys of one kind of part to those that every part may have.
  void CheckKeys(const Json::Value& object, const std::set<std::string_view>& allowed, const std::string& where,
                 const std::set<std::string_view>* alsoAllowed = nullptr) const {
    for (const auto& [key, value] : object.items()) {
      if (allowed.contains(key) || (alsoAllowed && alsoAllowed->contains(key))) continue;
      Fail(where, fmt::format("unknown key \"{}\"", key));
    }
  }

  float ReadNumber(const Json::Value& value, const std::string& where, std::string_view key) const {
    if (!value.is_number()) Fail(where, fmt::format("\"{}\" is a number", key));
    return value.get<float>();
  }

  Vec3 ReadVec3(const Json::Value& value, const std::string& where, std::string_view key) const {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number()) {
      Fail(where, fmt::format("\"{}\" is three numbers", key));
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  }

  void ReadColors(const Json::Value& colors) {
    if (!colors.is_object()) Fail("colors", "\"colors\" is an object of named colours");
    for (const auto& [name, value] : colors.items()) {
      const std::optional<Color> color = value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
      if (!color) Fail("colors", fmt::format("colour \"{}\" is not \"#rrggbb\" or \"#rrggbbaa\"", name));
      // The colours belong to this parser alone, so an included model sees its own names and not
      // those of the file that includes it.
      _colors[name] = *color;
    }
  }

  Color ReadColor(const Json::Value& value, const std::string& where, std::string_view key) const {
    if (!value.is_string()) Fail(where, fmt::format("\"{}\" is a colour's name or \"#rrggbb\"", key));
    const std::string text = value.get<std::string>();
    // Names are tried before hex, so a name defined in "colors" wins even if it is spelt like a
    // hex colour.
    if (const auto named = _colors.find(text); named != _colors.end()) return named->second;
    if (const std::optional<Color> color = ParseHexColor(text)) return *color;
    Fail(where, fmt::format("no colour \"{}\"", text));
  }

  // The part's own pose within its parent, before any repeat.
  Mat4 PoseOf(const Json::Value& part, const std::string& where) const {
    // Each step multiplies on the right, so a point is scaled first, then turned, then moved. `at`
    // is therefore in the parent's units, untouched by the part's own turn and scale.
    Mat4 pose(1);
    if (part.contains("at")) pose = glm::translate(pose, ReadVec3(part["at"], where, "at"));
    if (part.contains("turn")) pose *= glm::mat4_cast(Euler(ReadVec3(part["turn"], where, "turn")));
    if (part.contains("scale")) {
      const Json::Value& scale = part["scale"];
      const Vec3 factor = scale.is_number() ? Vec3(scale.get<float>()) : ReadVec3(scale, where, "scale");
      // Zero would flatten the part, and a single negative factor would mirror it and reverse the
      // winding of its triangles.
      if (factor.x <= 0 || factor.y <= 0 || factor.z <= 0) Fail(where, "\"scale\" is above 0");
      pose = glm::scale(pose, factor);
    }
    return pose;
  }

  // Adds each part of a list to `mesh`. `placement` takes the list's space to the mesh's, and
  // `path` grows with the nest to name parts in errors: the second part of group "body" is
  // "body/1", or "body/roof" if it has that name.
  void ReadParts(const Json::Value& parts, Mesh& mesh, const Mat4& placement, const std::string& path, int depth) {
    if (!parts.is_array()) Fail(path, "\"parts\" is a list");
    // A group's own list is depth 0, so 16 nests inside it pass and a 17th is refused. The count
    // starts again at 0 in an included model, where the check for self-inclusion is what ends the
    // recursion.
    if (depth > kMaxDepth) Fail(path, "parts are nested too deep");
    for (size_t i = 0; i < parts.size(); ++i) {
      const Json::Value& part = parts[i];
      std::string where = fmt::format("{}/{}", path, i);
      if (!part.is_object()) Fail(where, "a part is an object");
      if (const auto name = part.find("name"); name != part.end()) {
        if (!name->is_string()) Fail(where, "\"name\" is a text");
        where = fmt::format("{}/{}", path, name->get<std::string>());
      }
      // Without "repeat" the loop below runs once with no step.
      int count = 1;
      Vec3 step(0);
      if (part.contains("repeat")) {
        const Json::Value& repeat = part["repeat"];
        if (!repeat.is_array() || repeat.size() != 2 || !repeat[0].is_number_integer()) {
          Fail(where, "\"repeat\" is [count, [x, y, z]]");
        }
        count = repeat[0].get<int>();
        if (count < 1 || count > kMaxRepeat) Fail(where, fmt::format("\"repeat\" counts 1 to {}", kMaxRepeat));
        step = ReadVec3(repeat[1], where, "repeat");
      }
      const Mat4 pose = PoseOf(part, where);
      for (int copy = 0; copy < count; ++copy) {
        // The step is applied outside the part's pose, so copies move along the parent's axes
        // whatever the part's turn or scale. With `at` [-1, 0, 0] and `repeat` [3, [1, 0, 0]] the
        // copies stand at x = -1, 0 and 1.
        const Mat4 at = placement * glm::translate(Mat4(1), step * static_cast<float>(copy)) * pose;
        ReadPart(part, mesh, at, where, depth);
      }
    }
  }

  // Adds one copy of a part. The kind is settled first, since it decides which keys are allowed: a
  // nest or an include takes only the placing keys, so "color" on either is refused.
  void ReadPart(const Json::Value& part, Mesh& mesh, const Mat4& at, const std::string& where, int depth) {
    const int kinds = static_cast<int>(part.contains("shape")) + static_cast<int>(part.contains("parts")) +
                      static_cast<int>(part.contains("model"));
    if (kinds != 1) Fail(where, "a part has one of \"shape\", \"parts\" or \"model\"");
    if (part.contains("parts")) {
      static const std::set<std::string_view> kNest{"parts"};
      CheckKeys(part, kPlacedKeys, where, &kNest);
      ReadParts(part["parts"], mesh, at, where, depth + 1);
      return;
    }
    if (part.contains("model")) {
      static const std::set<std::string_view> kInclude{"model"};
      CheckKeys(part, kPlacedKeys, where, &kInclude);
      AppendModel(IncludedModel(part["model"], where), mesh, at);
      return;
    }
    CheckKeys(part, kPlacedKeys, where, &kSolidKeys);
    ShapePart solid;
    const Json::Value& shapeName = part["shape"];
    // A shape that is not a text becomes nullopt too and gets the same error as an unknown name,
    // which is why the message dumps the raw value.
    const std::optional<Shape> shape = shapeName.is_string() ? ShapeNamed(shapeName.get<std::string>()) : std::nullopt;
    if (!shape) Fail(where, fmt::format("unknown shape {}", Json::Dump(shapeName)));
    solid.shape = *shape;
    if (part.contains("size")) solid.size = ReadVec3(part["size"], where, "size");
    if (solid.size.x < 0 || solid.size.y < 0 || solid.size.z < 0) Fail(where, "\"size\" is 0 or more");
    solid.color = ReadColor(Member(part, "color", where), where, "color");
    if (part.contains("topColor")) solid.topColor = ReadColor(part["topColor"], where, "topColor");
    if (part.contains("top")) {
      solid.top = ReadNumber(part["top"], where, "top");
      if (solid.top < 0) Fail(where, "\"top\" is 0 or more");
    }
    if (part.contains("sides")) {
      if (!part["sides"].is_number_integer()) Fail(where, "\"sides\" is a whole number");
      solid.sides = part["sides"].get<int>();
      // Leaving "sides" out keeps 0, which takes the shape's own number. Writing 0 in the file is
      // refused, being below kMinSides.
      if (solid.sides < kMinSides || solid.sides > kMaxSides) {
        Fail(where, fmt::format("\"sides\" runs from {} to {}", kMinSides, kMaxSides));
      }
    }
    AddShape(mesh, solid, at);
  }

  // Finds or builds the model that a part names. The reference points into `_included`, a map
  // whose entries stay put when others are added, so it holds for as long as this parser does.
  const Model& IncludedModel(const Json::Value& nameValue, const std::string& where) {
    if (!nameValue.is_string() || !IsModelName(nameValue.get<std::string>())) {
      Fail(where, "\"model\" names a model: letters, digits, '_' and '-' between '/'");
    }
    const std::string name = nameValue.get<std::string>();
    // Repeated parts come here once for each copy, and the file is parsed only for the first.
    if (const auto done = _included.find(name); done != _included.end()) return done->second;
    // `_including` holds the chain of files now open, outermost first. If a includes b and b
    // includes a, the chain is {a, b} when a is met again, and it is refused before being read.
    for (const std::string& open : _including) {
      if (open == name) Fail(where, fmt::format("model \"{}\" includes itself", name));
    }
    Model model;
    try {
      const std::string text = _read(name);
      _including.push_back(name);
      ModelParser inner(_read, _including);
      model = inner.Parse(text, name);
      // Popped once the file is finished, so that another part may include it again. After an
      // error the name stays, which does no harm: the error travels up through every parser to the
      // caller of ParseModel, whose list goes with it.
      _including.pop_back();
    } catch (const ModelError& error) {
      // Each level puts its own file and part before the inner message, so the error reads as a
      // trail from the outer model to the faulty part.
      Fail(where, error.what());
    }
    return _included.emplace(name, std::move(model)).first->second;
  }

  // Every group of an included model, each at its pivot, into one mesh.
  static void AppendModel(const Model& model, Mesh& mesh, const Mat4& at) {
    for (const ModelGroup& group : model.groups) {
      const Mat4 place = at * glm::translate(Mat4(1), group.pivot);
      const Mesh& from = *group.mesh;
      // Corners are not shared in the copy: each triangle gets three new vertices, which lets it
      // have one flat normal.
      for (size_t i = 0; i + 2 < from.indices.size(); i += 3) {
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        Vec3 corners[3];
        for (size_t k = 0; k < 3; ++k) corners[k] = place * Vec4(from.positions[from.indices[i + k]], 1);
        // Worked out from the placed corners instead of turning the old normal, which an uneven
        // scale would leave no longer square to the face.
        const Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        // A triangle with no area has no direction to face, so it is left out. Nothing has been
        // pushed for it yet, and `first` is taken afresh for the next one.
        if (normal == Vec3(0)) continue;
        for (size_t k = 0; k < 3; ++k) {
          mesh.positions.push_back(corners[k]);
          mesh.normals.push_back(normal);
          mesh.colors.push_back(from.colors[from.indices[i + k]]);
          mesh.indices.push_back(first + static_cast<uint32_t>(k));
        }
      }
    }
    mesh.MarkChanged();
  }

  const ModelReader& _read;
  std::vector<std::string>& _including;
  std::string _source;
  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, Model, std::less<>> _included;
};

}  // namespace

const ModelGroup* Model::Group(std::string_view name) const {
  for (const ModelGroup& group : groups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

std::pair<Vec3, Vec3> Model::Bounds() const {
  bool isEmpty = true;
  Vec3 low(0);
  Vec3 high(0);
  for (const ModelGroup& group : groups) {
    if (!group.mesh || group.mesh->positions.empty()) continue;
    const auto [groupLow, groupHigh] = group.mesh->Bounds();
    // The first group with vertices sets the box outright. Growing it from the zero start would
    // always take in the origin: a lone group reaching from 5 to 7 would give 0 to 7.
    low = isEmpty ? groupLow + group.pivot : glm::min(low, groupLow + group.pivot);
    high = isEmpty ? groupHigh + group.pivot : glm::max(high, groupHigh + group.pivot);
    isEmpty = false;
  }
  return {low, high};
}

Model ParseModel(std::string_view text, const std::string& name, const ModelReader& read) {
  // The outermost model is in the chain from the start, so a file that includes it is caught as
  // well.
  std::vector<std::string> including{name};
  ModelParser parser(read, including);
  return parser.Parse(text, name);
}

// Accepts "earth/bakery" and refuses "/bakery", "earth/", "earth//bakery" and the empty name. A
// dot is not a word character, so no name can hold "..".
bool IsModelName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  char previous = '/';
  for (const char c : name) {
    const bool isWordChar =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!isWordChar && c != '/') return false;
    if (c == '/' && previous == '/') return false;
    previous = c;
  }
  return true;
}

ModelLibrary::ModelLibrary(std::string folder) : _folder(std::move(folder)) {}

std::shared_ptr<const Model> ModelLibrary::Get(const std::string& name) {
  if (const auto found = _models.find(name); found != _models.end()) return found->second;
  // Serves the named model and everything it includes, so both follow the same rule for names and
  // come from the same folder.
  const ModelReader read = [this](const std::string& wanted) {
    if (!IsModelName(wanted)) throw ModelError(fmt::format("\"{}\" is not a model's name", wanted));
    const std::string path = fmt::format("{}/{}.json", _folder, wanted);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ModelError(fmt::format("cannot read {}", path));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  };
  auto model = std::make_shared<const Model>(ParseModel(read(name), name, read));
  // Reached only when the whole model was built, so a failed one is tried again at the next call.
  // Models that were merely included are not entered under their own names.
  _models.emplace(name, model);
  return model;
}

}  // namespace popcomb
