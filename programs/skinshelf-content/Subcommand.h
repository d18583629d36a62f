#pragma once
// The subcommands of skinshelf-content. Each lives in its own .cpp and registers itself with a
// static object, so a new tool is a new file:
//
//   static const RegisterSubcommand kRegistration{{"name", "ARGS", "what it does", &Run}};
//
// `run` gets the words after the subcommand's name and returns the exit status; it throws
// UsageError for a bad command line and any other std::exception for a failure.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

struct Subcommand {
    std::string name;
    std::string arguments;
    std::string summary;
    std::function<int(const std::vector<std::string>& args)> run;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SubcommandTable {
public:
    // Throws std::logic_error for a name registered twice.
    static void Add(Subcommand subcommand);
    // Sorted by name.
    static std::vector<const Subcommand*> All();
    static const Subcommand* Find(const std::string& name);
};

struct RegisterSubcommand {
    explicit RegisterSubcommand(Subcommand subcommand) { SubcommandTable::Add(std::move(subcommand)); }
};

} // namespace content
