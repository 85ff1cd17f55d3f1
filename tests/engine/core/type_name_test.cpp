/*
 * Checks the readable names made from type_info and the folder paths built beside the program.
 */
#include "engine/core/type_name.h"

#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace {

namespace inner {
struct Installer {};
}  // namespace inner

TEST(TypeNameTest, NamesAreReadableWithAndWithoutNamespaces) {
  EXPECT_EQ(FullTypeName(typeid(inner::Installer)), "popcomb::(anonymous namespace)::inner::Installer");
  EXPECT_EQ(ShortTypeName(typeid(inner::Installer)), "Installer");
  // Namespaces go from the front of the outer name but stay inside template arguments, and a
  // pointer is named after what it points to.
  EXPECT_EQ(ShortTypeName(typeid(Ref<Node>)), "Ref<popcomb::Node>");
  EXPECT_EQ(ShortTypeName(typeid(Node*)), "Node");
}

TEST(PathsTest, ContentLiesInTheAssetsBesideTheProgram) {
  EXPECT_TRUE(Paths::Assets().ends_with("/assets"));
  EXPECT_EQ(Paths::Content(), Paths::Assets() + "/content");
}

}  // namespace
}  // namespace popcomb
