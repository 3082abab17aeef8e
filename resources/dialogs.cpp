// The dialog templates.

#include "resourcetables.h"

#include <algorithm>

namespace resources {
namespace {

using F = DialogTemplate::FrameFlag;

// 4224: the logo window, a bordered frame without title that shows the logo
// picture.
constexpr DialogItem logoItems[] = {
    {DialogItem::picture, 101, nullptr, {0, -20, 210, 100}, true, 4225},
};

constexpr DialogTemplate templates[] = {
    {4224, "", {0, 0, 210, 100}, F::border, false, logoItems},
};

} // namespace

const DialogTemplate *dialogTemplate(unsigned long id) {
  const auto *found = std::find_if(std::begin(templates), std::end(templates),
                                   [id](const DialogTemplate &t) { return t.id == id; });
  return found == std::end(templates) ? nullptr : found;
}

} // namespace resources
