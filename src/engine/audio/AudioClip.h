#pragma once

#include <string>
#include <string_view>

/// A sound, named by its path under `sounds/` without the extension. The default is no sound.
class AudioClip {
public:
    AudioClip() = default;

    /// No sound when there is no such file. The file is read when it is first played.
    static AudioClip Find(std::string_view name);
    /// A clip of a file outside the assets, under that name.
    static AudioClip OfFile(std::string name, std::string file);

    explicit operator bool() const { return !name_.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }

private:
    std::string name_;
    std::string file_;
};
