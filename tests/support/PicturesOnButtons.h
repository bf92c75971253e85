#pragma once

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace TestSupport {

// A desktop that puts pictures on dialog buttons (a tick on OK and Yes, a
// cross on Cancel and No, a disk on Save, a folder on Open), as several Linux
// desktops ask of their programs.
class PicturesOnButtons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Such a desktop for as long as the object lives; the style before comes back after.
class PicturesOnButtonsDesktop {
public:
    PicturesOnButtonsDesktop() : m_style(QApplication::style()->name())
    {
        QApplication::setStyle(new PicturesOnButtons(QStyleFactory::create(m_style)));
    }
    ~PicturesOnButtonsDesktop() { QApplication::setStyle(QStyleFactory::create(m_style)); }
    PicturesOnButtonsDesktop(const PicturesOnButtonsDesktop&) = delete;
    PicturesOnButtonsDesktop& operator=(const PicturesOnButtonsDesktop&) = delete;

private:
    QString m_style;
};

} // namespace TestSupport
