/*
 * Supplies sample values, partly read from the game's JSON tables and partly written out by hand
 * to cover each kind of value.
 */
#include "fuzz/Seeds.h"

#include "engine/core/Assets.h"
#include "engine/core/Value.h"

namespace Seeds {

Value TableRows(std::string_view table, std::size_t rows) {
    const Value all = Value::FromJson(Assets::Read(fmt::format("tables/{}.json", table)));
    // Taking the smaller number keeps the range within the table when it has fewer rows than asked
    // for.
    Value::Array first(all.Items().begin(), all.Items().begin() + std::min(rows, all.Size()));
    return first;
}

std::vector<Value> Values() {
    const Value reply{{"ResultType", 2},
                      {"Level", 41},
                      {"ResultDatas", Value::List({{{"Type", 1}, {"Index", 1}, {"Count", 18446744073709551615ull}},
                                                   {{"Type", 2}, {"Index", 41201}, {"Count", -3}}})},
                      {"EndDate", "2026-03-09T05:00:00+09:00"},
                      {"Rate", 0.125},
                      {"Name", "에이다 <lt>"},
                      {"Token", Value::Bytes{0, 1, 254, 255}},
                      {"Empty", Value::EmptyMap()},
                      {"Nothing", nullptr}};
    // The whole numbers in the last list sit at the limits of encodings: MessagePack fits 127 and
    // -32 in one byte, but not 128 and -33.
    return {reply, TableRows("Define", 6), TableRows("BattleStage", 2), TableRows("TalkingText", 3),
            Value::List({1, -1, 127, 128, -32, -33, 65535, 65536, 4294967296ll, -2147483649ll, 1.5, true, "", "é"})};
}

}  // namespace Seeds
