#include "app/frmAbout.h"

#include "app/Version.h"
#include "common/Clock.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Makes a horizontal sunken QFrame, the usual Qt divider; the parent owns it.
QFrame* line(QWidget* parent, const QString& name)
{
    auto* l = new QFrame(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

// When no parent is given, Windows::dialogParent() supplies one.
frmAbout::frmAbout(QWidget* parent) : QDialog(parent ? parent : Windows::dialogParent())
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quorvale for Golf"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(QIcon(QStringLiteral(":/images/quorvale.svg")).pixmap(64, 64));
    icon->setFixedSize(72, 72);
    icon->setAlignment(Qt::AlignCenter);

    m_title = new QLabel(QStringLiteral("Quorvale for Golf"), this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_title->font();
    // The title is bold and 1.6 times the default point size, so it scales with the user's font
    // settings.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    // The title is followed by the trademark sign.
    m_title->setText(m_title->text() + QStringLiteral(" \u2122"));

    m_version = new QLabel(QStringLiteral("Version ") + Version::text(), this);
    m_version->setObjectName(QStringLiteral("lblVersion"));

    m_copyright =
        new QLabel(QStringLiteral("Copyright (c) %1 Orvantis.\nAll rights reserved.").arg(Clock::today().year()), this);
    m_copyright->setObjectName(QStringLiteral("lblCopyright"));

    m_disclaimer = new QLabel(QStringLiteral("The service marks, Course Rating and "
                                             "Slope Rating are owned by the USGA.  The preceding service "
                                             "marks from the Handicap System are reprinted with the "
                                             "permission of the United States Golf Association."),
                              this);
    m_disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_disclaimer->setWordWrap(true);
    QFont small = m_disclaimer->font();
    // The notice is set at 0.9 times the default point size.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_disclaimer->setFont(small);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter closes the box. System Info is not auto-default, so Enter
    // stays with OK even while System Info has focus.
    m_ok->setDefault(true);
    m_sysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    m_sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    m_sysInfo->setAutoDefault(false);

    auto* head = new QGridLayout;
    head->setHorizontalSpacing(16);
    // The icon spans the three text rows in column 0, and column 1 stretches so the texts take the
    // spare width.
    head->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    head->addWidget(m_title, 0, 1);
    head->addWidget(m_version, 1, 1);
    head->addWidget(m_copyright, 2, 1, Qt::AlignTop);
    head->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_sysInfo);
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_disclaimer, 1);
    foot->addSpacing(12);
    foot->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(10);
    layout->addLayout(head);
    // A sunken line: a dark and a light line as the divider.
    layout->addWidget(line(this, QStringLiteral("Line1")));
    layout->addLayout(foot);
    // The width is fixed first and adjustSize() follows, so the height fits the notice as it wraps
    // at 520 pixels.
    setFixedWidth(520);
    adjustSize();

    // Enter presses OK (the default button) and Esc rejects: both close the box.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Guard::slot wraps the handler, so an error thrown inside it is reported by the common guard
    // instead of escaping into the event loop.
    connect(m_sysInfo, &QPushButton::clicked, this, Guard::slot([this] { StartSysInfo(); }));
}

void frmAbout::showEvent(QShowEvent* event)
{
    // m_centred limits centring to the first show; a later show keeps the box wherever the user
    // moved it.
    if (!m_centred) {
        m_centred = true;
        Windows::centreOnMain(this);
    }
    QDialog::showEvent(event);
}

const QStringList& frmAbout::sysInfoPrograms()
{
    // System profilers of the common Linux desktops, best first.
    static const QStringList programs{
        QStringLiteral("hardinfo2"),
        QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("lshw-gtk"),
        QStringLiteral("gnome-system-monitor"),
        QStringLiteral("xfce4-taskmanager"),
    };
    return programs;
}

void frmAbout::StartSysInfo()
{
    // Programs are searched in the list's order, and a name not found on PATH is skipped.
    for (const QString& name : sysInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            continue;
        // Started directly, never through a shell; a program that will not
        // start counts as unavailable.
        if (QProcess::startDetached(path, {}))
            return;
        // Only the first program found is tried; if it does not start, the loop stops and the
        // message below is shown.
        break;
    }
    // Reached when no listed program is on PATH or when the one found did not start.
    MsgBox::show(QStringLiteral("System information is unavailable at this time."), MsgBox::Buttons::OK,
                 MsgBox::Icon::None, MsgBox::programTitle());
}
