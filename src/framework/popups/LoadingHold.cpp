/*
 * Counts the running waits by look and keeps the loading page in step with them. Cover creates a
 * Hold, which raises a counter of the current scene; its End lowers it again, and both then call
 * Redraw.
 */
#include "framework/popups/LoadingHold.h"

#include "engine/scene/Scene.h"
#include "framework/popups/PageLoading.h"
#include "framework/screens/UIHelper.h"

namespace {

/// The holds of one game, by look.
struct Holds : Lifetime {
    int dim = 0;
    int whole = 0;

    int Count() const { return dim + whole; }
    int& Of(LoadingHold::Look look) { return look == LoadingHold::Look::Whole ? whole : dim; }
};

Holds& TheHolds() {
    return Scene::Current().Service<Holds>();
}

/// Shows the overlay as the holds ask. A first load ends in a later frame, when the holds may have changed.
void Redraw(const Holds& holds) {
    // Without a game root the counters still change, and only the drawing is skipped.
    if (!GameRoot::Exists()) return;
    PageLoading* page = UIHelper::GetUI<PageLoading>();
    if (holds.Count() == 0) {
        if (page && page->IsShown()) page->Hide();
    } else if (page && page->IsShown()) {
        // With one dim and one whole hold the page covers wholly; when the whole one ends, whole
        // drops to 0 and the page turns dim.
        page->Show(holds.whole > 0);
    } else {
        // The handle lets the callback notice that the counters are gone, in which case the page
        // is hidden.
        UIHelper::OpenUI<PageLoading>([held = Handle<const Holds>(&holds)](PageLoading& opened) {
            held && held->Count() > 0 ? opened.Show(held->whole > 0) : opened.Hide();
        });
    }
}

}  // namespace

struct LoadingHold::Hold {
    Hold(Holds& holds, Look look) : holds(&holds), look(look) {
        ++holds.Of(look);
        Redraw(holds);
    }
    // A copied Hold would lower the counter a second time, so LoadingHold shares one by pointer.
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { End(); }

    void End() {
        // Marked as ended first, so a Release followed by the destructor lowers the counter once.
        if (std::exchange(ended, true) || !holds) return;
        --holds->Of(look);
        Redraw(*holds);
    }

    Handle<Holds> holds;
    Look look;
    bool ended = false;
};

LoadingHold LoadingHold::Cover(Look look) {
    LoadingHold cover;
    cover.hold_ = std::make_shared<Hold>(TheHolds(), look);
    return cover;
}

void LoadingHold::Release() const {
    if (hold_) hold_->End();
}

int LoadingHold::Count() {
    return TheHolds().Count();
}
