#pragma once
// The dialog templates, grouped in files by dialog; dialogTemplate() looks
// through every group.

#include "resourcetables.h"

#include <span>

namespace resources {

std::span<const DialogTemplate> logoDialogs();   // dialogs_logo.cpp
std::span<const DialogTemplate> searchDialogs(); // dialogs_search.cpp
std::span<const DialogTemplate> aboutDialogs();    // dialogs_about.cpp
std::span<const DialogTemplate> prefixDialogs();   // dialogs_prefixes.cpp
std::span<const DialogTemplate> siDialogs();       // dialogs_si.cpp
std::span<const DialogTemplate> constantDialogs(); // dialogs_constants.cpp

} // namespace resources
