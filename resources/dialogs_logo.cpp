// The logo window: a bordered frame without title that shows the logo
// picture.

#include "dialogtables.h"
#include "ids.h"

namespace resources {
namespace {

using F = DialogTemplate::FrameFlag;
using S = DialogItem::Style;

constexpr DialogItem logoItems[] = {
    {DialogItem::picture, ids::dialog::logoPictureItem, nullptr, {0, -20, 210, 100}, S::visible,
     ids::bitmap::logo},
};

constexpr DialogTemplate templates[] = {
    {ids::dialog::logo, "", {0, 0, 210, 100}, F::border, false, nullptr, logoItems},
};

} // namespace

std::span<const DialogTemplate> logoDialogs() { return templates; }

} // namespace resources
