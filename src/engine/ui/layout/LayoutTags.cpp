/*
 * Gives a node the components that its element describes. Apply picks a function from kTags by the
 * tag and returns false for a tag it does not list. ApplyCommonAttributes handles what may stand
 * on an element of whatever tag, and decides by the components already on the node, so the tag's
 * own have to be there first.
 */
#include "engine/ui/layout/LayoutTags.h"

#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Clip.h"
#include "engine/render/Image.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/KeyedText.h"

namespace {

/// How far a text may shrink to fit, unless it says otherwise: to this share of its size, but not under the smallest
/// size that reads well on a phone.
constexpr float kSmallestFontShare = 0.6f;
constexpr float kSmallestReadableFont = 20;

// The present colour is the fallback, and the two flags are switched on but not off, so a graphic
// keeps what the element does not mention.
void ApplyPaint(Graphic& graphic, const LayoutElement& element) {
    graphic.SetColor(element.Tint("color", graphic.GetColor()));
    if (element.Bool("additive")) graphic.SetBlend(BlendMode::Additive);
    if (element.Bool("grey")) graphic.SetGrey(true);
}

template <class Sorted>
void ApplySorting(Sorted& sorted, const LayoutElement& element) {
    // Without the test, an absent attribute would overwrite the component's own layer or order
    // with a fallback.
    if (element.Has("layer")) sorted.SetSortingLayer(element.String("layer"));
    if (element.Has("order")) sorted.SetSortingOrder(element.Int("order"));
}

void AddImage(Node& node, const LayoutElement& element) {
    using enum FillMethod;
    Image& image = node.AddComponent<Image>();
    // Only an image that asks for a colour alone is a plain box; any other waits unseen for its sprite.
    if (element.Has("sprite") || !element.Has("color")) image.SetSprite(LayoutTags::ReadSprite(element, "sprite"));
    const bool tiled = element.Bool("tiled");
    image.SetTiled(tiled);
    // `stretch` is asked for first on purpose: behind `!tiled` it would be skipped for a tiled
    // image and then count as unread.
    image.SetKeepAspect(!element.Bool("stretch") && !tiled);
    image.SetDetailScale(element.Float("detail", 1));
    image.SetFillAmount(element.Float("amount", 1));
    // The first pair is also what an absent `fill` gives.
    image.SetFillMethod(element.Choice<FillMethod>("fill", {{"right", LeftToRight},
                                                            {"left", RightToLeft},
                                                            {"up", BottomToTop},
                                                            {"down", TopToBottom},
                                                            {"clockwise", Clockwise},
                                                            {"counter-clockwise", CounterClockwise}}));
    ApplyPaint(image, element);
}

TextStyle ReadTextStyle(const LayoutElement& element) {
    TextStyle style;
    style.font = element.Choice<FontRole>("face", {{"display", FontRole::Display}, {"body", FontRole::Body}});
    style.size = element.Float("font", style.size);
    // A font of 40 may shrink to 24, its share, and one of 24 to 20, the readable limit. One of 16
    // is already below that limit, so the outer minimum keeps it at 16 instead of letting the
    // smallest size exceed the size itself.
    const float readable = std::min(style.size, std::max(kSmallestReadableFont, style.size * kSmallestFontShare));
    style.minSize = element.Float("minFont", readable);
    const Vec2 align = element.Point("align", {0.5f, 0.5f});
    // Just the side of the middle counts, so 0.3 aligns left as 0 does. Exactly 0.5 leaves the
    // style's default.
    if (align.x != 0.5f) style.align = align.x < 0.5f ? TextAlign::Left : TextAlign::Right;
    if (align.y != 0.5f) style.verticalAlign = align.y < 0.5f ? VerticalAlign::Bottom : VerticalAlign::Top;
    style.wrap = element.Bool("wrap");
    style.markup = element.Bool("markup", true);
    style.lineHeight = element.Float("lineHeight", style.lineHeight);
    style.outline = element.Float("outline");
    style.outlineColor = element.Tint("outlineColor", style.outlineColor);
    // A positive `shadow` falls downwards, as y grows upwards.
    style.shadow = {0, -element.Float("shadow")};
    return style;
}

void AddLabel(Node& node, const LayoutElement& element) {
    Label& label = node.AddComponent<Label>();
    label.SetStyle(ReadTextStyle(element));
    label.SetText(element.String("literal"));
    // The component is added just for a text that is not empty, so a plain literal goes without
    // it.
    if (!element.String("text").empty()) node.AddComponent<KeyedText>().Configure(element);
}

void AddSprite(Node& node, const LayoutElement& element) {
    SpriteRenderer& renderer = node.AddComponent<SpriteRenderer>();
    renderer.SetSprite(LayoutTags::ReadSprite(element, "sprite"));
    renderer.SetFlipX(element.Bool("flipX"));
    renderer.SetFlipY(element.Bool("flipY"));
    renderer.SetTiled(element.Bool("tiled"));
}

/// `layer` and `order` go to the node's sorting group or graphic, and otherwise make it a canvas.
void ApplySortingAttributes(Node& node, const LayoutElement& element) {
    const bool wantsCanvas = element.Bool("canvas") || element.tag == "Canvas";
    // A sorting group comes first, even where a canvas is asked for. A graphic takes the values
    // unless a canvas is wanted, as a Canvas tag or `canvas` demands.
    if (auto* group = node.GetComponent<SortingGroup>()) {
        ApplySorting(*group, element);
    } else if (auto* graphic = node.GetComponent<Graphic>(); graphic && !wantsCanvas) {
        ApplySorting(*graphic, element);
    } else if (wantsCanvas || element.Has("layer") || element.Has("order")) {
        // A Canvas tag has already added one, which is reused here.
        Canvas& canvas = node.GetOrAddComponent<Canvas>();
        canvas.SetEscapesClip(element.Bool("escapesClip"));
        ApplySorting(canvas, element);
    }
}

// Lambdas without captures convert to plain function pointers, which lets them share the table
// with the named functions. "Node" adds nothing, but its entry makes Apply accept the tag.
constexpr std::pair<std::string_view, void (*)(Node&, const LayoutElement&)> kTags[] = {
    {"Node", [](Node&, const LayoutElement&) {}},
    {"Image", AddImage},
    {"Label", AddLabel},
    {"Sprite", AddSprite},
    {"Canvas", [](Node& node, const LayoutElement&) { node.AddComponent<Canvas>(); }},
    {"CanvasGroup", [](Node& node, const LayoutElement&) { node.AddComponent<CanvasGroup>(); }},
    {"SortingGroup", [](Node& node, const LayoutElement&) { node.AddComponent<SortingGroup>(); }},
};

}  // namespace

bool LayoutTags::Apply(Node& node, const LayoutElement& element) {
    for (const auto& [tag, add] : kTags) {
        // Tags are matched whole and with their case.
        if (tag != element.tag) continue;
        add(node, element);
        return true;
    }
    return false;
}

void LayoutTags::ApplyCommonAttributes(Node& node, const LayoutElement& element) {
    // Sorting goes before the image that `sprite` may add below. A node without a graphic or
    // sorting group that has both `sprite` and `layer` thus becomes a canvas; in the other order
    // the layer would go to the new image.
    ApplySortingAttributes(node, element);
    if (auto* graphic = node.GetComponent<Graphic>()) {
        ApplyPaint(*graphic, element);
    } else if (element.Has("sprite")) {
        // This gives a tag without a graphic of its own a picture, for instance as a background.
        // AddImage paints it as well, so ApplyPaint is not needed here.
        AddImage(node, element);
    }
    // A CanvasGroup tag already has the component, so it is fetched rather than added again.
    if (element.Has("alpha")) node.GetOrAddComponent<CanvasGroup>().SetAlpha(element.Float("alpha", 1));
    if (element.Bool("clip")) node.AddComponent<Clip>();
    if (element.Bool("blocks")) node.GetOrAddComponent<Control>();
    if (element.Has("animator")) node.AddComponent<Animator>().Configure(element);
}

Sprite LayoutTags::ReadSprite(const LayoutElement& element, std::string_view name) {
    const std::string spriteName = element.String(name);
    // An empty name is not an error and goes straight to Find. Just a name that matches no sprite
    // is logged, and gives an empty Sprite.
    if (spriteName.empty() || Sprite::Exists(spriteName)) return Sprite::Find(spriteName);
    element.Reject(name, "is not a sprite");
    return {};
}
