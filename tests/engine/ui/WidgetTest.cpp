/*
 * Drives widgets with made-up touches, keys and wheel turns and checks what they report, where
 * lists scroll to and what is drawn. Place() puts a widget on the screen, and Listen() makes it
 * write its touches into one shared string, which Heard() returns and empties. Time moves in
 * Frames(), 16 ms at a step, so a list glides no further than the frames a test runs. The last two
 * tests load layouts from text.
 */
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/engine/Screen.h"
#include "tests/support/Paths.h"
#include "tests/support/SteppedClock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::LooksLike;
using testing::HasSubstr;

class WidgetTest : public testing::Test {
protected:
    /// A touch that a case leaves down would hold its widgets into the next.
    void TearDown() override { input().releaseAll(); }

    // Returns a bare pointer: the parent keeps the node alive, so it is valid until the node is
    // removed.
    template <class T>
    T* Place(Node& parent, Ref<T> node, Rect area) {
        node->setPosition(area.origin);
        node->setSize(area.size);
        parent.addChild(node);
        return node;
    }

    /// Writes the widget's name and the first letter of each phase but moves into `m_heard`.
    void Listen(Widget& widget, std::string name) {
        widget.setName(std::move(name));
        // The letters follow the order of the phases: began, moved, ended, cancelled. The name is
        // read from the touched widget, so a clone that shares the handler reports its own.
        widget.setTouchHandler([this](Widget& touched, TouchPhase phase) {
            if (phase != TouchPhase::Moved) m_heard += touched.name() + ':' + "bmec"[static_cast<int>(phase)] + ' ';
        });
    }
    std::string Heard() { return std::exchange(m_heard, {}); }

    void Frames(int count) {
        while (count-- > 0) {
            m_clock.Advance(16ms);
            director().step();
            RefCounted::collect();
        }
    }
    // Runs a frame after the press and after the move but none after the release, so a glide has
    // not begun when it returns.
    void Drag(Vec2 from, Vec2 to) {
        input().touchDown(0, from);
        Frames(1);
        input().touchMove(0, to);
        Frames(1);
        input().touchUp(0, to);
    }
    void Tap(Vec2 at) { Drag(at, at); }

    /// 100 units square at the origin, with ten buttons of 100 by 50.
    ListView* AddList() {
        ListView* list = Place(Root(), make<ListView>(), {{}, {100, 100}});
        // Row 0 lies at y 50 to 100 and row 1 at 0 to 50; the other eight start out below the
        // visible part.
        for (int i = 0; i < 10; ++i) Listen(*Place(*list, make<Button>(), {{}, {100, 50}}), std::to_string(i));
        return list;
    }

    std::string WritePicture(const char* name, int width, int height, Color color) {
        std::string path = m_folder.Path() / name;
        Image(width, height, color).savePng(path);
        return path;
    }

    Node& Root() { return m_screen.Root(); }

    test::SteppedClock m_clock;
    test::Screen m_screen;
    test::TempDir m_folder;
    std::string m_heard;
};

TEST_F(WidgetTest, TheFrontWidgetSwallowsUnlessHiddenDisabledOrUntouchable) {
    Listen(*Place(Root(), make<Button>(), {{}, {100, 100}}), "back");
    Panel* front = Place(Root(), make<Panel>(), {{}, {50, 50}});
    // A panel without a handler lets the touch through to the button behind it.
    Tap({10, 10});
    EXPECT_EQ(Heard(), "back:b back:e ");

    Listen(*front, "front");
    Tap({10, 10});
    // Let go outside the panel, the touch is cancelled. It stays with the widget it began on, so
    // "back" hears nothing.
    Drag({10, 10}, {80, 80});
    EXPECT_EQ(Heard(), "front:b front:e front:b front:c ");

    // Any one of the three switches, turned off alone, opens the way to the widget behind.
    for (void (Widget::*set)(bool) :
         std::array<void (Widget::*)(bool), 3>{&Widget::setVisible, &Widget::setEnabled, &Widget::setTouchEnabled}) {
        (front->*set)(false);
        Tap({10, 10});
        EXPECT_EQ(Heard(), "back:b back:e ");
        (front->*set)(true);
    }
}

TEST_F(WidgetTest, AWidgetMayBeRemovedByItsOwnHandler) {
    Frames(1);  // so that the scene of an earlier test in this process has gone
    const int nodes = Node::liveCount();
    ListView* list = AddList();
    std::vector<TouchPhase> phases;
    static_cast<Widget*>(list->row(0))->setTouchHandler([&](Widget&, TouchPhase phase) {
        list->removeAllChildren();
        // Noted after the removal, so a cancel sent from inside removeAllChildren() would come
        // first in the list. It must wait until the handler has returned.
        phases.push_back(phase);
    });
    Tap({50, 75});
    Frames(1);
    EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    // The one node left over is the list itself.
    EXPECT_EQ(Node::liveCount(), nodes + 1);
}

TEST_F(WidgetTest, AScrollingListCancelsItsRowAndGlidesOn) {
    ListView* list = AddList();
    Listen(*list, "list");
    // A move of about 5 units is still a tap, and the row hears its end.
    Drag({50, 20}, {52, 25});
    EXPECT_EQ(Heard(), "1:b 1:e ");

    Drag({50, 20}, {50, 80});
    EXPECT_EQ(Heard(), "1:b 1:c list:b list:e ");
    // The list follows the finger's full 60 units, including the part before it took the touch
    // from the row.
    EXPECT_FLOAT_EQ(list->offset(), 60);
    Frames(5);
    EXPECT_GT(list->offset(), 100);

    list->jumpToRow(4);
    Tap({50, 75});
    Tap({50, 125});  // row 3 lies there, clipped away
    EXPECT_EQ(Heard(), "4:b 4:e ");
}

TEST_F(WidgetTest, AListTellsItsEndsOnceAndBeforeTheTouchEnds) {
    ListView* list = AddList();
    Listen(*list, "list");
    list->setEdgeHandler([this](ListView::Edge edge) { m_heard += edge == ListView::Edge::Top ? "top " : "bottom "; });
    list->jumpToBottom();
    Drag({50, 20}, {50, 80});
    Frames(10);
    // The drag goes 60 past the end, and the frames after it must not report that end again. The
    // jump to the bottom reported nothing.
    EXPECT_EQ(Heard(), "9:b 9:c list:b bottom list:e ");

    // Ten turns with no frame between them make one gesture, which closes with a cancel after the
    // top is told.
    for (int turn = 0; turn < 10; ++turn) input().wheel({50, 50}, {0, 1});
    EXPECT_EQ(Heard(), "list:b top list:c ");
}

TEST_F(WidgetTest, NestedListsShareDragsByDirection) {
    ListView* outer = Place(Root(), make<ListView>(), {{}, {100, 100}});
    ListView* inner = Place(*outer, make<ListView>(ListView::Direction::Horizontal), {{}, {100, 300}});
    Place(*inner, make<Button>(), {{}, {300, 300}});
    // Mostly sideways, 40 against 5, so the inner list takes it. The next drag goes up 30 against
    // 5 and belongs to the outer one.
    Drag({80, 20}, {40, 25});
    Drag({50, 20}, {45, 50});
    EXPECT_FLOAT_EQ(inner->offset(), 40);
    EXPECT_FLOAT_EQ(outer->offset(), 30);
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersWithinItsLimits) {
    TextField* field = Place(Root(), make<TextField>(), {{}, {100, 50}});
    field->setMaxLength(4);
    Tap({50, 25});
    input().typeText("a\n更新bcd");
    // The line break is dropped and the limit counts characters, not bytes, so "c" and "d" find no
    // room.
    EXPECT_EQ(field->text(), "a更新b");
    // Left puts the caret before "b", Backspace takes 新, Home and Delete take "a", which leaves
    // 更b.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) input().keyDown(key);
    field->setNumeric(true);
    input().typeText("x7");
    // Numeric input refuses the "x" but does not touch the text already there.
    EXPECT_EQ(field->text(), "7更b");

    Tap({150, 150});
    EXPECT_FALSE(field->hasFocus());
    Tap({50, 25});
    field->removeFromParent();
    // A field removed while it has the focus must not stay the target of typed text.
    EXPECT_EQ(input().textTarget(), nullptr);
}

TEST_F(WidgetTest, TextShrinksToItsBoxAndFollowsAnOpenSide) {
    const auto text = make<Text>("A rather long name for a player");
    const Size natural = text->size();
    text->setSize({200, 40});
    EXPECT_LE(text->textSize().width, 200);
    text->setWrapping(true);
    // Height 0 leaves that side open, and the height grows with the wrapped lines.
    text->setSize({200, 0});
    EXPECT_GT(text->size().height, 1.5f * natural.height);
    // What the widget draws its text with does not appear among its children.
    EXPECT_TRUE(text->children().empty());
}

TEST_F(WidgetTest, PicturesFitFillAndShowStates) {
    const std::string red = WritePicture("red.png", 40, 20, test::kRed);
    ImageView* image = Place(Root(), make<ImageView>(red), {{}, {100, 100}});
    // The picture is twice as wide as high, so it fills 100 by 50 in the middle, y 25 to 75, and
    // leaves (50, 90) black.
    image->setFit(Fit::Contain);
    LoadingBar* bar = Place(Root(), make<LoadingBar>(), {{0, 150}, {200, 50}});
    bar->setPicture(red);
    // A quarter of 200 ends at x 50, between the two points read below.
    bar->setPercent(25);
    Button* button = Place(Root(), make<Button>(red), {{100, 0}, {100, 100}});
    button->setPressedPicture(WritePicture("green.png", 8, 8, test::kGreen));
    // Left down on purpose, so the button is drawn pressed; TearDown() lets it go.
    input().touchDown(0, {150, 50});
    m_screen.Draw();
    EXPECT_THAT(m_screen.At(95, 50), LooksLike(test::kRed));
    EXPECT_THAT(m_screen.At(50, 90), LooksLike(kBlack));
    EXPECT_THAT(m_screen.At(45, 175), LooksLike(test::kRed));
    EXPECT_THAT(m_screen.At(55, 175), LooksLike(kBlack));
    EXPECT_THAT(m_screen.At(150, 50), LooksLike(test::kGreen));

    button->setEnabled(false);
    m_screen.Draw();
    // Equal red and green mean a grey picture, which neither the red nor the green one would give.
    EXPECT_EQ(m_screen.At(150, 50).r, m_screen.At(150, 50).g);
}

TEST_F(WidgetTest, LayoutsAndClonesAreTreesOfTheirOwn) {
    const std::string file = m_folder.Write("row.csb", R"(<layout width="200" height="200">
        <panel name="row" tag="7" width="100" height="100" fill="#0000FF">
          <button name="ok" x="50" y="50" anchor="0.5" width="20" height="20" text="更新"/>
        </panel></layout>)");
    const Ref<Node> layout = loadLayout(file);
    ASSERT_TRUE(layout);
    Listen(*layout->find<Button>("row/ok"), "ok");
    // The original never joins the screen, so what is heard and drawn below comes from the clone,
    // which took the handler and the name along.
    Node* clone = m_screen.Add(layout->child("row")->clone(), {100, 100});
    clone->find<Button>("ok")->setTitle("Go");

    EXPECT_EQ(clone->tag(), 7);
    EXPECT_EQ(layout->find<Button>("row/ok")->title(), "更新");
    EXPECT_NE(loadLayout(file), layout);
    // The clone stands at (100, 100) and the button is centred 50 further on, covering 140 to 160.
    Tap({145, 145});
    EXPECT_EQ(Heard(), "ok:b ok:e ");
    m_screen.Draw();
    EXPECT_THAT(m_screen.At(110, 110), LooksLike(test::kBlue));
}

TEST_F(WidgetTest, BrokenLayoutsAreRefusedWithOneLine) {
    std::string deep;
    // Wraps from the outside, so that the tags match and the depth alone is at fault.
    for (int i = 0; i < 100; ++i) deep.insert(0, "<node>").append("</node>");
    const std::pair<std::string, const char*> cases[] = {
        {"<node", "not XML"},
        {"<slider/>", "unknown element"},
        {"<node fill='#FFFFFF'/>", "unknown attribute"},
        {"<node x='nan'/>", "bad number"},
        {"<text font-size='9999'/>", "font-size"},
        {"<panel fill='#12G456'/>", "bad colour"},
        {"<image slice='1 2'/>", "wrong count"},
        {"<list direction='up'/>", "bad value"},
        {deep, "too deeply"},
    };
    std::vector<std::string> lines;
    setLogSink([&lines](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    int number = 0;
    for (const auto& [body, fault] : cases) {
        const std::string file = m_folder.Write(std::to_string(++number), "<layout>" + body + "</layout>");
        EXPECT_FALSE(loadLayout(file));
        // Exactly one line, naming both file and fault; the exchange empties the list for the next
        // case.
        EXPECT_THAT(std::exchange(lines, {}), testing::ElementsAre(AllOf(HasSubstr(file), HasSubstr(fault))));
    }
    setLogSink({});
}

}  // namespace
}  // namespace engine
