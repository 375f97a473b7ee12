/*
 * Builds the game's characters and a few structures, one function to a figure, each returning a
 * finished Figure by value. The people start from Body, which supplies the rig, its clips and the
 * clothes, and then hang head pieces, extra clothing and gear on bones by name. The portal, tower
 * and gate start from an empty Figure instead and bring their own "idle" clip. Shapes are placed
 * in the space of their bone, and the transforms chained on a shape apply in the order written, so
 * turning before moving spins a piece about its own centre.
 */
#include "content/art/models/Figures.h"
#include "content/art/models/Wardrobe.h"

namespace vosk::content {

// The plume is a tapering bend that rises from the front of the helmet, crests at 0.77 and falls
// behind the head to z -0.46, thinning from 0.1 to 0.045.
Figure Knight() {
    Figure figure = Body(Style::Blade, {kSteel, kIron, kIron, kSteel, kLeather, 1.08f});
    figure.Add("head", Face(0x274c8c) + Helmet(kSteel, kGold) +
                           Bend({{0, 0.62f, 0.06f}, {0, 0.77f, -0.08f}, {0, 0.72f, -0.32f}, {0, 0.48f, -0.46f}}, 0.1f,
                                0.045f, kCrimson));
    // The apron's factor must keep it in front of the chest. At girth 1.08 the chest reaches 0.235
    // * 0.8 * 1.08 = 0.203 forward, and the apron stands at 0.21 * 0.98 = 0.206. A stouter body
    // needs a larger factor here.
    figure.Add("chest", Apron(kRoyalBlue, 0.98f) + Gem(0.07f, 0.18f, kGold, 4).At({0, 0.18f, 0.19f}));
    figure.Add("hips", Skirt(kIron, kGold, 0.16f));
    figure.Add("cape", Cape(kRoyalBlue, 0.75f));
    figure.AddPair("arm", Pauldron(kSteel, kGold));
    Hold(figure, "hand_r", Sword());
    Hold(figure, "hand_l", Shield(kRoyalBlue));
    return figure;
}

// The ponytail and its crimson tie belong to the head bone, so they follow the head and not the
// back.
Figure Elf() {
    constexpr Rgb kForest = 0x2f9460, kBlond = 0xf6d878;
    Figure figure = Body(Style::Bow, {kForest, kIvory, 0x4a4038, kWood, kSkin, 0.92f});
    figure.Add("head", Face(0x1f6c50) + Hair(kBlond) + PointedEars(kSkin, 0.26f) +
                           Bend({{0, 0.52f, -0.3f}, {0, 0.5f, -0.47f}, {0, 0.22f, -0.54f}, {0, -0.05f, -0.46f}}, 0.13f,
                                0.03f, kBlond) +
                           Hoop(0.1f, 0.04f, kCrimson, 6).Turn({-70, 0, 0}).At({0, 0.52f, -0.32f}) +
                           Gem(0.06f, 0.3f, 0x7ce080, 4).Turn({-30, 0, -30}).At({0.29f, 0.56f, 0.05f}));
    figure.Add("chest", Quiver() + Hoop(0.15f, 0.06f, kCrimson, 8).At({0, 0.42f, 0}) +
                            Rod({0.16f, 0.36f, 0.13f}, {-0.14f, 0.02f, 0.15f}, 0.03f, 0.03f, kLeather, 4));
    figure.Add("hips", Skirt(kForest, kGold, 0.2f));
    // Just one shoulder is covered, so this uses Add with the full bone name. The negative x
    // factor mirrors the piece for the left side: its offset of 0.02 becomes -0.017.
    figure.Add("arm_l", Pauldron(kWood, kGold).Scale({-0.85f, 0.85f, 0.85f}));
    Hold(figure, "hand_l", Bow());
    return figure;
}

// The gem's Glow is chained to the gem alone; the collar beside it stays unlit.
Figure Sorcerer() {
    constexpr Rgb kViolet = 0x6a44b8;
    Figure figure = Body(Style::Staff, {kViolet, kViolet, kInk, kDarkWood, kSkin, 0.95f});
    figure.Add("head", Face(0x6a2c88) + Hair(0xdcdcf0) + PointedHat(Darker(kViolet, 0.15f), kGold));
    figure.Add("chest", Hoop(0.16f, 0.06f, kGold, 8).At({0, 0.39f, 0}) +
                            Gem(0.05f, 0.14f, kArcane).At({0, 0.26f, 0.19f}).Glow());
    figure.Add("hips", Skirt(kViolet, kGold, 0.4f));
    figure.Add("cape", Cape(0x33246c, 0.8f));
    figure.AddPair("forearm", Hoop(0.085f, 0.03f, kGold, 6).At({0, -0.14f, 0}));
    Hold(figure, "hand_r", Staff(kArcane));
    return figure;
}

// The style chooses both the clips, through Body, and the weapon further down, so the two stay in
// step.
Figure Dreadlord(Style style) {
    constexpr Rgb kNight = 0x45405c, kEmber = 0xff5a2c;
    Figure figure = Body(style, {kNight, kInk, kInk, kNight, kNight, 1.15f});
    // There is no Face here: a dark ball sits at the head centre in its place, and the glowing
    // eyes are the one feature under the helmet. The last Paired binds to the horn alone, since a
    // member call binds tighter than the plus signs.
    figure.Add("head", Ball(0.28f, kInk).At(kHeadCentre) + Helmet(kNight, kGold) +
                           GlowingEyes({0.11f, 0.27f, 0.26f}, 0.07f, kEmber) +
                           Bend({{0.26f, 0.5f, 0}, {0.48f, 0.58f, 0}, {0.54f, 0.8f, 0.05f}, {0.44f, 0.98f, 0.1f}},
                                0.09f, 0.01f, kIvory)
                               .Paired());
    figure.Add("chest", Gem(0.08f, 0.22f, kEmber, 4).At({0, 0.22f, 0.2f}).Glow());
    figure.Add("hips", Skirt(kNight, kGold, 0.24f));
    figure.Add("cape", Cape(kCrimson, 0.92f).Scale({1.25f, 1, 1}));
    // Only the pauldron is enlarged by 1.3. The spike is added after that scaling, so its size and
    // place are final values.
    figure.AddPair(
        "arm", Pauldron(kNight, kGold).Scale(1.3f) + Cone(0.05f, 0.24f, kIvory).Turn({0, 0, -45}).At({0.1f, 0.08f, 0}));
    // A bow goes into the left hand and other weapons into the right.
    if (style == Style::Bow) {
        Hold(figure, "hand_l", Bow(kCrimson, kEmber).Scale(1.15f));
    } else {
        // Scale and Glow belong to the sword branch of the conditional and leave the staff as it
        // is. Styles other than Bow and Staff, Unarmed and Fists included, end up with the sword.
        Hold(figure, "hand_r", style == Style::Staff ? Staff(kEmber, kInk) : Sword(kEmber, kNight).Scale(1.25f).Glow());
    }
    // Resizing is the last step here and in the other figures that use it, after the shapes and
    // gear are on.
    figure.Resize(1.12f);
    return figure;
}

// The outfit names three colours and takes the defaults for leather boots, bare hands and girth 1.
Figure Elder() {
    constexpr Rgb kRobe = 0xe4dcc4, kWhite = 0xf0f0f0;
    Figure figure = Body(Style::Staff, {kRobe, kRobe, kRobe});
    // The white hair leaves the crown bare: its ball tops out at 0.26 + 0.17 = 0.43, while the
    // face reaches 0.28 + 0.29 = 0.57. It shows at the sides, being 0.34 wide against 0.31.
    figure.Add("head", Face() + Beard(kWhite, 0.36f) + Ball({0.34f, 0.17f, 0.27f}, kWhite).At({0, 0.26f, -0.09f}) +
                           Rod({0.05f, 0.36f, 0.28f}, {0.21f, 0.33f, 0.23f}, 0.03f, 0.035f, kWhite).Paired());
    figure.Add("hips", Skirt(kRobe, 0x3c8060, 0.52f));
    figure.Add("cape", Cape(0x3c8060, 0.85f));
    Hold(figure, "hand_r", Staff(0x90f080, kWood));
    return figure;
}

// Borrows the staff style for its stance, though what the right hand holds is a flask.
Figure Merchant() {
    constexpr Rgb kAuburn = 0xb4502c;
    Figure figure = Body(Style::Staff, {0xe08a3c, kIvory, kLeather});
    figure.Add("head", Face(0x50301c) + Hair(kAuburn) + Ball(0.14f, kAuburn).At({0.3f, 0.54f, -0.08f}).Paired());
    figure.Add("chest", Apron(kIvory, 1));
    figure.Add("hips", Skirt(0xe08a3c, kIvory, 0.4f));
    Hold(figure, "hand_r", Flask(0xf04050));
    return figure;
}

// Sleeves in the same tone as the face make the arms look bare, so the two must change together.
// The last leather in the outfit colours the hands as gloves.
Figure Smith() {
    constexpr Rgb kTanned = 0xdca078, kGinger = 0xa8481c;
    Figure figure = Body(Style::Blade, {0x80848c, kTanned, kInk, kLeather, kLeather, 1.3f});
    figure.Add("head", Face(kInk, kTanned) + Beard(kGinger, 0.22f) +
                           Dome({0.3f, 0.2f, 0.29f}, kCrimson).Turn({-14, 0, 0}).At({0, 0.4f, -0.01f}));
    // A girth of 1.3 brings the chest forward to 0.244, hence the large factor: 0.21 * 1.25 =
    // 0.2625 clears it.
    figure.Add("chest", Apron(kLeather, 1.25f));
    Hold(figure, "hand_r", Hammer());
    figure.Resize(1.08f);
    return figure;
}

Figure Keeper() {
    Figure figure = Body(Style::Unarmed, {0x3c7890, kIvory, kDarkWood, kLeather, kSkin, 1.3f});
    // Brim, crown and band are bracketed so that one tilt and one offset move the hat as a whole.
    figure.Add("head", Face() + Hair(kDarkWood) + Beard(kDarkWood, 0.08f) +
                           (Drum(0.36f, 0.03f, kInk, 10) + Drum(0.23f, 0.26f, kInk, 10) + Hoop(0.23f, 0.035f, kGold))
                               .Turn({-8, 0, 6})
                               .At({0, 0.56f, -0.03f}));
    figure.Add("chest", Sack(0xc8a870).Scale(1.7f).At({0, -0.15f, -0.46f}));
    figure.Resize(0.92f);
    return figure;
}

Figure Wayfinder() {
    constexpr Rgb kSky = 0x48a8d8;
    Figure figure = Body(Style::Staff, {kIvory, kSky, kIvory});
    figure.Add("head", Face(0x20608c) + Hood(kSky));
    figure.Add("hips", Skirt(kSky, kIvory, 0.52f));
    // The orb and its ring share one offset, 0.26 above the hand, so they stay concentric. Only
    // the orb glows.
    Hold(figure, "hand_r",
         Ball(0.13f, kArcane).Shade(0xffffff).At({0, 0.26f, 0}).Glow() +
             Hoop(0.2f, 0.015f, kGold).Turn({25, 0, 20}).At({0, 0.26f, 0}));
    return figure;
}

Figure Scholar() {
    constexpr Rgb kWine = 0x983454;
    Figure figure = Body(Style::Staff, {kWine, kWine, kInk});
    // The paired hoops are spectacles. Face puts the eyes at x 0.115, y 0.28 - 0.02 = 0.26 and z
    // 0.01 + 0.255 = 0.265, so rings at 0.11, 0.26 and 0.3 frame them from just in front. Moving
    // the eyes means moving these too.
    figure.Add("head", Face() + Hair(0x38304c) + PointedHat(kWine, kIvory) +
                           Hoop(0.085f, 0.012f, kGold, 8).Turn({90, 12, 0}).At({0.11f, 0.26f, 0.3f}).Paired());
    figure.Add("hips", Skirt(kWine, kIvory, 0.5f));
    Hold(figure, "hand_r", Book(kRoyalBlue));
    return figure;
}

Figure Guard() {
    Figure figure = Body(Style::Staff, {kSteel, kCrimson, kIron, kLeather, kLeather, 1.1f});
    figure.Add("head", Face() + Helmet(kSteel, kIron) + Cone(0.06f, 0.2f, kSteel).At({0, 0.62f, -0.05f}));
    figure.Add("chest", Apron(kCrimson, 1));
    figure.AddPair("arm", Pauldron(kSteel, kIron));
    Hold(figure, "hand_r", Spear());
    return figure;
}

Figure Villager() {
    Figure figure = Body(Style::Unarmed, {0x78a848, kIvory, 0x48608c});
    // The hat's outline runs in pairs of radius and height: out to a brim of 0.5 that droops by
    // 0.03, then in and up to a closed crown at 0.23.
    figure.Add("head", Face() + Hair(kWood) +
                           Lathe({{0, 0}, {0.5f, -0.03f}, {0.26f, 0.07f}, {0.2f, 0.2f}, {0, 0.23f}}, 0xe8c870, 10)
                               .Turn({-14, 0, 0})
                               .At({0, 0.5f, -0.03f}));
    figure.Resize(0.9f);
    return figure;
}

Figure Portal() {
    Figure figure;
    // The bone sits at the centre of the stone ring, also at 1.35, so that turning it spins the
    // swirl in place.
    figure.Bone("swirl", "root", {0, 1.35f, 0});
    figure.Add("root", Drum(1.35f, 0.06f, Darker(kStone), 12) + Halo(0.7f, 1.05f, 1.2f, kArcane).At({0, 0.08f, 0}) +
                           Hoop(1.2f, 0.17f, kStone, 12).Flat(0.08f).Turn({90, 0, 0}).At({0, 1.35f, 0}) +
                           Block({0.5f, 0.6f, 0.55f}, kStone).Rough(0.05f).At({0.95f, 0, 0}).Paired());
    // Three arms are laid out on a flat disc; the whole swirl is stood upright later.
    const Shape arms = Halo(0.15f, 0.5f, 0.62f, 0xffffff, 120).At({0.25f, 0.06f, 0.2f}).Around(3);
    // Two shallow cones meet at radius 1.1 and form a lens, with their colours swapped so that the
    // faces differ. The arms are repeated with y negated to show on both sides.
    figure.Add("swirl", (Lathe({{0, -0.03f}, {1.1f, 0}}, 0x2030a8, 12).Shade(kArcane).Glow() +
                         Lathe({{1.1f, 0}, {0, 0.03f}}, kArcane, 12).Shade(0x2030a8).Glow() + arms +
                         arms.Scale({1, -1, 1}) + Gem(0.11f, 0.5f, kArcane, 4).At({0, 0, 1.2f}).Around(6).Glow())
                            .Turn({90, 0, 0}));
    // One full turn in four seconds. A turn of 360 degrees looks the same as none, so the loop
    // closes without a jump.
    figure.Clip("idle", 4).Key(1, {{"swirl", {{0, 0, 360}}}}).Steady().Loop();
    return figure;
}

/// A siege structure: a round stone tower with a pointed roof.
Figure Watchtower() {
    Figure figure;
    // Blocks and drums stand on their y offset, so parts stack by adding heights: the collar
    // starts at 3.2, and the battlements at 3.2 + 0.3 = 3.5. The roof starts at 3.55, below their
    // tops at 3.86. The door is centred at z 0.86 with depth 0.1, so its front at 0.91 just breaks
    // the wall of radius 0.9.
    figure.Add("root", Drum(0.9f, 3.2f, kStone, 10).Rough(0.03f) +
                           Drum(1.1f, 0.3f, Darker(kStone), 10).At({0, 3.2f, 0}) +
                           Block({0.32f, 0.36f, 0.32f}, kStone).At({0.92f, 3.5f, 0}).Around(6) +
                           Cone(1.15f, 1.3f, 0x8a3b2e, 10).At({0, 3.55f, 0}) +
                           Block({0.5f, 0.9f, 0.1f}, kDarkWood).At({0, 0, 0.86f}));
    figure.Clip("idle", 4).Steady().Loop();
    return figure;
}

/// A siege structure: a castle gate between two stone pillars.
Figure CastleGate() {
    Figure figure;
    // The pillars span x 1.1 to 2.1 on either side, so the door, 2.2 wide, fills the gap exactly
    // and the lintel, 4.2 wide, ends flush with them. The iron bands are 0.04 deeper than the
    // door, which leaves 0.02 showing on each face.
    figure.Add("root", Block({1.0f, 3.2f, 1.1f}, kStone).Rough(0.03f).At({1.6f, 0, 0}).Paired() +
                           Block({4.2f, 0.8f, 1.2f}, Darker(kStone)).At({0, 3.0f, 0}) +
                           Block({2.2f, 2.6f, 0.3f}, kDarkWood).At({0, 0, 0}) +
                           Block({2.3f, 0.12f, 0.34f}, kIron).At({0, 0.7f, 0}) +
                           Block({2.3f, 0.12f, 0.34f}, kIron).At({0, 1.9f, 0}));
    figure.Clip("idle", 4).Steady().Loop();
    return figure;
}

}  // namespace vosk::content
