#include "engine/render/PendingPictures.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Parallel.h"
#include "engine/render/SpriteSource.h"

namespace {

void Recolour(Bitmap& bitmap, SpriteForm form) {
    if (form == SpriteForm::Normal) return;
    for (Pixel& pixel : bitmap.pixels) {
        const int brightness = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8;
        pixel.r = pixel.g = pixel.b = form == SpriteForm::Grey ? brightness : 255;
    }
}

Bitmap RasteriseRows(const PictureRequest& request, int top, int rows, std::string& error) {
    Bitmap band = request.source->RasteriseRows(request.width, request.height, top, rows, error);
    Recolour(band, request.form);
    return band;
}

const AtlasRegion& AddRasterised(Atlas& atlas, const PictureRequest& request, const Bitmap& bitmap,
                                 const std::string& error) {
    if (!error.empty()) Log::Error("Cannot draw the sprite \"{}\": {}", request.source->name, error);
    return atlas.Add(request.key, bitmap);
}

/// Rows of one picture, for one thread to rasterise.
struct Band {
    size_t picture;
    int top;
    int rows;
};

}  // namespace

const AtlasRegion& AddPicture(Atlas& atlas, const PictureRequest& request) {
    std::string error;
    const Bitmap bitmap = RasteriseRows(request, 0, request.height, error);
    return AddRasterised(atlas, request, bitmap, error);
}

bool PendingPictures::Add(const PictureRequest& request) {
    const auto same = [&](const PictureRequest& asked) { return asked.key == request.key; };
    if (std::any_of(requests_.begin(), requests_.end(), same)) return false;
    requests_.push_back(request);
    return true;
}

void PendingPictures::AddTo(Atlas& atlas) {
    std::vector<Band> bands;
    std::vector<Bitmap> bitmaps;
    for (size_t picture = 0; picture < requests_.size(); ++picture) {
        const PictureRequest& request = requests_[picture];
        bitmaps.emplace_back(request.width, request.height);
        const int count = request.source->BandsFor(request.width, request.height);
        for (int band = 0; band < count; ++band) {
            const int top = request.height * band / count;
            bands.push_back({picture, top, request.height * (band + 1) / count - top});
        }
    }
    // The largest first, so that no thread is left with a large one at the end.
    std::stable_sort(bands.begin(), bands.end(), [&](const Band& a, const Band& b) {
        return a.rows * requests_[a.picture].width > b.rows * requests_[b.picture].width;
    });

    std::vector<std::string> errors(requests_.size());
    std::vector<std::string> bandErrors(bands.size());
    Parallel::For(static_cast<int>(bands.size()), [&](int index) {
        const Band& band = bands[index];
        const Bitmap rows = RasteriseRows(requests_[band.picture], band.top, band.rows, bandErrors[index]);
        std::memcpy(&bitmaps[band.picture].At(0, band.top), rows.pixels.data(), rows.pixels.size() * sizeof(Pixel));
    });
    for (size_t index = 0; index < bands.size(); ++index) {
        if (!bandErrors[index].empty()) errors[bands[index].picture] = bandErrors[index];
    }
    for (size_t picture = 0; picture < requests_.size(); ++picture)
        AddRasterised(atlas, requests_[picture], bitmaps[picture], errors[picture]);
    requests_.clear();
}
