#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

// Checks of what a person sees: texts drawn whole, widgets within their window.
namespace LookSupport {

// The room a drop-down list has for the text of its current entry.
inline int comboTextRoom(const QComboBox* list)
{
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = list->isEditable();
    opt.frame = list->hasFrame();
    opt.currentText = list->currentText();
    return list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list).width();
}

// Every entry of the list fits in the box and in its popup.
inline void expectEntriesWhole(QComboBox* list)
{
    const QFontMetrics fm(list->font());
    list->showPopup();
    QAbstractItemView* popup = list->view();
    for (int i = 0; i < list->count(); ++i) {
        const int text = fm.horizontalAdvance(list->itemText(i));
        EXPECT_GE(comboTextRoom(list), text) << list->itemText(i).toStdString() << " in the box";
        EXPECT_GE(popup->viewport()->width(), text) << list->itemText(i).toStdString() << " in the popup";
    }
    list->hidePopup();
}

// The widget lies within what its window shows: inside the child window's
// visible area, with no scrolling needed to reach it.
inline void expectWithinWindow(const QWidget* widget, const QWidget* window)
{
    QRect visible = window->rect();
    for (const QWidget* p = window->parentWidget(); p; p = p->parentWidget()) {
        if (auto* scroll = qobject_cast<const QScrollArea*>(p)) {
            visible &= QRect(window->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size());
            break;
        }
    }
    const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(visible.contains(at)) << widget->objectName().toStdString() << " at " << at.left() << "-" << at.right()
                                      << " of " << visible.left() << "-" << visible.right();
}

// The darkest grey (0 black - 255 white) a widget draws: how readable its text is.
inline int darkestGrey(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    int darkest = 255;
    // Off the frame, where a style may draw a dark border.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

} // namespace LookSupport
