#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// A seedable source of random numbers. The same seed gives the same numbers on every machine.
class Random {
public:
    /// Seeded unpredictably.
    Random();
    explicit Random(std::uint64_t seed) : state_(seed) {}
    virtual ~Random() = default;

    /// The source that the game draws from.
    static Random& Game();

    /// Makes `source` the game's source for as long as this object lives.
    class Override {
    public:
        explicit Override(Random& source);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Random* previous_;
    };

    /// Unpredictable bytes, fit for tokens and ids; no seed affects them.
    static std::string SecureBytes(std::size_t count);
    /// `byteCount` secure bytes as twice as many lower-case hexadecimal digits.
    static std::string SecureHex(std::size_t byteCount);

    void Seed(std::uint64_t seed) { state_ = seed; }

    /// 64 random bits. Every other draw is made from these, so a test can script them.
    virtual std::uint64_t NextBits();

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    std::int64_t Range(std::int64_t min, std::int64_t max);
    /// Between `min` and `max`.
    float Range(float min, float max);
    /// From 0 up to but excluding 1.
    float NextFloat();
    double NextDouble();

    template <class Container>
    void Shuffle(Container& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left)
            std::swap(items[left - 1], items[Range(0, left)]);
    }

private:
    std::uint64_t state_;
};
