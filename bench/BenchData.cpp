/*
 * Builds the synthetic golf database the benchmarks read and write, plus helpers that time plain
 * queries against it. Generate creates the layout and drops the indexes of ScoreLog and
 * ScoreDetails. It then inserts courses with two tee sets and their holes, and for each golfer one
 * HandicapLog row plus all rounds and hole rows as two JSON arrays that SQLite expands. Last it
 * rebuilds the dropped indexes and commits the single transaction. One mt19937 seeded from the
 * options drives every random draw, so the order of draws shapes the rows. SharedDatabase and
 * DatabaseWithRounds keep generated files in temporary folders held by function statics for the
 * process's life.
 */
#include "BenchData.h"

#include "data/basDatabase.h"
#include "scores/Esc.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>

namespace BenchData {

namespace {

// Golfer g uses index g % 30 into both name tables, so each last name always pairs with the first
// name at the same position; golfers from 30 on get their number appended to the last name to stay
// distinct.
const std::array<const char*, 30> kLastNames{
    "Abbott",   "O'Brien",   "Castillo",  "Dunmore",    "Ellison",     "Fairweather", "Galloway",  "Hargreave",
    "Ingram",   "Jessup",    "Kowalczyk", "Lindqvist",  "MacAllister", "Nakamura",    "Okonkwo",   "Pellegrini",
    "Quintero", "Rasmussen", "Sørensen",  "Thibodeaux", "Underhill",   "Valdez",      "Whitcombe", "Xiong",
    "Yardley",  "Zimmerman", "Ashworth",  "Brennan",    "Cavendish",   "Delacroix"};
const std::array<const char*, 30> kFirstNames{"Pat",   "Sean",  "Maria", "Colin",   "Ruth",  "Gordon", "Fiona", "Hugh",
                                              "Iris",  "Jack",  "Kasia", "Lars",    "Moira", "Ken",    "Ngozi", "Paolo",
                                              "Quinn", "Rolf",  "Søren", "Therese", "Uma",   "Victor", "Wendy", "Xia",
                                              "Yusuf", "Zelda", "Alan",  "Brid",    "Clare", "Denis"};
// Course c takes place c % 25 and kind (c / 25) % 4, so courses 0 to 99 get distinct names; for
// example c = 27 gives "Cedar Ridge Country Club", and from c = 100 the course number is appended.
const std::array<const char*, 25> kPlaces{
    "Pine Hollow",  "Cedar Ridge",   "Eagle Point", "Heron Lake",    "Maple Glen",   "Stony Brook", "Willow Creek",
    "Fox Run",      "Granite Falls", "Harbor View", "Iron Horse",    "Juniper Hill", "Kingsmead",   "Lakeshore",
    "Mill Pond",    "North Shore",   "Oak Hill",    "Prairie Dunes", "Quail Hollow", "Red Tail",    "Sandy Point",
    "Timber Ridge", "Upper Valley",  "Vista Verde", "Wolf Creek"};
const std::array<const char*, 4> kKinds{"Golf Club", "Country Club", "Links", "National"};

// One tee set as kept in memory while rounds are generated; its position in the tees vector is
// course * 2 + (0 for Blue, 1 for White).
struct Tee {
    QString course;
    QString tees;
    // Course rating times ten, as an integer. Positions 0, 1 and 2 match the round kinds used
    // later (18 holes, front nine, back nine), so a round's rating and slope are read directly by
    // its kind.
    int ratingTenths[3]; // overall, front, back
    int slope[3];
    int par[18];
};

// Throws rather than returning an unprepared query, so a statement that does not fit the layout
// stops Generate at once.
QSqlQuery prepare(const basDatabase::Connection& cn, const QString& sql)
{
    QSqlQuery q(cn.db());
    if (!q.prepare(sql))
        throw basDatabase::DbError(-1, q.lastError().text());
    return q;
}

// Same rule for execution: any failed insert aborts generation with the driver's message.
void run(QSqlQuery& q)
{
    if (!q.exec())
        throw basDatabase::DbError(-1, q.lastError().text());
}

} // namespace

QString unratedTeesCsv()
{
    // The source tree is found from this file's own path, so the benchmarks run
    // from any folder without extra settings.
    std::filesystem::path here(__FILE__);
    // Ninja names the sources relative to the build folder, the parent of bin/.
    if (here.is_relative())
        here = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / here;
    // Two parent_path steps go from the file to bench/ and then to the tree root, under which
    // data/unrated-tees.csv is expected.
    return QString::fromStdString((here.parent_path().parent_path() / "data" / "unrated-tees.csv").string());
}

// Golfer 0 takes index 0 of both tables with no number appended, so these names match the first
// golfer Generate writes.
QString FirstGolferLastName()
{
    return QString::fromUtf8(kLastNames[0]);
}

QString FirstGolferFirstName()
{
    return QString::fromUtf8(kFirstNames[0]);
}

// Everything from dropping the indexes to recreating them runs inside the one transaction tx,
// committed only at the end.
Summary Generate(const QString& path, const Options& options)
{
    basDatabase::CreateDatabase(path, unratedTeesCsv());
    auto cn = basDatabase::OpenConnection(path);
    if (!cn)
        throw basDatabase::DbError(-1, QStringLiteral("Unable to open %1.").arg(path));

    // Every later random choice draws from this one engine in a fixed order; adding or reordering
    // a draw changes all rows after it.
    std::mt19937 rng(options.seed);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // bernoulli_distribution needs a probability in [0, 1], and callers pass derived values such
    // as 0.10 - indexTenths / 4000.0, so the value is clamped first.
    auto chance = [&rng](double p) { return std::bernoulli_distribution(std::clamp(p, 0.0, 1.0))(rng); };

    // A large page cache keeps the indexes in memory while 1.6 million rows go in.
    basDatabase::Execute(*cn, QStringLiteral("PRAGMA cache_size = -262144"));

    Summary summary;
    basDatabase::Transaction tx(*cn);

    // Indexes are built faster once over all rows than row by row: the indexes
    // of the two big tables are dropped here and made again from the layout at the end.
    QStringList bigIndexes;
    // Keeps only the CREATE ... INDEX statements whose text names " ON ScoreLog " or " ON
    // ScoreDetails " with spaces on both sides; other indexes stay in place during the inserts.
    for (const QString& statement : basDatabase::SchemaStatements()) {
        if (statement.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive) &&
            statement.contains(QLatin1String(" INDEX "), Qt::CaseInsensitive) &&
            (statement.contains(QLatin1String(" ON ScoreLog "), Qt::CaseInsensitive) ||
             statement.contains(QLatin1String(" ON ScoreDetails "), Qt::CaseInsensitive)))
            bigIndexes << statement;
    }
    for (const QString& statement : bigIndexes) {
        // The index name is the first word after " INDEX "; for example "CREATE INDEX ixA ON
        // ScoreLog (Date)" gives "ixA".
        const QString name = statement.section(QLatin1String(" INDEX "), 1).section(QLatin1Char(' '), 0, 0);
        basDatabase::Execute(*cn, QStringLiteral("DROP INDEX %1").arg(name));
    }

    // Courses: two sets of tees each, the white ones shorter and easier.
    std::vector<Tee> tees;
    {
        QSqlQuery course = prepare(
            *cn, QStringLiteral(
                     "INSERT INTO CourseLog (CourseName, Tees, OverallRating, OverallSlope, FrontRating, FrontSlope, "
                     "BackRating, BackSlope, ParOut, ParIn, TotalPar, YardsOut, YardsIn, TotalYards) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery hole = prepare(
            *cn,
            QStringLiteral(
                "INSERT INTO CourseDetails (CourseName, Tees, Hole, PAR, Yards, Handicap) VALUES (?, ?, ?, ?, ?, ?)"));
        // Each statement is prepared once above and only rebound here, for every hole row and
        // every tee row.
        for (int c = 0; c < options.courses; ++c) {
            const QString name =
                QStringLiteral("%1 %2").arg(
                    QString::fromUtf8(kPlaces[static_cast<size_t>(c) % kPlaces.size()]),
                    QString::fromUtf8(kKinds[(static_cast<size_t>(c) / kPlaces.size()) % kKinds.size()])) +
                (c >= static_cast<int>(kPlaces.size() * kKinds.size()) ? QStringLiteral(" %1").arg(c) : QString());
            // Each nine holds five par 4s, two par 3s and two par 5s, which totals 36 in any
            // order; this is why ParOut, ParIn and TotalPar are bound as the constants 36, 36 and
            // 72 below.
            std::array<int, 9> front{4, 4, 4, 4, 4, 3, 3, 5, 5};
            std::array<int, 9> back = front;
            std::shuffle(front.begin(), front.end(), rng);
            std::shuffle(back.begin(), back.end(), rng);
            // Odd stroke indexes go to the front nine and even ones to the back, each shuffled, so
            // every index from 1 to 18 appears exactly once per course.
            std::array<int, 9> oddHcp{1, 3, 5, 7, 9, 11, 13, 15, 17};
            std::array<int, 9> evenHcp{2, 4, 6, 8, 10, 12, 14, 16, 18};
            std::shuffle(oddHcp.begin(), oddHcp.end(), rng);
            std::shuffle(evenHcp.begin(), evenHcp.end(), rng);
            // Hole lengths are drawn once per course, so both tee sets share them before the White
            // scaling.
            std::array<int, 18> yards{};
            for (int h = 0; h < 18; ++h) {
                const int par = h < 9 ? front[static_cast<size_t>(h)] : back[static_cast<size_t>(h - 9)];
                yards[static_cast<size_t>(h)] = par == 3   ? uniform(150, 225)
                                                : par == 4 ? uniform(340, 460)
                                                           : uniform(490, 580);
            }
            const int blueRating = uniform(705, 755);
            const int blueSlope = uniform(125, 148);
            // Tee set 0 is Blue. Set 1 is White, with a rating 2.0 lower, a slope 7 lower and each
            // hole at 92% of the length.
            for (int t = 0; t < 2; ++t) {
                Tee tee;
                tee.course = name;
                tee.tees = t == 0 ? QStringLiteral("Blue") : QStringLiteral("White");
                tee.ratingTenths[0] = blueRating - t * 20;
                // The front rating is half the overall rating plus or minus 0.4, and the back
                // takes the remainder, so the two add up exactly; for example 720 gives front 360
                // + 3 = 363 and back 357.
                tee.ratingTenths[1] = tee.ratingTenths[0] / 2 + uniform(-4, 4);
                tee.ratingTenths[2] = tee.ratingTenths[0] - tee.ratingTenths[1];
                tee.slope[0] = blueSlope - t * 7;
                tee.slope[1] = tee.slope[0] + uniform(-4, 4);
                tee.slope[2] = tee.slope[0] + uniform(-4, 4);
                int yOut = 0;
                int yIn = 0;
                for (int h = 0; h < 18; ++h) {
                    tee.par[h] = h < 9 ? front[static_cast<size_t>(h)] : back[static_cast<size_t>(h - 9)];
                    // Integer arithmetic truncates; a 400-yard hole stays 400 from Blue and
                    // becomes 400 * 92 / 100 = 368 from White.
                    const int y = yards[static_cast<size_t>(h)] * (100 - t * 8) / 100;
                    (h < 9 ? yOut : yIn) += y;
                    const int hcp = h < 9 ? oddHcp[static_cast<size_t>(h)] : evenHcp[static_cast<size_t>(h - 9)];
                    hole.bindValue(0, tee.course);
                    hole.bindValue(1, tee.tees);
                    hole.bindValue(2, h + 1);
                    hole.bindValue(3, tee.par[h]);
                    hole.bindValue(4, y);
                    hole.bindValue(5, hcp);
                    run(hole);
                    ++summary.courseHoles;
                }
                // Ratings leave tenths here (for example 723 becomes 72.3). The 14 values are
                // bound by position, in the column order of the CourseLog insert.
                const QVariantList values{tee.course,
                                          tee.tees,
                                          tee.ratingTenths[0] / 10.0,
                                          tee.slope[0],
                                          tee.ratingTenths[1] / 10.0,
                                          tee.slope[1],
                                          tee.ratingTenths[2] / 10.0,
                                          tee.slope[2],
                                          36,
                                          36,
                                          72,
                                          yOut,
                                          yIn,
                                          yOut + yIn};
                for (int i = 0; i < values.size(); ++i)
                    course.bindValue(i, values[i]);
                run(course);
                ++summary.courseTees;
                tees.push_back(std::move(tee));
            }
        }
    }

    QSqlQuery golfer = prepare(
        *cn,
        QStringLiteral(
            "INSERT INTO HandicapLog (LastName, FirstName, Gender, Handicap, HomeCourseName) VALUES (?, ?, ?, ?, ?)"));
    // Rounds and hole rows go in per golfer as one JSON array each, expanded by
    // SQLite itself: binding 1.6 million rows value by value through the driver
    // would take most of a minute.
    QSqlQuery rounds = prepare(
        *cn,
        QStringLiteral(
            "INSERT INTO ScoreLog (LastName, FirstName, CourseName, Tees, Date, ScoreIndex, Holes, Score, "
            "AdjustedScore, "
            "Rating, Slope, Differential, Used, Details, Type, Penalties, LostBalls, Bunkers, SandSaves, "
            "AttemptedSaves, "
            "CombinedIndex) "
            "SELECT ?, ?, j.value->>0, j.value->>1, j.value->>2, j.value->>3, j.value->>4, j.value->>5, j.value->>6, "
            "(j.value->>7) / 10.0, j.value->>8, (j.value->>9) / 10.0, 'N', j.value->>10, j.value->>11, j.value->>12, "
            "j.value->>13, j.value->>14, j.value->>15, j.value->>16, 1 FROM json_each(?) AS j"));
    // Each hole array is [scoreIndex, hole, strokes, putts, par, fairway, green in regulation].
    // The join on ScoreIndex copies the golfer, course, tees and date from ScoreLog, so a golfer's
    // rounds must be inserted before their hole rows.
    QSqlQuery holeRows = prepare(
        *cn,
        QStringLiteral(
            "INSERT INTO ScoreDetails (LastName, FirstName, CourseName, Tees, Date, ScoreIndex, Hole, Score, Putts, "
            "PAR, "
            "Fairway, GreenInRegulation) "
            "SELECT s.LastName, s.FirstName, s.CourseName, s.Tees, s.Date, s.ScoreIndex, j.value->>1, j.value->>2, "
            "j.value->>3, j.value->>4, j.value->>5, j.value->>6 "
            "FROM json_each(?) AS j CROSS JOIN ScoreLog AS s ON s.ScoreIndex = (j.value->>0)"));

    // first is the day after the date `years` years back, and span is the days from first to
    // today, so a draw from 0 to span lands on a date from first to today inclusive.
    const QDate last = QDate::currentDate();
    const QDate first = last.addYears(-options.years).addDays(1);
    const int span = static_cast<int>(first.daysTo(last));
    const std::array<QString, 3> holesText{QStringLiteral("18-holes"), QStringLiteral("9-holes (front)"),
                                           QStringLiteral("9-holes (back)")};
    // Counts up across all golfers from 1, so each round has a distinct ScoreIndex for the hole
    // rows to join on.
    int scoreIndex = 0;
    const int teeCount = static_cast<int>(tees.size());

    for (int g = 0; g < options.golfers; ++g) {
        const size_t nameAt = static_cast<size_t>(g) % kLastNames.size();
        const QVariant lastName(QString::fromUtf8(kLastNames[nameAt]) +
                                (g >= static_cast<int>(kLastNames.size()) ? QString::number(g) : QString()));
        const QVariant firstName(QString::fromUtf8(kFirstNames[nameAt]));
        // Golfers 3, 7, 11 and so on are women, with an index range up to 32.0 instead of 26.0 (in
        // tenths below).
        const bool woman = g % 4 == 3;
        const int indexTenths = uniform(0, woman ? 320 : 260); // the golfer's ability
        const int home = uniform(0, teeCount - 1);
        std::vector<int> favourites;
        // Eight draws from all tee sets, repeats allowed, feed the away rounds below.
        for (int f = 0; f < 8; ++f)
            favourites.push_back(uniform(0, teeCount - 1));

        golfer.bindValue(0, lastName);
        golfer.bindValue(1, firstName);
        golfer.bindValue(2, woman ? QStringLiteral("F") : QStringLiteral("M"));
        golfer.bindValue(3, indexTenths / 10.0);
        golfer.bindValue(4, tees[static_cast<size_t>(home)].course);
        run(golfer);
        ++summary.golfers;

        // Rounds in date order, so keys grow with the date as they do in use.
        std::vector<int> days(static_cast<size_t>(options.roundsPerGolfer));
        for (int& d : days)
            d = uniform(0, span);
        std::sort(days.begin(), days.end());

        // Both arrays start as "[", so a size above 1 means an element is already written and a
        // comma must go first.
        std::string roundJson = "[";
        std::string holeJson = "[";
        auto number = [](std::string& out, int n) {
            char buf[16];
            // Sixteen characters hold any int, whose longest text ("-2147483648") is 11
            // characters.
            const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
            out.append(buf, end);
        };
        // Writes a JSON string from the UTF-8 bytes, putting a backslash only before quote and
        // backslash characters.
        auto text = [](std::string& out, const QString& t) {
            out += '"';
            for (const char c : t.toStdString()) {
                if (c == '"' || c == '\\')
                    out += '\\';
                out += c;
            }
            out += '"';
        };
        for (const int day : days) {
            const QString date = basDatabase::DateText(first.addDays(day));
            // The favourite is drawn before the pick on every round. A pick of 0 to 39 (40%) makes
            // a home round at the home tees, 40 to 44 (5%) a tournament at any tee set, and the
            // rest an away round at a favourite.
            int type = 0; // 0 Away, 1 Home, 2 Tournament
            int at = favourites[static_cast<size_t>(uniform(0, 7))];
            const int pick = uniform(0, 99);
            if (pick < 40) {
                type = 1;
                at = home;
            } else if (pick < 45) {
                type = 2;
                at = uniform(0, teeCount - 1);
            }
            const Tee& tee = tees[static_cast<size_t>(at)];
            // About 4% of rounds are nine-hole rounds, split evenly between front (kind 1) and
            // back (kind 2).
            const int kind = chance(0.04) ? uniform(1, 2) : 0; // 0: 18 holes, 1 front nine, 2 back nine
            const bool details = !chance(0.01);
            // Kind 1 plays holes 0 to 8, kind 2 holes 9 to 17, and kind 0 all 18.
            const int fromHole = kind == 2 ? 9 : 0;
            const int toHole = kind == 1 ? 9 : 18;
            // Index times slope over 113, in whole strokes; an index of 15.0 on slope 130 gives
            // 150 * 130 / 1130 = 17 (17.25 truncated).
            const int courseHandicap = indexTenths * tee.slope[0] / 1130;
            const double form = std::normal_distribution<double>(0.0, 0.12)(rng);
            // The mean strokes over par per hole. An index of 18.0 gives (18 + 1.5) / 18 ≈ 1.08
            // plus this round's form; the floor of 0.05 keeps the Poisson mean positive on days of
            // very good form.
            const double expectedOver = std::max(0.05, (indexTenths / 10.0 + 1.5) / 18.0 + form);

            ++scoreIndex;
            int score = 0;
            int adjusted = 0;
            for (int h = fromHole; h < toHole; ++h) {
                const int par = tee.par[h];
                int over = std::poisson_distribution<int>(expectedOver)(rng);
                // A hole at par turns into a birdie with a chance of 10% for a scratch golfer,
                // falling to 5% at an index of 20.0.
                if (over == 0 && chance(0.10 - indexTenths / 4000.0))
                    over = -1;
                const int strokes = std::max(1, par + over);
                score += strokes;
                // The adjusted score caps each hole at the value Esc::MaximumOnHole gives for this
                // course handicap and par.
                adjusted += std::min(strokes, Esc::MaximumOnHole(courseHandicap, par));
                // Rounds without details still count toward score and adjusted score, but write no
                // hole rows.
                if (!details)
                    continue;
                // Putts are 0 for a hole in one or in 2% of holes, 1 in 25% or on any birdie, 2 in
                // 58%, and otherwise 3. The min below caps them at strokes - 1, so for example 2
                // strokes with 3 putts drawn records 1 putt.
                int putts = 2;
                const int r = uniform(0, 99);
                if (strokes == 1 || r < 2)
                    putts = 0; // holed from off the green
                else if (r < 27 || over < 0)
                    putts = 1;
                else if (r < 85)
                    putts = 2;
                else
                    putts = 3;
                putts = std::min(putts, strokes - 1);
                // Par 3s record -1 for no fairway. Otherwise the fairway is hit with chance 0.62 -
                // index / 90, about 62% at scratch and about 40% at 20.0.
                const int fairway = par == 3 ? -1 : (chance(0.62 - indexTenths / 900.0) ? 1 : 0);
                if (holeJson.size() > 1)
                    holeJson += ',';
                holeJson += '[';
                for (const int v :
                     {scoreIndex, h + 1, strokes, putts, par, fairway, strokes - putts <= par - 2 ? 1 : 0}) {
                    number(holeJson, v);
                    holeJson += ',';
                }
                // Overwrites the trailing comma with the closing bracket.
                holeJson.back() = ']';
                ++summary.holeRows;
            }
            const int rating = tee.ratingTenths[kind];
            const int slope = tee.slope[kind];
            // 85% of rounds carry the extra statistics. Attempted saves never exceed bunkers, and
            // sand saves never exceed attempted saves; -1 stands for no statistics.
            const bool stats = chance(0.85);
            const int bunkers = stats ? uniform(0, 5) : -1;
            const int attempted = stats ? uniform(0, bunkers) : -1;
            if (roundJson.size() > 1)
                roundJson += ',';
            // Array positions 0 to 16 are course, tees, date, ScoreIndex, holes text, score,
            // adjusted score, rating tenths, slope, differential tenths, details flag, type
            // letter, penalties, lost balls, bunkers, sand saves and attempted saves, matching the
            // ->> positions of the ScoreLog insert.
            roundJson += '[';
            text(roundJson, tee.course);
            roundJson += ',';
            text(roundJson, tee.tees);
            roundJson += ',';
            text(roundJson, date);
            roundJson += ',';
            number(roundJson, scoreIndex);
            roundJson += ',';
            text(roundJson, holesText[static_cast<size_t>(kind)]);
            for (const int v :
                 {score, adjusted, rating, slope, Esc::DifferentialTenths(adjusted, rating, slope).value_or(0)}) {
                roundJson += ',';
                number(roundJson, v);
            }
            roundJson += details ? ",1," : ",0,";
            roundJson += type == 0 ? "\"A\"" : type == 1 ? "\"H\"" : "\"T\"";
            // Elements of a braced list are evaluated left to right, so the draws for penalties (0
            // to 4), lost balls (0 to 2) and sand saves happen in this order.
            for (const int v : {stats ? uniform(0, 4) : -1, stats ? uniform(0, 2) : -1, bunkers,
                                stats ? uniform(0, attempted) : -1, attempted}) {
                roundJson += ',';
                number(roundJson, v);
            }
            roundJson += ']';
            ++summary.rounds;
        }
        roundJson += ']';
        holeJson += ']';
        rounds.bindValue(0, lastName);
        rounds.bindValue(1, firstName);
        rounds.bindValue(2, QString::fromStdString(roundJson));
        // Two executions per golfer insert all of that golfer's rounds and holes; a golfer with no
        // rounds sends "[]", which inserts nothing.
        run(rounds);
        holeRows.bindValue(0, QString::fromStdString(holeJson));
        run(holeRows);
    }
    // The prepared statements are finished before the index statements run on the same connection.
    rounds.finish();
    holeRows.finish();
    golfer.finish();
    // The indexes are rebuilt from their original layout statements before the single commit.
    for (const QString& statement : bigIndexes)
        basDatabase::Execute(*cn, statement);
    tx.commit();
    return summary;
}

// The static QTemporaryDir keeps the folder and file alive until the process ends; an empty path
// means nothing has been generated yet.
QString SharedDatabase()
{
    static std::unique_ptr<QTemporaryDir> dir;
    static QString path;
    if (path.isEmpty()) {
        dir = std::make_unique<QTemporaryDir>();
        path = dir->filePath(QStringLiteral("Quorvale.qvr"));
        Generate(path);
    }
    return path;
}

// The default round count reuses the shared database. Other counts get one file each, generated on
// first request with a single golfer (golfer 0, the first golfer) and kept in the map for later
// calls.
QString DatabaseWithRounds(int rounds)
{
    if (rounds == Options{}.roundsPerGolfer)
        return SharedDatabase();
    static std::map<int, std::pair<std::unique_ptr<QTemporaryDir>, QString>> made;
    auto& entry = made[rounds];
    if (entry.second.isEmpty()) {
        entry.first = std::make_unique<QTemporaryDir>();
        entry.second = entry.first->filePath(QStringLiteral("Quorvale.qvr"));
        Options options;
        options.golfers = 1;
        options.roundsPerGolfer = rounds;
        Generate(entry.second, options);
    }
    return entry.second;
}

// std::filesystem::copy_file throws on failure. The destructor frees the QTemporaryDir, which
// removes the folder by default.
WritableCopy::WritableCopy(const QString& source) : dir(std::make_unique<QTemporaryDir>())
{
    path = dir->filePath(QStringLiteral("Quorvale.qvr"));
    std::filesystem::copy_file(source.toStdString(), path.toStdString());
}

WritableCopy::~WritableCopy() = default;

// glibc counts uordblks as bytes in use in the heap arenas and hblkhd as bytes in blocks mapped
// separately, so their sum covers both ways malloc hands out memory.
qint64 HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

// The names come first and `more` after, since all values are bound by position.
void FloorReadFirstGolfer(benchmark::State& state, const QString& sql, const QStringList& more)
{
    QVariantList params{FirstGolferLastName(), FirstGolferFirstName()};
    for (const QString& value : more)
        params << value;
    FloorRead(state, sql, params);
}

// Forward-only mode lets the driver skip keeping earlier rows. DoNotOptimize on every value keeps
// the column reads from being dropped from the timed work.
int ReadAll(const basDatabase::Connection& cn, const QString& sql, const QVariantList& params)
{
    QSqlQuery q(cn.db());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : params)
        q.addBindValue(v);
    q.exec();
    const int columns = q.record().count();
    int rows = 0;
    while (q.next()) {
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(q.value(i));
        ++rows;
    }
    return rows;
}

// The connection is opened once before the timed loop, so only the queries are measured; the row
// count reported is the one from the last iteration.
void FloorRead(benchmark::State& state, const QString& sql, const QVariantList& params)
{
    auto cn = basDatabase::OpenConnection(SharedDatabase());
    if (!cn) {
        state.SkipWithError("no database");
        return;
    }
    int rows = 0;
    for (auto _ : state)
        rows = ReadAll(*cn, sql, params);
    state.counters["rows"] = rows;
}

} // namespace BenchData
