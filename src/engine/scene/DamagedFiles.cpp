/*
 * Gathers file names in one list for the scene, dropping repeats and keeping the order found.
 */
#include "engine/scene/DamagedFiles.h"

#include <algorithm>

#include "engine/scene/Scene.h"

DamagedFiles& DamagedFiles::Current() {
    return Scene::Current().Service<DamagedFiles>();
}

void DamagedFiles::Add(std::string file) {
    if (std::ranges::find(files_, file) == files_.end()) files_.push_back(std::move(file));
}
