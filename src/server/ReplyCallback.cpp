/*
 * Runs a request's closing steps, each only if set and its owner lives.
 */
#include "server/ReplyCallback.h"

void ReplyCallback::operator()(const Reply& reply) const {
    if (onReply_ && owner_.IsAlive()) onReply_(reply);
}

void ReplyCallback::GiveUp() const {
    if (onGiveUp_ && owner_.IsAlive()) Guarded(onGiveUp_);
}
