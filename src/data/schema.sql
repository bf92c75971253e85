-- The layout of a Quorvale database: eight tables. The column order matters:
-- the upgrade copies rows between a database and the update template by position.
-- Texts compare without regard to letter case; dates are ISO yyyy-MM-dd texts;
-- Booleans are 0/1.
CREATE TABLE ScoreLog (
  LastName       TEXT COLLATE NOCASE,
  FirstName      TEXT COLLATE NOCASE,
  CourseName     TEXT COLLATE NOCASE,
  Tees           TEXT COLLATE NOCASE,
  Date           TEXT,
  ScoreIndex     INTEGER PRIMARY KEY AUTOINCREMENT,
  Holes          TEXT COLLATE NOCASE,
  Score          INTEGER,
  AdjustedScore  INTEGER,
  Rating         REAL,
  Slope          INTEGER,
  Differential   REAL,
  Used           TEXT COLLATE NOCASE,
  Details        INTEGER,
  Type           TEXT COLLATE NOCASE,
  Penalties      INTEGER,
  LostBalls      INTEGER,
  Bunkers        INTEGER,
  SandSaves      INTEGER,
  AttemptedSaves INTEGER,
  CombinedIndex  INTEGER
);
CREATE INDEX ScoreLogGolferDate ON ScoreLog (LastName, FirstName, Date);

CREATE TABLE ScoreDetails (
  LastName          TEXT COLLATE NOCASE,
  FirstName         TEXT COLLATE NOCASE,
  CourseName        TEXT COLLATE NOCASE,
  Tees              TEXT COLLATE NOCASE,
  Date              TEXT,
  ScoreIndex        INTEGER,
  Hole              INTEGER,
  Score             INTEGER,
  Putts             INTEGER,
  PAR               INTEGER,
  Fairway           INTEGER,
  GreenInRegulation INTEGER
);
CREATE UNIQUE INDEX ScoreDetailsRoundHole ON ScoreDetails (ScoreIndex, Hole);
CREATE INDEX ScoreDetailsGolfer ON ScoreDetails (LastName, FirstName, ScoreIndex);

CREATE TABLE HandicapLog (
  LastName       TEXT COLLATE NOCASE,
  FirstName      TEXT COLLATE NOCASE,
  Gender         TEXT COLLATE NOCASE,
  Handicap       REAL,
  HomeCourseName TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX HandicapLogGolfer ON HandicapLog (LastName, FirstName);

CREATE TABLE CourseLog (
  CourseName    TEXT COLLATE NOCASE,
  Tees          TEXT COLLATE NOCASE,
  OverallRating REAL,
  OverallSlope  INTEGER,
  FrontRating   REAL,
  FrontSlope    INTEGER,
  BackRating    REAL,
  BackSlope     INTEGER,
  ParOut        INTEGER,
  ParIn         INTEGER,
  TotalPar      INTEGER,
  YardsOut      INTEGER,
  YardsIn       INTEGER,
  TotalYards    INTEGER
);
CREATE UNIQUE INDEX CourseLogTees ON CourseLog (CourseName, Tees);

CREATE TABLE CourseDetails (
  CourseName TEXT COLLATE NOCASE,
  Tees       TEXT COLLATE NOCASE,
  Hole       INTEGER,
  PAR        INTEGER,
  Yards      INTEGER,
  Handicap   INTEGER
);
CREATE UNIQUE INDEX CourseDetailsHole ON CourseDetails (CourseName, Tees, Hole);

CREATE TABLE ScoringRecord (
  LastName      TEXT COLLATE NOCASE,
  FirstName     TEXT COLLATE NOCASE,
  CourseName    TEXT COLLATE NOCASE,
  Date          TEXT,
  ScoreIndex    INTEGER,
  CombinedIndex INTEGER,
  Score         INTEGER,
  Rating        REAL,
  Slope         INTEGER,
  Differential  REAL,
  Used          TEXT COLLATE NOCASE,
  Details       TEXT
);
CREATE INDEX ScoringRecordGolfer ON ScoringRecord (LastName, FirstName);

CREATE TABLE UnratedTees (
  Gender       TEXT COLLATE NOCASE,
  MinDistance  INTEGER,
  MaxDistance  INTEGER,
  RatingChange REAL,
  SlopeChange  INTEGER
);

CREATE TABLE DBVersion (
  DatabaseVersion INTEGER
);
