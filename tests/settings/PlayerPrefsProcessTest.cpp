// Two copies of the app, and a copy that dies while saving: real processes on one settings file.
#include "platform/settings/PlayerPrefs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using engine::PlayerPrefs;

namespace {

// A forked child that is killed and reaped however the test ends.
class Child {
public:
    template <class Body> explicit Child(Body body) {
        _pid = fork();
        if (_pid == 0) {
            int code = 0;
            try {
                body();
            } catch (...) {
                code = 3;
            }
            _exit(code);
        }
    }
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            Wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return _pid > 0; }
    void Kill() { kill(_pid, SIGKILL); }
    // The wait status; the child is reaped.
    int Wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
};

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        if (pipe(fd) != 0) throw std::runtime_error("pipe");
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    void CloseRead() {
        if (fd[0] >= 0) close(fd[0]);
        fd[0] = -1;
    }
    void CloseWrite() {
        if (fd[1] >= 0) close(fd[1]);
        fd[1] = -1;
    }
    bool Read(int& value) const {
        return read(fd[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    }
    void Write(int value) const {
        if (write(fd[1], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(4);
    }
};

constexpr int Parts = 8;

// The save number a part holds ("17xxxx..." -> 17).
int SaveOf(const std::string& part) {
    return part.empty() ? -1 : std::stoi(part);
}

TEST(PlayerPrefsProcesses, AKillDuringSavingLeavesTheLastSavedState) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "settings.sqlite";
    PlayerPrefs::Close(); // nothing open may cross the fork

    for (int killAfter = 3; killAfter < 80; killAfter += 8) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " reports");
        Pipe reports;
        Child child([&] {
            reports.CloseRead();
            PlayerPrefs::Open(file);
            for (int i = 1;; ++i) {
                // Several keys in one save: after a crash all must come from the same save.
                PlayerPrefs::SetInt("counter", i);
                for (int p = 0; p < Parts; ++p)
                    PlayerPrefs::SetString("part" + std::to_string(p),
                                           std::to_string(i) + std::string(400, 'x'));
                PlayerPrefs::Save();
                reports.Write(i);
            }
        });
        ASSERT_TRUE(child.Started());
        reports.CloseWrite();

        int last = 0, value = 0;
        while (last < killAfter && reports.Read(value))
            last = value;
        child.Kill();
        int status = child.Wait();
        while (reports.Read(value))
            last = value; // reports sent before it died
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;

        PlayerPrefs::Open(file);
        int stored = PlayerPrefs::GetInt("counter", -1);
        EXPECT_GE(stored, last);
        EXPECT_LE(stored, last + 1); // the save in flight may have committed before its report
        for (int p = 0; p < Parts; ++p)
            EXPECT_EQ(SaveOf(PlayerPrefs::GetString("part" + std::to_string(p))), stored) << "part " << p;
        PlayerPrefs::Close();
    }
}

TEST(PlayerPrefsProcesses, TwoCopiesChangingDifferentKeysKeepBoth) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "settings.sqlite";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("FavoritesNew", "old");
    PlayerPrefs::SetString("LocalSkinBase", "old");
    PlayerPrefs::Close(); // nothing open may cross the fork

    // Both copies have loaded the old values before either saves; each then changes its own key
    // many times, interleaved with the other.
    Pipe ready, goFirst, goSecond;
    auto copy = [&](const char* key, const Pipe& go) {
        return [&ready, &file, key, go = &go] {
            PlayerPrefs::Open(file);
            ready.Write(1);
            int signal = 0;
            if (!go->Read(signal)) _exit(5);
            for (int i = 1; i <= 30; ++i) {
                PlayerPrefs::SetString(key, std::string(key) + " " + std::to_string(i));
                PlayerPrefs::Save();
            }
            PlayerPrefs::Close();
        };
    };
    Child first(copy("FavoritesNew", goFirst));
    Child second(copy("LocalSkinBase", goSecond));
    ASSERT_TRUE(first.Started() && second.Started());
    int signal = 0;
    ASSERT_TRUE(ready.Read(signal) && ready.Read(signal));
    goFirst.Write(1);
    goSecond.Write(1);
    int firstStatus = first.Wait();
    int secondStatus = second.Wait();
    ASSERT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << firstStatus;
    ASSERT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0) << secondStatus;

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetString("FavoritesNew"), "FavoritesNew 30");
    EXPECT_EQ(PlayerPrefs::GetString("LocalSkinBase"), "LocalSkinBase 30");
    PlayerPrefs::Close();
}

} // namespace
