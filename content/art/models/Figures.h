/*
 * Declares the builders that return finished figures by value, each call making a new one; a Style
 * or colour argument lets one design serve several variants.
 */
#pragma once

#include "content/art/models/Rigs.h"

namespace vosk::content {

Figure Knight();
Figure Elf();
Figure Sorcerer();
/// The transformation, armed as the class that wears it.
Figure Dreadlord(Style style);

Figure Elder();
Figure Merchant();
Figure Smith();
Figure Keeper();
Figure Wayfinder();
Figure Scholar();
Figure Guard();
Figure Villager();
Figure Portal();
Figure Watchtower();
Figure CastleGate();

Figure Slime(Rgb color, float size);
Figure Mushroom();
Figure Wolf();
Figure Boar();
Figure Bat();
Figure Goblin(Style style);
Figure Skeleton(Style style);
Figure Golem();
Figure Lich();
Figure Dragonling(Rgb hide);

}  // namespace vosk::content
