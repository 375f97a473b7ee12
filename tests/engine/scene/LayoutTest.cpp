/*
 * Tests how layout text becomes scene objects, with fields, events, parameters and copies. Tile
 * and Board declare the fields and methods that the text may name, and the fixture's SetUp
 * registers both classes and fills _files with a layout for each. The tests load these or add
 * further layouts, then check what was bound, what an event calls, and that faults and destruction
 * leave no objects behind.
 */
#include "engine/text/Xml.h"
#include "tests/support/EngineTest.h"

namespace vosk::test {
namespace {

class Tile : public Component {
    VOSK_COMPONENT(Tile, Component)

public:
    void Pick(int number) { picked = number; }

    Ref<SceneObject> _icon;
    std::string _caption;
    Event _click;
    int picked = 0;
};

void Tile::Declare(ClassInfo& type) {
    // The fields listed here can be set from layout text; picked is left out and changes through
    // Pick.
    VOSK_FIELDS(_icon, _caption, _click);
    VOSK_METHODS(Pick);
}

class Board : public Component {
    VOSK_COMPONENT(Board, Component)

public:
    // The layout writes Report without an argument; the tile passed to Invoke arrives as the
    // sender.
    void Report(Tile& sender) { reporter = sender; }

    Ref<SceneObject> _icon;
    std::vector<Ref<Tile>> _tiles;
    Ref<Tile> Res_Tile;
    Ref<Tile> reporter;
};

void Board::Declare(ClassInfo& type) {
    VOSK_FIELDS(_icon, _tiles, Res_Tile);
    VOSK_METHODS(Report);
}

class Layout : public EngineTest {
protected:
    void SetUp() override {
        StartEngine<Tile, Board>();
        _files["Tile.xml"] = R"(<Tile params="caption=none" _caption="$caption"><Object name="_icon"/></Tile>)";
        // $i counts from 0 and $n from 1, so _tiles[1] has the caption "tile 2" and picks 2. The x
        // in the raw string's delimiter is needed because the text itself contains )" after
        // Pick($n).
        _files["Board.xml"] = R"x(
            <Board>
              <Tile repeat="3" name="_tiles[$i]" caption="tile $n" _click="Pick($n)"/>
              <Object name="_icon"/>
              <Template name="Res_Tile" file="Tile.xml" _click="Report; Pick(9)"/>
            </Board>)x";
    }
};

TEST_F(Layout, FieldsBindByNameWithinTheirOwnClass) {
    Board& board = *Layouts::Load("Board.xml").Get<Board>();
    EXPECT_EQ(board._icon->Path(), "Board/_icon");
    ASSERT_EQ(board._tiles.size(), 3u);
    Tile& tile = *board._tiles[1];
    EXPECT_EQ(tile._icon->Path(), "Board/_tiles[1]/_icon");
    EXPECT_EQ(tile._caption, "tile 2");
    tile._click.Invoke(tile);
    EXPECT_EQ(tile.picked, 2);
    // Three tiles and the icon make four; the template is held by its field and is not a child.
    EXPECT_EQ(board.Object().Children().size(), 4u);
    EXPECT_FALSE(board.Res_Tile->IsCreated());
}

TEST_F(Layout, CopiesPointIntoThemselvesAndKeepOuterReferences) {
    Board& original = *Layouts::Load("Board.xml").Get<Board>();
    original._tiles[0]->_caption = "changed";
    Board& board = Instantiate(Ref(original));
    EXPECT_EQ(board._tiles[0]->_caption, "changed");
    // With the original gone, anything in the copy that still pointed into it would fail below.
    original.Object().DestroyNow();

    // The template's Report must reach the copied board, while its _icon must be the new tile's
    // own.
    Tile& tile = Instantiate(board.Res_Tile, &board.Object());
    tile._click.Invoke(tile);
    EXPECT_EQ(tile._icon->Parent(), &tile.Object());
    EXPECT_EQ(tile.picked, 9);
    EXPECT_EQ(board.reporter.Get(), &tile);

    board.Object().DestroyNow();
    EXPECT_EQ(SceneObject::Count(), 0u);
}

TEST_F(Layout, PiecesTakeParametersConditionsAndContent) {
    _files["Frame.xml"] = R"(
        <Object params="title kind=full" name="frame">
          <Object name="${title}_bar" if="$title"/>
          <Object name="shade" if="$kind==dialog|sheet"/>
          <Object name="body"><Content/></Object>
          <Content name="footer"/>
        </Object>)";
    // The child with slot="footer" goes to the Content of that name, directly below the root; the
    // other child goes to the unnamed Content inside body.
    const SceneObject& full = Layouts::LoadText(R"(
        <Frame title="Mail" name="mail"><Object name="ok" slot="footer"/><Object name="list"/></Frame>)");
    EXPECT_EQ(full.Find("list")->Path(), "mail/body/list");
    EXPECT_EQ(full.Find("ok")->Path(), "mail/ok");
    EXPECT_TRUE(full.Find("Mail_bar") && !full.Find("shade"));
    // Without a title the bar is left out, so shade comes first.
    EXPECT_EQ(Layouts::LoadText(R"(<Frame kind="dialog"/>)").Children().front()->Name(), "shade");
}

TEST_F(Layout, AFaultNamesFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Ghost/>", "unknown class Ghost"},
        {R"(<Object colour="red"/>)", "colour: unknown field"},
        {R"(<Object position="1 2 3 4"/>)", "position: '1 2 3 4' is not 3 numbers"},
        {R"(<Tile _click="Missing"/>)", "unknown method Missing"},
        {R"(<Object class="Tile"/>)", "no object for the field Tile::_icon"},
        {R"(<Tile _icon="Nowhere"/>)", "there is no object Nowhere"},
        {R"(<Include file="Bad.xml"/>)", "includes itself"},
        {R"(<Include file="Absent.xml"/>)", "there is no layout Absent.xml"},
        {"<Object></Tile>", "mismatch"},
    };
    for (const auto& [element, reason] : cases) {
        _files["Bad.xml"] = fmt::format("<Object><Board/>\n{}</Object>", element);
        try {
            Layouts::Load("Bad.xml");
            ADD_FAILURE() << "accepted " << element;
        } catch (const XmlError& error) {
            const std::string_view message = error.what();
            EXPECT_NE(message.find(reason), message.npos) << message;
            EXPECT_TRUE(message.starts_with("Bad.xml:2: ") || reason == cases[6].second) << message;
        }
        EXPECT_EQ(SceneObject::Count(), 0u) << element;
    }
}

TEST_F(Layout, HandlersMayBeReplacedWhileTheyRun) {
    Tile& tile = *Layouts::Load("Tile.xml").Get<Tile>();
    std::string calls;
    tile._click.Add([&] {
        // Set replaces the list that holds the running handler, which still uses its captures on
        // the next line. The first Invoke must finish with the old handlers, giving "ab"; the
        // second calls only the new one and adds "c".
        tile._click.Set([&] { calls += 'c'; });
        calls += 'a';
    });
    tile._click.Add([&] { calls += 'b'; });
    tile._click.Invoke(tile);
    tile._click.Invoke(tile);
    EXPECT_EQ(calls, "abc");
}

}  // namespace
}  // namespace vosk::test
