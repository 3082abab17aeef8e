#pragma once
// The dialog templates, grouped in files by dialog; dialogTemplate() looks
// through every group.

#include "resourcetables.h"

#include <span>

namespace resources {

std::span<const DialogTemplate> logoDialogs();   // dialogs_logo.cpp
std::span<const DialogTemplate> searchDialogs(); // dialogs_search.cpp

} // namespace resources
