/*
 * Draws small scenes and checks the colours that come out. Load adds objects from markup to the
 * running scene, Picture draws it, and ColorAt reads the picture at the spot where a world
 * position appears, which Shows compares with a colour worked out by hand. Quality, shadows,
 * overlay and the main camera are reached through shared static calls, so a setting made for one
 * picture still holds for the next, and the order of steps within a test matters. Further Load
 * calls add to what stands already, which lets a test load its camera first and its objects later.
 */
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/engine/render/SampleModels.h"

namespace vosk::test {
namespace {

using Drawing = RenderTest;

// Stands five units in front of the origin and looks along +z, so a smaller z is nearer. The clear
// colour is half blue, not black, so that blended results show how much of the background came
// through.
constexpr const char* kFrontCamera =
    R"(<Camera tag="MainCamera" position="0 0 -5" clear="color" background="000080"/>)";
constexpr uint32_t kBackground = 0x000080;

// Corners run round the edge from min by way of (min.x, max.y) to max. The texture's v is 1 at
// min.y and 0 at max.y; swapping them would turn glyphs upside down.
Quad Rectangle(Vec2 min, Vec2 max, uint32_t rgba) {
    const Rgba8 color = ToRgba8(Color::FromRgba(rgba));
    return {
        {{min, {0, 1}, color}, {{min.x, max.y}, {0, 0}, color}, {max, {1, 0}, color}, {{max.x, min.y}, {1, 1}, color}}};
}

TEST_F(Drawing, PlainSampleFilesShow) {
    SceneObject& stage =
        Load(R"(<Camera tag="MainCamera" clear="color" background="ff00ff" far="5000" rotation="20 200 0"/>
        <Light rotation="50 170 0" intensity="0.5"/><Model/>)");
    Model& model = *stage.GetInChildren<Model>();
    for (const char* name :
         {"BoxTextured-glTF/BoxTextured.gltf", "BoxTextured-glTF-Binary/BoxTextured.glb",
          "BoxTextured-glTF-Embedded/BoxTextured.gltf", "BoxTexcoords-glTF/boxTexcoords.gltf",
          "BoxBadNormals-glTF-Binary/BoxBadNormals.glb", "2CylinderEngine-glTF-Binary/2CylinderEngine.glb",
          "ClearCoat-glTF/ClearCoatTest.gltf", "cameras/Cameras.gltf",
          "glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube.gltf",
          "BoxTextured-glTF-pbrSpecularGlossiness/BoxTextured.gltf", "issue_3269/texcoord_crash.gltf"}) {
        // One Model takes each sample in turn, so a later file also has to replace whatever the
        // earlier one left in the scene.
        model.SetData(LoadSample(name));
        Bounds bounds;
        for (const Renderer* renderer : stage.GetAllInChildren<Renderer>()) bounds.Add(renderer->WorldBounds());
        SceneObject& camera = Camera::Main()->Object();
        // Backs the camera off by one full diagonal of the box, so tiny and huge samples fill a
        // similar part of the view. The far plane of 5000 leaves room for the large ones.
        camera.SetPosition(bounds.Center() - camera.Forward() * glm::length(bounds.Size()));

        const Image picture = Picture();
        // Counts pixels that differ at all from the magenta background. More than a fiftieth must:
        // in a picture of 320 by 180 that is over 1152 pixels.
        int covered = 0;
        for (int x = 0; x < picture.width; ++x) {
            for (int y = 0; y < picture.height; ++y) covered += picture.GetPixel(x, y) != Color{1, 0, 1};
        }
        EXPECT_GT(covered, picture.width * picture.height / 50) << name;
        // A corner that is still magenta shows that the model sits inside the frame and that the
        // count did not come from a picture filled edge to edge.
        EXPECT_TRUE(Shows(picture.GetPixel(0, 0), 0xff00ff)) << name;
    }
}

TEST_F(Drawing, ShadowsFallFromUnseenCastersAtEveryLevelUntilSwitchedOff) {
    // The cube hangs at height 12, above a camera at height 8 that looks down, so only its shadow
    // can be seen. Under the vertical light that shadow covers x from 1 to 3 and z from -1 to 1.
    Load(R"(<Camera tag="MainCamera" position="0 8 0" rotation="90 0 0"/>
        <Light rotation="90 0 0" intensity="0.5"/><Environment ambientSky="404040"/>
        <MeshRenderer shape="plane" scale="40"/><MeshRenderer shape="cube" position="2 12 0" scale="2"/>)");
    for (const int level : {Graphics::kLowQuality, Graphics::kMediumQuality, Graphics::kHighQuality}) {
        Graphics::SetQualityLevel(level);
        const Image picture = Picture();
        // In the shadow only the ambient 0x40 is left; in the open the half-strength light adds
        // 0x80, which gives 0xc0.
        EXPECT_TRUE(Shows(ColorAt(picture, {2, 0, 0}), 0x404040)) << level;
        EXPECT_TRUE(Shows(ColorAt(picture, {-2, 0, 0}), 0xc0c0c0)) << level;
    }
    Graphics::SetShadows(false);
    EXPECT_TRUE(Shows(ColorAt(Picture(), {2, 0, 0}), 0xc0c0c0));
    // Shadows go back on first, so that the lit spot below is owed to the sleep level and not to
    // this switch.
    Graphics::SetShadows(true);
    Graphics::SetQualityLevel(Graphics::kSleepQuality);
    Screen::SetSize(800, 450);
    EXPECT_TRUE(Shows(ColorAt(Picture(), {2, 0, 0}), 0xc0c0c0));
}

TEST_F(Drawing, BlendPropertiesKeywordsAndShadersDecideWhatShowsThrough) {
    Load(kFrontCamera);
    // No light is loaded, and the ambient is white from sky and ground alike, so the quad shows
    // its material's own colour whichever way it faces.
    auto& renderer = *Load(R"(<Environment ambientSky="ffffff" ambientGround="ffffff"/><MeshRenderer shape="quad"/>)")
                          .GetInChildren<Renderer>();
    // Colours are RRGGBBAA, expected ones RRGGBB over the 000080 background. Plain Standard
    // ignores alpha 0, while the alpha test drops the quad. Alpha 0x80 gives half red and leaves
    // half the blue, 800040. Premultiplied white at 0xc0 adds the remaining quarter of blue: 0xc0
    // + 0x20 = 0xe0. The cutout shader blends too: 0x40 red, and 0x60 of blue. Additive keeps all
    // the blue, hence 800080.
    const struct {
        const char* shader;
        int source, destination;
        const char* keyword;
        uint32_t color, expected;
    } kCases[] = {
        {"Standard", 1, 0, "", 0xff000000, 0xff0000},
        {"Standard", 1, 0, "_ALPHATEST_ON", 0x00000000, kBackground},
        {"Standard", 5, 10, "_ALPHABLEND_ON", 0xff000080, 0x800040},
        {"Standard", 4, 7, "_ALPHAPREMULTIPLY_ON", 0xffffffc0, 0xc0c0e0},
        {"TransparentCutout", 1, 0, "", 0xff000040, 0x400060},
        {"Additive", 1, 0, "", 0xff000080, 0x800080},
    };
    for (const auto& one : kCases) {
        // Assigning a new Material drops the properties and keywords of the case before. The
        // reference is to the renderer's own material, so the setters below act on what is drawn.
        Material& material = renderer.GetMaterial() = Material(one.shader);
        material.SetInt("_SrcBlend", one.source);
        material.SetInt("_DstBlend", one.destination);
        material.SetKeyword(one.keyword, true);
        material.SetColor(Color::FromRgba(one.color));
        EXPECT_TRUE(Shows(ColorAt(Picture(), Vec3(0)), one.expected)) << one.shader << one.keyword;
    }
}

TEST_F(Drawing, BlendedSurfacesGoByQueueThenFarToNearAndMasksHideLayers) {
    Load(kFrontCamera);
    // Both quads are fully opaque in colour, so whichever is drawn last wins. The near red one
    // comes first in the scene; it shows only if sorting puts the far green one before it.
    SceneObject& stage = Load(R"(<MeshRenderer shape="quad" shader="Blended" color="ff0000" layer="3"/>
        <MeshRenderer name="Far" shape="quad" shader="Blended" color="00ff00" position="0 0 1"/>)");
    EXPECT_TRUE(Shows(ColorAt(Picture(), Vec3(0)), 0xff0000));
    Camera::Main()->cullingMask = ~(1u << 3);
    EXPECT_TRUE(Shows(ColorAt(Picture(), Vec3(0)), 0x00ff00));
    // With the red quad visible again, green can win only through the later queue, which outranks
    // distance.
    Camera::Main()->cullingMask = Camera::kEveryLayer;
    stage.Find("Far")->Get<Renderer>()->GetMaterial().SetRenderQueue(3001);
    EXPECT_TRUE(Shows(ColorAt(Picture(), Vec3(0)), 0x00ff00));
}

TEST_F(Drawing, AShiftedTextureWrapsAround) {
    Load(kFrontCamera);
    Image stripes(2, 1);
    stripes.SetPixel(0, 0, {1, 0, 0});
    stripes.SetPixel(1, 0, {0, 1, 0});
    Material& material =
        Load(R"(<MeshRenderer shape="quad" scale="4" shader="Unlit"/>)").GetInChildren<Renderer>()->GetMaterial();
    // The quad spans x from -2 to 2, so x = 1 reads u = 0.75, the middle of the green pixel. An
    // offset of 0.5 makes that 1.25, which wraps to 0.25, the middle of the red one; clamping
    // would stay green.
    material.SetTexture("_MainTex", std::make_shared<Texture>(stripes));
    EXPECT_TRUE(Shows(ColorAt(Picture(), {1, 0, 0}), 0x00ff00));
    material.SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_TRUE(Shows(ColorAt(Picture(), {1, 0, 0}), 0xff0000));
}

TEST_F(Drawing, TheOutlineShowsOnlyThroughWalls) {
    Load(kFrontCamera);
    // Turned by 45 degrees, the cube of side 2 reaches x = 1.41 on either side. The wall stands
    // nearer the camera with its right edge at x = 0, so it hides just the left half of the actor.
    SceneObject& stage =
        Load(R"(<MeshRenderer name="Actor" shape="cube" rotation="0 45 0" scale="2" shader="Unlit" color="ff0000"/>
        <MeshRenderer name="Wall" shape="quad" position="-2 0 -3" scale="4" shader="Unlit" color="808080"/>)");
    Renderer& actor = *stage.Find("Actor")->Get<Renderer>();
    const auto fill = std::make_shared<Material>("OutlineFill");
    fill->SetColor({0, 1, 0});
    fill->SetFloat("_OutlineWidth", 24);
    // The actor is drawn with three materials: its own, then the mask, then the fill. The mask
    // keeps the green off the body, leaving only a rim around it.
    actor.SetSharedMaterials({actor.SharedMaterials()[0], std::make_shared<Material>("OutlineMask"), fill});

    const Image picture = Picture();
    // From left to right: rim behind the wall, body behind the wall, body in the open, and rim in
    // the open. Only the first may be green; 1.5 lies just past the cube's edge at 1.41.
    EXPECT_TRUE(Shows(ColorAt(picture, {-1.5f, 0, 0}), 0x00ff00));
    EXPECT_TRUE(Shows(ColorAt(picture, {-0.7f, 0, 0}), 0x808080));
    EXPECT_TRUE(Shows(ColorAt(picture, {0.7f, 0, 0}), 0xff0000));
    EXPECT_TRUE(Shows(ColorAt(picture, {1.5f, 0, 0}), kBackground));
}

TEST_F(Drawing, BloomSpreadsBrightLightOnly) {
    SceneObject& stage = Load(R"(<Camera tag="MainCamera" position="0 0 -5" clear="color"><PostProcessVolume/></Camera>
        <MeshRenderer shape="quad" position="2 0 0" color="000000" emission="ffffff"/>
        <MeshRenderer shape="quad" position="-2 0 0" shader="Unlit" color="a0a0a0"/>)");
    // Bloom has to work both at medium quality without HDR and at high quality with it.
    for (const bool high : {false, true}) {
        Graphics::SetQualityLevel(high ? Graphics::kHighQuality : Graphics::kMediumQuality);
        Camera::Main()->allowHDR = high;
        const Image picture = Picture();
        // Each quad is one unit wide and ends at 2.5 from the middle, so 2.58 is just outside it.
        // Glow must reach there beside the white emitter, while beside the grey quad a tolerance
        // of zero demands pure black.
        EXPECT_GT(ColorAt(picture, {2.58f, 0, 0}).r, 0.08f);
        EXPECT_TRUE(Shows(ColorAt(picture, {-2.58f, 0, 0}), 0, 0));
        EXPECT_TRUE(Shows(ColorAt(picture, {-2, 0, 0}), 0xa0a0a0));
    }
    stage.GetInChildren<PostProcessVolume>()->SetBloom(false);
    EXPECT_TRUE(Shows(ColorAt(Picture(), {2.58f, 0, 0}), 0, 0));
}

TEST_F(Drawing, ParticlesAndLinesAreWhereTheyShouldBe) {
    Load(kFrontCamera);
    Load(R"(<ParticleSystem position="2 0 0" emitter="column" rate="0" burst="1" loop="false" speed="2" gravity="2"
                            lifetime="9" size="0.5" fadeIn="0" startColor="ff0000"/>
            <LineRenderer position="-2 0 0" points="0 -1 0  0 1 0  -2 1 0" width="0.5" color="00ff00"/>)");
    // After one second the particle has risen 2 * 1 - 2 * 1 * 1 / 2 = 1 unit, so it shows at y = 1
    // and has left its starting point. Its long lifetime keeps it alive until the picture.
    RunSeconds(1);
    const Image picture = Picture();
    // Red and green are added to the background, whose blue 0x80 remains in both expected colours.
    EXPECT_TRUE(Shows(ColorAt(picture, {2, 1, 0}), 0xff0080, 0.1f));
    EXPECT_TRUE(Shows(ColorAt(picture, {2, 0, 0}), kBackground));
    EXPECT_TRUE(Shows(ColorAt(picture, {-2, -0.5f, 0}), 0x00ff80, 0.1f));
    // This spot lies in the bend of the line, one unit from both segments, and would be coloured
    // if the strip were filled or closed.
    EXPECT_TRUE(Shows(ColorAt(picture, {-3, 0, 0}), kBackground));
}

TEST_F(Drawing, OrbitingParticlesShowWhereTheirRunPlacesThem) {
    // The device places upright particles from how they were born: seen from above, those of a turned and scaled
    // emitter that orbit and fall must each show where the list's mirror of that work puts them, and not where they
    // would lie unturned.
    Load(R"(<Camera tag="MainCamera" position="0 8 0" rotation="90 0 0" clear="color" background="000080"/>
            <ParticleSystem rotation="0 30 0" scale="1.5" emitter="column" radius="1" rate="0" burst="3" loop="false"
                            speed="0.1" orbit="140" gravity="0.5" lifetime="9" size="0.5" fadeIn="0"
                            startColor="ff0000"/>)");
    RunSeconds(1);
    const Image picture = Picture();
    // The plan is made with no time run since the picture, so both describe the particles at the
    // same moment. The checks on its size come before the indexing that relies on them.
    DrawList list = RenderScene::Get().Plan(Quality{}, 0).views.at(0).list;
    ASSERT_EQ(list.items.size(), 1u);
    ASSERT_TRUE(list.items[0].particles);
    list.AppendParticleBillboards();
    ASSERT_EQ(list.billboards.size(), 3u);
    const Mat4 emitter = list.MatrixOf(list.items[0]);
    const ParticleRun& run = list.particleRuns[0];
    int seenApart = 0;
    for (uint32_t i = 0; i < 3; ++i) {
        const Vec3 place = list.billboards[i].center;
        EXPECT_TRUE(Shows(ColorAt(picture, place), 0xff0080, 0.1f)) << "particle " << i;
        const ParticleMotion& motion = list.particleMotions[run.first + i];
        // Follows the particle's birth velocity for its age and applies the emitter's matrix, but
        // leaves out orbit and fall.
        const Vec3 unturned(emitter * Vec4(motion.start + motion.velocity * list.particleClocks[run.first + i].age, 1));
        // Even scaled by 1.5, a billboard of size 0.5 has its corners only 0.53 from its centre,
        // so beyond 0.6 no particle can cover the spot. Height is left out because the camera
        // looks straight down.
        const bool apart = std::ranges::all_of(list.billboards, [&](const Billboard& billboard) {
            return glm::distance(Vec2(billboard.center.x, billboard.center.z), Vec2(unturned.x, unturned.z)) > 0.6f;
        });
        if (!apart) continue;
        ++seenApart;
        EXPECT_TRUE(Shows(ColorAt(picture, unturned), kBackground)) << "particle " << i;
    }
    // Particles too close to a billboard are skipped above, so without this the test could pass
    // with no unturned place checked.
    EXPECT_GT(seenApart, 0);
    EXPECT_TRUE(Shows(ColorAt(picture, Vec3(0)), kBackground));
}

TEST_F(Drawing, AParticleShowsItsTextureUprightAndUnmirrored) {
    // The device makes a particle's corners from one record: each corner must land where its quad's would, with the
    // texture's top left at the top left.
    Load(kFrontCamera);
    // Four different colours make any turn or mirroring visible. The particle is 2 units wide and
    // stays at the origin, so 0.5 to each side hits the middle of a pixel and 1.3 misses it.
    Image corners(2, 2);
    corners.SetPixel(0, 0, {1, 0, 0});
    corners.SetPixel(1, 0, {0, 1, 0});
    corners.SetPixel(1, 1, {0, 0, 1});
    corners.SetPixel(0, 1, {1, 1, 1});
    auto& particles = *Load(R"(<ParticleSystem emitter="box" extent="0 0 0" rate="0" burst="1" loop="false" speed="0"
                                               lifetime="9" size="2" fadeIn="0" fadeOut="0"/>)")
                           .GetInChildren<ParticleSystem>();
    const auto material = std::make_shared<Material>("Unlit");
    material->SetTexture("_MainTex", std::make_shared<Texture>(corners, Sampling{.smooth = false}));
    particles.SetSharedMaterials({material});
    RunSeconds(0.1f);
    const Image picture = Picture();
    EXPECT_TRUE(Shows(ColorAt(picture, {-0.5f, 0.5f, 0}), 0xff0000));
    EXPECT_TRUE(Shows(ColorAt(picture, {0.5f, 0.5f, 0}), 0x00ff00));
    EXPECT_TRUE(Shows(ColorAt(picture, {0.5f, -0.5f, 0}), 0x0000ff));
    EXPECT_TRUE(Shows(ColorAt(picture, {-0.5f, -0.5f, 0}), 0xffffff));
    EXPECT_TRUE(Shows(ColorAt(picture, {1.3f, 0, 0}), kBackground));
    EXPECT_TRUE(Shows(ColorAt(picture, {0, -1.3f, 0}), kBackground));
}

TEST_F(Drawing, TheOverlayPaintsQuadsAndModelsInOrder) {
    Load(kFrontCamera);
    SceneObject& root = Load(R"(<Camera orthographic="true" near="-9" far="9" draws="false"/>
        <MeshRenderer shape="cube" shader="Unlit" color="00ff00"/>)");
    // As an overlay root the cube leaves the main view, so the middle of the picture stays
    // background until the overlay draws it.
    Graphics::AddOverlayRoot(root);
    EXPECT_TRUE(Shows(Picture().GetPixel(160, 90), kBackground));

    const auto glyphs = std::make_shared<Texture>(Image(1, 2, 1), Sampling{.smooth = false});
    Graphics::SetOverlay([&](Painter& painter) {
        // DrawQuads takes a run of quads; the parameter held by value gives a single one an
        // address for the length of the call.
        const auto draw = [&](const Texture* texture, QuadMode mode, Quad quad) {
            painter.DrawQuads(texture, mode, {&quad, 1});
        };
        draw(nullptr, QuadMode::kNormal, Rectangle({100, 0}, {220, 180}, 0xff0000ff));
        painter.DrawRenderers(*root.GetInChildren<Camera>(), painter.OverlayRenderers());
        draw(nullptr, QuadMode::kGrey, Rectangle({170, 0}, {220, 180}, 0xff0000ff));
        // The glyph quad below is 40 wide but the clip ends at x = 20, so x = 10 shows it and x =
        // 30 does not.
        painter.SetClip(ClipRect{{0, 0}, {20, 180}});
        draw(glyphs.get(), QuadMode::kNormal, Rectangle({0, 0}, {40, 180}, 0xffff00ff));
    });
    EXPECT_TRUE(Shows(Picture().GetPixel(10, 10), kBackground));
    // The texture has already been drawn once while empty, so this edit must reach the device
    // again. It fills only the first of two rows, which is why row 10 turns yellow and row 170
    // does not.
    glyphs->Edit().SetPixel(0, 0, {});

    const Image picture = Picture();
    EXPECT_TRUE(Shows(picture.GetPixel(105, 90), 0xff0000));
    // The cube covers the red quad drawn before it, and the grey quad covers what came before
    // that. Grey of pure red is 0.299 * 255 = 76, or 0x4c.
    EXPECT_TRUE(Shows(picture.GetPixel(160, 90), 0x00ff00));
    EXPECT_TRUE(Shows(picture.GetPixel(180, 90), 0x4c4c4c));
    EXPECT_TRUE(Shows(picture.GetPixel(10, 10), 0xffff00));
    EXPECT_TRUE(Shows(picture.GetPixel(10, 170), kBackground));
    EXPECT_TRUE(Shows(picture.GetPixel(30, 10), kBackground));
}

TEST_F(Drawing, FramesAreDrawnOnlyIntoAWindowAndModelsOutliveARun) {
    // Loaded once and held here, so the same data serves both engine runs.
    const auto box = LoadSample("BoxTextured-glTF-Binary/BoxTextured.glb");
    int frames = 0;
    const auto showBox = [&] {
        Load(kFrontCamera).Add<Model>().SetData(box);
        Graphics::AddBeforeDrawing([&] { ++frames; });
        const Image picture = Graphics::TakePicture();
        // Taking the picture may count as drawing, so the count restarts here and covers only the
        // three frames run next.
        frames = 0;
        RunFrames(3);
        return picture.pixels;
    };
    const std::vector<uint8_t> first = showBox();
    EXPECT_EQ(frames, 0);

    // The old engine must be gone before SetUp starts another; the window is then opened for the
    // new one.
    _engine.reset();
    SetUp();
    const Window window(Window::Mode::kOffscreen);
    EXPECT_TRUE(showBox() == first);
    EXPECT_EQ(frames, 3);
    // Ends the engine while the window and the counter its callback refers to still exist; both
    // are locals and would go before the fixture's own clean-up.
    _engine.reset();
}

}  // namespace
}  // namespace vosk::test
