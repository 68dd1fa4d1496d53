/*
 * Turns layout XML into LayoutElement trees and finds them by file name. Find lists the folder on
 * its first call and parses a file when it is first asked for, so later changes on disk go unseen.
 * The pointers it returns stay valid, because map entries do not move and none is removed.
 */
#include "engine/ui/layout/LayoutFiles.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {

// Bounds the recursion of Convert. The root is at depth 0, so 64 is the deepest level that passes.
constexpr int kMaxNesting = 64;

class Parser {
public:
    // Both texts are kept as views, so they have to outlive the parser.
    Parser(std::string_view xml, std::string_view fileName) : xml_(xml), fileName_(fileName) {}

    LayoutElement Parse() const {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml_.data(), xml_.size());
        if (!result) Fail("{}: {}", Where(result.offset), result.description());
        if (const pugi::xml_node second = document.document_element().next_sibling()) {
            Fail("{}: a layout has one root element", Where(second.offset_debug()));
        }
        return Convert(document.document_element(), 0);
    }

private:
    std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", fileName_, 1 + std::ranges::count(xml_.substr(0, offset), '\n'));
    }

    LayoutElement Convert(pugi::xml_node source, int depth) const {
        LayoutElement element;
        element.tag = source.name();
        element.where = Where(source.offset_debug());
        // pugixml drops comments and blank text by default, so what arrives here besides elements
        // is real text.
        if (source.type() != pugi::node_element) Fail("{}: text belongs in an attribute", element.where);
        if (depth > kMaxNesting) Fail("{}: elements are nested too deeply", element.where);
        for (const pugi::xml_attribute attribute : source.attributes()) {
            // pugixml lets a repeated attribute through, and Set would silently keep the last.
            if (element.Has(attribute.name())) Fail("{}: \"{}\" is given twice", element.where, attribute.name());
            element.Set({attribute.name(), attribute.value(), element.where});
        }
        for (const pugi::xml_node child : source.children()) element.children.push_back(Convert(child, depth + 1));
        return element;
    }

    std::string_view xml_;
    std::string_view fileName_;
};

struct File {
    std::string path;
    std::optional<LayoutElement> root;
};

std::map<std::string, File, std::less<>> ListFiles() {
    std::map<std::string, File, std::less<>> files;
    for (const std::string& path : Assets::List("layouts", ".xml")) {
        // The key is the bare name, so "layouts/shop/Panel.xml" is found as "Panel". Of two files
        // with one name, the first listed stays.
        const auto [entry, isNew] = files.try_emplace(std::filesystem::path(path).stem().string(), File{path, {}});
        if (!isNew) Log::Error("{} and {} have the same name; rename one", entry->second.path, path);
    }
    return files;
}

}  // namespace

LayoutElement LayoutFiles::Parse(std::string_view xml, std::string_view fileName) {
    return Parser(xml, fileName).Parse();
}

const LayoutElement* LayoutFiles::Find(std::string_view name) {
    static auto files = ListFiles();
    const auto found = files.find(name);
    if (found == files.end()) return nullptr;
    File& file = found->second;
    if (!file.root) file.root = Parse(Assets::Read(file.path), file.path);
    return &*file.root;
}
