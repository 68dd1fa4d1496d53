#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// Brings the account up to the present before a request is handled: counts the time since the last one as played or
/// away, hands over the gift boxes that the hero's level opens, turns the day and settles the seasons that have ended.
void NoteRequest(Call& call);

/// The same for a sign-in, which starts a new session.
void NoteSignIn(Call& call);

}  // namespace Backend
