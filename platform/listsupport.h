#pragma once
// What the list controls share: the sorted insertion place, the error for an
// index without an item, and the Enter key as a notification.

#include "iexception.h"

#include <QString>

#include <functional>

class QWidget;

/// Where text goes into a list kept in ascending order: after every item
/// that sorts before it or equal to it. Texts are compared in German order
/// (ä sorts with a, so "Länge" comes before "Leistung").
int ascendingPlace(const QString &text, int count, const std::function<QString(int)> &itemAt);

/// The exception for an index at which there is no item.
IException noSuchItem(unsigned long index);

/// Enter (either key) in widget calls onEnter instead of reaching the widget.
void callOnEnterKey(QWidget *widget, std::function<void()> onEnter);
