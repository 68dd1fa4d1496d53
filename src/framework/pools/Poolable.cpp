/*
 * Puts a pooled node back to its origin, unrotated and at scale 1, and gives each pool of UI
 * objects one canvas.
 */
#include "framework/pools/Poolable.h"

#include "engine/render/Canvas.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Zun {

void Poolable::OnReset() {
    GetNode().SetLocalPosition({});
    GetNode().SetRotation(0);
    GetNode().SetScale(1);
}

void UIPoolable::Configure(const LayoutElement& element) {
    sortingLayer = element.String("pool-layer");
}

void UIPoolable::OnInitialize() {
    // The first copy makes the canvas and sets its layer; later copies share it.
    if (RootComponent->RootCanvas) return;
    RootComponent->RootCanvas = &RootComponent->RootTransform->GetOrAddComponent<Canvas>();
    RootComponent->RootCanvas->SetSortingLayer(sortingLayer);
}

}  // namespace Zun
