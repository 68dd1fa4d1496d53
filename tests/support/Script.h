#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// What follows the command on a line of a script. Reading something that is missing or malformed fails.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return rest_.empty(); }
    /// Up to the next space, or the whole of a "quoted phrase".
    std::string Word();
    double Number();
    int Int();
    /// All that is left, without its quotes if it has them; "\n" stands for a new line.
    std::string Rest();

private:
    std::string rest_;
};

/// Lines of "command arguments", carried out in order. A line that starts with # is a comment.
class Script {
public:
    using Command = std::function<void(Arguments&)>;

    /// Replaces an earlier command of that name.
    void Add(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

    void RunLine(std::string_view line) const;
    /// Stops at the first line that fails, naming it as a line of `source`.
    void Run(std::string_view text, std::string_view source = "script") const;

private:
    std::map<std::string, Command> commands_;
};
