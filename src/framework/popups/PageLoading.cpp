/*
 * Draws the loading page in two looks: opaque black with ObjRun, or black at 0.45 opacity with
 * ObjIcon.
 */
#include "framework/popups/PageLoading.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"

REGISTER_SCREEN(PageLoading, "UI/Page/PageLoading");

namespace {

constexpr float kDimOpacity = 0.45f;

}  // namespace

void PageLoading::Show(bool isRun) {
    ImgBg->SetColor(Color::Black().WithAlpha(isRun ? 1 : kDimOpacity));
    ObjRun->SetActive(isRun);
    ObjIcon->SetActive(!isRun);
}

void PageLoading::OnShowBefore() {
    UIBase::OnShowBefore();
    // Follows the base call, so the page starts fully visible whatever alpha that call left.
    GetNode().GetOrAddComponent<CanvasGroup>().SetAlpha(1);
}
