// One ball of the pool duel: its owner's colour and its board's look, the pulsing ring while the player may shoot
// it, the extra damping that brings a slow ball to rest, the sounds and shakes of its contacts, and its scoring
// when it drops into the board's scoring trigger.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "services/localization/localization.h"

namespace popcomb {

class TutorialCursorController;
class PoolAimLine;

class BallController final : public Component {
 public:
  static constexpr float MINIMUM_IDLE_VELOCITY = 0.01F;
  static constexpr float MAXIMUM_IDLE_VELOCITY = 4.0F;

  bool IsPlayerBall = true;
  // Set by the view: the ball's own mesh and that of its child "Ball Decoration", by board.
  std::shared_ptr<const Mesh> SolidBallMain;
  std::shared_ptr<const Mesh> SolidBallDecoration;
  std::shared_ptr<const Mesh> SoccerBallMain;
  std::shared_ptr<const Mesh> SoccerBallDecoration;
  std::shared_ptr<const Mesh> StripeBallMain;
  std::shared_ptr<const Mesh> StripeBallDecoration;
  Color PlayerColor;
  Color OpponentColor;
  Ref<PoolAimLine> BallAiming;
  Ref<PoolAimLine> PlayerBallHighlight;
  Template BallsCollisionEffect;
  Template BallScoringEffect;
  Template CheeringWord;
  // Keys of the translations: a word shows in the run's language.
  std::vector<std::string> ScoringWords{TranslationKey("Amazing shot!"), TranslationKey("Tremendous!"),
                                        TranslationKey("Dazzeling!"),    TranslationKey("Great!"),
                                        TranslationKey("Nice one!"),     TranslationKey("Brilliant!"),
                                        TranslationKey("Outstanding!"),  TranslationKey("Wonderful!"),
                                        TranslationKey("Mad skills!"),   TranslationKey("Awesome!")};
  std::vector<std::string> BadAimingWords{TranslationKey("Oops!"), TranslationKey("Unlucky aiming!"),
                                          TranslationKey("Too bad!"), TranslationKey("Oh no!")};

  Vec3 InitialPosition{0, 0, 0};
  bool Scored = false;
  Ref<Node> LastHoleHandle;
  bool OpponentControlledBall = false;
  float HighlightProgress = 0;
  float AdditionalHighlightProgress = 0;
  bool ColorSet = false;
  Ref<TutorialCursorController> TutorialCursor;
  Ref<Node> CheeringWordsParent;
  // The board the ball was laid out on; once the match has moved past it, the ball no longer scores.
  int BoardIndex = 0;

  void OnWake() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnContactBegin3D(const Contact3D& contact) override;
  void OnContactStay3D(const Contact3D& contact) override;
  void OnTriggerStay3D(Ref<Collider3D> other) override;

  // Takes all its speed and spin away.
  void StopDead();

 private:
  void Score();
  void ShowWord(const std::string& word, std::optional<Color> color);
};

}  // namespace popcomb
