#pragma once
// The toast contract: short messages that show for a moment.
#include <string>
#include <vector>

namespace services {

// Short messages that show for a moment and go by themselves.
class Toast {
public:
    virtual ~Toast() = default;

    // Writes the text to the log, remembers it and presents it; returns at once.
    void Show(const std::string& text);
    const std::vector<std::string>& Shown() const { return _shown; }
    void ClearShown() { _shown.clear(); }

    // The process-wide toast, as the services installed it.
    static Toast& Instance();
    static void SetInstance(Toast* toast);

protected:
    virtual void Present(const std::string& text) = 0;

private:
    std::vector<std::string> _shown;
};

} // namespace services
