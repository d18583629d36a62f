/*
 * Turns a caught exception into a message the user can act on. Report sorts the exception into a
 * SaveCause, keeps the retry only for causes that may pass, logs the failure and hands the result
 * to the scene's pop-up or to a toast. SaveSettings wraps the settings store in that same path, so
 * its retry comes back through Report if it fails again. The only state is the pop-up reference,
 * which SetPopUp must fill before a failure can offer "Try again".
 */
#include "app/SaveFailure.h"

#include "app/LocalizationManager.h"
#include "app/SaveFailurePopUp.h"
#include "platform/assets/FileError.h"
#include "platform/engine/Debug.h"
#include "platform/services/Toast.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/settings/SettingsError.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

// SQLite's primary result codes (stable across its versions); the extended code's low byte.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqlitePerm = 3;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteFull = 13;

// Shared by three kinds of error: file errors, system errors and the errno behind a settings
// input/output error. Other means the number says nothing useful, which lets a caller choose a
// better answer.
SaveCause CauseOfErrno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveCause::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return SaveCause::ReadOnly;
    case EIO:
        return SaveCause::WriteError;
    default:
        return SaveCause::Other;
    }
}

// The static is built on first use, so there is no start-up order to keep; returning a reference
// lets SetPopUp assign to it.
engine::Ref<SaveFailurePopUp>& PopUpSlot() {
    static engine::Ref<SaveFailurePopUp> popUp;
    return popUp;
}

std::string Text(const std::string& key, const std::string& fallback) {
    return LocalizationManager::TextOr(key, fallback);
}

} // namespace

// The specific types are tried first and the wrapped error last. A settings or file error is final
// even when it maps to Other; a system error of a foreign category goes on to the wrapped one.
SaveCause SaveFailure::CauseOf(const std::exception& error) {
    if (auto* settings = dynamic_cast<const engine::SettingsError*>(&error)) {
        // Only the low byte is compared, so extended codes join their primary one: 778 (a failed
        // write) & 0xff is 10, the input/output case.
        switch (settings->code() & 0xff) {
        case kSqliteBusy:
        case kSqliteLocked:
            return SaveCause::Busy;
        case kSqliteFull:
            return SaveCause::DiskFull;
        case kSqliteReadOnly:
        case kSqlitePerm:
            return SaveCause::SettingsReadOnly;
        case kSqliteIoErr:
            // A write cut short by a full disk or a size limit, a folder made read-only meanwhile.
            if (SaveCause cause = CauseOfErrno(settings->systemError()); cause != SaveCause::Other)
                return cause;
            return SaveCause::WriteError;
        default:
            return SaveCause::Other;
        }
    }
    if (auto* file = dynamic_cast<const engine::FileError*>(&error)) return CauseOfErrno(file->error());
    if (auto* system = dynamic_cast<const std::system_error*>(&error)) {
        // std::filesystem::filesystem_error is a system_error too.
        if (system->code().category() == std::generic_category() ||
            system->code().category() == std::system_category())
            return CauseOfErrno(system->code().value());
    }
    // An error that wraps the one behind it (a picture that could not be kept) has that one's cause.
    try {
        // Does nothing when the error wraps no other; otherwise the inner one is thrown here and
        // classified by recursion, however deep the wrapping goes.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return CauseOf(inner);
    } catch (...) {
    }
    return SaveCause::Other;
}

bool SaveFailure::CanRetry(SaveCause cause) {
    return cause == SaveCause::Busy || cause == SaveCause::DiskFull;
}

void SaveFailure::Report(const std::string& whatKey, const std::exception& error,
                         std::function<void()> retry) {
    SaveProblem problem;
    problem.whatKey = whatKey;
    problem.cause = CauseOf(error);
    // The text is copied because the pop-up may show the problem long after the exception is gone.
    problem.detail = error.what();
    // An empty retry is what tells the pop-up to hide "Try again", so this line decides whether
    // the button appears.
    if (CanRetry(problem.cause)) problem.retry = std::move(retry);
    engine::Debug::LogWarning("Not saved (" + whatKey + "): " + problem.detail);
    if (SaveFailurePopUp* popUp = PopUpSlot().Get()) {
        popUp->Show(std::move(problem));
        return;
    }
    services::Toast::Instance().Show(Message(problem));
}

bool SaveFailure::SaveSettings(const std::string& whatKey) {
    try {
        engine::PlayerPrefs::Save();
        return true;
    } catch (const std::exception& e) {
        // The key is captured by value since the retry can run long after this call has returned.
        // Its result is dropped: a new failure reports itself.
        Report(whatKey, e, [whatKey] { SaveSettings(whatKey); });
        return false;
    }
}

std::string SaveFailure::Title() {
    return Text("SaveFailedTitle", "Not saved");
}

std::string SaveFailure::CauseText(const SaveProblem& problem) {
    switch (problem.cause) {
    case SaveCause::Busy:
        return Text("SaveCauseBusy", "another program is using the settings file");
    case SaveCause::DiskFull:
        return Text("SaveCauseFull", "the disk is full");
    case SaveCause::ReadOnly:
        return Text("SaveCauseReadOnly", "the folder is read-only");
    case SaveCause::SettingsReadOnly:
        return Text("SaveCauseSettingsReadOnly", "the settings file is read-only");
    case SaveCause::WriteError:
        return Text("SaveCauseWriteError", "the disk reported a write error");
    case SaveCause::Other:
        break;
    }
    return problem.detail;
}

std::string SaveFailure::Message(const SaveProblem& problem) {
    std::string what = Text(problem.whatKey, "Something was not saved.");
    std::string because = Text("SaveFailedBecause", "Cause: {0}.");
    // Only the first mark is replaced, and a translation without one is shown as it stands. With a
    // full disk the default gives "Cause: the disk is full."
    if (auto at = because.find("{0}"); at != std::string::npos) because.replace(at, 3, CauseText(problem));
    return what + "\n" + because;
}

void SaveFailure::SetPopUp(SaveFailurePopUp* popUp) {
    PopUpSlot() = popUp;
}
