/*
 * Turns JSON text into a tree of plain DesignNode values and offers lookup and printing on it.
 * ReadDesignFile loads the text, parses it with simdjson and hands the root to Convert, which
 * copies recursively; Find and Describe then work on that copy. Read and parse failures both leave
 * as DesignError with the file's path in the message.
 */
#include "programs/skinshelf-content/DesignNode.h"

#include "platform/assets/File.h"

#include <simdjson.h>

namespace content {

namespace {

DesignNode Convert(simdjson::dom::element e) {
    DesignNode n;
    switch (e.type()) {
    case simdjson::dom::element_type::NULL_VALUE:
        break;
    case simdjson::dom::element_type::BOOL:
        n.kind = DesignNode::Kind::Bool;
        n.flag = bool(e);
        break;
    case simdjson::dom::element_type::INT64:
        n.kind = DesignNode::Kind::Number;
        // A double holds whole numbers exactly up to 2^53, so larger ones round: 9007199254740993
        // becomes 9007199254740992.
        n.number = static_cast<double>(int64_t(e));
        break;
    case simdjson::dom::element_type::UINT64:
        n.kind = DesignNode::Kind::Number;
        n.number = static_cast<double>(uint64_t(e));
        break;
    case simdjson::dom::element_type::DOUBLE:
        n.kind = DesignNode::Kind::Number;
        n.number = double(e);
        break;
    case simdjson::dom::element_type::STRING:
        n.kind = DesignNode::Kind::Text;
        n.text = std::string(std::string_view(e));
        break;
    case simdjson::dom::element_type::ARRAY:
        n.kind = DesignNode::Kind::List;
        for (simdjson::dom::element item : simdjson::dom::array(e))
            n.items.push_back(Convert(item));
        break;
    case simdjson::dom::element_type::OBJECT:
        n.kind = DesignNode::Kind::Object;
        for (auto field : simdjson::dom::object(e))
            n.members.emplace_back(std::string(field.key), Convert(field.value));
        break;
    }
    return n;
}

} // namespace

const DesignNode* DesignNode::Find(const std::string& name) const {
    // Scans in file order, so the first of two equal keys wins. A node that is no object has no
    // members and gives nullptr.
    for (const auto& [key, value] : members)
        if (key == name) return &value;
    return nullptr;
}

DesignNode ReadDesignFile(const std::filesystem::path& file) {
    std::string text;
    try {
        text = engine::File::ReadAllText(file);
    } catch (const std::exception& e) {
        throw DesignError("cannot read the design " + file.string() + ": " + e.what());
    }
    // The parser owns the memory behind root, so it must live until Convert has copied the strings
    // out.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto error = parser.parse(text).get(root))
        throw DesignError("the design " + file.string() +
                          " is no valid JSON: " + simdjson::error_message(error));
    return Convert(root);
}

std::string Describe(const DesignNode& node) {
    switch (node.kind) {
    case DesignNode::Kind::Null:
        return "null";
    case DesignNode::Kind::Bool:
        return node.flag ? "true" : "false";
    case DesignNode::Kind::Number: {
        std::string s = std::to_string(node.number);
        // Trims the six decimals of std::to_string: 2.500000 gives 2.5 and 3.000000 gives 3. Once
        // the dot is gone the loop stops, so 100 keeps its zeros.
        while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.'))
            s.pop_back();
        return s;
    }
    case DesignNode::Kind::Text:
        return "\"" + node.text + "\"";
    case DesignNode::Kind::List: {
        std::string s = "[";
        // Prints at most four items, each through Describe again; a fifth shows as "...".
        for (size_t i = 0; i < node.items.size() && i < 4; ++i)
            s += (i ? ", " : "") + Describe(node.items[i]);
        return s + (node.items.size() > 4 ? ", ...]" : "]");
    }
    case DesignNode::Kind::Object: {
        std::string s = "{";
        for (size_t i = 0; i < node.members.size() && i < 3; ++i)
            s += (i ? ", \"" : "\"") + node.members[i].first + "\": ...";
        return s + "}";
    }
    }
    return "?";
}

} // namespace content
