#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"

/// The command that runs one of the scripts in peers/ with the reference Socket.IO packages.
inline std::string NodeCommand(std::string_view script) {
    const auto root = std::filesystem::canonical(Assets::ProgramFolder() / "../assets").parent_path();
    return fmt::format("NODE_PATH='{0}/.deps/node_modules' node '{0}/tests/chat/peers/{1}'", root.string(), script);
}
