#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

// Help > About: title, version, the maker's notice, the service-mark notice
// and a button that starts a system information program.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Starts the first system information program found on PATH, or tells the
    // user that none is available.
    void StartSysInfo();

    // The programs looked for, in order of preference.
    static const QStringList& sysInfoPrograms();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_copyright = nullptr;
    QLabel* m_disclaimer = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_sysInfo = nullptr;
    bool m_centred = false;
};
