#pragma once

#include <optional>

#include "engine/render/Paint.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

class Painter;

/// Anything that is drawn. Below a `Canvas` it is part of the UI; elsewhere it is in the world.
class Graphic : public Component {
public:
    Color GetColor() const { return paint_.color; }
    void SetColor(Color color) { paint_.color = color; }
    float Alpha() const { return paint_.color.a; }
    void SetAlpha(float alpha) { paint_.color.a = alpha; }
    void SetBlend(BlendMode blend) { paint_.blend = blend; }
    void SetGrey(bool grey) { paint_.form = grey ? SpriteForm::Grey : SpriteForm::Normal; }
    const Paint& GetPaint() const { return paint_; }

    /// Without a layer of its own a graphic sorts with its canvas or its sorting group; with one it leaves them.
    void SetSortingLayer(SortingLayer layer) { layer_ = layer; }
    void SetSortingLayer(std::string_view name) { layer_ = SortingLayerNamed(name); }
    std::optional<SortingLayer> OwnSortingLayer() const { return layer_; }
    /// Its order within its layer, or within its sorting group.
    void SetSortingOrder(int order) { order_ = order; }
    std::optional<int> OwnSortingOrder() const { return order_; }

    /// Called only in frames that are shown, so it must change nothing that the game can observe.
    virtual void Draw(Painter& painter) = 0;
    /// For a graphic below a hidden node that wants its pictures ahead: asks for the pictures that it may come to
    /// show, as if drawn wholly transparent. A graphic that does not say, such as text, which rasterises its glyphs
    /// when it is first drawn, asks for nothing.
    virtual void AskAhead(Painter&) {}

private:
    Paint paint_;
    std::optional<SortingLayer> layer_;
    std::optional<int> order_;
};
