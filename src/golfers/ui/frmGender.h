#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// Asks a golfer's gender, which the index cap depends on. There is no way to
// decline: Esc and the close box answer with the option selected.
class frmGender : public QDialog {
    Q_OBJECT
public:
    explicit frmGender(QWidget* parent = nullptr);

    // Asks about the golfer and returns "M" or "F"; Male is preselected.
    static QString GetGender(const QString& firstName, const QString& lastName);
    // The same for the current golfer.
    static QString GetGender();

    // The option selected now: "F" for Female, else "M".
    QString answer() const;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_instructions = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_centred = false;
};
