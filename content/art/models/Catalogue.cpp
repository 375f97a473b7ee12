/*
 * Turns the modelled figures and drops into packed files. An actor gives a .glb, an .xml template
 * that names it, and one or two pictures; a drop gives the first two. AddActors runs for
 * characters and then for dolls, both adding pictures to one map, and AddAtlas packs that map once
 * they are done. Sizes in the templates and the framing of the pictures are measured from the
 * shapes, so a remodelled figure needs no numbers changed here.
 */
#include "content/art/Art.h"
#include "content/art/kit/Glb.h"
#include "content/art/kit/Pictures.h"
#include "content/art/kit/Snapshot.h"
#include "content/art/models/Figures.h"
#include "content/art/models/Gear.h"

namespace vosk::content {
namespace {

// The name becomes the file name and the picture key. It must be unique across characters and
// dolls together: their folders differ, but their pictures share one map, where a second entry of
// the same name would replace the first.
struct Actor {
    std::string name;
    Figure figure;
    /// Also gets a large picture from head to foot.
    bool poster = false;
};

// The same figure may appear under two names, such as the blade goblin as a transformation and as
// a monster. Each entry is built and written separately, so one can change without the other.
std::vector<Actor> Characters() {
    return {
        {"pc_knight", Knight(), true},
        {"pc_elf", Elf(), true},
        {"pc_sorcerer", Sorcerer(), true},
        {"tf_dreadlord_knight", Dreadlord(Style::Blade)},
        {"tf_dreadlord_elf", Dreadlord(Style::Bow)},
        {"tf_dreadlord_sorcerer", Dreadlord(Style::Staff)},
        {"tf_bone_knight", Skeleton(Style::Blade)},
        {"tf_bone_elf", Skeleton(Style::Bow)},
        {"tf_bone_sorcerer", Skeleton(Style::Staff)},
        {"tf_goblin_knight", Goblin(Style::Blade)},
        {"tf_goblin_elf", Goblin(Style::Bow)},
        {"tf_goblin_sorcerer", Goblin(Style::Staff)},
        {"npc_elder", Elder()},
        {"npc_merchant", Merchant()},
        {"npc_smith", Smith()},
        {"npc_keeper", Keeper()},
        {"npc_wayfinder", Wayfinder()},
        {"npc_scholar", Scholar()},
        {"npc_guard", Guard()},
        {"npc_villager", Villager()},
        {"npc_portal", Portal()},
        {"npc_watchtower", Watchtower()},
        {"npc_castle_gate", CastleGate()},
        {"mon_slime", Slime(0x38b0e8, 1)},
        {"mon_cave_slime", Slime(0xb050e0, 1.3f)},
        {"mon_mushroom", Mushroom()},
        {"mon_boar", Boar()},
        {"mon_wolf", Wolf()},
        {"mon_bat", Bat()},
        {"mon_goblin", Goblin(Style::Blade)},
        {"mon_goblin_archer", Goblin(Style::Bow)},
        {"mon_skeleton", Skeleton(Style::Blade)},
        {"mon_skeleton_archer", Skeleton(Style::Bow)},
        {"mon_golem", Golem()},
        {"mon_lich", Lich(), true},
    };
}

std::vector<Actor> Dolls() {
    return {
        {"doll_dragon", Dragonling(0xe8604c)},       {"doll_frost_dragon", Dragonling(0x68b8f0)},
        {"doll_storm_dragon", Dragonling(0x9a68f0)}, {"doll_sun_dragon", Dragonling(0xf0c040)},
        {"doll_slime", Slime(0xf888b0, 0.6f)},       {"doll_moss_slime", Slime(0x70c860, 0.6f)},
    };
}

std::vector<NamedShape> Drops() {
    // 0.04 thick, and stacked below in steps of 0.045, so the coins in the pile don't share a
    // face.
    const Shape coin = Drum(0.11f, 0.04f, kGold, 7);
    const auto lying = [](const Shape& gear) {
        // Gear has its grip at the origin, so its middle is brought to height 0 first; otherwise
        // the tilt would swing a long blade away from the drop point. The final lift of 0.14
        // raises it off the ground. The scale multiplies one given before: the staff ends at 0.75
        // * 0.8 = 0.6.
        return gear.At({0, -gear.Bounds().Centre().y, 0}).Scale(0.8f).Turn({80, 50, 0}).At({0, 0.14f, 0});
    };
    return {
        {"drop_gold", coin.Repeat(4, {0.01f, 0.045f, 0}) + coin.Turn({18, 0, 0}).At({0, 0.03f, 0.2f}).Around(5)},
        {"drop_potion", Flask(0xf04050).Scale(1.2f)},
        {"drop_mana", Flask(0x4070f0).Scale(1.2f)},
        {"drop_sword", lying(Sword())},
        {"drop_bow", lying(Bow())},
        {"drop_staff", lying(Staff(kArcane).Scale(0.75f))},
        {"drop_armor", lying(Shield(kRoyalBlue))},
        {"drop_ring", lying(Hoop(0.16f, 0.04f, kGold).Turn({90, 0, 0}) + Gem(0.1f, 0.18f, kCrimson).At({0, 0.22f, 0}))},
        {"drop_scroll", lying(Drum(0.09f, 0.6f, kIvory) + Hoop(0.09f, 0.03f, kCrimson, 8).At({0, 0.3f, 0}))},
        {"drop_book", lying(Book(kCrimson).Scale(1.4f))},
        {"drop_gem", Gem(0.17f, 0.44f, 0x48e0a0, 6).Turn({0, 0, 20}).At({0, 0.22f, 0}).Glow()},
        {"drop_bag", Sack(0xc8a870)},
    };
}

/// Weapons stick out, so an actor is measured by the piece that carries its face.
Extent HeadOf(const Figure& figure, const Shape& posed) {
    // Receives vertices and no faces, so it is good for measuring but not for drawing. The bone
    // numbers index the figure's own list, so the posed shape must come from that figure. Figures
    // with nothing on a head bone, such as the slimes, are measured whole.
    Shape head;
    std::copy_if(posed.vertices.begin(), posed.vertices.end(), std::back_inserter(head.vertices),
                 [&](const ShapeVertex& vertex) { return figure.bones[vertex.bone].name == "head"; });
    return (head.vertices.empty() ? posed : head).Bounds();
}

std::string ActorTemplate(const Actor& actor) {
    const float height = HeadOf(actor.figure, actor.figure.shape).high.y;
    // The measured height sets the rest. At 1.5 the capsule is centred at 0.75, its radius is the
    // minimum 0.55 because 0.3 * 1.5 is just 0.45, and ui_top sits at 1.8. From a height of about
    // 1.83 the radius grows. Numbered placeholders let a value be used twice; a literal brace in
    // the text would have to be doubled.
    return fmt::format(
        R"(<Model source="{0}.glb" class="Animation CapsuleCollider CharacterAnimationEvent" clip="idle" center="0 {2:.2f} 0" radius="{3:.2f}" height="{1:.2f}">
  <Component class="NavMeshAgent" radius="{3:.2f}" height="{1:.2f}"/>
  <Object name="fx_ground" position="0 0.06 0"/>
  <Object name="fx_spawn_body" position="0 {2:.2f} 0"/>
  <Object name="ui_top" position="0 {4:.2f} 0"/>
</Model>
)",
        actor.name, height, height / 2, std::max(0.55f, height * 0.3f), height + 0.3f);
}

void AddPortraits(const Actor& actor, std::map<std::string, Image>& portraits) {
    // Turned before it is measured, so that the bounds match what the picture shows. The turn
    // about y comes first, which keeps the 8 degree tilt level with the picture.
    const Shape posed = actor.figure.Posed("idle", 0).Turn({0, 200, 0}).Turn({-8, 0, 0});
    const auto shoot = [&](Extent subject, float margin, int width, int height) {
        // World units per pixel, taken from the tighter side so that the subject fits both ways. A
        // head of 0.6 by 0.7 in 112 by 112 pixels gives 1.2 * 0.7 / 112 = 0.0075, a view 0.84 wide
        // and high.
        const float scale = margin * std::max(subject.Size().x / width, subject.Size().y / height);
        const Vec2 centre = subject.Centre(), half = Vec2(width, height) * scale / 2.0f;
        return Snapshot(posed, centre - half, centre + half, width, height);
    };
    // Just the framing comes from the head; the whole figure is drawn, so a raised weapon may
    // cross the picture.
    portraits["Face_" + actor.name] = shoot(HeadOf(actor.figure, posed), 1.2f, 112, 112);
    if (actor.poster) portraits["Portrait_" + actor.name] = shoot(posed.Bounds(), 1.04f, 560, 680);
}

void AddActors(Pack& pack, const std::string& folder, const std::vector<Actor>& actors,
               std::map<std::string, Image>& portraits) {
    for (const Actor& actor : actors) {
        pack.Add(folder + actor.name + ".glb", WriteGlb(actor.figure));
        // The template names its model without a folder, so both files go side by side.
        pack.Add(folder + actor.name + ".xml", ActorTemplate(actor));
        AddPortraits(actor, portraits);
    }
}

void AddDrop(Pack& pack, const NamedShape& drop) {
    const std::string path = "BundleData/DropItem/Prefab/" + drop.name;
    pack.Add(path + ".glb", WriteGlb({drop}));
    // The clip sits on the inner model: it pops up to 1, lands at 0.4 seconds, bounces to 0.15 and
    // rests at 0.6, while the collider, the glow and the label point stay in place on the outer
    // object.
    pack.Add(path + ".xml", fmt::format(R"(<Object class="SphereCollider" center="0 0.2 0" radius="0.5">
  <Model source="{}.glb" class="Animation" clip="fall">
    <Clip name="fall">
      <Track property="position" keys="0: 0 0.5 0; 0.15: 0 1 0; 0.4: 0 0 0; 0.5: 0 0.15 0; 0.6: 0 0 0" ease="smooth"/>
    </Clip>
  </Model>
  <MeshRenderer name="Bottom" shape="plane" position="0 0.06 0" scale="1.3 1 1.3" shader="Additive" texture="glow" color="#fff0b050" castShadows="false"/>
  <Object name="fx_ground" position="0 0.06 0"/>
  <Object name="ui_top" position="0 0.7 0"/>
</Object>
)",
                                        drop.name));
}

}  // namespace

void PackModels(Pack& pack) {
    std::map<std::string, Image> portraits;
    AddActors(pack, "BundleData/Character/Prefab/", Characters(), portraits);
    AddActors(pack, "BundleData/MagicDoll/Prefab/", Dolls(), portraits);
    // Must follow both AddActors calls, or the pictures added later would be left out of the
    // atlas.
    AddAtlas(pack, "Actors", portraits);
    for (const NamedShape& drop : Drops()) AddDrop(pack, drop);
}

}  // namespace vosk::content
