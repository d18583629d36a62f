/*
 * Builds a skin pack in memory as a list of files and keeps the identity that lets a later export
 * replace an earlier one. A caller gets a PackIdentity from NextIdentity, passes it with the skins
 * to Files, and can zip the result with Mcpack. The texts, skins.json and picture files refer to
 * each other through keys made by PackKey and SkinKey, so these have to give the same result
 * wherever they are used. The only lasting state is the identity list in PlayerPrefs, and nothing
 * here writes pack files to disk.
 */
#include "export/SkinPack.h"

#include "export/ZipWriter.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// A JSON string literal of UTF-8 text.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            // An escape is six characters plus the terminating NUL, so seven of the eight bytes
            // are used.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string Version(int32_t revision) {
    return "[1, 0, " + std::to_string(revision) + "]";
}

// The pack's language key: stable for the pack (taken from its UUID), plain ASCII whatever its name.
std::string PackKey(const PackIdentity& identity) {
    // The prefix is 9 characters long, which leaves room for the first 12 UUID characters other
    // than hyphens: "12345678-9abc-4def-…" gives "skinshelf123456789abc". Changing this rule would
    // change the key of packs already exported.
    std::string key = "skinshelf";
    for (char c : identity.header)
        if (c != '-' && key.size() < 9 + 12) key += c;
    return key;
}

// Counts from one: index 0 gives "skin1". The same key names the skin in skins.json, its line in
// the language files and its PNG.
std::string SkinKey(size_t index) {
    return "skin" + std::to_string(index + 1);
}

} // namespace

std::string SkinPack::CleanName(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        bool space = c < 0x20 || c == 0x7F || c == ' ';
        if (space) {
            // A space is added only after a kept character that is not a space, so leading ones
            // never get in and at most one is left at the end for the loop below. "\n A\t B "
            // becomes "A B".
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += char(c);
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string SkinPack::FolderName(std::string_view name) {
    std::string clean = CleanName(name);
    std::replace(clean.begin(), clean.end(), '/', '-');
    std::replace(clean.begin(), clean.end(), '\\', '-');
    std::string out;
    // Each dot is compared with what has been kept, not with the input, so a run of any length
    // shrinks to one: "..a...b" becomes "a.b".
    for (char c : clean) {
        // No "..", and no leading dot (a hidden folder the game would not list).
        if (c == '.' && (out.empty() || out.back() == '.')) continue;
        out += c;
    }
    constexpr size_t kLimit = 80;
    if (out.size() > kLimit) {
        out.resize(engine::Utf8CharStart(out, kLimit)); // whole UTF-8 characters only
    }
    // Skipped dots and the cut can expose new spaces at the ends: ". a" has become " a" by now, so
    // the name is cleaned again.
    out = CleanName(out);
    // Dots and spaces are removed in one loop because taking one away can uncover the other: "a.
    // ." ends as "a".
    while (!out.empty() && (out.back() == '.' || out.back() == ' '))
        out.pop_back();
    return out.empty() ? "Skin pack" : out;
}

std::string SkinPack::NewUuid() {
    // Seeded once and then shared by later calls. Each draw gives 64 bits, so two draws fill the
    // 16 bytes, low byte first.
    static std::mt19937_64 generator{std::random_device{}()};
    uint8_t b[16];
    for (int i = 0; i < 16; i += 8) {
        uint64_t r = generator();
        for (int k = 0; k < 8; ++k)
            b[i + k] = uint8_t(r >> (8 * k));
    }
    // The masks keep the random low bits and fix the high ones: 0xAB becomes 0x4B here, and 0xFF
    // becomes 0xBF in b[8]. The third group of the text therefore starts with 4 and the fourth
    // with 8, 9, a or b.
    b[6] = uint8_t((b[6] & 0x0F) | 0x40); // version 4
    b[8] = uint8_t((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the terminating NUL make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

std::optional<PackIdentity> SkinPack::ReadManifest(std::string_view text, const std::string& folder) {
    try {
        auto manifest = engine::JsonUtility::FromJson<PackManifest>(text);
        // Only the first module's UUID is read, matching the single module that Files writes.
        if (manifest.header.uuid.empty() || manifest.modules.empty() || manifest.modules[0].uuid.empty())
            return std::nullopt;
        // A version [1, 0, 7] gives revision 7. A list that does not have three numbers counts as
        // 0, and so does a negative last number.
        int32_t revision = manifest.header.version.size() == 3 ? manifest.header.version[2] : 0;
        return PackIdentity{folder, manifest.header.uuid, manifest.modules[0].uuid, std::max(revision, 0)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

PackIdentity SkinPack::NextIdentity(const std::string& folder, const std::optional<PackIdentity>& found) {
    PackIdentity next;
    // Reading the list, changing it and producing the new text all happen inside this callback,
    // which also fills next for the return below. The list is rebuilt from the stored text on each
    // call, so nothing carries over between calls.
    engine::PlayerPrefs::Update(
        kIdentitiesKey, [&](const std::optional<std::string>& stored, engine::PlayerPrefs::Writes&) {
            PackIdentities all;
            if (stored && !stored->empty()) {
                try {
                    all = engine::JsonUtility::FromJson<PackIdentities>(*stored);
                } catch (const std::exception& e) {
                    // A damaged list costs only the link to earlier exports: the packs get new UUIDs.
                    engine::Debug::LogWarning(std::string("the stored skin packs cannot be read (") +
                                              e.what() + "); the pack is exported as a new one");
                    all = {};
                }
            }
            auto kept = std::find_if(all.Packs.begin(), all.Packs.end(),
                                     [&](const PackIdentity& p) { return p.folder == folder; });
            // A stored entry with both UUIDs wins over found: revision 4 becomes 5.
            if (kept != all.Packs.end() && !kept->header.empty() && !kept->module.empty()) {
                kept->revision += 1;
                next = *kept;
            } else {
                // With no usable entry, a found revision of 3 gives 4 with the same UUIDs, and no
                // found pack gives fresh UUIDs at 0. An incomplete entry is overwritten in place,
                // so the folder does not get a second one.
                next = found ? PackIdentity{folder, found->header, found->module, found->revision + 1}
                             : PackIdentity{folder, NewUuid(), NewUuid(), 0};
                if (kept != all.Packs.end())
                    *kept = next;
                else
                    all.Packs.push_back(next);
            }
            return engine::JsonUtility::ToJson(all);
        });
    return next;
}

std::vector<SkinPack::File> SkinPack::Files(std::string_view name, const std::vector<PackSkin>& skins,
                                            const PackIdentity& identity) {
    const std::string shown = CleanName(name);
    const std::string key = PackKey(identity);
    std::vector<File> files;

    // Header and module carry the same version, so raising the revision moves both: revision 5
    // writes [1, 0, 5] twice.
    files.push_back({"manifest.json", Bytes("{\n"
                                            "  \"format_version\": 2,\n"
                                            "  \"header\": {\n"
                                            "    \"name\": " +
                                            Quoted(shown) + ",\n    \"uuid\": " + Quoted(identity.header) +
                                            ",\n    \"version\": " + Version(identity.revision) +
                                            "\n  },\n"
                                            "  \"modules\": [\n"
                                            "    {\n"
                                            "      \"type\": \"skin_pack\",\n"
                                            "      \"uuid\": " +
                                            Quoted(identity.module) + ",\n      \"version\": " +
                                            Version(identity.revision) + "\n    }\n  ]\n}\n")});

    std::string list;
    for (size_t i = 0; i < skins.size(); ++i) {
        // The comma goes before every entry but the first, because JSON allows none after the
        // last. With no skins the list stays empty and the array is written as [].
        list += i ? ",\n" : "\n";
        list += "    {\n      \"localization_name\": " + Quoted(SkinKey(i)) +
                ",\n      \"geometry\": " + Quoted(skins[i].slim ? kSlimGeometry : kGeometry) +
                ",\n      \"texture\": " + Quoted(SkinKey(i) + ".png") + ",\n      \"type\": \"free\"\n    }";
    }
    files.push_back({"skins.json", Bytes("{\n  \"skins\": [" + list + (skins.empty() ? "" : "\n  ") +
                                         "],\n  \"serialize_name\": " + Quoted(key) +
                                         ",\n  \"localization_name\": " + Quoted(key) + "\n}\n")});

    // One line each: names go in with their line breaks already turned into spaces.
    auto lang = [&](bool russian) {
        // The key after "skinpack." and "skin." has to equal the one written to skins.json, as
        // that is how the game finds the names.
        std::string text = "skinpack." + key + "=" + shown + "\n";
        for (size_t i = 0; i < skins.size(); ++i) {
            // A skin without a Russian name appears under its first name in the Russian file too,
            // so both files hold the same keys.
            std::string skinName =
                CleanName(russian && !skins[i].nameRu.empty() ? skins[i].nameRu : skins[i].name);
            text += "skin." + key + "." + SkinKey(i) + "=" + skinName + "\n";
        }
        return Bytes(text);
    };
    files.push_back({"texts/en_US.lang", lang(false)});
    files.push_back({"texts/ru_RU.lang", lang(true)});
    files.push_back({"texts/languages.json", Bytes("[\"en_US\", \"ru_RU\"]\n")});

    for (size_t i = 0; i < skins.size(); ++i)
        files.push_back({SkinKey(i) + ".png", skins[i].png});
    return files;
}

std::vector<uint8_t> SkinPack::Mcpack(const std::vector<File>& files) {
    ZipWriter zip;
    for (const File& f : files)
        zip.Add(f.path, f.bytes);
    return zip.Finish();
}
