#pragma once
// The user's home folder, for paths written with "~".
#include <string>

namespace services {

// $HOME, else the account's home folder, else "/".
std::string HomeDir();

} // namespace services
