#pragma once

#include <gmock/gmock.h>

#include "framework/GameRoot.h"
#include "player/UserDataSystem.h"
#include "support/HarnessTest.h"
#include "tables/rows/Define.h"

/// A fresh store over empty tables, so that each test states the rows that it depends on.
class PlayerTest : public EngineTest {
protected:
    PlayerTest() {
        Zun::Tables::CreateEmpty();
        Data().InitUserData();
    }
    ~PlayerTest() override { Zun::Tables::Release(); }

    static UserDataSystem& Data() { return GameRoot::Instance().UserData(); }
    static void Tune(const std::string& key, float value) { Zun::GetTable<Zun::Define>().Set(key, value); }

    /// Adds the row that `fill` makes of an all-zero one.
    template <class Table, class Fill>
    static void AddRow(Fill fill) {
        Table& table = Zun::GetTable<Table>();
        auto row = table.GetData({});
        fill(row);
        table.SetData(row.Key(), row);
    }
};
