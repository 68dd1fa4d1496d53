#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/config/SingletonAsset.h"
#include "tables/Table.h"

namespace Zun {

/// The registry of all design data. The tables and their rows are declared in tables/rows/, by topic:
///
///     const auto stage = Zun::GetTable<Zun::BattleStage>().GetData({chapter, 1});
///     const int tickets = Zun::Define::Int("dungeon_skip_max");
class Tables final : public SingletonAsset<Tables> {
public:
    struct Entry {
        /// The class name. The shipped rows are the asset "tables/<name>.json".
        std::string_view name;
        /// What the server calls the file that is laid over them; empty for a table that takes no download.
        std::string_view downloadName;
        const std::type_info* type;
        std::unique_ptr<TableBase> table;
    };

    /// Every table exists from here on, empty until `Load`, and keeps its address.
    Tables();
    ~Tables() override;

    /// Reads the shipped rows. Fails on a malformed file, naming it; a table without a file stays empty.
    void Load() override;

    template <class T>
    T& GetTable() {
        static const size_t position = PositionOf(typeid(T));
        return static_cast<T&>(*tableList[position].table);
    }

    /// Those that take downloads come first, in the order they are parsed.
    const std::vector<Entry>& Entries() const { return tableList; }

private:
    template <class T>
    void Add(std::string_view name, std::string_view downloadName = "");
    /// The same in every instance.
    size_t PositionOf(const std::type_info& type) const;

    std::vector<Entry> tableList;
};

extern template class SingletonAsset<Tables>;

/// Short for `Tables::Instance().GetTable<T>()`.
template <class T>
T& GetTable() {
    return Tables::Instance().GetTable<T>();
}

}  // namespace Zun
