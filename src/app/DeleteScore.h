#pragma once

// Tools > Delete > Score and the score-log popup's Delete Score: after a Yes,
// removes the round on screen (the one the score details view shows while it
// is in front, else the score log's current round) with its hole rows and
// scoring-record row, then recomputes the index and brings the score log up
// to date, standing on the next round. A failure deletes nothing and is reported.
void DeleteScore();
