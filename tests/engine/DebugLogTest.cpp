// The log's file: every line with its level, rotation with one old copy; the sink stays plain.
#include "platform/engine/Debug.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using engine::Debug;

namespace {

// Debug keeps its lines, echo setting and open file in static state, so each test clears them
// before and after. TearDown runs before dir is destroyed, so the file is closed while its folder
// object still exists.
struct LogFileTest : ::testing::Test {
    void SetUp() override {
        Debug::ClearLines();
        Debug::SetEcho(false);
    }
    void TearDown() override {
        Debug::CloseLogFile();
        Debug::SetEcho(true);
        Debug::ClearLines();
    }
    testsupport::TempDir dir;
};

TEST_F(LogFileTest, LinesGoToTheFileWithTheirLevelAndToTheSinkAsWritten) {
    fs::path file = dir.Path() / "state" / "skinshelf" / "skinshelf.log";
    ASSERT_TRUE(Debug::OpenLogFile(file)); // the folders are made
    Debug::Log("UpdateContent");
    Debug::LogWarning("the thumbnails could not be read");
    Debug::LogError("Drawing failed: no context");

    EXPECT_EQ(Debug::Lines(), (std::vector<std::string>{"UpdateContent", "the thumbnails could not be read",
                                                        "Drawing failed: no context"}));
    std::string text = testsupport::ReadFile(file);
    // The search starts at the level, so whatever the file writes before it on the line is left
    // open.
    EXPECT_NE(text.find(" info: UpdateContent\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" warning: the thumbnails could not be read\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" error: Drawing failed: no context\n"), std::string::npos) << text;
}

TEST_F(LogFileTest, AFullFileBecomesTheOneOldCopy) {
    fs::path file = dir.Path() / "skinshelf.log";
    ASSERT_TRUE(Debug::OpenLogFile(file, 200));
    for (int i = 0; i < 30; ++i)
        Debug::Log("line " + std::to_string(i));
    // Closed first, so that the sizes and text read below are final.
    Debug::CloseLogFile();

    fs::path old = dir.Path() / "skinshelf.log.1";
    ASSERT_TRUE(fs::exists(old));
    EXPECT_LE(fs::file_size(file), 200u);
    EXPECT_LE(fs::file_size(old), 200u);
    EXPECT_NE(testsupport::ReadFile(file).find("line 29\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.Path() / "skinshelf.log.2"));

    // Reopened past its limit (a later run), the file starts over before the first new line.
    testsupport::WriteFile(file, std::string(300, '#') + "\n");
    ASSERT_TRUE(Debug::OpenLogFile(file, 200));
    Debug::Log("next run");
    Debug::CloseLogFile();
    EXPECT_EQ(testsupport::ReadFile(file).find('#'), std::string::npos);
    // 300 marks and a newline make 301 bytes: the oversized file was moved whole and replaced the
    // earlier old copy.
    EXPECT_EQ(testsupport::ReadFile(old).size(), 301u);
}

TEST_F(LogFileTest, AnUnwritablePlaceIsRefusedAndTheSinkGoesOn) {
    // A plain file stands where a folder is needed, so the folders cannot be made.
    testsupport::WriteFile(dir.Path() / "plain-file", "");
    EXPECT_FALSE(Debug::OpenLogFile(dir.Path() / "plain-file" / "skinshelf" / "skinshelf.log"));
    // A FIFO in the log's place is refused at once (opening it to write would wait for a reader).
    ASSERT_EQ(mkfifo((dir.Path() / "fifo.log").c_str(), 0600), 0);
    EXPECT_FALSE(Debug::OpenLogFile(dir.Path() / "fifo.log"));
    Debug::LogWarning("still recorded");
    EXPECT_TRUE(Debug::Contains("still recorded"));
}

TEST_F(LogFileTest, StandardErrorShowsOnlyProblemsUnlessAskedForAll) {
    struct Case {
        Debug::Echo echo;
        bool infoShown, warningShown;
    };
    for (const Case& c : {Case{Debug::Echo::None, false, false}, Case{Debug::Echo::Problems, false, true},
                          Case{Debug::Echo::All, true, true}}) {
        Debug::SetEchoLevel(c.echo);
        ::testing::internal::CaptureStderr();
        Debug::Log("YaerEnd");
        Debug::LogWarning("the data folder is full");
        std::string err = ::testing::internal::GetCapturedStderr();
        // The flag is compared with the text's presence, so unwanted output fails as well as
        // missing output.
        EXPECT_EQ(err.find("YaerEnd") != std::string::npos, c.infoShown) << err;
        EXPECT_EQ(err.find("warning: the data folder is full") != std::string::npos, c.warningShown) << err;
    }
}

} // namespace
