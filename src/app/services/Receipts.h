#pragma once

#include "platform/Store.h"
#include "server/PurchaseData.h"

/// Turns what a store reports into what the game server is sent.
namespace Receipts {

/// Fails on a malformed receipt.
GoogleSendData ReadGoogle(const StorePurchase& purchase, const StoreProduct& product, int shopIndex);
AppleSendData ReadApple(const StorePurchase& purchase, const StoreProduct& product, int shopIndex);

}  // namespace Receipts
