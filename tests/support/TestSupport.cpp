/*
 * Gives tests temporary folders, whole-file reading and writing, and the resources path; failures
 * to create, read or write throw.
 */
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id keeps parallel test runs apart. create_directory returns false for a
        // folder that already exists, and the loop then draws another number.
        auto candidate = base / ("skinshelf-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            _path = candidate;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir() {
    // The error is dropped, because a destructor that throws would end the process.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // A bare file name has no parent to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path ResourcesDir() {
    // The environment variable takes precedence over the built-in path.
    if (const char* env = std::getenv("SKINSHELF_RESOURCES")) return env;
#ifdef SKINSHELF_BINARY_DIR
    return std::filesystem::path(SKINSHELF_BINARY_DIR) / "resources";
#else
    return "resources";
#endif
}

} // namespace testsupport
