#pragma once

#include "engine/scene/Component.h"

/// One step of a scenario. While it runs, the descendants that its `shows` attribute names are shown.
class TutorialEntity : public Component {
public:
    virtual void StartEntity();
    void Done();
    void Configure(const LayoutElement& element) override;

    bool Complete = false;

protected:
    /// Calls `onTap` for each release inside `area`, for as long as the step is active.
    void WatchTaps(Node& area, Action onTap);

private:
    void ShowActiveList(bool shown);

    std::vector<std::string> activeList;
};

/// Ends after `wait` seconds.
class TutorialEntityWaitTime : public TutorialEntity {
public:
    void StartEntity() override;
    void Configure(const LayoutElement& element) override;

private:
    float waitTime = 0;
};

/// Ends at a tap inside its descendant "ClickAble".
class TutorialEntityClickAny : public TutorialEntity {
public:
    void StartEntity() override;
    void Click() { Done(); }

private:
    OptionalRef<Node> ClickAble{this, "ClickAble"};
};

/// Marks `target` and ends at a tap on it, which it passes on. Without a target it never ends.
class TutorialEntityClickWait : public TutorialEntity {
public:
    void StartEntity() override;
    void Click();
    void Configure(const LayoutElement& element) override;

    Handle<Node> target;

private:
    void Mark(const Rect& area);

    OptionalRef<Node> clickobj{this, "Pointer"};
    OptionalRef<Node> maskTrans{this, "Mask"};
    Vec2 paddingSize;
    Vec2 paddingPosition;
};
