#pragma once
// The held folder as the Windows calls use it: through its wide path. The handle only holds the
// folder, so that it can be neither deleted nor renamed while the program runs.

#include <string>
#include <string_view>

#include "Ordner.h"

// The wide path of a file in the folder.
std::wstring DateiPfad(const TOrdner& ordner, std::string_view name);
