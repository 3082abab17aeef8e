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
    {Qt::Key_V, Qt::AltModifier, 5441},
    {Qt::Key_B, Qt::AltModifier, 5442},
    {Qt::Key_F, Qt::AltModifier, 5443},
    {Qt::Key_S, Qt::AltModifier, 5457},
    {Qt::Key_Delete, Qt::ShiftModifier, 5415},
    {Qt::Key_Insert, Qt::ControlModifier, 5416},
    {Qt::Key_Insert, Qt::ShiftModifier, 5410},
}};
