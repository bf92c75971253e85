// Build-time tool: makes the update template from the schema and the reference rows.
#include "data/basDatabase.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qvr_mktemplate unrated-tees.csv Update.qvr\n");
        return 2;
    }
    try {
        basDatabase::CreateDatabase(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[1]));
    } catch (const basDatabase::DbError& e) {
        std::fprintf(stderr, "qvr_mktemplate: %s\n", e.what());
        return 1;
    }
    return 0;
}
