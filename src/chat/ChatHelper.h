#pragma once

#include <vector>

#include "chat/ChatMessageData.h"
#include "engine/scene/Scene.h"

/// The filters that a line passes before it is shown or sent.
namespace GorvaneHelpers::ChatHelper {

class IChatDetector {
public:
    virtual ~IChatDetector() = default;

    /// Whether this detector recognises the line, which then goes no further.
    virtual bool TryDetection(const ChatMessageData& line) = 0;
    /// What to do about a recognised line.
    virtual void OnDetection(const ChatMessageData&) {}
};

/// A chain in which the first detector that recognises a line handles it.
class ChatDetectorGroupBase : public IChatDetector {
public:
    bool TryDetection(const ChatMessageData& line) override;

protected:
    void AddDetector(IChatDetector& detector) { MyDetectors.push_back(&detector); }

private:
    std::vector<IChatDetector*> MyDetectors;
};

/// For every line from the server.
struct DefaultDetectorGroup : ChatDetectorGroupBase {
    DefaultDetectorGroup();
};

/// For every line that the player sends.
struct SendDetectorGroup : ChatDetectorGroupBase {
    SendDetectorGroup();
};

/// There is one of each detector and group, so a mute outlasts a sign-out.
template <class T>
T& GetDetector() {
    return Scene::Current().Service<T>();
}

/// True when the line has been dealt with and must not be shown or sent.
template <class Group>
bool Detection(const ChatMessageData& line) {
    return GetDetector<Group>().TryDetection(line);
}

}  // namespace GorvaneHelpers::ChatHelper
