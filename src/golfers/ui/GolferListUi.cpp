#include "golfers/ui/GolferListUi.h"

#include "data/basLogGlobals.h"
#include "golfers/GolferData.h"
#include "ui/PlainText.h"

#include <QListWidget>

namespace GolferList {

namespace {
enum ItemRole { LastNameRole = Qt::UserRole, FirstNameRole };
}

void Fill(QListWidget* list)
{
    list->clear();
    // Our own order (GolferNames::EntryLess), not the widget's.
    list->setSortingEnabled(false);
    for (const GolferNames::Name& name : GolferData::ReadGolfers(basLogGlobals::db())) {
        auto* item = new QListWidgetItem(PlainText::shown(GolferNames::EntryText(name)), list);
        // The stored spelling travels with the entry, so choosing it reaches
        // exactly that row whatever blanks or commas the names hold.
        item->setData(LastNameRole, name.last);
        item->setData(FirstNameRole, name.first);
    }
}

GolferNames::Name GolferOf(const QListWidgetItem* item)
{
    return {item->data(LastNameRole).toString(), item->data(FirstNameRole).toString()};
}

} // namespace GolferList
