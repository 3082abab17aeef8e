#pragma once
// What the list controls share: the ascending order of their items, the text
// they show of an item, the error for an index without an item, and the
// Enter key as a notification.

#include "icontrol.h"
#include "iexception.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

/// Where text goes into a list kept in ascending order: after every item
/// that sorts before it or equal to it. Texts are compared in German order
/// (ä sorts with a, so "Länge" comes before "Leistung").
int ascendingPlace(const QString &text, int count, const std::function<QString(int)> &itemAt);

/// Sets up the comparison of ascending order ahead of its first use.
void prepareAscendingOrder();

/// The order of a list that holds items in ascending order once the texts
/// added have been put in, one after the other, each at its ascending place
/// (as ascendingPlace finds it): indexes into items followed by added.
std::vector<int> ascendingMerge(const QStringList &items, const QStringList &added);

/// A list shorter than this takes a new item at its place at once; a longer
/// one collects new items and merges them in before it is read or shown,
/// since every insertion in the middle moves all items after it.
constexpr int shortListLength = 1000;

/// Fewer texts than this are put into a long list one by one when they are
/// merged in; more are merged in one pass that fills the list anew.
constexpr int fewTextsToMerge = 16;

/// The item data role that holds an item's whole text when the list shows
/// only its beginning.
constexpr int wholeTextRole = Qt::UserRole;

/// What a list shows of an item's text: at most longest characters, the
/// end of a longer text replaced by "…".
QString shownText(const QString &text, int longest = IControl::longestShownText);

/// The exception for an index at which there is no item.
IException noSuchItem(unsigned long index);

/// Enter (either key) in widget calls onEnter instead of reaching the widget.
void callOnEnterKey(QWidget *widget, std::function<void()> onEnter);
