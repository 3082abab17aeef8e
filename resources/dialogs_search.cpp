// The search dialog: a field for the unit's name, "Suchen" and "Abbrechen".

#include "dialogtables.h"
#include "ids.h"

namespace resources {
namespace {

using F = DialogTemplate::FrameFlag;
using I = DialogItem;
using S = DialogItem::Style;

constexpr DialogItem searchItems[] = {
    {I::groupBox, ids::dialog::searchGroup, "Gesuchte Einheit:", {13, 36, 176, 37}, S::visible},
    {I::entryField, ids::dialog::searchField, "", {26, 48, 149, 10},
     S::visible | S::group | S::margin},
    {I::pushButton, ids::command::search, "Suchen", {28, 12, 57, 13}, S::visible | S::tabStop},
    {I::pushButton, ids::command::cancel, "Abbrechen", {113, 12, 57, 13}, S::visible | S::tabStop},
};

constexpr DialogTemplate templates[] = {
    {ids::dialog::search, "Einheit suchen", {22, 123, 200, 81}, F::titleBar | F::dialogBorder, true,
     nullptr, searchItems},
};

} // namespace

std::span<const DialogTemplate> searchDialogs() { return templates; }

} // namespace resources
