/*
 * Reads the theme's XML files once, on the first lookup, into one table of colours and one of
 * styles. Both tables stay unchanged afterwards, so the pointers that FindStyle returns remain
 * valid while the program runs. GetColor builds on FindColor and adds the error and the fallback.
 */
#include "engine/ui/Theme.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/LayoutFiles.h"

namespace {

constexpr std::string_view kAnyTag = "Any";

struct Definitions {
    // The transparent comparison lets FindColor search by string_view without building a string.
    std::map<std::string, Color, std::less<>> colors;
    /// By tag and name.
    std::map<std::pair<std::string, std::string>, LayoutElement> styles;

    void Add(LayoutElement element) {
        const std::string name = element.String("name");
        element.Take("name");
        if (element.tag != "Color") {
            // A later style with the same tag and name replaces the earlier one.
            styles[{element.tag, name}] = element;
        } else if (const std::optional<Color> color = Color::Parse(element.String("value"))) {
            colors[name] = *color;
        } else {
            element.Reject("value", "is not a colour");
        }
    }
};

const Definitions& Loaded() {
    static const Definitions definitions = [] {
        Definitions read;
        for (const std::string& path : Assets::List("theme", ".xml")) {
            for (LayoutElement& element : LayoutFiles::Parse(Assets::Read(path), path).children) read.Add(element);
        }
        return read;
    }();
    return definitions;
}

}  // namespace

std::optional<Color> Theme::FindColor(std::string_view name) {
    const auto found = Loaded().colors.find(name);
    // A theme colour wins over reading the name as a written colour.
    return found != Loaded().colors.end() ? found->second : Color::Parse(name);
}

Color Theme::GetColor(std::string_view name) {
    const std::optional<Color> color = FindColor(name);
    if (!color) Log::Error("The theme has no colour \"{}\"", name);
    return color.value_or(Color::White());
}

const LayoutElement* Theme::FindStyle(std::string_view tag, std::string_view name) {
    // The tag's own style hides the one under "Any"; the two are not merged.
    for (const std::string_view owner : {tag, kAnyTag}) {
        const auto found = Loaded().styles.find({std::string(owner), std::string(name)});
        if (found != Loaded().styles.end()) return &found->second;
    }
    return nullptr;
}
