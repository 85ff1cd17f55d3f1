/*
 * Parses model texts into groups of meshes and checks the geometry, the error messages and the
 * loading from a folder. Most tests call ParseModel with a reader from ReaderOf, which serves
 * included models from memory, so they need no disk. The last one writes a real file and goes
 * through ModelLibrary. Failures are expected as ModelError, whose text leads from the file to the
 * part at fault.
 */
#include "engine/render/model.h"

#include <filesystem>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using testing::HasSubstr;

// Model texts by name, standing for the files of a folder.
ModelReader ReaderOf(std::map<std::string, std::string> files) {
  // The map is moved into the closure, so the reader owns its texts and can outlive this call. An
  // absent name throws, as a failed file read would, and the tests look for that message.
  return [files = std::move(files)](const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) throw ModelError("no file " + name);
    return found->second;
  };
}

// Neither part gives its sides, so the default count applies. The globe's base sits at y = 2 and
// it is 0.5 high, so the lamp's top is at 2.5.
constexpr const char* kLamp = R"({ "groups": [ { "name": "lamp", "parts": [
    { "shape": "cylinder", "size": [0.2, 2, 0.2], "color": "#303030" },
    { "shape": "sphere", "size": [0.5, 0.5, 0.5], "at": [0, 2, 0], "color": "#ffe080" } ] } ] })";

TEST(ModelTest, GroupsNestRepeatIncludeAndKeepTheirPivots) {
  const std::string house = R"({
    "colors": { "wall": "#f4e3c8" },
    "groups": [
      { "name": "body", "parts": [
        { "name": "walls", "shape": "box", "size": [4, 3, 3], "color": "wall" },
        { "name": "windows", "at": [-1, 1, -1.6], "repeat": [3, [1, 0, 0]], "parts": [
          { "shape": "box", "size": [0.5, 0.5, 0.1], "color": "#5fa8d3" } ] },
        { "name": "lamp", "model": "props/lamp", "at": [3, 0, 0], "scale": 2 } ] },
      { "name": "sails", "pivot": [0, 5, 0], "parts": [
        { "shape": "box", "size": [0.2, 2, 0.1], "at": [0, 5, 0], "color": "#ffffff" } ] } ],
    "points": { "label": [0, 7, 0] } })";
  const Model model = ParseModel(house, "town/house", ReaderOf({{"props/lamp", kLamp}}));
  ASSERT_EQ(model.groups.size(), 2U);
  const ModelGroup* body = model.Group("body");
  ASSERT_NE(body, nullptr);
  const int boxTriangles = 16;
  // Both lamp parts have 12 sides: the cylinder takes 48 triangles and the sphere 24 + 96 = 120,
  // together 168. The four boxes, one wall and three repeated windows, add 64, so the body has 232
  // triangles and 696 indices.
  const int lampTriangles = 12 * 4 + (12 * 2 + 12 * 4 * 2);
  EXPECT_EQ(static_cast<int>(body->mesh->indices.size()), (boxTriangles * 4 + lampTriangles) * 3);
  // The lamp is twice its size: its globe's top stands at 2 x 2.5.
  EXPECT_NEAR(body->mesh->Bounds().second.y, 5, 1e-4F);
  // The lamp stands at x = 3 and its globe's radius doubles from 0.25 to 0.5, reaching past the
  // walls, which end at 2.
  EXPECT_NEAR(body->mesh->Bounds().second.x, 3.5F, 1e-4F);
  // The sails' mesh is about their pivot, so they turn in place.
  const ModelGroup* sails = model.Group("sails");
  ASSERT_NE(sails, nullptr);
  EXPECT_EQ(sails->pivot, Vec3(0, 5, 0));
  EXPECT_NEAR(sails->mesh->Bounds().first.y, 0, 1e-4F);
  // The model's bounds put the pivot back: the sails' 2 units of height on top of 5 make 7, above
  // the lamp's 5.
  EXPECT_NEAR(model.Bounds().second.y, 7, 1e-4F);
  EXPECT_EQ(model.points.at("label"), Vec3(0, 7, 0));
}

TEST(ModelTest, BrokenFilesAreRefusedNamingTheFileAndThePart) {
  struct Broken {
    const char* text;
    const char* message;
  };
  // A part without a name is called by its index, as in 'a/0'. The messages are fragments, so a
  // case spells out just the words that matter to it.
  const Broken cases[] = {
      {R"({ "groups": [ { "name": "a", "parts": [ { "name": "roof", "shape": "rooff", "color": "#fff000" } ] } ] })",
       "town/house.json: part 'a/roof': unknown shape \"rooff\""},
      {R"({ "groups": [ { "name": "a", "parts": [ { "shape": "box", "colour": "#ffffff" } ] } ] })",
       "part 'a/0': unknown key \"colour\""},
      {R"({ "groups": [ { "name": "a", "parts": [ { "shape": "box", "color": "wall" } ] } ] })",
       "part 'a/0': no colour \"wall\""},
      {R"({ "groups": [ { "name": "a", "parts": [ { "shape": "box", "size": [1, -1, 1], "color": "#ffffff" } ] } ] })",
       "\"size\" is 0 or more"},
      {R"({ "groups": [ { "name": "a", "parts": [ { "shape": "box", "size": [1, 1], "color": "#ffffff" } ] } ] })",
       "\"size\" is three numbers"},
      {R"({ "groups": [ { "name": "a", "parts": [ { "model": "town/house" } ] } ] })",
       "model \"town/house\" includes itself"},
      {R"({ "groups": [ { "name": "a", "parts": [ { "model": "../secrets" } ] } ] })", "\"model\" names a model"},
      {R"({ "groups": [ { "name": "a", "parts": [ { "model": "props/none" } ] } ] })", "no file props/none"},
      {R"({ "groups": [ { "name": "a", "parts": [ { "shape": "box", "parts": [], "color": "#ffffff" } ] } ] })",
       "one of \"shape\", \"parts\" or \"model\""},
      {R"({ "groups": [ { "name": "a", "parts": [] }, { "name": "a", "parts": [] } ] })", "two groups"},
      {R"({ "groups": [ { "name": "a", "parts": [ { "shape": "box", "color": "#ffffff", "repeat": [0, [1, 0, 0]] } ] } ] })",
       "\"repeat\" counts 1"},
      {R"({ "groups": [ ] })", "at least one group"},
      {R"({ "groups": [ { "name": "a", "parts": [ )", "town/house.json"},
  };
  // The reader does know "town/house", so the model that includes itself has to be refused for the
  // cycle and cannot fail as a missing file.
  const ModelReader read = ReaderOf({{"town/house", "{}"}});
  for (const Broken& broken : cases) {
    try {
      ParseModel(broken.text, "town/house", read);
      // Reached only when nothing was thrown; the loop then goes on, so one accepted text does not
      // hide the others.
      ADD_FAILURE() << "accepted " << broken.text;
    } catch (const ModelError& error) {
      EXPECT_THAT(error.what(), HasSubstr(broken.message));
      EXPECT_THAT(error.what(), HasSubstr("town/house.json"));
    }
  }
}

TEST(ModelTest, AnIncludedModelsErrorNamesBothFiles) {
  const ModelReader read =
      ReaderOf({{"props/lamp", R"({ "groups": [ { "name": "x", "parts": [ { "shape": 3 } ] } ] })"}});
  try {
    ParseModel(R"({ "groups": [ { "name": "a", "parts": [ { "name": "lamp", "model": "props/lamp" } ] } ] })",
               "town/house", read);
    ADD_FAILURE();
  } catch (const ModelError& error) {
    // The including file and part come first and the included file's own message follows, so the
    // text reads as a path to the fault.
    EXPECT_THAT(error.what(), HasSubstr("town/house.json: part 'a/lamp': props/lamp.json: part 'x/0'"));
  }
}

TEST(ModelTest, ALibraryReadsEachFileOnceAndRefusesNamesOutsideItsFolder) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() + "/props");
  folder.Write("props/lamp.json", kLamp);
  // Names are given to the library without the extension: "props/lamp" finds the props/lamp.json
  // written above.
  ModelLibrary library(folder.Path());
  const std::shared_ptr<const Model> lamp = library.Get("props/lamp");
  // The same pointer, not just an equal model, shows that the second call did not parse the file
  // again.
  EXPECT_EQ(library.Get("props/lamp"), lamp);
  EXPECT_THROW(library.Get("props/missing"), ModelError);
  EXPECT_THROW(library.Get("../props/lamp"), ModelError);
  // In turn: empty, absolute, an empty segment, a trailing slash, a space and a dot. Refusing dots
  // also rules out climbing to a parent folder.
  for (const char* name : {"", "/etc/passwd", "a//b", "a/", "a b", "a.json"}) EXPECT_FALSE(IsModelName(name)) << name;
  EXPECT_TRUE(IsModelName("harbour/light-house_2"));
}

}  // namespace
}  // namespace popcomb
