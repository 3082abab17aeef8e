// The product information dialog: the small logo, the version, what the
// program does, and "~OK".

#include "dialogtables.h"
#include "ids.h"

namespace resources {
namespace {

using F = DialogTemplate::FrameFlag;
using I = DialogItem;
using S = DialogItem::Style;

// The dialog's controls: kind, id, text, rectangle and style. The picture also names the bitmap it
// shows, and the button carries the OK command's id.
constexpr DialogItem aboutItems[] = {
    {I::picture, ids::dialog::aboutPicture, nullptr, {10, 38, 81, 81}, S::visible | S::group,
     ids::bitmap::smallLogo},
    {I::staticText, ids::dialog::aboutVersion, "Version 1.21", {10, 20, 81, 8},
     S::visible | S::group | S::center},
    {I::staticText, ids::dialog::aboutDescription, "Programm zur Konvertierung von Einheiten",
     {110, 68, 102, 27}, S::visible | S::group | S::center | S::wordBreak},
    {I::pushButton, ids::command::ok, "~OK", {140, 20, 45, 17}, S::visible | S::tabStop},
};

// The only template in this group. It gives the dialog's title, rectangle, a frame with title bar
// and dialog border, and the font "8.Helv", with the items above.
constexpr DialogTemplate templates[] = {
    {ids::dialog::about, "Produktinformation", {10, 20, 225, 115}, F::titleBar | F::dialogBorder,
     false, "8.Helv", aboutItems},
};

} // namespace

// dialogTemplate searches this group by id. The span views a static array, so it stays valid for
// the whole run.
std::span<const DialogTemplate> aboutDialogs() { return templates; }

} // namespace resources
