#include "ibitmapcontrol.h"

#include "iresourcelibrary.h"

#include <QLabel>

IBitmapControl::IBitmapControl(unsigned long id, IWindow *parent, IWindow *owner,
                               unsigned long bitmapId, const IRectangle &rectangle)
    : m_bitmapId(bitmapId) {
  const IBitmapHandle bitmap = IResourceLibrary().loadBitmap(bitmapId); // may throw
  auto *label = new QLabel(widgetForParent(parent));
  label->setPixmap(bitmap.pixmap());
  label->setAlignment(Qt::AlignCenter);
  label->setFixedSize(bitmap.pixmap().size());
  label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  IRectangle placement = rectangle;
  if (!placement.isEmpty())
    placement.size = bitmap.size(); // the picture keeps its own size
  initializeControl(label, id, parent, owner, placement, true);
}
