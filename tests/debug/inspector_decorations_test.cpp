// The field markers keep what their constructors are given, in the order the editor reads them.
#include "debug/inspector_decorations.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(InspectorDecorations, HeadersTakeTheSubHeaderFirstAndTheMediumSpacerIsTwenty) {
  const LargeHeaderAttribute large("sub", "main");
  EXPECT_EQ(large.subHeader, "sub");
  EXPECT_EQ(large.header, "main");
  EXPECT_EQ(MediumSpacerAttribute().Size, MediumSpacerAttribute::SIZE);
  EXPECT_EQ(MediumSpacerAttribute::SIZE, 20.0F);
  const CustomLabelAndValueAttribute label("Coins", true);
  EXPECT_EQ(label.Name, "Coins");
  EXPECT_TRUE(label.Separator);
}

}  // namespace
}  // namespace popcomb
