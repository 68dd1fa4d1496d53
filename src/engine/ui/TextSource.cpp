/*
 * Swaps the lookup before refreshing, so listeners read through the new one.
 */
#include "engine/ui/TextSource.h"

#include "engine/scene/Scene.h"

TextSource& TextSource::Current() {
    return Scene::Current().Service<TextSource>();
}

void TextSource::SetLookup(Lookup lookup) {
    lookup_ = std::move(lookup);
    Refresh();
}
