#pragma once

#include "content/art/kit/Noise.h"
#include "content/art/models/Palette.h"

namespace vosk::content {

// Scenery. Each stands on the origin and shows its front to -z, where the camera is.

Shape Oak(Dice& dice, Rgb leaves);
Shape Pine(Dice& dice);
Shape DeadTree(Dice& dice);
Shape Bush(Dice& dice);
Shape Rock(Dice& dice, float size);
Shape Tuft(Dice& dice, Rgb grass);
Shape Flowers(Dice& dice);
Shape Toadstool(Dice& dice);
Shape Crystals(Dice& dice, Rgb color);
Shape Bones(Dice& dice);

/// Half-timbered, with its door in the middle of the front.
Shape House(float width, float depth, int floors, Rgb roof);
Shape Tower(float radius, float height, Rgb roof);
/// Runs along x.
Shape Rampart(float length);
Shape Stall(Rgb awning, Rgb wares);
Shape Fountain();
Shape Tent(Rgb canvas);
/// Runs along z.
Shape Bridge(float length, float width);
/// Runs along x.
Shape Fence(int length);
Shape Crops(int width, int depth);
Shape Pillar(float height, Rgb stone);
Shape Arch(float span, Rgb stone);
Shape LampPost();
Shape Banner(Rgb cloth);
Shape Barrel();
Shape Crates();
Shape Anvil();
Shape Campfire();
Shape Brazier(Rgb flame);
Shape Gravestone(Dice& dice);
Shape Tomb(Rgb stone);
Shape Throne();

}  // namespace vosk::content
