#pragma once

namespace Chat {

/// Joins the chat client to the filters and the screens for one signed-in game, and connects.
void Wire();

}  // namespace Chat
