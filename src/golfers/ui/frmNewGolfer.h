#pragma once

#include "golfers/GolferNames.h"
#include "ui/Guard.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The golfer dialog: where the current golfer is chosen from the list or added
// by typing a name. While no golfer is current its Cancel button reads "E&xit"
// and ends the program.
class frmNewGolfer : public QDialog {
    Q_OBJECT
public:
    explicit frmNewGolfer(QWidget* parent = nullptr);

    // Fills the list, runs `beforeShow` (what makes way for the dialog), shows
    // the dialog modally and returns when it has closed. The dialog is closed
    // (destroyed) before it returns: do not use it afterwards. When the list
    // cannot be read, the dialog closes and the failure goes on to the caller
    // before `beforeShow` has changed anything.
    void GetNewGolfer(const std::function<void()>& beforeShow = {});
    // The same where the current golfer was just deleted (`deletion`, one
    // golfer or several): there is no golfer to go back to, so the dialog
    // shows even when its list cannot be read. That failure is reported as one
    // that follows the deletion, which stands; the list stays empty, and OK
    // reads it again before it takes a typed name for a new golfer.
    void GetNewGolferAfterDeletion(Guard::Committed deletion);

    // Cancel closes the dialog, or ends the program while no golfer is current.
    void cmdCancel_Click();
    // Chooses or adds the golfer named in the text box.
    void cmdOK_Click();

    // What follows when a golfer becomes current (or the previous one current
    // again after a failed choice): the status bar, the score log, the index
    // (recomputed when `recompute`). Handed in by the main window; it throws
    // on failure, and the choice is then undone.
    using ShowGolfer = std::function<void(bool recompute)>;
    void setShowGolfer(ShowGolfer show) { m_showGolfer = std::move(show); }

signals:
    // A golfer was chosen (or added) and the dialog has closed.
    void golferChosen();
    // Cancel closed the dialog with a golfer still current.
    void cancelled();

public slots:
    // Esc and the close box do what Cancel (or Exit) does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The Cancel button's caption: Exit while no golfer is current.
    void setCancelCaption();
    // Shows the dialog modally and closes it for good.
    void showModal();
    void closeForGood();
    void fillList();
    // Reads the list again when it could not be read before; false (and
    // reported, the dialog usable again) when it still cannot.
    bool haveList();
    void lstGolferList_Click();
    void txtGolfer_Change();
    // Back to the user after a refusal: the dialog usable again, focus in the name box.
    void showAgain(bool selectText);
    // True when the typed golfer was added.
    bool AddNewGolfer();
    // Makes the chosen golfer current and shows their handicap and score log.
    void chooseGolfer(const GolferNames::Name& golfer, bool isNew);
    void endProgram();

    QLabel* m_instructions = nullptr;
    QLineEdit* m_golfer = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;

    GolferNames::Name m_typed; // mstrLastName, mstrFirstName
    // The golfer last picked from the list and the text that put in the name box.
    std::optional<GolferNames::Name> m_picked;
    QString m_pickedText;
    ShowGolfer m_showGolfer;
    bool m_busy = false;
    bool m_centred = false;
    // The list shows every golfer (it was read in full).
    bool m_listRead = false;
};
