#pragma once
// The title a catalogue record shows: its Russian one when the display language is Russian and the
// record has one, else `title`. Only for showing; keys (the category a cell belongs to, the title
// lists, shared file names) always use `title`, so nothing stored depends on the language.
#include "app/Langauges.h"
#include "catalogue/Skin.h"

#include <string>

const std::string& DisplayTitle(const std::string& title, const std::string& titleRu, Langauges language);
const std::string& DisplayTitle(const Skin& skin, Langauges language);
const std::string& DisplayTitle(const Temperatures& category, Langauges language);

// In the run's display language (LocalizationManager's; English while there is none).
Langauges DisplayLanguage();
const std::string& DisplayTitle(const Skin& skin);
const std::string& DisplayTitle(const Temperatures& category);
