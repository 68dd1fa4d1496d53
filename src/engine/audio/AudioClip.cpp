/*
 * Resolves a sound's name to a file under `sounds/`, trying wav before ogg, and gives a clip that
 * converts to false when neither is there.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"

AudioClip AudioClip::Find(std::string_view name) {
    AudioClip clip;
    for (const std::string_view extension : {"wav", "ogg"}) {
        if (const auto file = Assets::Find(fmt::format("sounds/{}.{}", name, extension))) {
            clip.name_ = name;
            clip.file_ = file->string();
            break;
        }
    }
    return clip;
}

AudioClip AudioClip::OfFile(std::string name, std::string file) {
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.file_ = std::move(file);
    return clip;
}
