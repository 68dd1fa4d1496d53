#include "engine/render/Renderer.h"

#include <SDL_render.h>

#include "engine/core/FrameCosts.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

constexpr Pixel kLetterbox{10, 8, 24, 255};

/// The current scene's, the world's first.
std::array<const Camera*, 2> Cameras() {
    return {&Camera::World(), &Camera::Ui()};
}

/// From the world's space and from the UI's to the window's pixels.
std::array<Transform, 2> ViewsFor(const Transform& toPixels) {
    const std::array cameras = Cameras();
    std::array views{toPixels * cameras[0]->ToScreen(), toPixels * cameras[1]->ToScreen()};
    // The world moves by whole pixels, so that its ground can be moved as pixels are.
    views[0].origin = {std::round(views[0].origin.x), std::round(views[0].origin.y)};
    return views;
}

/// What an animator brings in for a moment, a banner or an effect, has a few graphics. A page that slides in has far
/// more, and is left to be rasterised when it opens, rather than fill the atlas with pages that are never opened.
constexpr size_t kMostGraphicsAhead = 64;

bool CameraShows(const DrawState& state) {
    return (Cameras()[state.key.ui]->cullingMask & MaskOf(state.key.layer)) && !state.clip.IsEmpty();
}

}  // namespace

Transform ScreenToWindow(Vec2 windowSize) {
    const float scale = std::min(windowSize.x / kDesignSize.x, windowSize.y / kDesignSize.y);
    return Transform::From(windowSize / 2, 0, {scale, -scale});
}

bool Renderer::DrawFrame(bool onScreen) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (width <= 0 || height <= 0) return false;
    const Transform toPixels = ScreenToWindow({static_cast<float>(width), static_cast<float>(height)});
    if (std::exchange(density_, toPixels.xAxis.x) != toPixels.xAxis.x) {
        atlas_.SetDensity(density_);
        ahead_.Forget();
    }
    {
        const FrameCosts::Section cost("atlas trim");
        atlas_.Trim();
        ahead_.AddReady(atlas_);
    }

    const int callsBefore = batcher_.DrawCalls();
    Painter painter(atlas_, batcher_, density_);
    painter.RasteriseAheadWith(ahead_);
    {
        const FrameCosts::Section cost("collecting graphics");
        DrawList::CollectGraphics(Scene::Current().Root(), items_, &wanted_);
    }
    painter.GatherMissing(pending_);
    painter.GatherHidden(hidden_);
    DrawItems(painter, toPixels);
    const bool hidden = !hidden_.Empty() && batcher_.InterfaceHidesWindow();
    for (const PictureRequest& request : hidden_.TakeAll()) {
        if (!hidden) {
            if (pending_.Add(request)) atlas_.CountRasterised(request.width * request.height);
        } else if (!pending_.Has(request.key)) {
            ahead_.Ask(request);
        }
    }
    if (!pending_.Empty()) {
        // Rasterised together, the missing pictures hold the frame up for about as long as the largest of them.
        batcher_.Discard();
        {
            const FrameCosts::Section cost("rasterising pictures and glyphs");
            pending_.AddTo(atlas_);
        }
        painter.Redraw(hidden);
        DrawItems(painter, toPixels);
    }
    if (atlas_.RasterisedPixels() == 0 && ahead_.Count() == 0) AskAheadForInactive(toPixels);
    const bool texturesChanged = std::exchange(atlasGeneration_, atlas_.Generation()) != atlas_.Generation();
    const FrameCosts::Section cost("submitting");
    const bool drawn = batcher_.Submit(kLetterbox, texturesChanged, onScreen && screenHoldsLastFrame_);
    if (drawn) screenHoldsLastFrame_ = onScreen;
    drawCalls_ = batcher_.DrawCalls() - callsBefore;
    // Before the next frame's trim, so that a move starting then finds a page made ahead.
    atlas_.ReservePage(Time::Now());
    return drawn;
}

void Renderer::DrawItems(Painter& painter, const Transform& toPixels) {
    const FrameCosts::Section cost("painting");
    const std::array views = ViewsFor(toPixels);
    bool inGround = false;
    for (const auto& [graphic, state] : items_) {
        if (!CameraShows(state)) continue;
        if (const bool ground = !state.key.ui && state.key.layer <= SortingLayer::Ground; ground != inGround) {
            inGround = ground;
            ground ? batcher_.BeginGround(views[0].origin) : batcher_.EndGround();
        }
        if (state.key.ui) batcher_.BeginInterface();
        painter.SetView(views[state.key.ui], toPixels.Apply(state.clip));
        painter.SetMayBeHidden(!state.key.ui);
        painter.Begin(state.toWorld, state.alpha, state.grey || graphic->GetPaint().form == SpriteForm::Grey,
                      state.growth);
        Guarded([&, graphic = graphic] { graphic->Draw(painter); });
    }
}

void Renderer::AskAheadForInactive(const Transform& toPixels) {
    if (wanted_.empty()) return;
    const FrameCosts::Section cost("asking ahead for inactive pictures");
    // By turns, as a move of the atlas leaves behind the pictures that were not shown.
    const DrawList::InactiveNode& inactive = wanted_[aheadTurn_++ % wanted_.size()];
    std::vector<DrawItem> items;
    if (!DrawList::CollectInactiveGraphics(inactive, kMostGraphicsAhead, items)) {
        inactive.node->SetWantsPicturesAhead(false);
        return;
    }
    // Drawn wholly transparent, each picture that the atlas lacks is asked for ahead, and nothing is drawn.
    const std::array views = ViewsFor(toPixels);
    Painter painter(atlas_, batcher_, density_);
    painter.RasteriseAheadWith(ahead_);
    painter.AskForSpares();
    for (const auto& [graphic, state] : items) {
        if (!CameraShows(state)) continue;
        painter.SetView(views[state.key.ui], toPixels.Apply(state.clip));
        painter.Begin(state.toWorld, 0, state.grey, state.growth);
        Guarded([&, graphic = graphic] { graphic->AskAhead(painter); });
    }
}
