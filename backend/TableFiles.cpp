#include "backend/TableFiles.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "framework/config/Config.h"
#include "tables/Tables.h"
#include "tables/rows/Define.h"

namespace Backend {

// Being one version ahead of the shipped tables makes every start of the game fetch the files. It must: the game lays
// whatever it has cached over its shipped rows, and a cache from an earlier build would otherwise stay for good.
TableFiles::TableFiles(std::string address)
    : address_(std::move(address)), version_(Zun::Define::Int(Config::TABLE_VERSION) + 1) {
    for (const Zun::Tables::Entry& entry : Zun::Tables::Instance().Entries()) {
        const std::string asset = fmt::format("tables/{}.json", entry.name);
        if (!entry.downloadName.empty())
            files_.emplace(entry.downloadName, Assets::Find(asset) ? Assets::Read(asset) : "[]");
    }
}

Value TableFiles::List(const Value& knownVersion) const {
    Value list = Value::List();
    if (knownVersion == Value(version_)) return list;
    for (const auto& [name, contents] : files_)
        list.Add({{"Name", name}, {"Version", version_}, {"URL", fmt::format("{}{}{}", address_, kPathPrefix, name)}});
    return list;
}

const std::string* TableFiles::Find(std::string_view name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? nullptr : &found->second;
}

}  // namespace Backend
