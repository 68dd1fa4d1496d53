#pragma once

#include "framework/screens/UIBase.h"

class Image;

/// Covers the screen while the player waits: dimly for a request, wholly for a change of battle. `LoadingHold` opens
/// and closes it.
class PageLoading : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(bool isRun);
    void Hide() override { HideImmediately(); }

protected:
    void OnShowBefore() override;

private:
    Ref<Image> ImgBg{this, "ImgBg"};
    Ref<Node> ObjRun{this, "ObjRun"};
    Ref<Node> ObjIcon{this, "ObjIcon"};
};
