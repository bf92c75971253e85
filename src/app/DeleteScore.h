#pragma once

// Tools > Delete > Score and the score-log popup's Delete Score: after a Yes,
// removes the round the score details view shows (else the score log's current
// round) with its hole rows and scoring-record row, then recomputes the index
// and brings the score log up to date. A failure deletes nothing and is reported.
void DeleteScore();
