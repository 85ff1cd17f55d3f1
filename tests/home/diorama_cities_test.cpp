// The cities as content describes them: the file's checks, and the shipped cities themselves, built whole.
#include "home/diorama_cities.h"

#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_city_view.h"
#include "home/diorama_mini_object_manager.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using testing::HasSubstr;

// These are lower bounds, so content can add cities and buildings without touching the test. The
// coming-soon city is exempt from the building count.
constexpr int kMinimumCities = 5;
constexpr int kMinimumBuildings = 5;
// Three corners a triangle: a building of fewer than a hundred faces is a bare box or two.
constexpr size_t kMinimumCorners = 300;

// Wraps one city in an otherwise complete file. The coming-soon entry is always acceptable, so
// when a file is refused the cause lies in the city passed in.
std::string File(const std::string& firstCity) {
  return R"({ "cities": [ )" + firstCity + R"( ],
    "comingSoon": { "cityName": "Soon", "buildings": [ { "model": "soon/plot" } ] } })";
}

TEST(DioramaCitiesTest, ACityReadsItsLookCostsAndPlaces) {
  const DioramaCitiesRecord record = ParseDioramaCities(File(R"({
      "cityName": "Earth", "costFactor": 2, "buildingSpeedFactor": 1.5, "lockedColor": "#10203080",
      "ground": { "size": [20, 24], "color": "#80c060" },
      "scenery": [ { "model": "props/tree", "at": [1, 0, 2], "turn": 30, "scale": 0.5 } ],
      "buildings": [ { "model": "earth/mill", "at": [0, 0, 5], "totalCost": 120,
                       "idle": [ { "group": "sails", "spin": [0, 0, 50] } ] } ] })"),
                                                        "cities.json");
  ASSERT_EQ(record.cities.size(), 1U);
  const DioramaCityRecord& earth = record.cities[0];
  EXPECT_EQ(earth.cityName, "Earth");
  EXPECT_FLOAT_EQ(earth.costFactor, 2);
  EXPECT_FLOAT_EQ(earth.buildingSpeedFactor, 1.5F);
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(earth.lockedColor.a, 128.0F / 255, 1e-4F);
  EXPECT_EQ(earth.groundSize, Vec2(20, 24));
  EXPECT_FLOAT_EQ(earth.scenery[0].turn, 30);
  EXPECT_EQ(earth.buildings[0].totalCost, 120);
  EXPECT_EQ(earth.buildings[0].idle[0].group, "sails");
  // Neither entry in the JSON carries this flag; it follows from standing under "comingSoon"
  // rather than in "cities".
  EXPECT_TRUE(record.comingSoon.isComingSoonVariant);
  EXPECT_FALSE(earth.isComingSoonVariant);
}

TEST(DioramaCitiesTest, AFileThatCannotBeBuiltIsRefusedNamingTheCityAndBuilding) {
  // Each city has one thing wrong with it, and message is only the part of the error text that
  // must appear. Cities and buildings are counted from 1 in these texts.
  struct Broken {
    const char* city;
    const char* message;
  };
  const Broken cases[] = {
      // A cost factor of 0 makes every building free and every tick spend nothing: the city could not be built.
      {R"({ "cityName": "A", "costFactor": 0, "buildings": [ { "model": "a/b" } ] })",
       "city 1 (A): \"costFactor\" is above 0"},
      {R"({ "cityName": "A", "buildingSpeedFactor": -1, "buildings": [ { "model": "a/b" } ] })",
       "\"buildingSpeedFactor\" is above 0"},
      {R"({ "cityName": "A", "buildings": [ { "model": "a/b", "totalCost": 0 } ] })",
       "city 1 (A), building 1: \"totalCost\" is a whole number above 0"},
      {R"({ "cityName": "A", "buildings": [ { "model": "../../etc/b" } ] })", "building 1: \"model\" names a model"},
      {R"({ "cityName": "A", "buildings": [ { "model": "a/b", "colour": "#ffffff" } ] })", "unknown key \"colour\""},
      {R"({ "cityName": "A", "buildings": [ ] })", "at least one building"},
      {R"({ "cityName": "A", "lockedColor": "black", "buildings": [ { "model": "a/b" } ] })",
       "\"lockedColor\" is \"#rrggbb\""},
      {R"({ "buildings": [ { "model": "a/b" } ] })", "\"cityName\" is missing"},
  };
  for (const Broken& broken : cases) {
    try {
      ParseDioramaCities(File(broken.city), "cities.json");
      // Reached only when the parser accepts the city. It records the failure and lets the loop go
      // on, so one run reports every case that was wrongly accepted.
      ADD_FAILURE() << "accepted " << broken.city;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("cities.json: "));
      EXPECT_THAT(error.what(), HasSubstr(broken.message));
    }
  }
  // Written without File, so there is neither a city nor a coming-soon entry; only the type of the
  // exception is checked.
  EXPECT_THROW(ParseDioramaCities(R"({ "cities": [] })", "cities.json"), std::runtime_error);
}

class ShippedCitiesTest : public EngineTest {};

// A broken model is named in the log and leaves its building standing without a look, and the city still builds.
TEST_F(ShippedCitiesTest, ABrokenModelLeavesItsBuildingWithoutALookAndTheCityBuilds) {
  // The model files live in a folder of the test's own, so the errors expected below don't depend
  // on shipped content.
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() + "/town");
  folder.Write("town/good.json", R"({ "groups": [ { "name": "body", "parts": [
      { "shape": "box", "size": [2, 3, 2], "color": "#ffffff" } ] } ] })");
  folder.Write("town/bad.json",
               R"({ "groups": [ { "name": "body", "parts": [ { "shape": "blob", "color": "#ffffff" } ] } ] })");
  // Model names are relative to this folder and leave out the extension: "town/good" is read from
  // town/good.json.
  ModelLibrary models(folder.Path());
  // The record is filled in by hand instead of parsed, so the test reaches the model loading
  // directly.
  DioramaCityRecord record;
  record.cityName = "Town";
  record.buildings = {{.placement = {.model = "town/good"}},
                      {.placement = {.model = "town/bad"}},
                      {.placement = {.model = "town/missing"}}};
  const DioramaCityTemplate source = MakeDioramaCityTemplate(record, models);
  // The log is read before anything is instantiated, so both errors come from making the template.
  // They follow the order of the buildings.
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 2U);
  // The log counts from 1, so Building 2 is the entry at index 1 below.
  EXPECT_THAT(errors[0], HasSubstr("Building 2 of Town"));
  EXPECT_THAT(errors[0], HasSubstr("town/bad.json: part 'body/0': unknown shape \"blob\""));
  EXPECT_THAT(errors[1], HasSubstr("town/missing.json"));
  const Ref<DioramaCityManager> city = Instantiate(source.build)->Get<DioramaCityManager>();
  // The broken buildings keep their slots. A saved building index would point at a different
  // building if they were dropped from the array.
  ASSERT_EQ(city->_DioramaMiniObjectManagerArray.size(), 3U);
  EXPECT_EQ(city->_DioramaMiniObjectManagerArray[0]->meshListToFill.size(), 1U);
  EXPECT_TRUE(city->_DioramaMiniObjectManagerArray[1]->meshListToFill.empty());
  // Starting the city at building 0 must work although its two neighbours have no meshes to fill.
  city->InitDioramaCityManager(false, 0, false);
  EXPECT_EQ(city->currentBuildingMiniObject, city->_DioramaMiniObjectManagerArray[0]);
}

// Every city of the game builds from its files without a word in the log, each building rising from its plot.
TEST_F(ShippedCitiesTest, FiveCitiesOfFiveBuildingsEachAndTheComingSoonCityBuildWhole) {
  const std::vector<DioramaCityTemplate>& cities = DioramaCityTemplates();
  // This has to stop the test when it fails, because front() on an empty vector is undefined.
  ASSERT_GE(static_cast<int>(cities.size()), kMinimumCities);
  EXPECT_EQ(cities.front().cityName, "Earth");
  std::set<std::string> names;
  // The shared list is const, so a copy is made to put the coming-soon city through the same
  // checks as the others.
  std::vector<DioramaCityTemplate> all = cities;
  all.push_back(DioramaComingSoonCityTemplate());
  for (const DioramaCityTemplate& source : all) {
    // insert gives false in second for a name already in the set, so two cities with one name fail
    // here, the coming-soon city included.
    EXPECT_TRUE(names.insert(source.cityName).second) << source.cityName;
    const Ref<Node> root = Instantiate(source.build);
    const Ref<DioramaCityManager> city = root->Get<DioramaCityManager>();
    // An assertion rather than an expectation, since the lines below go through this reference;
    // the same holds for the ground and for the marker points of each building.
    ASSERT_TRUE(city) << source.cityName;
    EXPECT_GT(city->costFactor, 0) << source.cityName;
    ASSERT_TRUE(city->bgGround);
    EXPECT_GT(city->bgGround->LocalScale().x, 0);
    EXPECT_TRUE(city->buildingEffect && city->myBuildingEffectPS) << source.cityName;
    EXPECT_EQ(city->shieldsParent->ChildCount(), 3) << source.cityName;
    // Only the number of buildings is excused for the coming-soon city. The loop below still
    // checks each building it has.
    if (!city->isComingSoonVariant) {
      EXPECT_GE(static_cast<int>(city->_DioramaMiniObjectManagerArray.size()), kMinimumBuildings) << source.cityName;
    }
    for (const Ref<DioramaMiniObjectManager>& building : city->_DioramaMiniObjectManagerArray) {
      const std::string where = source.cityName + " / " + building->node->Name();
      EXPECT_FALSE(building->meshListToFill.empty()) << where;
      EXPECT_FALSE(building->meshListStatic.empty()) << where;
      ASSERT_TRUE(building->myMinimumPoint && building->myMaximumPoint && building->myHighlighterPoint) << where;
      // The distance between the two points is the height a building rises through while it is
      // paid for, so they must lie more than one unit apart.
      EXPECT_GT(building->myMaximumPoint->Position().y - building->myMinimumPoint->Position().y, 1) << where;
      EXPECT_TRUE(building->myCountCanvas && building->myCountText) << where;
      size_t corners = 0;
      // A triangle takes three indices, so the minimum of 300 stands for a hundred triangles. They
      // are added up over the rising meshes alone; the static ones, such as the plot, don't count.
      for (const Ref<MeshRenderer>& mesh : building->meshListToFill) corners += mesh->mesh->indices.size();
      EXPECT_GT(corners, kMinimumCorners) << where << " has too few faces to read as a building";
    }
    // Each city is taken down before the next is built, so they never stand in the scene together.
    DestroyNow(root);
  }
}

}  // namespace
}  // namespace popcomb
