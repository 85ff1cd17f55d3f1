// The log console keeps the newest lines, marks warnings and errors, and shows them only while unfolded.
#include "debug/debug_console.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class DebugConsoleTest : public EngineTest {};

TEST_F(DebugConsoleTest, KeepsTheNewestLinesAndShowsThemWhenUnfolded) {
  const Ref<DebugConsole> console = BuildDebugConsole();
  Step();
  for (int line = 0; line < 100; ++line) Log::Info("line {}", line);
  Log::Warning("careful");
  Log::Error("broken");
  // The error above is deliberate, so it is taken out of the fixture's log.
  log.TakeErrors();
  ASSERT_EQ(console->Lines().size(), DebugConsole::kMaxLines);
  EXPECT_EQ(console->Lines().front(), "line 22");
  EXPECT_EQ(console->Lines()[DebugConsole::kMaxLines - 2], "<color=yellow>careful</color>");
  EXPECT_EQ(console->Lines().back(), "<color=red>broken</color>");

  Step();
  EXPECT_FALSE(console->panel->IsActiveSelf());
  // The entry is already held in Lines(), but the text row stays empty until the console is
  // unfolded and a frame has passed.
  EXPECT_EQ(console->lines.back()->text, "") << "folded, it writes nothing";
  console->Toggle();
  Step();
  EXPECT_TRUE(console->panel->IsActiveSelf());
  EXPECT_EQ(console->lines.back()->text, "<color=red>broken</color>");
  EXPECT_EQ(console->lines.front()->text, "line 22");
}

}  // namespace
}  // namespace popcomb
