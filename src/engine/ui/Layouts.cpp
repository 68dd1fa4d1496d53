/*
 * Turns layouts into nodes in two stages: expansion, which gives one tree of elements, and
 * building, which makes the nodes from the leaves up. Expansions of files are kept and shared by
 * Build and Builder, so only the first use of a file pays for it. Builder runs the same stages in
 * steps, with root_ marking the passage from one to the other. Nodes keep their elements alive,
 * because a recipe may build from them again later.
 */
#include "engine/ui/Layouts.h"

#include <map>

#include "engine/core/FrameCosts.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/groups/LayoutPass.h"
#include "engine/ui/layout/LayoutExpansion.h"
#include "engine/ui/layout/LayoutFiles.h"
#include "engine/ui/layout/LayoutTags.h"

namespace {

/// An element that keeps its whole document alive, so that a node can be cloned at any later time.
using SharedElement = std::shared_ptr<const LayoutElement>;

bool AddClass(Node& node, const std::string& className, const LayoutElement& element) {
    std::unique_ptr<Component> component = ComponentRegistry::Make(className);
    if (!component) return false;
    // Added before it is configured, since a Configure may look for other components of its node,
    // as that of KeyedText does.
    node.AddComponent(std::move(component)).Configure(element);
    return true;
}

std::unique_ptr<Node> BuildNode(const SharedElement& element);

SharedElement ChildElement(const SharedElement& element, size_t index) {
    // Points at the child but shares ownership of the whole tree, so the child outlives the
    // caller's pointer to the root.
    return {element, &element->children[index]};
}

/// The element's node over children built beforehand, one for each of its child elements.
std::unique_ptr<Node> BuildNodeOver(const SharedElement& element, std::vector<std::unique_ptr<Node>> children) {
    auto node = std::make_unique<Node>(element->String("name", element->tag));
    node->SetRecipe(
        std::make_shared<Node::Recipe>(Node::Recipe{element->where, [element] { return BuildNode(element); }}));
    node->SetActive(element->Bool("active", true));
    node->AddComponent<LayoutItem>().Configure(*element);
    // The children go in before the tag and the classes are applied, so these find them in place.
    for (std::unique_ptr<Node>& child : children) node->AddChild(std::move(child));

    // A tag that LayoutTags does not handle is tried as the name of a component class. If that
    // fails too, the node is returned with its children but without common attributes or classes.
    if (!LayoutTags::Apply(*node, *element) && !AddClass(*node, element->tag, *element)) {
        Log::Error("{}: unknown tag <{}>", element->where, element->tag);
        return node;
    }
    LayoutTags::ApplyCommonAttributes(*node, *element);
    for (const std::string& className : element->Words("class")) {
        if (!AddClass(*node, className, *element)) element->Reject("class", "names the unknown class " + className);
    }
    // Comes last, when the tag, the common attributes and the classes have had their chance to
    // read.
    element->ReportUnreadAttributes();
    return node;
}

std::unique_ptr<Node> BuildNode(const SharedElement& element) {
    std::vector<std::unique_ptr<Node>> children;
    for (size_t i = 0; i < element->children.size(); ++i) children.push_back(BuildNode(ChildElement(element, i)));
    return BuildNodeOver(element, std::move(children));
}

/// The expansion of a layout, named after its file unless its root has a name.
SharedElement Named(LayoutElement root, std::string_view name) {
    if (!root.Has("name")) root.Set({"name", std::string(name), root.where});
    return std::make_shared<const LayoutElement>(std::move(root));
}

const LayoutElement& FileNamed(std::string_view name) {
    const LayoutElement* file = LayoutFiles::Find(name);
    if (!file) Fail("There is no {}.xml under assets/layouts", name);
    return *file;
}

/// Each file's expansion, made once, since files don't change while the game runs.
SharedElement& ExpansionOf(const LayoutElement& file) {
    static std::map<const LayoutElement*, SharedElement> expansions;
    // The key is an address, so LayoutFiles must keep giving the same element for a file.
    // References into a map survive later insertions, so callers may hold on to this one while
    // others are added.
    return expansions[&file];
}

const SharedElement& ExpandedFile(std::string_view name) {
    const LayoutElement& file = FileNamed(name);
    SharedElement& root = ExpansionOf(file);
    if (!root) root = Named(ExpandLayout(file), name);
    return root;
}

std::unique_ptr<Node> BuildRoot(const SharedElement& root) {
    // Called for its effect alone; the stepped build does the same once its root is set.
    Scene::Current().Service<LayoutPass>();
    return BuildNode(root);
}

}  // namespace

bool Layouts::Exists(std::string_view name) {
    return LayoutFiles::Find(name) != nullptr;
}

std::unique_ptr<Node> Layouts::Build(std::string_view name) {
    return BuildRoot(ExpandedFile(name));
}

Layouts::Builder::Builder(std::string name) : name_(std::move(name)) {}

Layouts::Builder::~Builder() = default;

bool Layouts::Builder::Step() {
    if (done_) return false;
    // A piece that fails leaves it done.
    done_ = true;
    // A root with three children takes three steps for them and a fourth for itself, which returns
    // false. Children are built in order, and their number so far is the index of the next.
    if (!root_) {
        ExpandNextPiece();
    } else if (children_.size() < root_->children.size()) {
        children_.push_back(BuildNode(ChildElement(root_, children_.size())));
    } else {
        built_ = BuildNodeOver(root_, std::exchange(children_, {}));
        return false;
    }
    done_ = false;
    return true;
}

void Layouts::Builder::ExpandNextPiece() {
    if (!file_) {
        file_ = &FileNamed(name_);
        // A file expanded earlier skips the return below, so this first step already sets root_
        // and the next one builds.
        if (!ExpansionOf(*file_)) {
            expansion_ = std::make_unique<LayoutExpansion>(*file_);
            return;
        }
    } else {
        // Another build may have expanded the file meanwhile, and that expansion is kept.
        if (!ExpansionOf(*file_)) {
            // The step that finds no child left also finishes the expansion and sets root_.
            if (expansion_->ExpandNextChild()) return;
            ExpansionOf(*file_) = Named(expansion_->Finish(), name_);
        }
        // Also drops a half-made expansion when another build was quicker.
        expansion_.reset();
    }
    // Expanded, the file is built from.
    root_ = ExpansionOf(*file_);
    Scene::Current().Service<LayoutPass>();
}

std::unique_ptr<Node> Layouts::BuildFromText(std::string_view xml, std::string_view fileName) {
    // Without a slash, npos + 1 wraps to 0 and the whole name stays. "a/menu.xml" names the root
    // "menu". Unlike files, the text is expanded anew at each call.
    const std::string_view baseName = fileName.substr(fileName.rfind('/') + 1);
    return BuildRoot(Named(ExpandLayout(LayoutFiles::Parse(xml, fileName)), baseName.substr(0, baseName.rfind('.'))));
}

Node& Layouts::Load(std::string_view name, Node& parent) {
    return parent.AddChild(Build(name));
}

Subscription Layouts::LoadAsync(Owner owner, std::string name, Node& parent, std::function<void(Node*)> done) {
    // The parent is held by a handle because it may be destroyed before the next frame; then
    // nothing is built and `done` is not called.
    return Timer::WithNextLoads(std::move(owner), [name, parent = Handle<Node>(&parent), done] {
        if (!parent) return;
        const FrameCosts::Section cost("loading layouts");
        Node* root = nullptr;
        Guarded([&] { root = &Load(name, *parent); });
        done(root);
    });
}

void Layouts::ArrangeNow(Node& node) {
    LayoutPass::Run(node);
}
