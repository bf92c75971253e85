#include "ui/DropDown.h"

#include "ui/PlainText.h"

#include <QComboBox>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace DropDown {

void fitEntries(QComboBox* list, int minimum)
{
    // The box asks for its longest entry; a layout short of room gives it
    // less, down to the minimum. The popup already opens as wide as the
    // longest entry, whatever width the box was given.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumWidth(minimum);
}

void fitEntries(QListWidget* list, int minimum)
{
    // The widest entry beside the room a vertical scroll bar takes, so a
    // long list never hides the end of a name under it.
    const int entries = std::max(list->sizeHintForColumn(0), 0);
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar()) +
                    list->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, list);
    int wanted = entries + bar + 2 * list->frameWidth() + 4;
    if (const QScreen* screen = list->screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 3 / 4);
    list->setMinimumWidth(std::max(minimum, wanted));
}

void setNames(QComboBox* list, const QStringList& names, int current)
{
    const QSignalBlocker block(list);
    list->clear();
    for (const QString& stored : names)
        list->addItem(PlainText::shown(stored), QVariant(stored));
    list->setCurrentIndex(current);
}

QString nameAt(const QComboBox* list, int index)
{
    if (index < 0 || index >= list->count())
        return {};
    // A name stored empty is still a name (a text value), never "no data".
    const QVariant stored = list->itemData(index);
    return stored.isValid() ? stored.toString() : list->itemText(index);
}

QString name(const QComboBox* list)
{
    return nameAt(list, list->currentIndex());
}

void setNames(QListWidget* list, const QStringList& names)
{
    list->clear();
    for (const QString& stored : names) {
        auto* item = new QListWidgetItem(PlainText::shown(stored), list);
        item->setData(Qt::UserRole, stored);
    }
}

QString name(const QListWidgetItem* item)
{
    if (!item)
        return {};
    const QVariant stored = item->data(Qt::UserRole);
    return stored.isValid() ? stored.toString() : item->text();
}

} // namespace DropDown
