#pragma once
// A string field that may be a view into the document it was read from.
#include <compare>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// Text that either owns its characters or points into a buffer it shares with others (the whole
// text of a document read with JsonUtility::FromJsonShared), which lives as long as any of them.
// Long fields of large documents (pictures in Base64) then cost no copy. Reads like a string.
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text) : _own(std::make_shared<const std::string>(std::move(text))), _view(*_own) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}
    SharedText(std::string_view text) : SharedText(std::string(text)) {}
    // A view of `view`, which lies inside `buffer`.
    SharedText(std::shared_ptr<const std::string> buffer, std::string_view view)
        : _own(std::move(buffer)), _view(view) {}

    std::string_view view() const { return _view; }
    operator std::string_view() const { return _view; }
    operator std::string() const { return std::string(_view); }
    std::string str() const { return std::string(_view); }
    const char* data() const { return _view.data(); }
    std::size_t size() const { return _view.size(); }
    bool empty() const { return _view.empty(); }

    friend bool operator==(const SharedText& a, const SharedText& b) { return a._view == b._view; }
    friend bool operator==(const SharedText& a, std::string_view b) { return a._view == b; }
    friend bool operator==(const SharedText& a, const char* b) { return a._view == b; }
    friend std::strong_ordering operator<=>(const SharedText& a, const SharedText& b) {
        return a._view <=> b._view;
    }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text._view; }

private:
    std::shared_ptr<const std::string> _own;
    std::string_view _view;
};

} // namespace engine
