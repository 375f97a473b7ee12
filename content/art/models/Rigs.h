#pragma once

#include "content/art/kit/Figure.h"

namespace vosk::content {

// Skeletons with all their clips and nothing to see yet. Paired bones end in _r and _l.

/// How a biped stands and fights.
enum class Style { Unarmed, Blade, Bow, Staff, Fists };

/// 1.75 high: hips, chest, head, cape, and the pairs arm, forearm, hand, leg and shin.
Figure BipedRig(Style style);
/// Puts an upright thing into a biped's hand.
void Hold(Figure& figure, const std::string& hand, const Shape& gear);
/// body, head, tail, and the pairs foreleg and hindleg.
Figure BeastRig();
/// One bone, body, that hops and squashes.
Figure BlobRig();
/// body, head, tail and the pair wing, hovering at `height`.
Figure FlyerRig(float height);

/// The moment of every attack and skill clip at which the blow lands or the shot leaves.
constexpr float kHitMoment = 0.45f;

/// Winds up, strikes with the hit event and recovers. A clip named "skill..." raises the skill's event.
Motion& AddStrike(Figure& figure, const std::string& name, float seconds, const Posture& stance, Posture windUp,
                  Posture blow, const std::string& sound = {});
/// Adds "damage", "die", "dead", "stun" and "appear".
void AddReactions(Figure& figure, const Posture& stance, const Posture& flinch, const Posture& fallen);

}  // namespace vosk::content
