#pragma once

#include <functional>
#include <string>

/// Opens addresses outside the game. Links can come from downloaded tables, so only web and store ones are let through.
class LinkOpener {
public:
    /// The current scene's.
    static LinkOpener& Current();

    /// Logs a warning and returns false for any other kind of link.
    bool Open(const std::string& link) const;

    /// Gets the links that pass. The app points it at the system's browser; without one nothing opens.
    std::function<void(const std::string&)> launch;
};
