#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder under the system temp folder, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::string Str() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// The packaged resources folder of the build tree.
std::filesystem::path ResourcesDir();

} // namespace testsupport
