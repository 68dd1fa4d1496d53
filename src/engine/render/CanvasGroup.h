#pragma once

#include "engine/render/DrawState.h"

/// Fades, greys or switches off a whole subtree, in the UI or in the world. Nested groups combine.
class CanvasGroup : public DrawModifier {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Controls in a group that is not interactable still stop the pointer, but do not respond.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// False lets the pointer pass through the subtree.
    void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }
    void SetGrey(bool grey) { grey_ = grey; }

    void Modify(DrawState& state, int) const override {
        state.alpha *= alpha_;
        state.grey |= grey_;
        state.interactable &= interactable_;
        state.blocksPointer &= blocksPointer_;
    }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksPointer_ = true;
    bool grey_ = false;
};
