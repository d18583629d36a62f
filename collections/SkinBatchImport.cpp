#include "collections/SkinBatchImport.h"

#include "app/LocalizationManager.h"
#include "app/SaveFailure.h"
#include "collections/CollectionStore.h"
#include "collections/MySkinsManager.h"
#include "collections/OwnCapes.h"
#include "collections/OwnSkinFiles.h"
#include "collections/PreviewCapture.h"
#include "collections/SkinPictureLimit.h"
#include "menu/ScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/FileError.h"
#include "platform/assets/ImageError.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "platform/scene3d/Material.h"
#include "platform/services/Toast.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

// The listed problems stop here; the rest are counted.
constexpr size_t kListedProblems = 6;

const auto Localized = &LocalizationManager::TextOr;

// `text` with "{0}", "{1}", ... replaced by `values`.
std::string Format(std::string text, const std::vector<std::string>& values) {
    // Fills the first occurrence of each mark, and a mark the text lacks is skipped: "{0} of {1}"
    // with 3 and 10 becomes "3 of 10".
    for (size_t i = 0; i < values.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// A number no record has and no preview in the data folder has yet, so no other skin's preview is
// overwritten nor its number shared (a preview may have been removed by hand). `used` holds the
// numbers of the records and of the pictures taken so far; the drawn one joins it.
int FreePreviewNumber(const std::string& folder, std::unordered_set<int>& used) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> draw(0, 99999);
    std::error_code ec;
    int number = draw(generator);
    for (int attempt = 0; attempt < 64; ++attempt, number = draw(generator))
        if (!used.count(number) &&
            !fs::exists(fs::symlink_status(fs::path(folder) / (std::to_string(number) + ".png"), ec)))
            break;
    used.insert(number);
    return number;
}

// Stored absolute: the app may be started from another folder next time.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

} // namespace

void SkinBatchImport::Import(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    if (_queue.empty()) {
        _problems.clear();
        _done = 0;
        _stored = 0;
        _total = 0;
    }
    _queue.insert(_queue.end(), paths.begin(), paths.end());
    _total += paths.size();
    if (_summary) _summary->SetActive(false);
    if (ScreenManager* screens = ScreenManager::_instnce.Get())
        if (screens->CurrentScreen() != ScreenType::MySkins) screens->OpenMySkins();
    ShowProgress();
}

void SkinBatchImport::Update() {
    if (_queue.empty()) return;
    using Clock = std::chrono::steady_clock;
    auto until = Clock::now() +
                 std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(_frameBudget));
    // The numbers in use, from the list in memory (the store re-read once a frame, when the
    // frame's pictures are stored): parsing the stored list for each picture made a batch of
    // a thousand take a quadratic time.
    std::unordered_set<int> used;
    if (MySkinsManager* mine = MySkinsManager::_instance.Get())
        for (const LocalSkinModel& r : mine->_localSkinsBase.LocalSkins)
            used.insert(r.ID);
    else
        for (const LocalSkinModel& r : CollectionStore::LoadLocalSkins().LocalSkins)
            used.insert(r.ID);
    std::vector<Taken> taken;
    do {
        std::string path = std::move(_queue.front());
        _queue.pop_front();
        Take(path, taken, used);
        ++_done;
    } while (!_queue.empty() && Clock::now() < until);
    // One store and one rebuild of the list for the frame's pictures.
    if (!taken.empty()) Store(taken);
    if (_queue.empty())
        Finish();
    else
        ShowProgress();
}

void SkinBatchImport::Store(std::vector<Taken>& taken) {
    std::vector<MySkinsManager::Imported> skins;
    for (Taken& t : taken)
        skins.push_back(std::move(t.skin));
    try {
        if (!MySkinsManager::_instance) throw std::runtime_error("the own skins are not on screen");
        // The frame's previews and kept pictures were written unflushed: they are made durable
        // together (one folder flush) before the records that name them are, so a crash never
        // leaves a record whose files are empty.
        std::vector<fs::path> files;
        for (size_t i = 0; i < taken.size(); ++i) {
            files.push_back(skins[i].record.pathToPreview);
            if (taken[i].kept.made) files.push_back(taken[i].kept.path);
        }
        engine::File::SyncFiles(files);
        MySkinsManager::_instance->AddAll(skins);
        _stored += skins.size();
        return;
    } catch (const std::exception& e) {
        // Told in its own pop-up; Try again imports the same pictures anew, since their kept
        // files go below.
        std::vector<std::string> sources;
        for (const Taken& t : taken)
            sources.push_back(t.source);
        SaveFailure::Report("SaveFailedImport", e, [sources] {
            if (SkinBatchImport::_instance) SkinBatchImport::_instance->Import(sources);
        });
    }
    // Not stored: their files go, and each is listed as left out.
    for (size_t i = 0; i < taken.size(); ++i) {
        OwnSkinFiles::Discard(taken[i].kept);
        std::error_code ec;
        fs::remove(skins[i].record.pathToPreview, ec);
        _problems.push_back({std::move(taken[i].file), Localized("ImportNotSaved", "could not be saved")});
    }
}

void SkinBatchImport::Take(const std::string& path, std::vector<Taken>& taken,
                           std::unordered_set<int>& used) {
    // File names are bytes: shown and stored as text with U+FFFD for what is not UTF-8.
    Problem problem{engine::ValidUtf8(fs::path(path).filename().string()), {}};
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    try {
        texture->LoadImage(engine::File::ReadAllBytes(path, engine::File::PictureLimit),
                           kSkinPictureMaxPixels);
    } catch (const engine::FileError&) {
        problem.reason = Localized("ImportUnreadable", "cannot be read");
    } catch (const engine::ImageError& e) {
        if (e.kind() == engine::ImageError::Kind::TooLarge)
            problem.reason = Localized("ImportTooLarge", "far too large for a skin");
        else if (e.kind() == engine::ImageError::Kind::Damaged)
            problem.reason = Localized("ImportCutOff", "cut off or damaged");
        else
            problem.reason = Localized("ImportNotPicture", "not a PNG or JPEG picture");
    } catch (const std::exception&) {
        problem.reason = Localized("ImportNotPicture", "not a PNG or JPEG picture");
    }
    bool skinSized = (texture->width() == 64 && texture->height() == 64) ||
                     (texture->width() == 128 && texture->height() == 128);
    if (problem.reason.empty() && OwnCapes::IsCapeSize(texture->width(), texture->height())) {
        // A cape picture (64 x 32 and its multiples) dropped or named goes to the own capes.
        OwnCapes::Imported cape = OwnCapes::ImportForUser(path);
        services::Toast::Instance().Show(cape.message);
        if (!cape.cape) _problems.push_back({problem.file, cape.message});
        return;
    }
    if (problem.reason.empty() && !skinSized)
        problem.reason = Format(Localized("ImportWrongSize", "{0} × {1} pixels, not 64 × 64 or 128 × 128"),
                                {std::to_string(texture->width()), std::to_string(texture->height())});
    if (problem.reason.empty()) {
        LocalSkinModel model;
        try {
            texture->SetFilterMode(engine::FilterMode::Point);
            _skinMaterial->SetMainTexture(texture);
            auto preview = CapturePreviewSquare(*_screeshotCamera);
            std::string folder = Absolute(engine::Application::PersistentDataPath());
            model.ID = FreePreviewNumber(folder, used);
            model.pathToPreview = folder + "/" + std::to_string(model.ID) + ".png";
            model.pathToSkin = Absolute(path);
            model.name = engine::ValidUtf8(fs::path(path).stem().string());
            // Flushed with the frame's other files in Store, before their records are.
            engine::File::WriteAllBytes(model.pathToPreview, preview->EncodeToPNG(),
                                        engine::File::Flush::Later);
            try {
                // Kept in the data folder, so the skin outlives the file it was made from.
                OwnSkinFiles::Kept kept = OwnSkinFiles::KeepPicture(model, engine::File::Flush::Later);
                model.pathToSkin = kept.path;
                taken.push_back(
                    {{std::move(model), std::move(preview), std::move(texture)}, kept, problem.file, path});
                return;
            } catch (const OwnSkinNotKept& e) {
                std::error_code ec;
                fs::remove(model.pathToPreview, ec);
                engine::Debug::LogWarning(std::string("An imported skin was not kept: ") + e.what());
                problem.reason =
                    Localized("ImportNotKept", "its picture could not be kept in the data folder");
            }
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("The preview of an imported skin was not made: ") +
                                      e.what());
            problem.reason = Localized("ImportNoPreview", "its preview could not be made");
        }
    }
    _problems.push_back(std::move(problem));
}

void SkinBatchImport::ShowProgress() {
    // An empty queue gives false, which is how Finish hides the display; batches of up to
    // kQuietBatch pictures never show it.
    bool shown = !_queue.empty() && _total > kQuietBatch;
    if (_progress && _progress->activeSelf() != shown) _progress->SetActive(shown);
    if (!shown) return;
    // A waiting path was counted in _total, so the divisor is at least 1 here.
    if (_progressBar) _progressBar->SetFillAmount(static_cast<float>(_done) / static_cast<float>(_total));
    if (_progressText)
        _progressText->SetText(Format(Localized("ImportProgress", "Adding skins: {0} of {1}"),
                                      {std::to_string(_done), std::to_string(_total)}));
}

void SkinBatchImport::Finish() {
    ShowProgress();
    // What is really stored: a picture that was taken but not stored is among the problems too.
    engine::Debug::Log("Imported " + std::to_string(_stored) + " of " + std::to_string(_total) + " pictures");
    if (_problems.empty() || !_summary) return;
    std::string text = Format(Localized("ImportAdded", "{0} of {1} added. Left out:"),
                              {std::to_string(_stored), std::to_string(_total)});
    size_t listed = std::min(_problems.size(), kListedProblems);
    for (size_t i = 0; i < listed; ++i)
        text += "\n\u2022 " + _problems[i].file + " \u2014 " + _problems[i].reason;
    if (_problems.size() > listed)
        text += "\n" + Format(Localized("ImportMoreLeftOut", "and {0} more"),
                              {std::to_string(_problems.size() - listed)});
    // Room for each listed picture (a line or two), the card no taller than it needs.
    if (_summaryCard) {
        engine::RectTransform* card = _summaryCard->rectTransform();
        engine::Vector2 size = card->sizeDelta();
        size.y = 560 + 110 * static_cast<float>(listed + (_problems.size() > listed ? 1 : 0));
        card->SetSizeDelta(size);
    }
    if (_summaryText) _summaryText->SetText(text);
    _summary->SetActive(true);
}

void SkinBatchImport::CloseSummary() {
    if (_summary) _summary->SetActive(false);
}
