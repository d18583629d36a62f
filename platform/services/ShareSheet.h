#pragma once
// The system's share sheet contract.
#include <string>
#include <vector>

namespace services {

// One request to share files with a text.
struct ShareRequest {
    std::vector<std::string> files;
    std::string text;

    ShareRequest& AddFile(std::string path) {
        files.push_back(std::move(path));
        return *this;
    }
    ShareRequest& SetText(std::string value) {
        text = std::move(value);
        return *this;
    }
    // Hands the request to ShareSheet::Instance().
    void Share() const;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Opens the sheet with the request; returns at once. Whether the user goes on is not reported.
    virtual void Open(const ShareRequest& request) = 0;

    // Where the system shows no sheet of its own, the app's share panel shows the newest request
    // and offers what the sheet can still do with it.
    // Every request, oldest first.
    virtual const std::vector<ShareRequest>& Requests() const = 0;
    // Counts Open calls, so a panel notices a new request even when it equals the last.
    virtual int Revision() const = 0;
    virtual bool CopyToClipboard(const ShareRequest& request) = 0;
    // Opens the folder that holds the request's first file.
    virtual bool OpenFolder(const ShareRequest& request) = 0;

    static ShareSheet& Instance();
    static void SetInstance(ShareSheet* sheet);
};

} // namespace services
