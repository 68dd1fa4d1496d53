#pragma once

#include <cstdint>
#include <string>

/// A purchase that a store has taken payment for, as it is forwarded to the game server.
struct ISendData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    /// The row of the `Shop` table that was bought.
    int itemidx = 0;
    /// An ISO currency code.
    std::string priceCode;
    /// A decimal number with a point.
    std::string price;
};

struct GoogleSendData : ISendData {
    std::int64_t purchaseTime = 0;
    std::int64_t purchaseState = 0;
    bool acknowledged = false;
    std::string purchaseToken;
    std::string signature;
};

struct AppleSendData : ISendData {
    std::string receipt;
};
