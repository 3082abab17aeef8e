#include "imenubar.h"

#include "iapplication.h"
#include "iexception.h"
#include "iframewindow.h"
#include "mnemonic.h"
#include "resourcetables.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

IMenuBar::IMenuBar(unsigned long menuId, IFrameWindow *frame) {
  const auto items = resources::menu(menuId);
  if (items.empty() || !frame || !frame->widget())
    throw IException(IString("Das Menü ") + IString(static_cast<int>(menuId)) +
                     IString(" wurde nicht gefunden."));
  auto *bar = new QMenuBar(frame->widget());
  bar->setNativeMenuBar(false);
  initialize(bar, menuBarId, frame, frame);

  // menus[n] is the submenu that takes the items of level n + 1.
  std::vector<QMenu *> menus;
  for (const resources::MenuItem &item : items) {
    menus.resize(item.level);
    QMenu *parent = item.level == 0 ? nullptr : menus[item.level - 1];
    using Kind = resources::MenuItem::Kind;
    QAction *action = nullptr;
    if (item.kind == Kind::submenu) {
      QMenu *menu = parent ? parent->addMenu(withMnemonic(QString::fromUtf8(item.text))) : bar->addMenu(withMnemonic(QString::fromUtf8(item.text)));
      menus.push_back(menu);
      action = menu->menuAction();
    } else if (item.kind == Kind::separator) {
      action = parent ? parent->addSeparator() : bar->addSeparator();
      action->setEnabled(false);
    } else {
      action = parent ? parent->addAction(withMnemonic(QString::fromUtf8(item.text))) : bar->addAction(withMnemonic(QString::fromUtf8(item.text)));
      const unsigned long id = item.id;
      const bool system = item.kind == Kind::systemCommand;
      QObject::connect(action, &QAction::triggered, bar, [frame, id, system] {
        dispatchGuarded([&] {
          ICommandEvent event(frame, id, system);
          frame->dispatch(event);
        });
      });
    }
    action->setData(QVariant::fromValue<qulonglong>(item.id));
  }
  frame->setMenuBarWidget(bar);
}

IMenuBar::~IMenuBar() = default;
