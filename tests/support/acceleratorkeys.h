#pragma once
// The keys of the main window's accelerator table and the commands they send.

#include <Qt>

#include <array>

struct AcceleratorKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  unsigned long command;
};

inline constexpr std::array<AcceleratorKey, 7> mainWindowAcceleratorKeys{{
    {Qt::Key_V, Qt::AltModifier, ids::command::showPrefixes},
    {Qt::Key_B, Qt::AltModifier, ids::command::showSiUnits},
    {Qt::Key_F, Qt::AltModifier, ids::command::showConstants},
    {Qt::Key_S, Qt::AltModifier, ids::command::defaultSize},
    {Qt::Key_Delete, Qt::ShiftModifier, ids::command::cutResults},
    {Qt::Key_Insert, Qt::ControlModifier, ids::command::copyResults},
    {Qt::Key_Insert, Qt::ShiftModifier, ids::command::pasteValue},
}};
