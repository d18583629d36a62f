// skinshelf-content: tools that make the app's packaged content (catalogue, thumbnails, ...).
#include "programs/skinshelf-content/Subcommand.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <memory>

namespace content {

namespace {

// The map is built on the first call, so an Add that runs during another file's static
// initialisation still finds it ready. It is ordered by name, which is also the order of the usage
// list.
std::map<std::string, std::unique_ptr<Subcommand>>& Table() {
    static std::map<std::string, std::unique_ptr<Subcommand>> table;
    return table;
}

void PrintUsage(std::ostream& out) {
    out << "Usage: skinshelf-content SUBCOMMAND [ARGS...]\n\nSubcommands:\n";
    for (const Subcommand* s : SubcommandTable::All())
        out << "  " << s->name << (s->arguments.empty() ? "" : " " + s->arguments) << "\n      " << s->summary
            << "\n";
}

} // namespace

void SubcommandTable::Add(Subcommand subcommand) {
    auto& table = Table();
    if (table.count(subcommand.name))
        throw std::logic_error("subcommand '" + subcommand.name + "' registered twice");
    // Copied first because function arguments have no fixed evaluation order: the move into the
    // new object could empty the name before it was used as the key.
    std::string name = subcommand.name;
    table.emplace(std::move(name), std::make_unique<Subcommand>(std::move(subcommand)));
}

// The table keeps ownership. The objects live on the heap and are not erased here, so the pointers
// outlast later additions.
std::vector<const Subcommand*> SubcommandTable::All() {
    std::vector<const Subcommand*> out;
    for (auto& [name, s] : Table())
        out.push_back(s.get());
    return out;
}

const Subcommand* SubcommandTable::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second.get();
}

} // namespace content

int main(int argc, char** argv) {
    using namespace content;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        // Requested help goes to standard output with status 0; a missing subcommand is an error,
        // so standard error and 2.
        PrintUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    const Subcommand* subcommand = SubcommandTable::Find(args[0]);
    if (!subcommand) {
        std::cerr << "skinshelf-content: unknown subcommand '" << args[0] << "'\n\n";
        PrintUsage(std::cerr);
        return 2;
    }
    try {
        // The subcommand's own name is dropped: "NAME a b" passes {a, b}. The result becomes the
        // exit status.
        return subcommand->run(std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const UsageError& e) {
        // Wrong arguments repeat the usage line and give 2; other exceptions print just their
        // message and give 1.
        std::cerr << "skinshelf-content " << subcommand->name << ": " << e.what()
                  << "\nUsage: skinshelf-content " << subcommand->name << " " << subcommand->arguments
                  << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "skinshelf-content " << subcommand->name << ": " << e.what() << "\n";
        return 1;
    }
}
