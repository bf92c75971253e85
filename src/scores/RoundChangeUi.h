#pragma once

// After a round was stored or deleted (its transaction committed): the index
// recomputed and shown, the score log re-read. A failure is reported and the
// score log still shows the rounds as they are now.
void RecomputeAfterRoundChange();
