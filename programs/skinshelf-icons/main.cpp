// skinshelf-icons: writes the app's mark as the desktop's icon files, at build time.
//   skinshelf-icons OUT_DIR APP_ID SIZE...
// makes OUT_DIR/<SIZE>x<SIZE>/apps/<APP_ID>.png for each size (the hicolor theme's layout).
#include "platform/assets/AppMark.h"
#include "platform/assets/File.h"
#include "platform/assets/ImageCodec.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

// Sizes are parsed, drawn and written one at a time, so with "32 5" the 32x32 icon is already on
// disk when 5 is rejected with status 2. Exceptions from drawing or writing end the run with 1.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: skinshelf-icons OUT_DIR APP_ID SIZE...\n";
        return 2;
    }
    const fs::path out = argv[1];
    const std::string id = argv[2];
    try {
        for (int i = 3; i < argc; ++i) {
            int size = 0;
            auto [end, err] = std::from_chars(argv[i], argv[i] + std::strlen(argv[i]), size);
            // Parsing stops without an error at the first character that is not a digit, so "48px"
            // yields 48 and only the check of the end rejects it.
            if (err != std::errc() || *end != '\0' || size < 16 || size > 1024) {
                std::cerr << "skinshelf-icons: '" << argv[i] << "' is not a size from 16 to 1024\n";
                return 2;
            }
            std::vector<uint8_t> rows = engine::AppMark::DrawIcon(size);
            // The encoder takes the bottom row first.
            std::vector<uint8_t> flipped(rows.size());
            // Four bytes per pixel: at size 48 a row takes 192 bytes, and row 0 lands at offset 47
            // * 192 = 9024.
            const size_t stride = size_t(size) * 4;
            for (int y = 0; y < size; ++y)
                std::memcpy(&flipped[size_t(size - 1 - y) * stride], &rows[size_t(y) * stride], stride);
            const std::string dim = std::to_string(size) + "x" + std::to_string(size);
            const fs::path file = out / dim / "apps" / (id + ".png");
            // Folders that already exist are no error, so the tool can run again over its earlier
            // output.
            fs::create_directories(file.parent_path());
            engine::File::WriteAllBytes(file, engine::ImageCodec::EncodePng(flipped.data(), size, size, 4));
        }
    } catch (const std::exception& e) {
        std::cerr << "skinshelf-icons: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
