#pragma once

#include <deque>

#include "engine/scene/Component.h"

class TutorialEntity;

/// Runs the steps below it one after another, destroying each as it ends and itself after the last.
class TutorialMap : public Component {
public:
    void StartMap();

private:
    Routine Run();

    std::deque<Handle<TutorialEntity>> scenario;
};
