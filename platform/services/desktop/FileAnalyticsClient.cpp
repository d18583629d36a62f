#include "platform/services/desktop/FileAnalyticsClient.h"

#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace services {

void FileAnalyticsClient::Deliver(const std::string& name) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string line = std::string(stamp) + '\t' + name + '\n';
    // Non-blocking, and only into a regular file: a FIFO or a device put in the file's place must
    // not hold up the app (an ordinary open of a FIFO waits for a reader for good). A symbolic link
    // in its place is not followed, so no line lands in a file outside the data folder.
    int fd = ::open(_file.c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // One write of one line: O_APPEND keeps lines of two running copies whole.
        ssize_t written = ::write(fd, line.data(), line.size());
        (void)written; // reporting never disturbs the feature that reports
    }
    ::close(fd);
}

} // namespace services
