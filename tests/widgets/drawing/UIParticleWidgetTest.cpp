#include "tests/widgets/WidgetTest.h"
#include "tests/widgets/drawing/RecordingPainter.h"
#include "widgets/UIParticleWidget.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk {
namespace {

class UIParticleWidgetTest : public test::WidgetEngineTest {
protected:
    void SetUp() override { StartWidgets(); }

    SceneObject& Show(const std::string& widgets) {
        _root = Layouts::LoadText("<Canvas>" + widgets + "</Canvas>");
        RunFrames();
        return *_root;
    }
    UIParticleWidget& Particles(std::string_view path) {
        return *Ref<SceneObject>(_root->Find(path))->Get<UIParticleWidget>();
    }

    /// The colour of each quad drawn, in drawing order.
    static std::vector<Rgba8> PaintedColours() {
        test::RecordingPainter painter;
        DrawWidgets(painter);
        std::vector<Rgba8> colours;
        for (const auto& call : painter.calls) {
            for (const Quad& quad : call.quads) colours.push_back(quad[0].color);
        }
        return colours;
    }

    Ref<SceneObject> _root;
};

TEST_F(UIParticleWidgetTest, EmitsAtItsRateAndDropsParticlesAtTheEndOfTheirLife) {
    Show(R"(<UIParticleWidget name="P" sprite="Glow" size="40" rate="10" lifetime="1" maxParticles="8"/>)");
    UIParticleWidget& particles = Particles("P");
    particles.Clear();
    particles.Advance(0.25f);
    EXPECT_EQ(particles.Particles().size(), 2u);
    particles.Advance(0.25f);
    EXPECT_EQ(particles.Particles().size(), 5u);
    // The first two pass their life of one second; eight more are due, of which the cap lets in five.
    particles.Advance(0.8f);
    ASSERT_EQ(particles.Particles().size(), 8u);
    EXPECT_FLOAT_EQ(particles.Particles().front().age, 0.8f);
    // They drift away from the centre, each its own way.
    EXPECT_GT(glm::length(particles.Particles().front().position), 20.0f);
    EXPECT_NE(particles.Particles()[0].position, particles.Particles()[1].position);
    particles.SetActive(false);
    particles.SetActive(true);
    EXPECT_TRUE(particles.Particles().empty());
}

TEST_F(UIParticleWidgetTest, TheSameClockGivesTheSameParticles) {
    Show(R"(<Row><UIParticleWidget name="A" sprite="Glow" size="40" rate="30"/>
            <UIParticleWidget name="B" sprite="Glow" size="40" rate="30"/></Row>)");
    RunSeconds(0.5);
    const auto& a = Particles("Row/A").Particles();
    const auto& b = Particles("Row/B").Particles();
    ASSERT_GE(a.size(), 12u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].age, b[i].age);
    }
    // Each living particle draws once.
    EXPECT_EQ(PaintedColours().size(), a.size() * 2);
}

TEST_F(UIParticleWidgetTest, DrawsJustBehindOrJustAfterItsParentWidget) {
    // A red ground, the green card that the yellow particles decorate, then a blue badge.
    Show(R"(<Sprite name="Ground" sprite="White" color="ff0000" size="400">
              <Sprite name="Card" sprite="White" color="00ff00" size="200">
                <UIParticleWidget name="P" sprite="White" color="ffff00" size="60" rate="2" lifetime="5"/>
              </Sprite>
              <Sprite name="Badge" sprite="White" color="0000ff" size="40"/>
            </Sprite>)");
    UIParticleWidget& particles = Particles("Ground/Card/P");
    particles.Clear();
    particles.Advance(1);
    ASSERT_EQ(particles.Particles().size(), 2u);
    const auto widget = [&](std::string_view path) {
        return Ref<Widget>(Ref<SceneObject>(_root->Find(path))->Get<Widget>());
    };
    struct Case {
        std::string parent;
        bool isRevers;
        std::string order;
    } cases[] = {
        {"", true, "RGYYB"},             // without a parent widget it keeps its place in the tree
        {"Ground/Card", true, "RYYGB"},  // just behind the card
        {"Ground/Card", false, "RGYYB"},
        {"Ground/Badge", false, "RGBYY"},  // just after a widget that draws later
        {"Ground", true, "YYRGB"},
    };
    for (const Case& c : cases) {
        particles.parentWidget = c.parent.empty() ? Ref<Widget>() : widget(c.parent);
        particles.isRevers = c.isRevers;
        std::string order;
        for (const Rgba8& colour : PaintedColours()) {
            order += colour.r && colour.g ? 'Y' : colour.r ? 'R' : colour.g ? 'G' : 'B';
        }
        EXPECT_EQ(order, c.order) << c.parent << " " << c.isRevers;
    }
    // A parent that does not show leaves the particles where they are.
    particles.parentWidget = widget("Ground/Badge");
    particles.isRevers = true;
    widget("Ground/Badge")->Object().SetActive(false);
    std::string order;
    for (const Rgba8& colour : PaintedColours()) order += colour.r && colour.g ? 'Y' : colour.r ? 'R' : 'G';
    EXPECT_EQ(order, "RGYY");
}

}  // namespace
}  // namespace vosk
