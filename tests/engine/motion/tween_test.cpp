/*
 * Builds tweens on nodes and components, steps frames and compares the values they write with
 * worked ones. A tween has a target, whose end also ends it, and an owner for its callbacks, which
 * is the target unless a component made the tween. It takes its start value when it begins, after
 * any delay, and calls chained onto it set the ease, loops, callbacks or place in a sequence.
 * Handles can pause, kill or complete it later, and do nothing once it has ended. Most cases use a
 * linear ease so that the expected values can be worked out by hand.
 */
#include "engine/motion/tween.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/tinted.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Adds nothing to a component; it is there to own callbacks and to be removed in the middle of a
// tween.
class Keeper : public Component {};

// Merely stores its alpha, so a test can tell whether a fade went here or into a colour.
class Group : public Component, public Fadable {
 public:
  float alpha = 1;
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
};

class TweenTest : public EngineTest {
 protected:
  // The expected positions count on this node starting at the origin.
  Ref<Node> cup = NewNode("Cup");
};

TEST_F(TweenTest, EndsWithItsTargetAndASequenceGoesOnWithout) {
  const TweenHandle move = Tween(cup).MoveX(10, 1);
  // Hidden, it goes on.
  cup->SetActive(false);
  Step(10);
  EXPECT_GT(cup->Position().x, 0);
  DestroyNow(cup);
  Step();
  EXPECT_FALSE(move.IsRunning());

  // Destroyed by its own callback, it writes nothing more and logs nothing.
  const Ref<Node> saucer = NewNode("Saucer");
  int updates = 0;
  Tween(saucer).MoveX(10, 1).OnUpdate([&updates, saucer] {
    if (++updates == 3) DestroyNow(saucer);
  });
  Step(10);
  // The count stops at three although ten frames ran, so the tween ended inside the very frame
  // whose callback destroyed its target.
  EXPECT_EQ(updates, 3);

  const Ref<Node> a = NewNode("A");
  const Ref<Node> b = NewNode("B");
  const Ref<Node> c = NewNode("C");
  // Each part keeps its half second even if its target goes: A has 0 to 0.5 s, B 0.5 to 1 s, C 1
  // to 1.5 s and B again 1.5 to 2 s. A is destroyed at 0.25 s and C by its own start, and B still
  // moves on time.
  const TweenHandle sequence = Tween(NewNode("Host"))
                                   .Sequence()
                                   .Then(Tween(a).MoveX(5, 0.5F))
                                   .Then(Tween(b).MoveX(5, 0.5F).Ease(Ease::Linear))
                                   .Then(Tween(c).MoveY(1, 0.5F).OnStart([c] { DestroyNow(c); }))
                                   .Then(Tween(b).MoveY(1, 0.5F));
  Step(15);
  Destroy(a);
  StepSeconds(0.5);
  // At 0.75 s B is halfway through its own slot, so its x is 2.5.
  EXPECT_NEAR(b->Position().x, 2.5F, 1e-3);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(b->Position().x, 5);
  EXPECT_TRUE(sequence.IsRunning());
  StepSeconds(1);
  EXPECT_FLOAT_EQ(b->Position().y, 1);
  EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(TweenTest, CallbacksEndWithTheirOwnerAndValuesWithTheCaller) {
  const Ref<Keeper> keeper = NewNode("Keeper")->Add<Keeper>();
  bool isComplete = false;
  // The cup is the target, but the callback belongs to the keeper. The counting tween below has
  // the keeper for its target too, so removing the keeper ends that one altogether.
  keeper->Tween(cup).MoveX(10, 0.5F).OnComplete([&isComplete] { isComplete = true; });
  float value = 0;
  const TweenHandle counting = keeper->Tween(keeper).Value(0, 100, 1, [&value](float v) { value = v; });
  Step(15);
  RemoveComponentNow(keeper);
  const float valueWhenRemoved = value;
  StepSeconds(1);
  // The motion belongs to the cup, so it goes on; the completion belonged to the keeper.
  EXPECT_FLOAT_EQ(cup->Position().x, 10);
  EXPECT_FALSE(isComplete);
  EXPECT_FALSE(counting.IsRunning());
  EXPECT_FLOAT_EQ(value, valueWhenRemoved);

  // Outside a component the callbacks belong to the target.
  const Ref<Node> saucer = NewNode("Saucer");
  bool isSaucerDone = false;
  Tween(saucer).MoveY(1, 0.2F).OnComplete([&isSaucerDone] { isSaucerDone = true; });
  StepSeconds(0.3);
  EXPECT_TRUE(isSaucerDone);
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndTakesItsStartWhenItBegins) {
  Tween(cup).MoveX(10, 1).Ease(Ease::Linear);
  Step(6);
  Tween(cup).MoveX(-10, 1).Ease(Ease::Linear);
  Step(30);
  // The second began a frame later, from where the first had put the cup by then.
  const float start = 10 * 7 / 60.0F;
  // The start is 7/6, about 1.167, and half of the way from there to -10 is about -4.417. The
  // first tween alone would have carried the cup on towards 10.
  EXPECT_NEAR(cup->Position().x, start + (-10 - start) * 0.5F, 1e-3);
}

TEST_F(TweenTest, TakesItsStartValueWhenItsDelayEnds) {
  bool hasStarted = false;
  Tween(cup).MoveX(10, 1).Delay(0.5F).Ease(Ease::Linear).OnStart([&hasStarted] { hasStarted = true; });
  Step(15);
  EXPECT_FALSE(hasStarted);
  // Moved during the delay, so the tween runs from 4 and not from 0: halfway it stands at 4 + 6 *
  // 0.5 = 7.
  cup->SetX(4);
  StepSeconds(0.25);
  EXPECT_TRUE(hasStarted);
  EXPECT_NEAR(cup->Position().x, 4, 1e-3);
  StepSeconds(0.5);
  EXPECT_NEAR(cup->Position().x, 7, 1e-3);
}

TEST_F(TweenTest, LoopsRestartYoyoAndAddUp) {
  struct Case {
    Loop loop;
    float atOneAndAQuarter;
    float atEnd;
  };
  // After 1.25 loops, Restart is a quarter of the way from 0 again, Yoyo a quarter of the way back
  // from 10, and Incremental a quarter past 10. Three loops leave Yoyo at its far end and bring
  // Incremental to 3 * 10.
  for (const Case& c :
       {Case{Loop::Restart, 2.5F, 10}, Case{Loop::Yoyo, 7.5F, 10}, Case{Loop::Incremental, 12.5F, 30}}) {
    const Ref<Node> node = NewNode("Looping");
    int loops = 0;
    int completions = 0;
    Tween(node)
        .MoveX(10, 1)
        .Ease(Ease::Linear)
        .Loops(3, c.loop)
        .OnLoop([&loops] { ++loops; })
        .OnComplete([&completions] { ++completions; });
    StepSeconds(1.25);
    EXPECT_NEAR(node->Position().x, c.atOneAndAQuarter, 1e-3) << static_cast<int>(c.loop);
    StepSeconds(2);
    EXPECT_NEAR(node->Position().x, c.atEnd, 1e-3) << static_cast<int>(c.loop);
    // Three loops have two turns between them; the last end counts as the completion and not as a
    // loop.
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, AnEndlessTweenRunsUntilStoppedAndCompletingJustEndsIt) {
  bool isComplete = false;
  const TweenHandle swing =
      Tween(cup).MoveX(10, 1).Ease(Ease::Linear).Loops(kEndless, Loop::Yoyo).OnComplete([&] { isComplete = true; });
  StepSeconds(11.25);
  EXPECT_TRUE(swing.IsRunning());
  // Eleven loops are over and the twelfth runs backwards, so a quarter into it x is 10 - 2.5.
  // Progress tells the share of the current loop.
  EXPECT_NEAR(cup->Position().x, 7.5F, 1e-2);
  EXPECT_NEAR(swing.Progress(), 0.25F, 1e-3);
  // An endless tween has no final value to jump to, so completing it leaves the cup in place and
  // does not call OnComplete, though its progress then reads 1.
  swing.Complete();
  EXPECT_FALSE(swing.IsRunning());
  EXPECT_FALSE(isComplete);
  EXPECT_NEAR(cup->Position().x, 7.5F, 1e-2);
  EXPECT_FLOAT_EQ(swing.Progress(), 1);
}

TEST_F(TweenTest, SequencesPlaceThenWithInsertAndCalls) {
  const Ref<Node> saucer = NewNode("Saucer");
  const Ref<Node> spoon = NewNode("Spoon");
  double calledAt = -1;
  double endedAt = -1;
  // The timeline: cup x from 0 to 1 s with the saucer from 0 to 0.5 s beside it, cup y from 1 to 2
  // s, the spoon from 0.5 to 1.5 s, a call at 1.25 s, and a wait that puts the last call at 2.5 s.
  // Inserted parts do not move the place where the next one is added.
  const TweenHandle sequence = Tween(cup)
                                   .Sequence()
                                   .Then(Tween(cup).MoveX(10, 1).Ease(Ease::Linear))
                                   .With(Tween(saucer).MoveX(5, 0.5F).Ease(Ease::Linear))
                                   .Then(Tween(cup).MoveY(10, 1).Ease(Ease::Linear))
                                   .Insert(0.5F, Tween(spoon).MoveX(4, 1).Ease(Ease::Linear))
                                   .InsertCall(1.25F, [&calledAt] { calledAt = Time::Now(); })
                                   .Wait(0.5F)
                                   .Call([&endedAt] { endedAt = Time::Now(); });
  StepSeconds(0.25);
  EXPECT_NEAR(cup->Position().x, 2.5F, 1e-3);
  EXPECT_NEAR(saucer->Position().x, 2.5F, 1e-3);
  EXPECT_FLOAT_EQ(spoon->Position().x, 0);
  StepSeconds(0.5);
  EXPECT_NEAR(cup->Position().x, 7.5F, 1e-3);
  EXPECT_FLOAT_EQ(saucer->Position().x, 5);
  EXPECT_NEAR(spoon->Position().x, 1, 1e-3);
  EXPECT_FLOAT_EQ(cup->Position().y, 0);
  StepSeconds(0.75);
  EXPECT_FLOAT_EQ(cup->Position().x, 10);
  EXPECT_NEAR(cup->Position().y, 5, 1e-3);
  EXPECT_FLOAT_EQ(spoon->Position().x, 4);
  // A call fires in the frame that reaches its time, so it may be up to one frame off.
  EXPECT_NEAR(calledAt, 1.25, 1.0 / 60);
  EXPECT_TRUE(sequence.IsRunning());
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(cup->Position().y, 10);
  EXPECT_NEAR(endedAt, 2.5, 1.0 / 60);
  EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(TweenTest, SequencesLoopFromTheirStartOrBackwards) {
  struct Case {
    Loop loop;
    float atOneAndAQuarter;
    float atEnd;
  };
  // At 1.25 s the second loop is 0.25 s in. Restart is back in the first half, halfway from 0 to
  // 10. Yoyo runs backwards and stands at 0.75 s of the timeline, halfway between 10 and 20.
  for (const Case& c : {Case{Loop::Restart, 5, 20}, Case{Loop::Yoyo, 15, 0}}) {
    const Ref<Node> node = NewNode("Looping");
    int calls = 0;
    // The second half is a sequence of its own.
    Tween(node)
        .Sequence()
        .Then(Tween(node).MoveX(10, 0.5F).Ease(Ease::Linear))
        .Then(Tween(node).Sequence().Then(Tween(node).MoveX(20, 0.5F).Ease(Ease::Linear)))
        .InsertCall(0, [&calls] { ++calls; })
        .Loops(2, c.loop);
    StepSeconds(1.25);
    EXPECT_NEAR(node->Position().x, c.atOneAndAQuarter, 1e-2) << static_cast<int>(c.loop);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(node->Position().x, c.atEnd) << static_cast<int>(c.loop);
    // Calls fire going forwards only.
    EXPECT_EQ(calls, c.loop == Loop::Restart ? 2 : 1) << static_cast<int>(c.loop);
  }
}

TEST_F(TweenTest, KillLeavesTheTargetWhereItIsAndCompleteFinishesIt) {
  const Ref<Tinted> tinted = cup->Add<Tinted>();
  const Ref<Node> saucer = NewNode("Saucer");
  bool isComplete = false;
  Tween(cup).MoveX(10, 1).Ease(Ease::Linear).OnComplete([&isComplete] { isComplete = true; });
  // The sequence belongs to the cup though it moves the saucer, so killing the cup's tweens stops
  // the saucer as well.
  Tween(cup).Sequence().Then(Tween(saucer).MoveY(4, 1).Ease(Ease::Linear));
  Tween(cup).Fade(0, 1).Ease(Ease::Linear);
  StepSeconds(0.5);
  KillTweens(cup);
  StepSeconds(0.25);
  EXPECT_NEAR(cup->Position().x, 5, 1e-3);
  EXPECT_NEAR(saucer->Position().y, 2, 1e-3);
  // Killing ends a tween without its completion callback, which is why the same flag can serve
  // again below.
  EXPECT_FALSE(isComplete);
  EXPECT_FALSE(IsTweening(cup));
  // The colour belongs to the component, so it still fades.
  EXPECT_TRUE(IsTweening(tinted));
  EXPECT_NEAR(tinted->color.a, 0.25F, 1e-3);

  Tween(cup).MoveX(0, 1).OnComplete([&isComplete] { isComplete = true; });
  // Goes by target: it writes the end of the fade, and the cup's new move carries on until it is
  // completed itself.
  CompleteTweens(tinted);
  EXPECT_FLOAT_EQ(tinted->color.a, 0);
  EXPECT_TRUE(IsTweening(cup));
  CompleteTweens(cup);
  EXPECT_FLOAT_EQ(cup->Position().x, 0);
  EXPECT_TRUE(isComplete);
  EXPECT_FALSE(IsTweening(cup));
}

TEST_F(TweenTest, PausedTweensWaitAndResume) {
  const TweenHandle move = Tween(cup).MoveX(10, 1).Ease(Ease::Linear);
  StepSeconds(0.25);
  // Pauses by target, while the handle below resumes the same tween. The second in between is not
  // made up for: 0.25 s and 0.5 s of running give 7.5.
  PauseTweens(cup);
  StepSeconds(1);
  EXPECT_NEAR(cup->Position().x, 2.5F, 1e-3);
  EXPECT_TRUE(IsTweening(cup));
  move.Resume();
  StepSeconds(0.5);
  EXPECT_NEAR(cup->Position().x, 7.5F, 1e-3);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
  Time::SetScale(0);
  const TweenHandle scaled = Tween(cup).MoveX(10, 0.5F);
  const TweenHandle unscaled = Tween(cup).MoveY(10, 0.5F).Unscaled();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(cup->Position().x, 0);
  EXPECT_FLOAT_EQ(cup->Position().y, 10);
  // With the scale at 0 the scaled tween has not ended, it just gets no time.
  EXPECT_TRUE(scaled.IsRunning());
  EXPECT_FALSE(unscaled.IsRunning());
}

TEST_F(TweenTest, RelativeAddsToTheStartAndFromRunsBackToThePresent) {
  cup->SetPosition({2, 1, 0});
  // Relative makes the 3 an amount to add: 2 + 3 = 5.
  Tween(cup).MoveX(3, 0.5F).Relative();
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(cup->Position().x, 5);

  Tween(cup).MoveX(8, 0.5F).Delay(1).From();
  // From writes its value at once, even with a delay ahead, and then runs back to the 5 that stood
  // there before.
  EXPECT_FLOAT_EQ(cup->Position().x, 8);
  StepSeconds(1.6);
  EXPECT_FLOAT_EQ(cup->Position().x, 5);

  Tween(cup).MoveY(2, 0.5F).From().Relative();
  // Relative works after From as well: y jumps to 1 + 2 = 3 and not to 2, then returns to 1.
  EXPECT_FLOAT_EQ(cup->Position().y, 3);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(cup->Position().y, 1);
  EXPECT_FLOAT_EQ(cup->Position().x, 5);
}

TEST_F(TweenTest, CurvesShapeTheRunAndSnappingWritesWholeNumbers) {
  Tween(cup).MoveX(10, 1).Ease(Curve{{0, 0, 0}, {0.5F, 1.5F, 0}, {1, 1, 0}});
  Tween(cup).MoveY(10, 1).Ease(Ease::Linear).Snapped();
  StepSeconds(0.5);
  // The curve peaks at 1.5 halfway, and the value follows it past the target instead of stopping
  // at 10.
  EXPECT_NEAR(cup->Position().x, 15, 1e-2);
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    EXPECT_EQ(cup->Position().y, std::round(cup->Position().y));
  }
  EXPECT_GT(cup->Position().y, 5);
}

TEST_F(TweenTest, SpinRunsThroughEveryDegreeAndRotateTakesTheShortWay) {
  Tween(cup).Spin({0, 0, 720}, 1).Ease(Ease::Linear);
  float turned = 0;
  float last = cup->LocalAngles().z;
  for (int frame = 0; frame < 70; ++frame) {
    Step();
    const float now = cup->LocalAngles().z;
    // A frame turns 12 degrees, far below the half turn at which the shorter way between two
    // angles would flip its sign, so the steps can be added up.
    const float step = DeltaAngle(last, now);
    EXPECT_GE(step, 0);
    turned += step;
    last = now;
  }
  EXPECT_NEAR(turned, 720, 0.1F);

  const Ref<Node> dial = NewNode("Dial");
  dial->SetAngles({0, 0, 350});
  Tween(dial).Rotate({0, 0, 10}, 1).Ease(Ease::Linear);
  StepSeconds(0.5);
  // From 350 to 10 the short way is 20 degrees through 0, so halfway stands at 0; the long way
  // would pass 180.
  EXPECT_NEAR(DeltaAngle(0, dial->Angles().z), 0, 0.1F);
  StepSeconds(0.6);
  EXPECT_NEAR(DeltaAngle(10, dial->Angles().z), 0, 0.01F);
}

TEST_F(TweenTest, ShakesDrawFromTheLooksAndLeaveTheRulesAlone) {
  Random::Seed(7);
  Tween(cup).ShakePosition({3, 3, 0}, 0.5F);
  float farthest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    farthest = std::max(farthest, glm::length(cup->Position()));
    EXPECT_FLOAT_EQ(cup->Position().z, 0);
  }
  EXPECT_GT(farthest, 1);
  EXPECT_FLOAT_EQ(glm::length(cup->Position()), 0);
  const float drawn = Random::Value();
  Random::Seed(7);
  // The same seed gives the same first value with or without a shake before it, so the shake took
  // nothing from this generator.
  EXPECT_EQ(Random::Value(), drawn);
}

TEST_F(TweenTest, PunchesSwingBackToTheStart) {
  cup->SetLocalScale(2);
  // The last argument is the elasticity. The z amount is 0, so z has to stay at 2 throughout.
  Tween(cup).PunchScale({1, 1, 0}, 0.5F, 10, 0);
  float lowest = 2;
  float highest = 2;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    lowest = std::min(lowest, cup->LocalScale().x);
    highest = std::max(highest, cup->LocalScale().x);
  }
  EXPECT_GT(highest, 2.5F);
  // Without elasticity it never swings past the start.
  EXPECT_GE(lowest, 2);
  EXPECT_FLOAT_EQ(cup->LocalScale().x, 2);
  EXPECT_FLOAT_EQ(cup->LocalScale().z, 2);
}

TEST_F(TweenTest, JumpsHopOnTheWay) {
  // Two hops of height 2 share one second, so the cup is at the top of the first at 0.25 s and
  // touches down at 0.5 s, while x advances evenly.
  Tween(cup).Jump({4, 0, 0}, 2, 2, 1);
  StepSeconds(0.25);
  EXPECT_NEAR(cup->Position().x, 1, 1e-3);
  EXPECT_NEAR(cup->Position().y, 2, 1e-3);
  StepSeconds(0.25);
  EXPECT_NEAR(cup->Position().y, 0, 1e-3);
  StepSeconds(0.6);
  EXPECT_EQ(cup->Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, PathsKeepAnEvenSpeed) {
  Tween(cup).Path({{1, 0, 0}, {1, 3, 0}}, 1).Ease(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(cup->Position().x, 1, 1e-3);
  // The path starts at the node, so it is 1 + 3 = 4 long; half of that is the first leg and 1 unit
  // of the second.
  EXPECT_NEAR(cup->Position().y, 1, 1e-3);

  for (const PathShape shape : {PathShape::CatmullRom, PathShape::Bezier}) {
    const Ref<Node> node = NewNode("Curving");
    const std::vector<Vec3> points = shape == PathShape::Bezier ? std::vector<Vec3>{{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}
                                                                : std::vector<Vec3>{{1, 2, 0}, {4, 0, 0}, {6, 3, 0}};
    Tween(node).Path(points, 1, shape).Ease(Ease::Linear);
    Vec3 last = node->Position();
    float shortest = 1e9F;
    float longest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      const float step = glm::length(node->Position() - last);
      if (frame > 0) {
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
      }
      last = node->Position();
    }
    // Under a linear ease equal frames should cover nearly equal distances, so the longest step
    // may exceed the shortest by less than 5%.
    EXPECT_LT(longest / shortest, 1.05F) << static_cast<int>(shape);
    // For a Bezier path the end point comes first in its group of three, followed by the two
    // control points; the other shape ends at its last point.
    const Vec3 end = shape == PathShape::Bezier ? points[0] : points.back();
    EXPECT_LT(glm::length(node->Position() - end), 1e-3F) << static_cast<int>(shape);
  }
}

TEST_F(TweenTest, ATweenMadeInACallbackCarriesOnFromWhatWasJustWritten) {
  TweenHandle back;
  // The callback runs just after 10 was written, so the new tween starts from 10 and is at 5 after
  // half of its time.
  Tween(cup).MoveX(10, 0.5F).OnComplete([this, &back] { back = Tween(cup).MoveX(0, 0.5F).Ease(Ease::Linear); });
  StepSeconds(0.5);
  ASSERT_TRUE(back.IsRunning());
  EXPECT_FLOAT_EQ(cup->Position().x, 10);
  StepSeconds(0.25);
  EXPECT_NEAR(cup->Position().x, 5, 1e-3);
}

TEST_F(TweenTest, FadePrefersAGroupAndTintChangesTheWholeColour) {
  const Ref<Tinted> tinted = cup->Add<Tinted>();
  const Ref<Group> group = cup->Add<Group>();
  // Aimed at the tinted component, the fade still goes to the group on the same node. The tint can
  // therefore set the colour's alpha to 0.5 undisturbed.
  Tween(tinted).Fade(0, 0.5F);
  Tween(cup).Tint(Color{1, 0, 0, 0.5F}, 0.5F);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(tinted->color, (Color{1, 0, 0, 0.5F}));

  const Ref<Tinted> plain = NewNode("Plain")->Add<Tinted>();
  // Without a group on the node the fade falls back to the alpha of the colour.
  Tween(plain->node).Fade(0.25F, 0.5F);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(plain->color.a, 0.25F);
}

TEST_F(TweenTest, AValueThatCannotBeWrittenEndsItsTweenAndTheOthersGoOn) {
  const TweenHandle failing = Tween(cup).Value(0, 1, 1, [](float) { throw std::runtime_error("the gauge broke"); });
  const TweenHandle odd = Tween(cup).Value(0, 1, 1, [](float value) {
    // Throws an int, not an exception object, to show that this too ends only its own tween.
    if (value > 0) throw 7;
  });
  Tween(cup).MoveX(10, 0.5F);
  StepSeconds(0.6);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_FALSE(odd.IsRunning());
  EXPECT_FLOAT_EQ(cup->Position().x, 10);
  // One error for each failing tween: had they gone on, there would be another in every frame.
  EXPECT_EQ(log.TakeErrors().size(), 2U);
}

TEST_F(TweenTest, CallsOnAnEndedHandleDoNothing) {
  // A tween on an empty reference has ended from the start, and calls chained onto it return a
  // handle that is just as ended.
  const TweenHandle ended = Tween(Ref<Entity>()).MoveX(1, 1);
  EXPECT_FALSE(ended.IsRunning());
  EXPECT_FALSE(ended.Ease(Ease::InQuad).Delay(1).OnComplete([] {}).Then(Tween(cup).MoveX(1, 1)).IsRunning());
  ended.Pause();
  ended.Kill();
  ended.Complete();
  EXPECT_FLOAT_EQ(ended.Progress(), 1);
}

}  // namespace
}  // namespace popcomb
