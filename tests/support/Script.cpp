/*
 * Reads a script line by consuming it from the front. The line's first word picks the command,
 * which gets the same Arguments by reference and takes what it needs; whatever it leaves unread is
 * an error.
 */
#include "support/Script.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

Arguments::Arguments(std::string_view text) : rest_(Strings::Trim(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) Fail("An argument is missing");
    const size_t start = rest_.front() == '"' ? 1 : 0;
    // For `"two words" 3` the search starts after the opening quote and the rest becomes `3`. With
    // no closing quote, the word runs to the end of the line.
    const size_t end = rest_.find_first_of(start ? "\"" : " \t", start);
    std::string word = rest_.substr(start, end - start);
    rest_ = end == rest_.npos ? "" : Strings::Trim(rest_.substr(end + 1));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = Strings::ToDouble(word);
    if (!number || !std::isfinite(*number)) Fail("\"{}\" is not a number", word);
    return *number;
}

int Arguments::Int() {
    const std::string word = Word();
    const std::optional<int> number = Strings::ToInt(word);
    if (!number) Fail("\"{}\" is not a whole number", word);
    return *number;
}

std::string Arguments::Rest() {
    if (IsEmpty()) Fail("An argument is missing");
    std::string text = std::exchange(rest_, {});
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return Strings::ReplaceAll(text, "\\n", "\n");
}

void Script::RunLine(std::string_view line) const {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const std::string name = arguments.Word();
    // Tested on the first word, so `#note` and `# note` are both skipped, before the leftover
    // check could object to their text.
    if (name.starts_with('#')) return;

    const auto command = commands_.find(name);
    if (command == commands_.end()) {
        std::vector<std::string> names;
        for (const auto& known : commands_) names.push_back(known.first);
        Fail("There is no command \"{}\"; there are {}", name, Strings::Join(names, ", "));
    }
    command->second(arguments);
    if (!arguments.IsEmpty()) Fail("\"{}\" is more than {} takes", arguments.Rest(), name);
}

void Script::Run(std::string_view text, std::string_view source) const {
    int number = 0;
    for (const std::string& line : Strings::Split(text, '\n')) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            Fail("{}:{}: {}\n  {}", source, number, line, error.what());
        }
    }
}
