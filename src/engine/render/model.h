// A low-poly model as a text file describes it: named groups of solids (mesh_shapes.h), each group one mesh
// about its own pivot, so that a group can move on its own (a windmill's sails, a door), and named points.
//
// A model file is JSON:
//
//   { "colors": { "wall": "#f4e3c8", "roof": "#d9534f" },
//     "groups": [
//       { "name": "body", "parts": [
//         { "name": "walls", "shape": "box", "size": [4, 3, 3], "color": "wall" },
//         { "name": "roof", "shape": "roof", "size": [4.4, 1.6, 3.4], "at": [0, 3, 0], "color": "roof" },
//         { "name": "windows", "at": [-1, 1.2, -1.52], "repeat": [3, [1, 0, 0]], "parts": [
//           { "shape": "box", "size": [0.5, 0.7, 0.06], "color": "#5fa8d3" } ] },
//         { "model": "props/lamp", "at": [2.5, 0, -2], "turn": [0, 45, 0] } ] },
//       { "name": "sails", "pivot": [0, 5, -1.6], "parts": [ ... ] } ],
//     "points": { "label": [0, 6, 0] } }
//
// A part is a solid (`shape`), a nest of parts (`parts`) or another model file (`model`, by its name under the
// same folder, without ".json"). Every one may have `name`, `at` (where it stands), `turn` (degrees about x, y
// and z), `scale` (a number or three) and `repeat` ([count, step]: copies, each moved on by the step). A solid
// also has `size`, `color` (a name from `colors`, "#rrggbb" or "#rrggbbaa"), `topColor` (its top corners blend
// to it), `top` and `sides`. Unknown keys, shapes, colours or models, sizes below zero and models that include
// themselves are refused, with the file and the part named.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace popcomb {

// A model file that cannot be used: what() names the file, the part and what is wrong with it.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ModelGroup {
  std::string name;
  // Where the group's origin sits in the model; its mesh is about that point.
  Vec3 pivot{0};
  std::shared_ptr<const Mesh> mesh;
};

struct Model {
  std::vector<ModelGroup> groups;
  std::map<std::string, Vec3, std::less<>> points;

  const ModelGroup* Group(std::string_view name) const;
  // The box around every group, in model space; zero for an empty model.
  std::pair<Vec3, Vec3> Bounds() const;
};

// Reads the text of another model by its name, for `model` parts; throws ModelError when there is none.
using ModelReader = std::function<std::string(const std::string& name)>;

// Builds a model from its text. Errors name it by `name` as its file: "earth/bakery.json: part 'body/roof': ...".
Model ParseModel(std::string_view text, const std::string& name, const ModelReader& read);

// Models by name from a folder ("earth/bakery" is FOLDER/earth/bakery.json), each read and built once a run. A
// name may hold letters, digits, '_', '-' and '/' between parts; anything else is refused.
class ModelLibrary {
 public:
  explicit ModelLibrary(std::string folder);

  std::shared_ptr<const Model> Get(const std::string& name);
  const std::string& Folder() const { return _folder; }

 private:
  std::string _folder;
  std::map<std::string, std::shared_ptr<const Model>, std::less<>> _models;
};

// True for a name a library will look up.
bool IsModelName(std::string_view name);

}  // namespace popcomb
