#pragma once
// Script commands that stand in for the user's side of the platform services:
//
//   drop PATH            a file dropped onto the window (it answers a waiting gallery pick)
//   pick PATH            answers the gallery pick that waits, or else the next one
//   pick cancel          cancels it in the same way
//   permission allow     the next permission dialog is answered "allow" (on a later frame)
//   permission deny      ... "deny"
//
// Relative paths are taken from the working folder.
namespace player {

class ScriptRunner;

void AddServiceCommands(ScriptRunner& runner);

} // namespace player
