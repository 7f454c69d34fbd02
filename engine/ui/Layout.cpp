/*
 * Turns a parsed layout element into a tree of nodes. build looks the element's kind up in kKinds,
 * whose function creates the node and reads the attributes peculiar to it; shared readers then set
 * place, look, touch and motion, and the children are built in the same way. One LayoutAttributes
 * passes through all of these and notes what was asked for, so a reader must ask for its
 * attributes even where it has no use for them, or requireAllRead refuses the element. A fault
 * anywhere in the tree gives up the whole of it, and the two public functions then return null.
 */
#include "engine/ui/Layout.h"

#include "engine/io/Files.h"
#include "engine/scene/Action.h"
#include "engine/scene/ParsedFiles.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

constexpr float kLargestFontSize = 512;
constexpr float kWidestOutline = 32;
constexpr float kDefaultPeriod = 2;
constexpr float kShortestPeriod = 0.1f;
constexpr float kPulseGrowth = 0.05f;
constexpr float kBobHeight = 8;

enum class Motion { None, Spin, Pulse, Bob };

// The caller chooses the alignment that holds when "align" is absent: a button centres its title,
// while texts and fields start at the left.
Lettering readLettering(LayoutAttributes& in, HAlign horizontal = HAlign::Left) {
    const Lettering usual;
    Lettering lettering{
        .font = in.text("font", usual.font),
        .fontSize = in.number("font-size", usual.fontSize),
        .color = in.color("color", usual.color),
        .outlineWidth = in.number("outline"),
        .outlineColor = in.color("outline-color", usual.outlineColor),
        .horizontal = in.choice("align", horizontal,
                                {{"left", HAlign::Left}, {"centre", HAlign::Centre}, {"right", HAlign::Right}}),
        .vertical = in.choice("valign", usual.vertical,
                              {{"top", VAlign::Top}, {"centre", VAlign::Centre}, {"bottom", VAlign::Bottom}}),
        .wraps = in.flag("wrap").value_or(false)};
    require(lettering.fontSize >= 1 && lettering.fontSize <= kLargestFontSize, "bad number for", "font-size");
    require(lettering.outlineWidth >= 0 && lettering.outlineWidth <= kWidestOutline, "bad number for", "outline");
    return lettering;
}

/// A picture that is missing is logged and left out: the screen is still of use without it.
template <class T>
Ref<T> makePictured(LayoutAttributes& in) {
    auto view = make<T>();
    view->setSlice(in.insets("slice"));
    view->setFit(in.choice("fit", Fit::Stretch,
                           {{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"natural", Fit::Natural}}));
    // The view has no size yet, so a picture that loads gives it its natural size, which stays
    // unless the element states a size of its own. The result is not checked, so a failed load
    // still leaves a usable view.
    view->setPicture(in.text("picture"));
    return view;
}

Ref<Node> makeNode(LayoutAttributes&) {
    return make<Node>();
}

Ref<Node> makeImage(LayoutAttributes& in) {
    return makePictured<ImageView>(in);
}

Ref<Node> makePanel(LayoutAttributes& in) {
    auto panel = makePictured<Panel>(in);
    panel->setFill(in.color("fill", {0, 0, 0, 0}));
    return panel;
}

Ref<Node> makeBar(LayoutAttributes& in) {
    auto bar = makePictured<LoadingBar>(in);
    // A bar without the attribute is full, not empty.
    bar->setPercent(in.number("percent", LoadingBar::kFull));
    return bar;
}

Ref<Node> makeButton(LayoutAttributes& in) {
    auto button = makePictured<Button>(in);
    button->setPressedPicture(in.text("pressed"));
    button->setDisabledPicture(in.text("disabled"));
    button->setPadding(in.insets("padding"));
    button->setLettering(readLettering(in, HAlign::Centre));
    button->setTitle(in.text("text"));
    return button;
}

Ref<Node> makeText(LayoutAttributes& in) {
    return make<Text>(in.text("text"), readLettering(in));
}

Ref<Node> makeField(LayoutAttributes& in) {
    auto field = make<TextField>(Size{}, readLettering(in));
    field->setPlaceholder(in.text("placeholder"));
    field->setMaxLength(static_cast<int>(in.number("max-length")));
    field->setNumeric(in.flag("numeric").value_or(false));
    field->setText(in.text("text"));
    return field;
}

Ref<Node> makeList(LayoutAttributes& in) {
    using enum ListView::Direction;
    using enum ListView::RowAlign;
    auto list = make<ListView>(in.choice("direction", Vertical, {{"vertical", Vertical}, {"horizontal", Horizontal}}));
    list->setGap(in.number("gap"));
    list->setPadding(in.insets("padding"));
    list->setRowAlign(in.choice("align", Centre, {{"start", Start}, {"centre", Centre}, {"end", End}}));
    return list;
}

Ref<Node> makeSprite(LayoutAttributes& in) {
    auto sprite = make<Sprite>();
    sprite->setPicture(in.text("picture"));
    return sprite;
}

Ref<Node> makeSkeleton(LayoutAttributes& in) {
    // Skin and animation are read before the file is loaded. Were they read after the early return
    // for a missing skeleton, requireAllRead would refuse them as unknown and the whole layout
    // would be lost.
    const std::string skin = in.text("skin");
    const std::string animation = in.text("animation", "default");
    const auto skeleton = Skeleton::load(in.text("file"));
    // An empty node stands in, so that the element keeps its place, name and children.
    if (!skeleton) return make<Node>();
    // An unknown skin or animation, unlike a missing skeleton, throws and so refuses the layout.
    require(skin.empty() || skeleton->setSkin(skin), "unknown skin", skin);
    require(skeleton->play(0, animation, true), "unknown animation", animation);
    return skeleton;
}

Ref<Node> makeParticles(LayoutAttributes& in) {
    const Ref<Node> particles = ParticleSystem::load(in.text("file"));
    return particles ? particles : make<Node>();
}

struct Kind {
    std::string_view name;
    Ref<Node> (*create)(LayoutAttributes&);
};

// Every name that an element may have. A new kind needs only a function and an entry here; a name
// not listed is refused by build.
constexpr Kind kKinds[] = {
    {"layout", makeNode}, {"node", makeNode},     {"panel", makePanel},       {"image", makeImage},
    {"text", makeText},   {"button", makeButton}, {"bar", makeBar},           {"list", makeList},
    {"field", makeField}, {"sprite", makeSprite}, {"skeleton", makeSkeleton}, {"particles", makeParticles},
};

void readPlaceAndLook(Node& node, LayoutAttributes& in) {
    // Set first, because the size check below names the node in its message.
    node.setName(in.text("name"));
    node.setTag(static_cast<int>(in.number("tag", Node::kNoTag)));
    node.setPosition({in.number("x"), in.number("y")});
    node.setAnchor(in.pair("anchor", {}));
    const Size size{in.number("width"), in.number("height")};
    require(size.width >= 0 && size.height >= 0, "negative size of", node.name());
    // With neither width nor height the node keeps the size it has, such as that of its picture.
    // Giving one of them sets both: a width of 200 alone makes the size 200 by 0.
    if (size != Size{}) node.setSize(size);
    node.setScale(in.pair("scale", {1, 1}));
    node.setRotation(in.number("rotation"));
    // The node's own value is the default here, and for clipping below, so an absent attribute
    // changes nothing. A list, which turns clipping on when it is made, keeps it.
    node.setOpacity(static_cast<int>(in.number("opacity", static_cast<float>(node.opacity()))));
    node.setColor(in.color("tint", kWhite));
    node.setVisible(in.flag("visible").value_or(true));
    node.setLocalZ(static_cast<int>(in.number("z")));
    node.setClipsChildren(in.flag("clip").value_or(node.clipsChildren()));
}

void readTouch(Widget& widget, LayoutAttributes& in) {
    widget.setEnabled(in.flag("enabled").value_or(true));
    // Set only when written, so that each widget keeps its own default.
    if (const auto touch = in.flag("touch")) widget.setTouchEnabled(*touch);
}

/// Swings by steps from where the node is, so that the game may still move and scale it.
Ref<Action> swing(Motion motion, float period) {
    // The closure remembers the last wave and applies only the difference. Over a full period the
    // differences add up to nothing, so the node ends where other movers have put it, and the next
    // round starts again from a wave of zero.
    return action::tween(period, [motion, last = 0.f](Node& node, float share) mutable {
        // One period is one full sine: a share of 0.25 gives 1, which lifts a bobbing node 8
        // units, and 0.75 gives -1, which puts it 8 units below its start.
        const float wave = std::sin(share * toRadians(360));
        if (motion == Motion::Bob) node.setPosition(node.position() + Vec2{0, (wave - last) * kBobHeight});
        // Scales multiply, so the steps are exponentials, whose product over a period is 1. The
        // scale swings between exp(0.05), about 1.051, and exp(-0.05), about 0.951, times its own.
        if (motion == Motion::Pulse) node.setScale(node.scale() * std::exp((wave - last) * kPulseGrowth));
        last = wave;
    });
}

void readMotion(Node& node, LayoutAttributes& in) {
    using enum Motion;
    const Motion motion = in.choice("motion", None, {{"spin", Spin}, {"pulse", Pulse}, {"bob", Bob}});
    // Read and checked even without a motion, so that a lone "period" is not refused as unknown.
    const float period = in.number("period", kDefaultPeriod);
    require(period >= kShortestPeriod, "bad number for", "period");
    if (motion == None) return;
    node.runAction(action::repeatForever(motion == Spin ? action::rotateBy(period, 360) : swing(motion, period)));
}

// Builds the node before its children, so that a parent has its size and settings when they are
// added. Children are added in the order of the file, which for a list is the order of its rows.
Ref<Node> build(const LayoutElement& element) {
    const Kind* kind = std::ranges::find(kKinds, element.kind, &Kind::name);
    require(kind != std::end(kKinds), "unknown element", element.kind);
    LayoutAttributes in(element);
    Ref<Node> node = kind->create(in);
    readPlaceAndLook(*node, in);
    // On a node that is not a widget, "enabled" and "touch" stay unread and are therefore refused
    // below.
    if (auto* widget = dynamic_cast<Widget*>(node.get())) readTouch(*widget, in);
    readMotion(*node, in);
    // Must follow every reader, since an attribute counts as unknown until one has asked for it.
    in.requireAllRead();
    for (const LayoutElement& child : element.children) node->addChild(build(child));
    return node;
}

}  // namespace

// Only the parsed elements are shared between calls; the nodes are built anew each time, so a
// caller may change its tree freely. Parsing and building are guarded separately, because a file
// can be sound XML and still hold an unknown kind or a bad value.
Ref<Node> loadLayout(const std::string& path) {
    // By its full path, since an update puts a newer file of the same name in front.
    const auto root = parsedOnce<LayoutElement>(files().fullPath(path), [&] {
        const auto text = files().read(path);
        return text ? parseOrRefuse(path, [&] { return LayoutElement::parse(*text); }) : std::nullopt;
    });
    return root ? parseOrRefuse(path, [&] { return build(*root); }).value_or(nullptr) : nullptr;
}

Ref<Node> layoutFromText(const std::string& file, const std::string& text) {
    return parseOrRefuse(file, [&] { return build(LayoutElement::parse(text)); }).value_or(nullptr);
}

}  // namespace engine
