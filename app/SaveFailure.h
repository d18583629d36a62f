#pragma once
// One way for every write the user asked for to say that it failed: what was not saved, why, and
// whether trying again can help.
//
//   try {
//       Store();
//   } catch (const std::exception& e) {
//       SaveFailure::Report("SaveFailedFavourite", e, [self = engine::Ref<Me>(this)] { if (self)
//       self->Retry(); });
//   }
#include <exception>
#include <functional>
#include <string>

class SaveFailurePopUp;

// Why a write failed, in the words the user is shown.
enum class SaveCause {
    Busy,             // another program holds the settings file's lock past the wait
    DiskFull,         // no room left (or the file size limit reached)
    ReadOnly,         // the folder (or the file) may not be written
    SettingsReadOnly, // the settings file may not be written
    WriteError,       // the disk reported an input/output error
    Other,            // anything else: the error's own text is shown
};

struct SaveProblem {
    std::string whatKey; // the text key naming what was not saved ("SaveFailedFavourite", ...)
    SaveCause cause = SaveCause::Other;
    std::string detail;          // the error's text
    std::function<void()> retry; // empty when trying again cannot help
};

class SaveFailure {
public:
    // The cause behind a settings error's SQLite code, a file error's errno, or a system error.
    static SaveCause CauseOf(const std::exception& error);
    // A lock is let go and room can be made; a read-only folder stays read-only.
    static bool CanRetry(SaveCause cause);

    // Logs the failure and shows it on the pop-up of the scene (a toast when the scene has none).
    // `retry` runs when the user presses "Try again"; it is offered only where it can help.
    static void Report(const std::string& whatKey, const std::exception& error,
                       std::function<void()> retry = {});

    // Saves the settings store; a failure is reported as `whatKey` (Try again saves again: a failed
    // save keeps its values for the next one). True when saved.
    static bool SaveSettings(const std::string& whatKey);

    // The texts shown, in the display language.
    static std::string Title();
    static std::string Message(const SaveProblem& problem);
    static std::string CauseText(const SaveProblem& problem);

    // The scene's pop-up; its builder sets it (the weak reference empties with the scene).
    static void SetPopUp(SaveFailurePopUp* popUp);
};
