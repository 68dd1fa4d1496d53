/*
 * Turns the text of an element's attributes into typed values. The readers end in Find, which
 * marks the attribute as read, and ReportUnreadAttributes logs those left unmarked, so it has to
 * run after the readers. Set and Take change the list itself, and Set keeps each name in it once.
 */
#include "engine/ui/layout/LayoutElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Theme.h"

namespace {

constexpr std::pair<std::string_view, Vec2> kPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

}  // namespace

// Asking counts as reading, so an attribute that is merely tested for is not reported as unknown.
bool LayoutElement::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

std::string LayoutElement::String(std::string_view name, std::string_view fallback) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : std::string(fallback);
}

std::vector<std::string> LayoutElement::Words(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute) return {};
    std::vector<std::string> words = Strings::Split(attribute->value, ' ');
    // Doubled or outer spaces would otherwise count as words of their own.
    std::erase(words, "");
    return words;
}

bool LayoutElement::Bool(std::string_view name, bool fallback) const {
    // An absent attribute has to be caught here, because Choice would answer it with its first
    // option, false, instead of the fallback.
    return Has(name) ? Choice<bool>(name, {{"false", false}, {"true", true}}) : fallback;
}

int LayoutElement::Int(std::string_view name, int fallback) const {
    if (!Has(name)) return fallback;
    const std::optional<int> number = Strings::ToInt(String(name));
    if (!number) Reject(name, "is not a whole number");
    return number.value_or(fallback);
}

float LayoutElement::Float(std::string_view name, float fallback) const {
    // No numbers can mean an absent, blank or malformed value. Floats has already logged the
    // malformed one, so just the surplus is reported here.
    const std::vector<float> numbers = Floats(name);
    if (numbers.size() > 1) Reject(name, "is more than one number");
    return numbers.size() == 1 ? numbers[0] : fallback;
}

std::vector<float> LayoutElement::Floats(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute) return {};
    // Every node built or cloned reads its numbers here, so the words are read where they lie rather than copied out.
    std::vector<float> numbers;
    for (std::string_view rest = attribute->value; !rest.empty();) {
        // The last word has no space after it, so `find` gives npos and the size stands in. The
        // limit two lines down likewise stops the removal at the end of the text.
        const size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view word = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (word.empty()) continue;
        const std::optional<float> number = Strings::ToFloat(word);
        // One bad word discards the whole list: "4 x" gives no numbers rather than a lone 4, which
        // Vector would take for both axes. Infinity and NaN are refused too, since they would
        // spread through later sums.
        if (!number || !std::isfinite(*number)) {
            Reject(name, "is not a number");
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

Vec2 LayoutElement::Vector(std::string_view name, Vec2 fallback) const {
    const std::vector<float> numbers = Floats(name);
    if (numbers.size() > 2) Reject(name, "is more than two numbers");
    // With one number, front and back are the same element, so "8" gives (8, 8). Both are
    // undefined on an empty vector, hence the test before them.
    return numbers.empty() || numbers.size() > 2 ? fallback : Vec2{numbers.front(), numbers.back()};
}

Edges LayoutElement::Sides(std::string_view name) const {
    const std::vector<float> n = Floats(name);
    // The order is that of the fields of Edges, clockwise from the top: "4 8" gives 4 above and
    // below and 8 at the sides.
    switch (n.size()) {
        case 0: return {};
        case 1: return {n[0], n[0], n[0], n[0]};
        case 2: return {n[0], n[1], n[0], n[1]};
        case 3: return {n[0], n[1], n[2], n[1]};
        case 4: return {n[0], n[1], n[2], n[3]};
        default: Reject(name, "is more than four numbers"); return {};
    }
}

Vec2 LayoutElement::Point(std::string_view name, Vec2 fallback) const {
    const Attribute* attribute = Find(name);
    if (!attribute) return fallback;
    // Keywords are compared with the whole value, and whatever matches none is read as numbers.
    for (const auto& [keyword, point] : kPoints) {
        if (attribute->value == keyword) return point;
    }
    return Vector(name, fallback);
}

Color LayoutElement::Tint(std::string_view name, Color fallback) const {
    const std::vector<std::string> words = Words(name);
    if (words.empty()) return fallback;
    const std::optional<Color> color = Theme::FindColor(words[0]);
    // The opacity scales the colour's own alpha and does not replace it: an alpha of 0.5 with the
    // word 0.5 gives 0.25. A bad second word or a third one rejects the colour as a whole.
    const std::optional<float> opacity = words.size() > 1 ? Strings::ToFloat(words[1]) : 1.f;
    if (color && opacity && words.size() <= 2) return color->WithAlpha(color->a * *opacity);
    Reject(name, "is not a colour");
    return fallback;
}

void LayoutElement::Reject(std::string_view name, std::string_view problem) const {
    // The attribute's own place is preferred, as it may differ from the element's. Looking it up
    // also marks it as read, so a rejected value is not reported as unknown as well.
    const Attribute* attribute = Find(name);
    Log::Error("{}: {}=\"{}\" {}", attribute ? attribute->where : where, name, String(name), problem);
}

void LayoutElement::ReportUnreadAttributes() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.wasRead) Log::Error("{}: unknown attribute \"{}\"", attribute.where, attribute.name);
    }
}

const LayoutElement::Attribute* LayoutElement::Find(std::string_view name) const {
    // Each node built asks for every attribute it could have, most of them absent, so a name is first told apart by its
    // length and first letter before it is compared whole.
    const auto found = std::ranges::find_if(attributes, [name](const Attribute& attribute) {
        return attribute.name.size() == name.size() && (name.empty() || attribute.name.front() == name.front()) &&
               attribute.name == name;
    });
    if (found == attributes.end()) return nullptr;
    // The flag is mutable so that const readers can set it. The pointer returned leads into the
    // vector, so a later Set or Take may leave it dangling.
    found->wasRead = true;
    return &*found;
}

void LayoutElement::Set(Attribute attribute) {
    // A replaced attribute moves to the end of the list. Clearing the flag makes a copied
    // attribute count as unread again, so reads made of the copy's source do not hide an unknown
    // name.
    Take(attribute.name);
    attribute.wasRead = false;
    attributes.push_back(std::move(attribute));
}

std::optional<LayoutElement::Attribute> LayoutElement::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}
