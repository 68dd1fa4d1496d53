/*
 * Tells which quads a texture takes in as the window does: all, or only those with sides along the
 * axes.
 */
#include "engine/render/plan/DeviceRules.h"

#include "engine/render/QuadCut.h"

bool DeviceRules::DrawnAlikeInTextures(const Vertex* quad) const {
    return slantsAlikeInTextures || QuadCut::SidesAlongAxes(quad);
}

size_t DeviceRules::AlikeInTextures(std::span<const DrawnQuad> quads) const {
    size_t alike = 0;
    while (alike < quads.size() && DrawnAlikeInTextures(quads[alike].corners.data())) ++alike;
    return alike;
}
