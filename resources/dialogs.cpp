// Where the dialog templates are found.

#include "dialogtables.h"

namespace resources {

const DialogTemplate *dialogTemplate(unsigned long id) {
  for (const auto group :
       {logoDialogs, searchDialogs, aboutDialogs, prefixDialogs, siDialogs, constantDialogs})
    for (const DialogTemplate &dialog : group())
      if (dialog.id == id)
        return &dialog;
  return nullptr;
}

} // namespace resources
