#pragma once
// A design file as a tree: the JSON of designs/<category>.json read once into plain values, so the
// interpreter walks it without the parser around. Members keep their order in the file.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace content {

struct DesignNode {
    enum class Kind { Null, Bool, Number, Text, List, Object };
    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<DesignNode> items;
    std::vector<std::pair<std::string, DesignNode>> members;

    bool IsList() const { return kind == Kind::List; }
    bool IsObject() const { return kind == Kind::Object; }
    // The member called `name`, or nullptr.
    const DesignNode* Find(const std::string& name) const;
};

// A design that cannot be read or does not say what it means: the message names where.
class DesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws DesignError for a missing file or bad JSON.
DesignNode ReadDesignFile(const std::filesystem::path& file);

// The node as short JSON-like text, for error messages.
std::string Describe(const DesignNode& node);

} // namespace content
