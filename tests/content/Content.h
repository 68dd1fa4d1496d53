#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// The shipped tables as plain JSON, so that one check can walk the same column in many of them.
namespace Content {

/// Every row of a table; read once.
const Value::Array& Rows(const std::string& table);
/// The first row whose `column` holds `key`, or null.
const Value* Find(const std::string& table, std::string_view column, const Value& key);
bool HasText(const std::string& key);
float Tuning(const std::string& key);

/// Runs `check` on each row of the tables; a failure inside it names the row.
void EachRow(const std::vector<std::string>& tables, const std::function<void(const Value& row)>& check);

/// An item that some table pays, asks for or rolls.
struct Stack {
    int kind = 0;
    int index = 0;
};

/// Runs `check` once for each different item that the tables name.
void EachStack(const std::function<void(Stack)>& check);

/// A name in quotes, and a file that it occurs in.
struct Literal {
    std::string text;
    std::string file;
};

/// The quoted lower-case names in the files under a folder of the repository, wherever one of `openings` stands.
/// An opening includes the quote, as in `PlaySound("` or `"common_`. A name that is joined to more is left out.
std::vector<Literal> Literals(std::string_view folder, const std::vector<std::string>& openings);

}  // namespace Content
