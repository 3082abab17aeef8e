// The dialog templates.

#include "ids.h"
#include "lookup.h"
#include "resourcetables.h"

namespace resources {
namespace {

using F = DialogTemplate::FrameFlag;
using S = DialogItem::Style;

// The logo window: a bordered frame without title that shows the logo
// picture.
constexpr DialogItem logoItems[] = {
    {DialogItem::picture, ids::dialog::logoPictureItem, nullptr, {0, -20, 210, 100}, S::visible,
     ids::bitmap::logo},
};

constexpr DialogTemplate templates[] = {
    {ids::dialog::logo, "", {0, 0, 210, 100}, F::border, false, nullptr, logoItems},
};

} // namespace

const DialogTemplate *dialogTemplate(unsigned long id) { return findEntry(templates, id); }

} // namespace resources
