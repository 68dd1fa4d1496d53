#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "player/records/ItemInfo.h"

class Graphic;
class Image;
class Label;

/// One summoned thing as it is revealed. A high grade gathers light for a second first.
class CellShopProduction : public Component {
public:
    void DrawInfo(const ItemInfo& item);
    /// Over at once for a plain reveal.
    Wait EffectFinished() const { return Sequence.Finished(); }

    void Configure(const LayoutElement& element) override;

protected:
    void OnDisable() override { Sequence.Kill(); }

private:
    /// Returns the grade; 0 for a thing that has none.
    int DrawItem(const ItemInfo& item);
    void DrawGrade(int grade);
    void Appear();
    void PlayHighGradeEffect(int grade);

    Ref<Image> ImgBg{this, "ImgBg"};
    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Label> TextInfo{this, "TextInfo"};
    Ref<Image> ImgGrade{this, "ImgGrade"};
    Ref<Image> ImgCover{this, "ImgCover"};
    Ref<Image> ImgAttribute{this, "ImgAttribute"};
    Ref<Image> ImgEffectCover{this, "ImgEffectCover"};
    Ref<Node> ObjEffect{this, "ObjEffect"};
    Ref<Node> ParticleOnShowElement{this, "ParticleOnShowElement"};
    Ref<Node> ParticleOnStartEffect{this, "ParticleOnStartEffect"};
    Ref<Node> ParticleOnFinishEffect{this, "ParticleOnFinishEffect"};
    RefList<Graphic> ParticleApplyColors{this, "Tinted"};
    Color ColorGradeU;
    Color ColorGradeUR;
    Tween Sequence;
};
