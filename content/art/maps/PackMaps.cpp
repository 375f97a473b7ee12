#include <future>

#include "content/art/Art.h"
#include "content/art/kit/Pictures.h"
#include "content/art/kit/Snapshot.h"
#include "content/art/maps/Scenery.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/scene/Layers.h"

namespace vosk::content {
namespace {

constexpr int kMinimapPixelsPerCell = 6;
/// The teleport window's local map is drawn 586 units square, with world (0, 0) at its lower left corner.
constexpr int kLocalMapSide = 586;
constexpr int kWorldMapWidth = 1200, kWorldMapHeight = 900;

/// A listed map that is played on the ground of another: its own id, name and monsters, the other's scene, walk grid
/// and pictures.
struct SharedGround {
    int id, ground;
    Cell start;
    std::vector<std::tuple<int, Cell, int, int>> lairs;
    std::vector<std::pair<int, Cell>> npcs = {};
};

const SharedGround kSharedGrounds[] = {
    {4, 2, {48, 13}, {{1009, {22, 66}, 10, 8}, {1008, {62, 60}, 6, 2}, {1005, {73, 61}, 6, 5}, {1007, {22, 86}, 2, 1}}},
    // The world boss's hall, which the server fills with its boss at each start.
    {7, 3, {32, 40}, {}},
    // The guild raids' arena, whose boss the server raises as a raid opens.
    {8, 3, {32, 40}, {}},
    // The guild houses, each an instance of its own that the guild house scroll leads to.
    {31, 1, {32, 27}, {}},
    {32, 3, {32, 40}, {}},
    // The timed dungeons, each an instance on the crypt's ground.
    {21, 3, {32, 11}, {{1101, {10, 34}, 6, 5}, {1102, {10, 25}, 5, 5}, {1103, {32, 30}, 7, 6}, {1105, {32, 55}, 2, 1}}},
    {22, 3, {32, 11}, {{1101, {10, 34}, 6, 5}, {1104, {54, 36}, 5, 6}, {1105, {32, 55}, 2, 1}}},
    {23, 3, {32, 11}, {{1101, {10, 34}, 6, 4}, {1103, {32, 30}, 7, 5}, {1104, {54, 36}, 5, 4}}},
    // The siege field, where the defenders gather by the towers and the attackers before the gates.
    {9100001, 2, {48, 13}, {}, {{5001, {52, 60}}, {5001, {24, 78}}, {5002, {48, 17}}, {5002, {73, 33}}}},
};

/// Where each map's picture lies on the world map, in picture units from its centre; the map rows' label places.
struct WorldPlace {
    int id;
    Vec2 centre{};
    int side;
};

const WorldPlace kWorldPlaces[] = {
    {1, {-180, -130}, 170}, {2, {0, 0}, 230}, {3, {170, 140}, 170}, {4, {300, -120}, 200}};

std::string Text(Vec3 vector) { return fmt::format("{:.2f} {:.2f} {:.2f}", vector.x, vector.y, vector.z); }

std::string Atmosphere(const Climate& climate) {
    return fmt::format(R"(  <Light rotation="48 55 0" color="#{0:06x}" shadowStrength="{1}"/>
  <Environment ambientSky="#{2:06x}" ambientGround="#{3:06x}" skyTop="#{4:06x}" skyHorizon="#{5:06x}" fog="true" fogColor="#{5:06x}" fogStart="{6}" fogEnd="{7}"/>
)",
                       climate.sun, climate.shadowStrength, climate.ambientSky, climate.ambientGround, climate.skyTop,
                       climate.fog, climate.fogStart, climate.fogEnd);
}

std::string CameraRig(const MapPlan& plan) {
    return fmt::format(R"(  <Object name="Main Camera_group" tag="CameraGroup" position="{}" rotation="45 0 0">
    <Object name="Shake" class="Animation" autoPlay="false">
      <Camera name="Main Camera" tag="MainCamera" class="MainCameraPostProcess" fieldOfView="40" near="1" far="{}">
        <Profile key="{}" threshold="0.9"/>
      </Camera>
      <Clip name="shake">
        <Track property="position" keys="0: 0 0 0; 0.05: 0.1 -0.16 0; 0.12: -0.08 0.1 0; 0.2: 0.04 -0.05 0; 0.3: 0 0 0"/>
      </Clip>
    </Object>
  </Object>
)",
                       Text(OnGround(Middle(plan.start)) + Vec3(0, 12, -11.5f)), plan.climate.fogEnd, plan.scene);
}

void AddScene(Pack& pack, const MapPlan& plan, const Scenery& scenery, const Bytes& walkable) {
    const auto add = [&](const std::string& suffix, FileData data) {
        pack.AddToScene(plan.scene, plan.scene + suffix, std::move(data));
    };
    add(".glb", WriteGlb(scenery.chunks));
    add(".navmesh",
        BuildNavMesh({plan.size, plan.size, [&](int x, int z) { return walkable[x + z * plan.size] == 1; }}));

    std::string xml = "<Scene>\n" + Atmosphere(plan.climate) + CameraRig(plan);
    xml += fmt::format(R"(  <Model name="Scenery" source="{0}.glb"/>
  <NavMesh source="{0}.navmesh"/>
  <BoxCollider name="Ground" center="{1} -0.5 {1}" size="{2} 1 {2}"/>
)",
                       plan.scene, plan.size / 2, plan.size + 2 * kMapMargin);
    for (size_t i = 0; i < scenery.structures.size(); ++i) {
        const Extent bounds = scenery.structures[i].Bounds();
        add(fmt::format("_{}.glb", i), WriteGlb({{"Walls", scenery.structures[i]}}));
        xml += fmt::format(
            R"(  <Model name="Structure" source="{}_{}.glb" layer="{}" class="BoxCollider RayCheckObject" center="{}" size="{}"/>)"
            "\n",
            plan.scene, i, kWallObjectLayer, Text(bounds.Centre()), Text(bounds.Size()));
    }
    for (const auto& [effect, position] : plan.ambience)
        xml += fmt::format("  <Include file=\"{}.xml\" position=\"{}\"/>\n", effect, Text(position));
    add(".xml", xml + "</Scene>\n");
}

Image Minimap(const MapPlan& plan, const Scenery& scenery) {
    Shape all = Box({plan.size, 0.1f, plan.size}, plan.climate.fog).At({plan.size / 2, -2, plan.size / 2});
    for (const NamedShape& chunk : scenery.chunks) all += chunk.shape;
    for (const Shape& structure : scenery.structures) all += structure;
    const int pixels = plan.size * kMinimapPixelsPerCell;
    return Snapshot(all.Turn({-90, 0, 0}), Vec2(0), Vec2(plan.size), pixels, pixels);
}

std::string Places(const MapPlan& plan) {
    const auto at = [](Cell cell) { return fmt::format(R"(x="{}" z="{}")", cell.x, cell.y); };
    std::string xml = fmt::format("  <Map id=\"{}\" scene=\"{}\" {}>\n", plan.id, plan.scene, at(plan.start));
    for (const auto& [id, cell] : plan.npcs) xml += fmt::format("    <Npc id=\"{}\" {}/>\n", id, at(cell));
    for (const auto& [npc, cell, map, arrival] : plan.gates) {
        xml += fmt::format("    <Portal id=\"{}\" {} toMap=\"{}\" toX=\"{}\" toZ=\"{}\"/>\n", npc, at(cell), map,
                           arrival.x, arrival.y);
    }
    for (const auto& [monster, cell, radius, count] : plan.lairs)
        xml +=
            fmt::format("    <Monsters id=\"{}\" {} radius=\"{}\" count=\"{}\"/>\n", monster, at(cell), radius, count);
    return xml + "  </Map>\n";
}

struct BakedMap {
    int id;
    std::string scene;
    Pack pack;
    Image minimap;
    Bytes walkable;
    std::string places;
};

Image Resampled(const Image& from, int width, int height) {
    Image to(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int fromX = x * from.width / width, fromY = y * from.height / height;
            to.SetPixel(x, y, from.GetPixel(fromX, fromY));
        }
    }
    return to;
}

/// Sea and shore, with each map's picture where its label lies.
Image WorldPicture(const std::map<int, Image>& grounds) {
    Image world(kWorldMapWidth, kWorldMapHeight);
    for (int y = 0; y < kWorldMapHeight; ++y) {
        for (int x = 0; x < kWorldMapWidth; ++x) {
            const float wave =
                0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.021f + std::cos(static_cast<float>(y) * 0.017f) * 3);
            world.SetPixel(x, y, {0.10f + 0.03f * wave, 0.20f + 0.04f * wave, 0.27f + 0.05f * wave, 1});
        }
    }
    for (const WorldPlace& place : kWorldPlaces) {
        const auto ground = grounds.find(place.id);
        if (ground == grounds.end()) continue;
        const Image picture = Resampled(ground->second, place.side, place.side);
        // Picture rows run downwards, the map's y upwards.
        const int left = kWorldMapWidth / 2 + static_cast<int>(place.centre.x) - place.side / 2;
        const int top = kWorldMapHeight / 2 - static_cast<int>(place.centre.y) - place.side / 2;
        for (int y = -6; y < place.side + 6; ++y) {
            for (int x = -6; x < place.side + 6; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < place.side && y < place.side;
                world.SetPixel(left + x, top + y, inside ? picture.GetPixel(x, y) : Color{0.55f, 0.47f, 0.32f, 1});
            }
        }
    }
    return world;
}

std::string SharedPlaces(const SharedGround& shared, const std::string& scene) {
    std::string xml = fmt::format("  <Map id=\"{}\" scene=\"{}\" x=\"{}\" z=\"{}\">\n", shared.id, scene,
                                  shared.start.x, shared.start.y);
    for (const auto& [npc, cell] : shared.npcs)
        xml += fmt::format("    <Npc id=\"{}\" x=\"{}\" z=\"{}\"/>\n", npc, cell.x, cell.y);
    for (const auto& [monster, cell, radius, count] : shared.lairs) {
        xml += fmt::format("    <Monsters id=\"{}\" x=\"{}\" z=\"{}\" radius=\"{}\" count=\"{}\"/>\n", monster, cell.x,
                           cell.y, radius, count);
    }
    return xml + "  </Map>\n";
}

BakedMap Bake(MapPlan (*recipe)(), const std::filesystem::path& root) {
    const MapPlan plan = recipe();
    const Scenery scenery = BuildScenery(plan);
    const Bytes walkable = WalkCells(plan);
    Pack pack(root);
    AddScene(pack, plan, scenery, walkable);
    pack.Add(fmt::format("BundleData/ZoneData/MC_{}.bytes", plan.id), walkable);
    pack.Add(fmt::format("BundleData/ZoneData/MC_{}_Z.bytes", plan.id), SafeCells(plan));
    return {plan.id, plan.scene, std::move(pack), Minimap(plan, scenery), walkable, Places(plan)};
}

/// The open yard of the test scenes: 40 by 40 cells, less the long wall across it at z 18, from x 12 to 28.
Bytes ToolYardNavMesh() {
    constexpr int kSide = 40;
    return BuildNavMesh({kSide, kSide, [](int x, int z) { return !(z == 18 && x >= 12 && x < 28); }});
}

}  // namespace

void PackMaps(Pack& pack) {
    std::vector<std::future<BakedMap>> baking;
    for (auto recipe : {Town, Field, Dungeon})
        baking.push_back(std::async(std::launch::async, Bake, recipe, pack.Root()));

    std::map<std::string, Image> minimaps, localMaps;
    std::map<int, Image> grounds;
    std::map<int, std::string> scenes;
    std::map<int, Bytes> walkables;
    std::string places = "<Places>\n";
    for (auto& future : baking) {
        BakedMap map = future.get();
        pack.Files().merge(map.pack.Files());
        grounds[map.id] = map.minimap;
        scenes[map.id] = map.scene;
        walkables[map.id] = map.walkable;
        minimaps[std::to_string(map.id)] = std::move(map.minimap);
        places += map.places;
    }
    for (const SharedGround& shared : kSharedGrounds) {
        grounds[shared.id] = grounds.at(shared.ground);
        minimaps[std::to_string(shared.id)] = grounds.at(shared.ground);
        // The same walk grid under the map's own number; no safe cells.
        pack.Add(fmt::format("BundleData/ZoneData/MC_{}.bytes", shared.id), walkables.at(shared.ground));
        places += SharedPlaces(shared, scenes.at(shared.ground));
    }
    for (const auto& [id, ground] : grounds)
        localMaps[std::to_string(id)] = Resampled(ground, kLocalMapSide, kLocalMapSide);
    AddAtlas(pack, "Minimaps", minimaps);
    AddAtlas(pack, "LocalMaps", localMaps);
    AddAtlas(pack, "WorldMap", {{"WorldMap", WorldPicture(grounds)}});
    pack.AddToSite("Places.xml", places + "</Places>\n");
    pack.AddToPackage("layouts/Empty.xml", "<Scene/>\n");
    pack.AddToPackage("tools/ToolYard.navmesh", ToolYardNavMesh());
}

}  // namespace vosk::content
