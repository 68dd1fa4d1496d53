/*
 * Finds pictures by name and hands out light handles to sources held in one map for the whole
 * process. `Find` loads a source when it is first asked for; the measures are then read through
 * the handle, and are empty without a picture.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteSource.h"

namespace {

/// Art files do not change while the game runs, so each is read once for the whole process.
auto& LoadedSources() {
    // Nothing here erases an entry, which keeps the bare pointers inside sprites valid.
    static std::map<std::string, std::unique_ptr<SpriteSource>, std::less<>> sources;
    return sources;
}

std::optional<std::filesystem::path> FindFile(std::string_view name) {
    // An SVG wins over a PNG of the same name.
    if (auto svg = Assets::Find(fmt::format("art/{}.svg", name))) return svg;
    return Assets::Find(fmt::format("art/{}.png", name));
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    if (name.empty()) return {};
    auto& sources = LoadedSources();
    if (const auto found = sources.find(name); found != sources.end()) return Sprite(found->second.get());
    try {
        const auto file = FindFile(name);
        if (!file) Fail("there is no such file under art/");
        return Sprite(sources.emplace(name, SpriteSource::Load(std::string(name), *file)).first->second.get());
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot load the sprite \"{}\": {}", name, error.what());
        // The failure is not remembered, so the next request reads the file and logs again.
        return {};
    }
}

bool Sprite::Exists(std::string_view name) {
    return LoadedSources().contains(name) || FindFile(name);
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return source_ ? source_->name : kNone;
}

Vec2 Sprite::Size() const {
    return source_ ? source_->size : Vec2{};
}

SliceBorders Sprite::Slice() const {
    return source_ ? source_->slice : SliceBorders{};
}

Rect Sprite::Bounds() const {
    if (!source_) return {};
    // The pivot has y down, the bounds y up: a size of 100 by 60 with its pivot at (50, 20) spans
    // (-50, -40) to (50, 20).
    const Vec2 corner{-source_->pivot.x, source_->pivot.y - source_->size.y};
    return {corner, corner + source_->size};
}
