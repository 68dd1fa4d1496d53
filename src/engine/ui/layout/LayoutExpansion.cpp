/*
 * Expand and Resolve call each other down the tree. Expand fills in parameters, tests conditions
 * and expands the children, then Resolve applies styles and, where the tag names a layout file,
 * has Instantiate put that file's contents in the element's place. Children handed to a fragment
 * are therefore expanded in the scope where they were written, before the fragment places them.
 * Scope carries parameters down by copy, but its copies share one list of given children.
 * LayoutExpansion runs the same Instantiation in steps, with Finish last because it moves the
 * result out.
 */
#include "engine/ui/layout/LayoutExpansion.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Theme.h"
#include "engine/ui/layout/LayoutFiles.h"

namespace {

using Attribute = LayoutElement::Attribute;
using Elements = std::vector<LayoutElement>;

// A fragment that uses itself would otherwise recurse without end.
constexpr int kMaxFragmentDepth = 32;
// The limit holds for one Repeat; nested ones multiply.
constexpr int kMaxRepeats = 1000;

/// What the elements of one use of a file can refer to.
struct Scope {
    // The nearest parameter stands first. Substituted goes through them in order, so an outer one
    // of the same name finds its placeholder already replaced.
    std::vector<Attribute> parameters;
    /// The children given by the fragment's user, until a slot takes them.
    Elements* given = nullptr;
    // How many files deep the scope is, counted from 1 in the outermost file.
    int depth = 0;
};

void Expand(const LayoutElement& source, const Scope& scope, Elements& out);
LayoutElement Resolve(LayoutElement element, int depth);

/// Sets an attribute over an element's own. Classes add up, and `size` stands for both extents.
void Override(LayoutElement& element, Attribute attribute) {
    // With classes "a" on the element and "b" coming in, the result is "a b".
    if (attribute.name == "class" && element.Has("class")) attribute.value.insert(0, element.String("class") + " ");
    // Earlier extents have to go, or a width from a style would outlast a size set over it.
    if (attribute.name == "size") {
        element.Take("width");
        element.Take("height");
    }
    element.Set(std::move(attribute));
}

/// `source` without its children and with the parameters filled in. An attribute that this leaves empty is dropped.
LayoutElement Substituted(const LayoutElement& source, const Scope& scope) {
    LayoutElement element{source.tag, source.where, {}, {}};
    for (Attribute attribute : source.attributes) {
        // A value written as empty stays, while one emptied by its parameters is dropped, so that
        // the reader's fallback applies. An emptied `if` has to stay: without it the element would
        // count as unconditional. An emptied `unless` can go, as absent and empty mean the same
        // there.
        const bool wasEmpty = attribute.value.empty();
        for (const Attribute& parameter : scope.parameters) {
            if (attribute.value.find('{') == std::string::npos) break;
            const std::string placeholder = "{" + parameter.name + "}";
            // An error in the value should point to whoever supplied it. An empty parameter
            // supplies nothing, so the place stays as it was.
            if (Strings::Contains(attribute.value, placeholder) && !parameter.value.empty()) {
                attribute.where = parameter.where;
            }
            attribute.value = Strings::ReplaceAll(attribute.value, placeholder, parameter.value);
        }
        if (wasEmpty || !attribute.value.empty() || attribute.name == "if") element.Set(std::move(attribute));
    }
    return element;
}

// Both conditions are taken off, so they reach neither a fragment's parameters nor the finished
// node. Empty and "false" do not hold; other text does, including "0".
bool IsWanted(LayoutElement& element) {
    const auto holds = [](const Attribute& condition) {
        return !condition.value.empty() && condition.value != "false";
    };
    const std::optional<Attribute> required = element.Take("if");
    const std::optional<Attribute> excluded = element.Take("unless");
    return (!required || holds(*required)) && !(excluded && holds(*excluded));
}

/// Lays the tag's defaults and named styles under the element's own attributes. A fragment hands the styles that it
/// does not know on to its root.
void ApplyStyles(LayoutElement& element, bool isFragment) {
    // The element starts again from nothing, and each layer overrides the one before: defaults,
    // then named styles in the order written, then its own attributes.
    const std::vector<Attribute> own = std::exchange(element.attributes, {});
    const auto apply = [&](const std::vector<Attribute>& attributes) {
        for (const Attribute& attribute : attributes) {
            if (attribute.name != "style") Override(element, attribute);
        }
    };
    if (const LayoutElement* defaults = Theme::FindStyle(element.tag, "")) apply(defaults->attributes);
    if (const auto styles = std::ranges::find(own, "style", &Attribute::name); styles != own.end()) {
        for (const std::string& name : Strings::Split(styles->value, ' ')) {
            if (const LayoutElement* style = Theme::FindStyle(element.tag, name)) {
                apply(style->attributes);
            } else if (isFragment) {
                // Unknown names gather in a new `style` attribute, which Finish sets on the
                // fragment's root before that root is resolved and looks them up for its own tag.
                element.Set({"style", Strings::Trim(element.String("style") + " " + name), styles->where});
            } else {
                Log::Error("{}: unknown style \"{}\"", styles->where, name);
            }
        }
    }
    // An explicit width or height refines the element's own size, in whichever order they were written.
    if (const auto size = std::ranges::find(own, "size", &Attribute::name); size != own.end()) apply({*size});
    for (const Attribute& attribute : own) {
        if (attribute.name != "size") apply({attribute});
    }
}

Elements ExpandChildren(const LayoutElement& source, const Scope& scope) {
    Elements children;
    for (const LayoutElement& child : source.children) Expand(child, scope, children);
    return children;
}

// `repeat` has its attributes filled in but no children, so the children come from `source` and
// are expanded afresh each turn. A Repeat leaves no element behind, which is why its unread
// attributes are reported here.
void ExpandRepeat(const LayoutElement& source, const LayoutElement& repeat, const Scope& scope, Elements& out) {
    const std::vector<std::string> items = repeat.Words("each");
    // When `count` exceeds the words of `each`, the surplus turns set the counter but no "item" of
    // their own.
    const int count = repeat.Int("count", static_cast<int>(items.size()));
    const int first = repeat.Int("from");
    const std::string counter = repeat.String("as", "i");
    repeat.ReportUnreadAttributes();
    if (count > kMaxRepeats) Fail("{}: more than {} repeats", repeat.where, kMaxRepeats);
    for (int i = 0; i < count; ++i) {
        Scope inner = scope;
        // The sum is made in 64 bits, since a large `from` could overflow an int. A `from` of 5
        // and a `count` of 3 give 5, 6 and 7.
        inner.parameters.insert(inner.parameters.begin(), {counter, std::to_string(first + int64_t{i}), repeat.where});
        if (i < std::ssize(items)) inner.parameters.insert(inner.parameters.begin(), {"item", items[i], repeat.where});
        for (const LayoutElement& child : source.children) Expand(child, inner, out);
    }
}

// A slot without a name takes the children that name no slot. Children are moved out, so a second
// slot of the same name, or the same slot in a later repeat, finds them gone. The rest keep their
// order.
void FillSlot(const std::string& name, Elements& given, Elements& out) {
    Elements others;
    for (LayoutElement& child : given) {
        const bool belongs = child.String("slot") == name;
        if (belongs) child.Take("slot");
        (belongs ? out : others).push_back(std::move(child));
    }
    given = std::move(others);
}

void Expand(const LayoutElement& source, const Scope& scope, Elements& out) {
    LayoutElement element = Substituted(source, scope);
    if (!IsWanted(element)) return;
    // This comes before the children are expanded, because they need the counter and item of each
    // turn.
    if (element.tag == "Repeat") return ExpandRepeat(source, element, scope, out);
    if (element.tag == "Slot") return FillSlot(element.String("name"), *scope.given, out);

    element.children = ExpandChildren(source, scope);
    out.push_back(Resolve(std::move(element), scope.depth));
}

LayoutElement Instantiate(const LayoutElement& file, LayoutElement use, int depth);

}  // namespace

/// The contents of `file` as `use` asks for them: its attributes are parameters, or else override those of the root.
/// Its root's children are expanded one at a time.
struct LayoutExpansion::Instantiation {
    // `use` has to be declared before `scope`, which keeps a pointer to its children. The scope is
    // one level deeper than the use.
    Instantiation(const LayoutElement& file, LayoutElement given, int depth)
        : use(Within(std::move(given), depth)), scope{{}, &use.children, depth + 1}, source(SourceOf(file)) {
        if (file.tag == "Fragment") {
            for (const Attribute& parameter : file.attributes) {
                // The user's value wins over the default written in the fragment. Taking it out
                // leaves in `use` just the attributes that Finish sets on the root.
                scope.parameters.push_back(use.Take(parameter.name).value_or(parameter));
            }
        }
        root = Substituted(source, scope);
    }
    // A copy's scope would point to the children of the instance it was copied from.
    Instantiation(const Instantiation&) = delete;
    Instantiation& operator=(const Instantiation&) = delete;

    bool ExpandNextChild() {
        if (next == source.children.size()) return false;
        Expand(source.children[next++], scope, root.children);
        return true;
    }

    LayoutElement Finish() {
        // Given children that no slot took go after the root's own. Done before the last child is
        // expanded, this would rob the slots still to come.
        std::ranges::move(use.children, std::back_inserter(root.children));
        // An outermost file has no user, so its root keeps its own place.
        if (!use.where.empty()) root.where = use.where;
        for (Attribute& attribute : use.attributes) Override(root, std::move(attribute));
        // The root's tag may itself name a file, so it is resolved in turn, at the deeper level
        // that lets the depth limit end a cycle.
        return Resolve(std::move(root), scope.depth);
    }

    static LayoutElement Within(LayoutElement use, int depth) {
        if (depth > kMaxFragmentDepth) Fail("{}: <{}> contains itself", use.where, use.tag);
        return use;
    }

    /// A fragment's parameters are its attributes, and its one child is its root.
    static const LayoutElement& SourceOf(const LayoutElement& file) {
        if (file.tag != "Fragment") return file;
        if (file.children.size() != 1) Fail("{}: a fragment holds one root element", file.where);
        return file.children[0];
    }

    /// Scope points into it.
    LayoutElement use;
    Scope scope;
    // A reference into the file's tree, which therefore has to outlive this.
    const LayoutElement& source;
    LayoutElement root;
    size_t next = 0;
};

namespace {

LayoutElement Instantiate(const LayoutElement& file, LayoutElement use, int depth) {
    LayoutExpansion::Instantiation instantiation(file, std::move(use), depth);
    while (instantiation.ExpandNextChild()) {
    }
    return instantiation.Finish();
}

LayoutElement Resolve(LayoutElement element, int depth) {
    const LayoutElement* file = LayoutFiles::Find(element.tag);
    // Styles come before the file is instantiated, because they may supply its parameters.
    ApplyStyles(element, file != nullptr);
    return file ? Instantiate(*file, std::move(element), depth) : element;
}

}  // namespace

LayoutElement ExpandLayout(const LayoutElement& fileRoot) {
    // With an empty use, a fragment at the top expands with the defaults of its parameters.
    return Instantiate(fileRoot, {}, 0);
}

LayoutExpansion::LayoutExpansion(const LayoutElement& fileRoot)
    : instantiation_(std::make_unique<Instantiation>(fileRoot, LayoutElement{}, 0)) {}

LayoutExpansion::~LayoutExpansion() = default;

bool LayoutExpansion::ExpandNextChild() {
    return instantiation_->ExpandNextChild();
}

LayoutElement LayoutExpansion::Finish() {
    return instantiation_->Finish();
}
