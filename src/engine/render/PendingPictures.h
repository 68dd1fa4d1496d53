#pragma once

#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Paint.h"

class SpriteSource;

/// A picture that the atlas lacks, at the size that a frame draws it.
struct PictureRequest {
    AtlasKey key;
    const SpriteSource* source = nullptr;
    int width = 0;
    int height = 0;
    SpriteForm form = SpriteForm::Normal;
};

/// Rasterises the picture here and now, and adds it to the atlas.
const AtlasRegion& AddPicture(Atlas& atlas, const PictureRequest& request);

/// The pictures that a frame lacks, gathered while it is drawn and then rasterised all at once on several threads,
/// large ones in bands. A screen that opens needs dozens, which one after another would hold its first frame up.
class PendingPictures {
public:
    bool Empty() const { return requests_.empty(); }
    /// False for a picture already asked for, which is rasterised once.
    bool Add(const PictureRequest& request);
    /// Rasterises them and adds them to the atlas in the order in which they were asked for, then forgets them.
    void AddTo(Atlas& atlas);

private:
    std::vector<PictureRequest> requests_;
};
