#pragma once

#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "framework/config/ResultCodes.h"

/// A map from the game server: a whole reply, or one nested in it. Copies are cheap and keep the reply alive.
///
/// A nil value reads as 0, false, no text or no list. A key that is missing, or holds the wrong kind, fails.
class Reply {
public:
    /// No map: what a callback gets from the operations that pass nothing on.
    Reply() = default;
    /// Fails unless `map` is one.
    explicit Reply(Value map);

    explicit operator bool() const { return map_ != nullptr; }
    const Value& Data() const;
    bool Has(std::string_view key) const { return map_ && map_->Has(key); }
    /// Has the key, and not as nil: a refusal leaves the keys that it carries nil, and they must not be read as 0.
    bool Holds(std::string_view key) const { return Has(key) && !Data()[key].IsNull(); }
    std::size_t Size() const { return map_ ? map_->Size() : 0; }

    RESULT_TYPE Result() const;
    /// False when there is no map.
    bool Succeeded() const { return map_ && Result() == RESULT_TYPE::SUCCESS; }

    int Int(std::string_view key) const;
    /// For the few keys that may be left out.
    int IntOrZero(std::string_view key) const { return Has(key) ? Int(key) : 0; }
    template <class Kind>
    Kind Enum(std::string_view key) const {
        return static_cast<Kind>(Int(key));
    }
    std::uint64_t Amount(std::string_view key) const;
    float Float(std::string_view key) const;
    bool Bool(std::string_view key) const;
    /// A number reads as its digits.
    std::string Text(std::string_view key) const;
    /// In local time.
    DateTime Date(std::string_view key) const;

    /// No map when the key holds anything else.
    Reply Map(std::string_view key) const;
    bool IsList(std::string_view key) const { return Data()[key].IsArray(); }
    /// The maps of a list, skipping its other elements; none when the key holds no list.
    std::vector<Reply> Maps(std::string_view key) const;
    /// The numbers of a list; none when the key holds no list.
    std::vector<int> Ints(std::string_view key) const;

private:
    template <class T, class Convert>
    T Read(std::string_view key, Convert convert) const;
    Reply Nested(const Value& value) const;

    std::shared_ptr<const Value> map_;
};
